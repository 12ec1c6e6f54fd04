// Rijndael-256/256, table driven.
//
// The state is eight 32-bit columns; byte r of a column word (little-endian) is
// row r. One round is four table look-ups per column: each table entry is the
// S-box output of one byte already multiplied through MixColumns, so a round
// is SubBytes, ShiftRows and MixColumns at once. With the 256-bit block
// ShiftRows moves rows 1, 2 and 3 by 1, 3 and 4 columns.
//
// Sections: tables (built at compile time), key schedule, block functions, CBC.

#include "persistence/stash/Rijndael256.h"

#include <openssl/crypto.h>

#include <bit>

namespace Persistence {
namespace {

// ---------------------------------------------------------------- tables

constexpr std::uint8_t XTime(std::uint8_t x) {
  return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) != 0 ? 0x1b : 0x00));
}

struct Tables {
  std::array<std::uint8_t, 256> sbox{};
  std::array<std::uint8_t, 256> inverseSbox{};
  // encrypt[k][x]: S-box of x, MixColumns contribution of a byte in row k.
  std::array<std::array<std::uint32_t, 256>, 4> encrypt{};
  // decrypt[k][x]: inverse S-box of x, InvMixColumns contribution of row k.
  std::array<std::array<std::uint32_t, 256>, 4> decrypt{};
};

constexpr Tables MakeTables() {
  Tables t;
  // Powers and logarithms of the generator 3 in GF(2^8) give products and inverses.
  std::array<std::uint8_t, 255> power{};
  std::array<std::uint8_t, 256> log{};
  std::uint8_t x = 1;
  for (int i = 0; i < 255; ++i) {
    power[i] = x;
    log[x] = static_cast<std::uint8_t>(i);
    x = static_cast<std::uint8_t>(x ^ XTime(x));
  }
  auto multiply = [&](std::uint8_t a, std::uint8_t b) -> std::uint32_t {
    if (a == 0 || b == 0) return 0;
    return power[(log[a] + log[b]) % 255];
  };
  for (int v = 0; v < 256; ++v) {
    const std::uint8_t inverse = v == 0 ? 0 : power[(255 - log[v]) % 255];
    const auto s =
        static_cast<std::uint8_t>(inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                                  std::rotl(inverse, 3) ^ std::rotl(inverse, 4) ^ 0x63);
    t.sbox[v] = s;
    t.inverseSbox[s] = static_cast<std::uint8_t>(v);
  }
  for (int v = 0; v < 256; ++v) {
    const std::uint8_t s = t.sbox[v];
    const std::uint32_t e =
        multiply(2, s) | multiply(1, s) << 8 | multiply(1, s) << 16 | multiply(3, s) << 24;
    const std::uint8_t si = t.inverseSbox[v];
    const std::uint32_t d =
        multiply(14, si) | multiply(9, si) << 8 | multiply(13, si) << 16 | multiply(11, si) << 24;
    for (int k = 0; k < 4; ++k) {
      t.encrypt[k][v] = std::rotl(e, 8 * k);
      t.decrypt[k][v] = std::rotl(d, 8 * k);
    }
  }
  return t;
}

constexpr Tables kTables = MakeTables();
static_assert(kTables.sbox[0x00] == 0x63 && kTables.sbox[0x53] == 0xed);
static_assert(kTables.inverseSbox[0x63] == 0x00);

inline std::uint32_t Load(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void Store(std::uint8_t* p, std::uint32_t w) {
  p[0] = static_cast<std::uint8_t>(w);
  p[1] = static_cast<std::uint8_t>(w >> 8);
  p[2] = static_cast<std::uint8_t>(w >> 16);
  p[3] = static_cast<std::uint8_t>(w >> 24);
}

inline std::uint32_t Byte0(std::uint32_t w) {
  return w & 0xff;
}
inline std::uint32_t Byte1(std::uint32_t w) {
  return (w >> 8) & 0xff;
}
inline std::uint32_t Byte2(std::uint32_t w) {
  return (w >> 16) & 0xff;
}
inline std::uint32_t Byte3(std::uint32_t w) {
  return w >> 24;
}

std::uint32_t SubWord(std::uint32_t w) {
  const auto& s = kTables.sbox;
  return static_cast<std::uint32_t>(s[Byte0(w)]) | static_cast<std::uint32_t>(s[Byte1(w)]) << 8 |
         static_cast<std::uint32_t>(s[Byte2(w)]) << 16 |
         static_cast<std::uint32_t>(s[Byte3(w)]) << 24;
}

// InvMixColumns of one word: the decrypt tables include the inverse S-box,
// so feeding them S-box outputs leaves the column mix alone.
std::uint32_t InverseMixColumn(std::uint32_t w) {
  const auto& s = kTables.sbox;
  const auto& d = kTables.decrypt;
  return d[0][s[Byte0(w)]] ^ d[1][s[Byte1(w)]] ^ d[2][s[Byte2(w)]] ^ d[3][s[Byte3(w)]];
}

}  // namespace

// ---------------------------------------------------------------- key schedule

Rijndael256::Rijndael256(const Key& key) {
  constexpr std::size_t nk = kKeyBytes / 4;  // 8 key words
  for (std::size_t i = 0; i < nk; ++i) encryptKeys_[i] = Load(key.data() + 4 * i);
  std::uint8_t rcon = 1;
  for (std::size_t i = nk; i < kScheduleWords; ++i) {
    std::uint32_t temp = encryptKeys_[i - 1];
    if (i % nk == 0) {
      temp = SubWord(std::rotr(temp, 8)) ^ rcon;
      rcon = XTime(rcon);
    } else if (i % nk == 4) {
      temp = SubWord(temp);
    }
    encryptKeys_[i] = encryptKeys_[i - nk] ^ temp;
  }
  // Equivalent inverse cipher: round keys in reverse order, the inner ones
  // passed through InvMixColumns.
  for (int round = 0; round <= kRounds; ++round) {
    for (std::size_t j = 0; j < 8; ++j) {
      const std::uint32_t w = encryptKeys_[8 * (kRounds - round) + j];
      decryptKeys_[8 * round + j] = (round == 0 || round == kRounds) ? w : InverseMixColumn(w);
    }
  }
}

Rijndael256::~Rijndael256() {
  OPENSSL_cleanse(encryptKeys_.data(), sizeof(encryptKeys_));
  OPENSSL_cleanse(decryptKeys_.data(), sizeof(decryptKeys_));
}

// ---------------------------------------------------------------- blocks

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
  const auto& [t0, t1, t2, t3] = kTables.encrypt;
  const std::uint32_t* rk = encryptKeys_.data();
  std::uint32_t s[8];
  std::uint32_t t[8];
#pragma GCC unroll 8
  for (int j = 0; j < 8; ++j) s[j] = Load(in + 4 * j) ^ rk[j];
  for (int round = 1; round < kRounds; ++round) {
    rk += 8;
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) {
      t[j] = t0[Byte0(s[j])] ^ t1[Byte1(s[(j + 1) & 7])] ^ t2[Byte2(s[(j + 3) & 7])] ^
             t3[Byte3(s[(j + 4) & 7])] ^ rk[j];
    }
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) s[j] = t[j];
  }
  rk += 8;
  const auto& sb = kTables.sbox;
#pragma GCC unroll 8
  for (int j = 0; j < 8; ++j) {
    const std::uint32_t w = static_cast<std::uint32_t>(sb[Byte0(s[j])]) |
                            static_cast<std::uint32_t>(sb[Byte1(s[(j + 1) & 7])]) << 8 |
                            static_cast<std::uint32_t>(sb[Byte2(s[(j + 3) & 7])]) << 16 |
                            static_cast<std::uint32_t>(sb[Byte3(s[(j + 4) & 7])]) << 24;
    Store(out + 4 * j, w ^ rk[j]);
  }
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
  const auto& [d0, d1, d2, d3] = kTables.decrypt;
  const std::uint32_t* rk = decryptKeys_.data();
  std::uint32_t s[8];
  std::uint32_t t[8];
#pragma GCC unroll 8
  for (int j = 0; j < 8; ++j) s[j] = Load(in + 4 * j) ^ rk[j];
  for (int round = 1; round < kRounds; ++round) {
    rk += 8;
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) {
      t[j] = d0[Byte0(s[j])] ^ d1[Byte1(s[(j + 7) & 7])] ^ d2[Byte2(s[(j + 5) & 7])] ^
             d3[Byte3(s[(j + 4) & 7])] ^ rk[j];
    }
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) s[j] = t[j];
  }
  rk += 8;
  const auto& si = kTables.inverseSbox;
#pragma GCC unroll 8
  for (int j = 0; j < 8; ++j) {
    const std::uint32_t w = static_cast<std::uint32_t>(si[Byte0(s[j])]) |
                            static_cast<std::uint32_t>(si[Byte1(s[(j + 7) & 7])]) << 8 |
                            static_cast<std::uint32_t>(si[Byte2(s[(j + 5) & 7])]) << 16 |
                            static_cast<std::uint32_t>(si[Byte3(s[(j + 4) & 7])]) << 24;
    Store(out + 4 * j, w ^ rk[j]);
  }
}

// ---------------------------------------------------------------- CBC

std::vector<std::uint8_t> Rijndael256::EncryptCbc(std::span<const std::uint8_t> plain,
                                                  const Block& iv) const {
  const std::size_t fullBlocks = plain.size() / kBlockBytes;
  std::vector<std::uint8_t> out((fullBlocks + 1) * kBlockBytes);
  const std::uint8_t* chain = iv.data();
  Block block;
  for (std::size_t b = 0; b < fullBlocks; ++b) {
    const std::uint8_t* in = plain.data() + b * kBlockBytes;
    for (std::size_t k = 0; k < kBlockBytes; ++k) block[k] = in[k] ^ chain[k];
    std::uint8_t* dst = out.data() + b * kBlockBytes;
    EncryptBlock(block.data(), dst);
    chain = dst;
  }
  // The last block: what is left of the plain text, then 1 to 32 bytes that
  // each hold the padding length.
  const std::size_t rest = plain.size() - fullBlocks * kBlockBytes;
  const auto pad = static_cast<std::uint8_t>(kBlockBytes - rest);
  for (std::size_t k = 0; k < kBlockBytes; ++k) {
    const std::uint8_t p = k < rest ? plain[fullBlocks * kBlockBytes + k] : pad;
    block[k] = p ^ chain[k];
  }
  EncryptBlock(block.data(), out.data() + fullBlocks * kBlockBytes);
  OPENSSL_cleanse(block.data(), block.size());
  return out;
}

Result<std::vector<std::uint8_t>, CryptoError> Rijndael256::DecryptCbc(
    std::span<const std::uint8_t> cipher, const Block& iv) const {
  if (cipher.empty() || cipher.size() % kBlockBytes != 0) return CryptoError::WrongLength;
  std::vector<std::uint8_t> out(cipher.size());
  const std::uint8_t* chain = iv.data();
  Block block;
  for (std::size_t offset = 0; offset < cipher.size(); offset += kBlockBytes) {
    DecryptBlock(cipher.data() + offset, block.data());
    for (std::size_t k = 0; k < kBlockBytes; ++k) out[offset + k] = block[k] ^ chain[k];
    chain = cipher.data() + offset;
  }
  OPENSSL_cleanse(block.data(), block.size());
  // Check every padding byte without stopping early, so the time taken does
  // not tell where the padding went wrong.
  const std::uint8_t pad = out.back();
  unsigned bad = (pad == 0 || pad > kBlockBytes) ? 1u : 0u;
  const std::size_t checked = bad != 0 ? 0 : pad;
  for (std::size_t k = 0; k < kBlockBytes; ++k) {
    const unsigned inPadding = k < checked ? 1u : 0u;
    bad |= inPadding & (out[out.size() - 1 - k] != pad ? 1u : 0u);
  }
  if (bad != 0) {
    OPENSSL_cleanse(out.data(), out.size());
    return CryptoError::BadPadding;
  }
  out.resize(out.size() - pad);
  return out;
}

}  // namespace Persistence
