#pragma once
// Turns the serialized table of a settings store into a self-contained
// encrypted blob and back:
//
//   offset 0   32 bytes  salt, random for every blob
//   offset 32  32 bytes  initialization vector, random for every blob
//   offset 64  n x 32    Rijndael-256/256, CBC, PKCS#7 padding (n >= 1)
//
// The key is PBKDF2-HMAC-SHA1 of the pass phrase (UTF-8) over the blob's salt,
// 1000 iterations, 32 bytes, so any blob opens with the pass phrase alone and
// the same plain bytes never encrypt the same way twice.
//
// An Encryptor owns a copy of its pass phrase (wiped when destroyed) and
// nothing else; its operations may run on any thread. The phrase is never
// logged or printed. Each call derives a key, a fixed cost of about a
// millisecond: call it when a store is opened or saved, not per value.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/stash/CryptoError.h"
#include "persistence/stash/Result.h"
#include "persistence/stash/Rijndael256.h"

namespace Persistence {

class Encryptor {
 public:
  static constexpr int Keysize = 256;  // bits
  static constexpr int DerivationIterations = 1000;
  static constexpr std::size_t kSaltBytes = 32;
  static constexpr std::size_t kIvBytes = 32;
  static constexpr std::size_t kMinBlobBytes = kSaltBytes + kIvBytes + Rijndael256::kBlockBytes;

  using Entropy = std::array<std::uint8_t, 32>;

  // `passPhrase` is the setting every key derives from (see PassPhraseSetting).
  explicit Encryptor(std::string passPhrase);
  ~Encryptor();
  Encryptor(const Encryptor& other) = default;
  Encryptor& operator=(const Encryptor& other) = default;

  // salt || iv || cipher text, with a fresh salt and iv drawn in that order.
  // Fails only when the random source or the key derivation fails.
  Result<std::vector<std::uint8_t>, CryptoError> Encrypt(
      std::span<const std::uint8_t> plainBytes) const;

  // Exactly the plain bytes. Fails with BlobTooShort below 96 bytes,
  // WrongLength when the cipher text is not whole blocks, BadPadding for a
  // wrong pass phrase or damaged bytes. A damaged blob can occasionally pass
  // the padding check and yield garbage; the caller's parsing catches that.
  Result<std::vector<std::uint8_t>, CryptoError> Decrypt(
      std::span<const std::uint8_t> encryptedBytes) const;

  // Encrypt of the text's UTF-8 bytes, as standard Base64 text.
  Result<std::string, CryptoError> Encrypt(std::string_view plainText) const;
  // The inverse: Base64-decode (strictly), Decrypt, read as UTF-8 (ill-formed
  // bytes become U+FFFD).
  Result<std::string, CryptoError> Decrypt(std::string_view encryptedText) const;

  // Encrypt with a given salt and iv; for reproducible tests and benchmarks.
  // Real blobs must come from Encrypt, which draws both afresh.
  Result<std::vector<std::uint8_t>, CryptoError> EncryptWith(
      std::span<const std::uint8_t> plainBytes, const Entropy& salt, const Entropy& iv) const;

  // The cipher key for `salt`.
  Result<Rijndael256::Key, CryptoError> DeriveKey(std::span<const std::uint8_t> salt) const;

  // 32 bytes from the platform's cryptographically strong generator.
  static Result<Entropy, CryptoError> Generate256BitsOfRandomEntropy();

 private:
  std::string passPhrase_;
};

}  // namespace Persistence
