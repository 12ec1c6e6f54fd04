#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "StashTestSupport.h"
#include "persistence/stash/Rijndael256.h"

namespace Persistence {
namespace {

using Testing::FromHex;
using Testing::ToHex;

Rijndael256::Key KeyFromHex(std::string_view hex) {
  Rijndael256::Key key{};
  const auto bytes = FromHex(hex);
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

Rijndael256::Block BlockFromHex(std::string_view hex) {
  return KeyFromHex(hex);
}

// Brian Gladman's vector for a 256-bit block and a 256-bit key (the same key
// and plain text as the AES standard's worked example, extended to 32 bytes).
TEST(Rijndael256, MatchesPublishedBlockVector) {
  const Rijndael256 cipher(
      KeyFromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe"));
  const auto plain = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
  Rijndael256::Block out{};
  cipher.EncryptBlock(plain.data(), out.data());
  EXPECT_EQ(ToHex(out), "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");

  // In place, back again.
  cipher.DecryptBlock(out.data(), out.data());
  EXPECT_EQ(ToHex(out), ToHex(plain));
}

// The reference runtime's cipher on the shared vectors, with the derived key
// given directly so the cipher is checked apart from the key derivation.
TEST(Rijndael256, CbcMatchesReferenceVectors) {
  const auto vectors = Testing::ReadJson(Testing::FixtureDir() / "cipher-vectors.json");
  ASSERT_FALSE(vectors.at("vectors").empty());
  for (const auto& v : vectors.at("vectors")) {
    SCOPED_TRACE(v.at("name").get<std::string>());
    const Rijndael256 cipher(KeyFromHex(v.at("key_hex").get<std::string>()));
    const auto iv = BlockFromHex(v.at("iv_hex").get<std::string>());
    const auto plain = FromHex(v.at("plain_hex").get<std::string>());
    const auto encrypted = cipher.EncryptCbc(plain, iv);
    EXPECT_EQ(ToHex(encrypted), v.at("cipher_hex").get<std::string>());
    const auto decrypted = cipher.DecryptCbc(encrypted, iv);
    ASSERT_TRUE(decrypted.Ok());
    EXPECT_EQ(decrypted.Value(), plain);
  }
}

TEST(Rijndael256, RoundTripsEveryLengthAroundTheBlock) {
  std::mt19937 random(7);
  Rijndael256::Key key{};
  Rijndael256::Block iv{};
  for (auto& b : key) b = static_cast<std::uint8_t>(random());
  for (auto& b : iv) b = static_cast<std::uint8_t>(random());
  const Rijndael256 cipher(key);
  for (std::size_t length = 0; length <= 100; ++length) {
    std::vector<std::uint8_t> plain(length);
    for (auto& b : plain) b = static_cast<std::uint8_t>(random());
    const auto encrypted = cipher.EncryptCbc(plain, iv);
    // PKCS#7 always pads: a full block of padding when the length is already whole blocks.
    EXPECT_EQ(encrypted.size(), (length / 32 + 1) * 32) << length;
    const auto decrypted = cipher.DecryptCbc(encrypted, iv);
    ASSERT_TRUE(decrypted.Ok()) << length;
    EXPECT_EQ(decrypted.Value(), plain) << length;
  }
}

TEST(Rijndael256, RefusesCipherTextThatIsNotWholeBlocks) {
  const Rijndael256 cipher(Rijndael256::Key{});
  for (const std::size_t length : {0u, 1u, 31u, 33u, 63u}) {
    const std::vector<std::uint8_t> cipherText(length, 0x5a);
    const auto result = cipher.DecryptCbc(cipherText, Rijndael256::Block{});
    ASSERT_FALSE(result.Ok()) << length;
    EXPECT_EQ(result.Error(), CryptoError::WrongLength) << length;
  }
}

// Builds a one-block cipher text whose plain text ends in `tail`, to check
// how the padding of the decrypted block is judged.
TEST(Rijndael256, ChecksEveryPaddingByte) {
  struct Case {
    std::vector<std::uint8_t> tail;
    bool ok;
    std::size_t plainLength;
  };
  const std::vector<Case> cases = {
      {{0x01}, true, 31},
      {{0x02, 0x02}, true, 30},
      {std::vector<std::uint8_t>(32, 0x20), true, 0},
      {{0x00}, false, 0},                          // zero is no padding length
      {{0x21}, false, 0},                          // longer than the block
      {{0x03, 0x02}, false, 0},                    // second byte disagrees
      {{0x01, 0x05, 0x05, 0x05, 0x05}, false, 0},  // first of five disagrees
      {{0xff}, false, 0},
  };
  const Rijndael256::Key key =
      KeyFromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const Rijndael256 cipher(key);
  const Rijndael256::Block iv{};  // zero: the block encrypts as itself
  for (const Case& c : cases) {
    Rijndael256::Block plain{};
    std::fill(plain.begin(), plain.end(), 0x41);
    std::copy(c.tail.begin(), c.tail.end(),
              plain.end() - static_cast<std::ptrdiff_t>(c.tail.size()));
    Rijndael256::Block cipherText{};
    cipher.EncryptBlock(plain.data(), cipherText.data());
    const auto result = cipher.DecryptCbc(cipherText, iv);
    SCOPED_TRACE(ToHex(c.tail));
    ASSERT_EQ(result.Ok(), c.ok);
    if (c.ok) {
      EXPECT_EQ(result.Value().size(), c.plainLength);
    } else {
      EXPECT_EQ(result.Error(), CryptoError::BadPadding);
    }
  }
}

}  // namespace
}  // namespace Persistence
