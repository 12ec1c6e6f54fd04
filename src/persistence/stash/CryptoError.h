#pragma once
// Why an encryption or decryption step failed. The store turns every one of
// these into StashError::CorruptedFile; the names are for log lines.

#include <cstdint>
#include <string_view>

namespace Persistence {

enum class CryptoError : std::int32_t {
  BlobTooShort,        // shorter than salt + iv + one cipher block
  WrongLength,         // cipher text not a whole number of blocks
  BadPadding,          // PKCS#7 padding does not check out (wrong phrase, damaged bytes)
  BadBase64,           // text that is not canonical standard Base64
  NoRandomBytes,       // the strong random source failed
  KeyDerivationFailed  // PBKDF2 failed
};

constexpr std::string_view ToString(CryptoError error) {
  switch (error) {
    case CryptoError::BlobTooShort:
      return "blob too short";
    case CryptoError::WrongLength:
      return "cipher text length is not a multiple of the block";
    case CryptoError::BadPadding:
      return "bad padding";
    case CryptoError::BadBase64:
      return "text is not valid Base64";
    case CryptoError::NoRandomBytes:
      return "random source failed";
    case CryptoError::KeyDerivationFailed:
      return "key derivation failed";
  }
  return "unknown";
}

}  // namespace Persistence
