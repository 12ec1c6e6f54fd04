#pragma once
// Rijndael with a 256-bit block and a 256-bit key (Nb = Nk = 8, 14 rounds,
// ShiftRows offsets 1, 3 and 4). This is not AES: AES fixes the block at 128
// bits, and no library on the platform offers the 256-bit block, so the store
// carries its own table-driven implementation.
//
// A Rijndael256 owns the expanded key schedules of one key and wipes them when
// destroyed. It holds no other state: one object may encrypt and decrypt from
// several threads at once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "persistence/stash/CryptoError.h"
#include "persistence/stash/Result.h"

namespace Persistence {

class Rijndael256 {
 public:
  static constexpr std::size_t kBlockBytes = 32;
  static constexpr std::size_t kKeyBytes = 32;
  static constexpr int kRounds = 14;

  using Key = std::array<std::uint8_t, kKeyBytes>;
  using Block = std::array<std::uint8_t, kBlockBytes>;

  explicit Rijndael256(const Key& key);
  ~Rijndael256();
  Rijndael256(const Rijndael256&) = delete;
  Rijndael256& operator=(const Rijndael256&) = delete;

  // One block, in and out may be the same buffer (kBlockBytes each).
  void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
  void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

  // CBC with PKCS#7 padding: 1 to 32 padding bytes, so the result is always
  // longer than `plain` and a whole number of blocks.
  std::vector<std::uint8_t> EncryptCbc(std::span<const std::uint8_t> plain, const Block& iv) const;

  // The inverse of EncryptCbc. Fails with WrongLength when `cipher` is empty or
  // not a whole number of blocks, and with BadPadding when the last block does
  // not end in valid PKCS#7 padding.
  Result<std::vector<std::uint8_t>, CryptoError> DecryptCbc(std::span<const std::uint8_t> cipher,
                                                            const Block& iv) const;

 private:
  static constexpr std::size_t kScheduleWords = 8 * (kRounds + 1);

  std::array<std::uint32_t, kScheduleWords> encryptKeys_{};
  // Round keys for the equivalent inverse cipher, in the order decryption uses them.
  std::array<std::uint32_t, kScheduleWords> decryptKeys_{};
};

}  // namespace Persistence
