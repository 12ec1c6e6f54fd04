#include "persistence/stash/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Persistence {
namespace {

// OpenSSL's block functions take int lengths; work in slices well below that.
constexpr std::size_t kBytesPerSlice = 3 * 16384;
constexpr std::size_t kCharsPerSlice = 4 * 16384;

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::vector<unsigned char> slice(kCharsPerSlice + 1);
  for (std::size_t offset = 0; offset < bytes.size(); offset += kBytesPerSlice) {
    const std::size_t n = std::min(kBytesPerSlice, bytes.size() - offset);
    const int written = EVP_EncodeBlock(slice.data(), bytes.data() + offset, static_cast<int>(n));
    text.append(reinterpret_cast<const char*>(slice.data()), static_cast<std::size_t>(written));
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // EVP_DecodeBlock skips white space and ignores trailing garbage in places;
  // check the text ourselves so that only what Encode writes gets through.
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  const std::size_t body = text.size() - padding;
  for (std::size_t i = 0; i < body; ++i) {
    if (!IsAlphabet(text[i])) return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::vector<unsigned char> slice(kBytesPerSlice);
  for (std::size_t offset = 0; offset < text.size(); offset += kCharsPerSlice) {
    const std::size_t n = std::min(kCharsPerSlice, text.size() - offset);
    const int written =
        EVP_DecodeBlock(slice.data(), reinterpret_cast<const unsigned char*>(text.data() + offset),
                        static_cast<int>(n));
    if (written < 0) return std::nullopt;
    bytes.insert(bytes.end(), slice.begin(), slice.begin() + written);
  }
  // EVP_DecodeBlock turns every quad into three bytes, padding included.
  bytes.resize(bytes.size() - padding);
  // Non-zero unused bits ("QR==" for "QQ==") would decode too; refuse them.
  if (padding != 0 && Encode(std::span(bytes).last(std::min<std::size_t>(
                          bytes.size(), 3 - padding))) != text.substr(text.size() - 4)) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace Persistence
