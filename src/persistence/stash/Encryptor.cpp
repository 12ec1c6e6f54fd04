/*
 * Seals bytes under a key derived from the pass phrase and opens them again. The text overloads
 * only convert: they pass bytes to the byte overloads and put Base64 around the blob. Sealing
 * draws a salt and iv, derives the key from the salt and writes both ahead of the cipher text,
 * where opening finds them by fixed offsets. Failures travel back as CryptoError values, and the
 * pass phrase is the sole state.
 */
#include "persistence/stash/Encryptor.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "persistence/stash/Base64.h"
#include "persistence/stash/Utf8.h"

namespace Persistence {

Encryptor::Encryptor(std::string passPhrase) : passPhrase_(std::move(passPhrase)) {}

Encryptor::~Encryptor() {
  // Runs before the string member frees its buffer. A plain memset here could be optimized away as
  // a dead store.
  OPENSSL_cleanse(passPhrase_.data(), passPhrase_.size());
}

Result<Encryptor::Entropy, CryptoError> Encryptor::Generate256BitsOfRandomEntropy() {
  Entropy bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    return CryptoError::NoRandomBytes;
  }
  return bytes;
}

Result<Rijndael256::Key, CryptoError> Encryptor::DeriveKey(
    std::span<const std::uint8_t> salt) const {
  // OpenSSL takes both lengths as int, so a larger size would change value in the casts below.
  if (passPhrase_.size() > INT_MAX || salt.size() > INT_MAX) {
    return CryptoError::KeyDerivationFailed;
  }
  Rijndael256::Key key{};
  // PBKDF2 yields 20 bytes per HMAC-SHA1 block: the key is the first block and
  // the first 12 bytes of the second.
  if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase_.data(), static_cast<int>(passPhrase_.size()), salt.data(),
                             static_cast<int>(salt.size()), DerivationIterations,
                             static_cast<int>(key.size()), key.data()) != 1) {
    return CryptoError::KeyDerivationFailed;
  }
  return key;
}

Result<std::vector<std::uint8_t>, CryptoError> Encryptor::EncryptWith(
    std::span<const std::uint8_t> plainBytes, const Entropy& salt, const Entropy& iv) const {
  auto key = DeriveKey(salt);
  if (!key) return key.Error();
  const Rijndael256 cipher(key.Value());
  // Wipe only after the cipher is built from the key; this is also why `key` is not const.
  OPENSSL_cleanse(key.Value().data(), key.Value().size());
  const std::vector<std::uint8_t> body = cipher.EncryptCbc(plainBytes, iv);
  std::vector<std::uint8_t> blob;
  // Ten plain bytes pad to one 32-byte block, giving 32 + 32 + 32 = 96 bytes; 32 plain bytes gain
  // a whole padding block, giving 128.
  blob.reserve(kSaltBytes + kIvBytes + body.size());
  blob.insert(blob.end(), salt.begin(), salt.end());
  blob.insert(blob.end(), iv.begin(), iv.end());
  blob.insert(blob.end(), body.begin(), body.end());
  return blob;
}

Result<std::vector<std::uint8_t>, CryptoError> Encryptor::Encrypt(
    std::span<const std::uint8_t> plainBytes) const {
  const auto salt = Generate256BitsOfRandomEntropy();
  if (!salt) return salt.Error();
  const auto iv = Generate256BitsOfRandomEntropy();
  if (!iv) return iv.Error();
  return EncryptWith(plainBytes, salt.Value(), iv.Value());
}

Result<std::vector<std::uint8_t>, CryptoError> Encryptor::Decrypt(
    std::span<const std::uint8_t> encryptedBytes) const {
  // Must come first: the fixed-offset slices below need at least 64 bytes to be in range.
  if (encryptedBytes.size() < kMinBlobBytes) return CryptoError::BlobTooShort;
  const auto salt = encryptedBytes.first(kSaltBytes);
  Rijndael256::Block iv;
  std::copy_n(encryptedBytes.begin() + kSaltBytes, kIvBytes, iv.begin());
  const auto body = encryptedBytes.subspan(kSaltBytes + kIvBytes);
  // Checked before the costly key derivation. A 100-byte blob leaves a body of 36, and 36 % 32 =
  // 4, so it is refused.
  if (body.size() % Rijndael256::kBlockBytes != 0) return CryptoError::WrongLength;
  auto key = DeriveKey(salt);
  if (!key) return key.Error();
  const Rijndael256 cipher(key.Value());
  OPENSSL_cleanse(key.Value().data(), key.Value().size());
  return cipher.DecryptCbc(body, iv);
}

Result<std::string, CryptoError> Encryptor::Encrypt(std::string_view plainText) const {
  const auto blob =
      Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size()));
  if (!blob) return blob.Error();
  return Base64::Encode(blob.Value());
}

Result<std::string, CryptoError> Encryptor::Decrypt(std::string_view encryptedText) const {
  const auto blob = Base64::Decode(encryptedText);
  if (!blob) return CryptoError::BadBase64;
  // The explicit span selects the byte overload.
  const auto plain = Decrypt(std::span<const std::uint8_t>(*blob));
  if (!plain) return plain.Error();
  const auto& bytes = plain.Value();
  return Utf8::Sanitize(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace Persistence
