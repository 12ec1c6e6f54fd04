#pragma once
// Turns a settings table into what a store keeps and back. This is the whole
// data path of a store; the store itself only decides where the bytes live
// and whom to tell about failures.
//
//   table --NrbfWriter--> serialization --zero fill--> plain --Encryptor--> blob
//
// The plain bytes are the serialization followed by zeros up to the capacity
// of the growable buffer the reference serializer writes into (256 bytes,
// doubled until it fits); readers stop at the end record and this one also
// requires the fill to be zeros. A file store keeps the blob as the file's
// whole content; a preference-store entry keeps the blob as standard Base64
// text.
//
// Every failure is StashError::CorruptedFile, with one warning line saying
// why (never the pass phrase, never text from the input). No operation
// throws. Operations do not touch the codec's state, so one codec may serve
// several threads.
//
// For the store built on top:
//   - opening: a missing file or empty preference text is "no save file"
//     (an empty table, no error) and must be handled before calling
//     FromDecryptedBytes / FromPreferenceText, which refuse empty input;
//   - on a failed open, raise CorruptedFile and start with an empty table;
//   - on a failed ToEncryptedBytes / ToPreferenceText, raise CorruptedFile
//     and write nothing;
//   - a downloaded cloud table is a plain serialization: Deserialize, not
//     FromDecryptedBytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/stash/Encryptor.h"
#include "persistence/stash/Result.h"
#include "persistence/stash/StashError.h"
#include "persistence/stash/StashValue.h"

namespace Persistence {

class StashCodec {
 public:
  // The serializer's first buffer; it doubles from there.
  static constexpr std::size_t kFirstBufferBytes = 256;
  // The largest serialization either side handles (Nrbf::kMaxStreamBytes).
  static constexpr std::size_t kMaxPlainBytes = std::size_t{64} << 20;
  // The largest store file: salt, iv, the largest zero-filled serialization
  // (itself a power of two) and one block of padding. Longer input is refused
  // before anything is decrypted.
  static constexpr std::size_t kMaxStoredBytes =
      Encryptor::kSaltBytes + Encryptor::kIvBytes + kMaxPlainBytes + Rijndael256::kBlockBytes;

  explicit StashCodec(Encryptor encryptor) : encryptor_(std::move(encryptor)) {}

  // The bytes of a store file: serialized, zero-filled, encrypted with a fresh
  // salt and iv (so two calls never give the same bytes).
  Result<std::vector<std::uint8_t>, StashError> ToEncryptedBytes(const StashTable& table) const;

  // The table of a store file's bytes (at most kMaxStoredBytes).
  Result<StashTable, StashError> FromDecryptedBytes(std::span<const std::uint8_t> bytes) const;

  // The preference-store form: ToEncryptedBytes as standard Base64 text.
  Result<std::string, StashError> ToPreferenceText(const StashTable& table) const;

  // The table of a preference-store text; text that is not canonical Base64
  // is CorruptedFile like any other damage.
  Result<StashTable, StashError> FromPreferenceText(std::string_view text) const;

  // The plain (unencrypted) stored form: serialization plus zero fill.
  static Result<std::vector<std::uint8_t>, StashError> Serialize(const StashTable& table);

  // The table of a plain serialization, with or without zero fill.
  static Result<StashTable, StashError> Deserialize(std::span<const std::uint8_t> bytes);

  // Length of the plain bytes for a serialization of `serializedLength`
  // bytes: the smallest power of two of at least kFirstBufferBytes that holds it.
  static std::size_t FilledLength(std::size_t serializedLength);

 private:
  Encryptor encryptor_;
};

}  // namespace Persistence
