/*
 * Tests pass phrase encryption against recorded vectors and by round trips. A blob is 32 bytes of
 * salt, 32 bytes of iv and then the cipher text, so decrypting needs nothing but the blob and the
 * phrase. The key is derived from the phrase and the salt. Vector tests pass salt and iv in to get
 * repeatable bytes, while the other encrypting tests let the encryptor pick them. The text
 * overloads wrap the same blob in Base64.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StashTestSupport.h"
#include "persistence/stash/Encryptor.h"
#include "persistence/stash/PassPhraseSetting.h"

namespace Persistence {
namespace {

using Testing::FromHex;
using Testing::ToHex;

// The hex must not decode to more bytes than Entropy holds, since the copy does not check. Shorter
// input would leave zeros at the end.
Encryptor::Entropy EntropyFromHex(std::string_view hex) {
  Encryptor::Entropy e{};
  const auto bytes = FromHex(hex);
  std::copy(bytes.begin(), bytes.end(), e.begin());
  return e;
}

Encryptor DefaultEncryptor() {
  return Encryptor(std::string(DefaultPassPhrase()));
}

// Returns a copy, because at() refers into the parsed document, which is gone once this statement
// ends.
nlohmann::json Vectors() {
  return Testing::ReadJson(Testing::FixtureDir() / "cipher-vectors.json").at("vectors");
}

// Key derivation and the whole blob against the reference runtime, for the
// default pass phrase, another one and a non-ASCII one (UTF-8 encoded).
TEST(Encryptor, MatchesReferenceVectors) {
  for (const auto& v : Vectors()) {
    SCOPED_TRACE(v.at("name").get<std::string>());
    const std::string phrase = v.at("passphrase");
    // Confirms that the phrase reached the test as the recorded bytes, so a key mismatch below
    // points to the derivation and not to text encoding.
    EXPECT_EQ(ToHex(Testing::AsBytes(phrase)), v.at("passphrase_utf8_hex").get<std::string>());
    const Encryptor encryptor(phrase);
    const auto salt = EntropyFromHex(v.at("salt_hex").get<std::string>());
    const auto iv = EntropyFromHex(v.at("iv_hex").get<std::string>());
    const auto plain = FromHex(v.at("plain_hex").get<std::string>());

    // The key is checked before the blob, which separates a derivation error from a cipher error.
    const auto key = encryptor.DeriveKey(salt);
    ASSERT_TRUE(key.Ok());
    EXPECT_EQ(ToHex(key.Value()), v.at("key_hex").get<std::string>());

    // EncryptWith takes the salt and iv from the caller; with the random ones of Encrypt the bytes
    // could not be compared.
    const auto blob = encryptor.EncryptWith(plain, salt, iv);
    ASSERT_TRUE(blob.Ok());
    EXPECT_EQ(ToHex(blob.Value()), v.at("blob_hex").get<std::string>());

    const auto decrypted = encryptor.Decrypt(std::span<const std::uint8_t>(blob.Value()));
    ASSERT_TRUE(decrypted.Ok());
    EXPECT_EQ(decrypted.Value(), plain);
  }
}

// Blobs written under one phrase cannot be read under another, so a changed default would cut off
// data already stored with it.
TEST(Encryptor, DefaultPassPhraseIsTheReferenceDefault) {
  const auto json = Testing::ReadJson(Testing::FixtureDir() / "cipher-vectors.json");
  EXPECT_EQ(DefaultPassPhrase(), json.at("default_passphrase").get<std::string>());
  EXPECT_EQ(DefaultPassPhrase().size(), 100u);
}

// Padding always adds at least one byte and fills to 32-byte blocks after the 64 bytes of salt and
// iv. 31 bytes fit one block, 64 + 32 = 96, but 32 bytes need a second one, 64 + 64 = 128.
TEST(Encryptor, BlobSizesFollowThePadding) {
  const Encryptor encryptor = DefaultEncryptor();
  const std::vector<std::pair<std::size_t, std::size_t>> sizes = {
      {0, 96}, {1, 96}, {31, 96}, {32, 128}, {33, 128}};
  for (const auto& [plainLength, blobLength] : sizes) {
    const std::vector<std::uint8_t> plain(plainLength, 0x42);
    const auto blob = encryptor.Encrypt(plain);
    ASSERT_TRUE(blob.Ok());
    EXPECT_EQ(blob.Value().size(), blobLength) << plainLength;
    const auto decrypted = encryptor.Decrypt(std::span<const std::uint8_t>(blob.Value()));
    ASSERT_TRUE(decrypted.Ok());
    EXPECT_EQ(decrypted.Value(), plain);
  }
}

TEST(Encryptor, EveryBlobHasFreshSaltAndIv) {
  const Encryptor encryptor = DefaultEncryptor();
  const std::vector<std::uint8_t> plain(70, 0x11);
  const auto first = encryptor.Encrypt(plain);
  const auto second = encryptor.Encrypt(plain);
  ASSERT_TRUE(first.Ok() && second.Ok());
  const auto& a = first.Value();
  const auto& b = second.Value();
  // Bytes 0 to 31 are the salt and 32 to 63 the iv; they are compared apart so that a repeat of
  // either one is caught.
  EXPECT_FALSE(std::equal(a.begin(), a.begin() + 32, b.begin())) << "same salt";
  EXPECT_FALSE(std::equal(a.begin() + 32, a.begin() + 64, b.begin() + 32)) << "same iv";
  EXPECT_NE(a, b);
  EXPECT_EQ(encryptor.Decrypt(std::span<const std::uint8_t>(a)).Value(), plain);
  EXPECT_EQ(encryptor.Decrypt(std::span<const std::uint8_t>(b)).Value(), plain);

  const auto e1 = Encryptor::Generate256BitsOfRandomEntropy();
  const auto e2 = Encryptor::Generate256BitsOfRandomEntropy();
  ASSERT_TRUE(e1.Ok() && e2.Ok());
  EXPECT_NE(e1.Value(), e2.Value());
}

TEST(Encryptor, RefusesBlobsOfTheWrongLength) {
  const Encryptor encryptor = DefaultEncryptor();
  // The smallest blob is 96 bytes. 97 and 127 leave 33 and 63 bytes of cipher text, not whole
  // blocks. 160 leaves three whole blocks, so it passes the length checks and fails only at the
  // padding.
  const std::vector<std::pair<std::size_t, CryptoError>> cases = {
      {0, CryptoError::BlobTooShort},  {64, CryptoError::BlobTooShort},
      {95, CryptoError::BlobTooShort}, {97, CryptoError::WrongLength},
      {127, CryptoError::WrongLength}, {160, CryptoError::BadPadding}};
  for (const auto& [length, error] : cases) {
    // Zeros: a valid-looking salt and iv, and a cipher text that decrypts to noise.
    const std::vector<std::uint8_t> blob(length, 0);
    const auto result = encryptor.Decrypt(std::span<const std::uint8_t>(blob));
    ASSERT_FALSE(result.Ok()) << length;
    EXPECT_EQ(result.Error(), error) << length;
  }
}

// Fixed vectors keep these deterministic: with random blobs a wrong key still
// yields valid padding about once in 256 tries.
TEST(Encryptor, WrongPassPhraseOrChangedSaltDoesNotGiveThePlainText) {
  for (const auto& v : Vectors()) {
    SCOPED_TRACE(v.at("name").get<std::string>());
    const auto blob = FromHex(v.at("blob_hex").get<std::string>());
    const auto plain = FromHex(v.at("plain_hex").get<std::string>());
    const Encryptor wrong(v.at("passphrase").get<std::string>() + "x");
    const auto withWrongPhrase = wrong.Decrypt(std::span<const std::uint8_t>(blob));
    // Either outcome is accepted: a refusal, or a success that yields different bytes. Callers
    // cannot take Ok() as proof that the phrase was right.
    EXPECT_TRUE(!withWrongPhrase.Ok() || withWrongPhrase.Value() != plain);

    const Encryptor right(v.at("passphrase").get<std::string>());
    // The first, a middle and the last byte of the salt. One flipped bit there leads to a
    // different key.
    for (const std::size_t position : {0u, 17u, 31u}) {
      auto changed = blob;
      changed[position] ^= 0x01;
      const auto result = right.Decrypt(std::span<const std::uint8_t>(changed));
      EXPECT_TRUE(!result.Ok() || result.Value() != plain) << position;
    }
  }
}

TEST(Encryptor, TextFormRoundTripsAndRefusesBadBase64) {
  const Encryptor encryptor = DefaultEncryptor();
  for (const std::string& text :
       {std::string(), std::string("Hurry!, \xF0\x9F\x94\xAB Tap to fight!")}) {
    // The argument type picks the form: a string_view works with Base64 text, a span of bytes with
    // the raw blob.
    const auto encrypted = encryptor.Encrypt(std::string_view(text));
    ASSERT_TRUE(encrypted.Ok());
    const auto decrypted = encryptor.Decrypt(std::string_view(encrypted.Value()));
    ASSERT_TRUE(decrypted.Ok());
    EXPECT_EQ(decrypted.Value(), text);
  }
  // Spaces and the exclamation mark are outside the alphabet, so this fails while decoding, before
  // any length or padding check.
  const auto bad = encryptor.Decrypt(std::string_view("not Base64 at all!"));
  ASSERT_FALSE(bad.Ok());
  EXPECT_EQ(bad.Error(), CryptoError::BadBase64);
}

}  // namespace
}  // namespace Persistence
