/*
 * Chains the steps between a table and its stored form: serialize, zero-fill, encrypt and, for the
 * preference store, encode as Base64; reading takes the reverse path. Each outer method builds on
 * the next inner one, so ToPreferenceText runs ToEncryptedBytes, which runs Serialize, and
 * FromPreferenceText ends in Deserialize. The step that fails logs the reason and returns
 * CorruptedFile, and its callers pass that error on without a second line.
 */
#include "persistence/stash/StashCodec.h"

#include <bit>
#include <exception>

#include "engine/log/Log.h"
#include "persistence/stash/Base64.h"
#include "persistence/stash/NrbfFormat.h"
#include "persistence/stash/NrbfReader.h"
#include "persistence/stash/NrbfWriter.h"

namespace Persistence {

// kMaxStoredBytes is derived from this limit. If the format's limit grew alone, a table could be
// written that FromDecryptedBytes then refuses as too large.
static_assert(StashCodec::kMaxPlainBytes == Nrbf::kMaxStreamBytes);
// With a limit of 48 MiB, for instance, a 40 MiB serialization would be filled up to 64 MiB.
static_assert(std::has_single_bit(StashCodec::kMaxPlainBytes), "the zero fill must not exceed it");

namespace {

void LogReadFailure(std::string_view reason, std::optional<std::size_t> offset) {
  if (offset) {
    engine::Log::Warningf("[Stash]: cannot read the stored table: {} (byte {})", reason, *offset);
  } else {
    engine::Log::Warningf("[Stash]: cannot read the stored table: {}", reason);
  }
}

void LogWriteFailure(std::string_view reason) {
  engine::Log::Warningf("[Stash]: cannot store the table: {}", reason);
}

// Runs `body`, turning anything it throws (memory exhaustion, in practice)
// into CorruptedFile so that no exception leaves the codec.
template <typename T, typename Body>
Result<T, StashError> Guarded(bool reading, Body&& body) {
  try {
    // An error that `body` returns passes through unlogged, so each body logs its own before
    // returning it.
    return body();
  } catch (const std::exception& e) {
    if (reading) {
      LogReadFailure(e.what(), std::nullopt);
    } else {
      LogWriteFailure(e.what());
    }
    return StashError::CorruptedFile;
  }
}

}  // namespace

std::size_t StashCodec::FilledLength(std::size_t serializedLength) {
  // Taking the maximum first gives short input the whole first buffer: 100 gives 256, 256 stays
  // 256, and 257 gives 512.
  return std::bit_ceil(std::max(serializedLength, kFirstBufferBytes));
}

Result<std::vector<std::uint8_t>, StashError> StashCodec::Serialize(const StashTable& table) {
  return Guarded<std::vector<std::uint8_t>>(
      false, [&]() -> Result<std::vector<std::uint8_t>, StashError> {
        auto written = NrbfWriter::Write(table);
        if (!written) {
          LogWriteFailure(written.Error().reason);
          return StashError::CorruptedFile;
        }
        std::vector<std::uint8_t> bytes = std::move(written).Value();
        bytes.resize(FilledLength(bytes.size()), 0);
        return bytes;
      });
}

Result<StashTable, StashError> StashCodec::Deserialize(std::span<const std::uint8_t> bytes) {
  return Guarded<StashTable>(true, [&]() -> Result<StashTable, StashError> {
    auto table = NrbfReader::Read(bytes);
    if (!table) {
      LogReadFailure(table.Error().reason, table.Error().offset);
      return StashError::CorruptedFile;
    }
    return std::move(table).Value();
  });
}

Result<std::vector<std::uint8_t>, StashError> StashCodec::ToEncryptedBytes(
    const StashTable& table) const {
  auto plain = Serialize(table);
  // Serialize guards and logs for itself, so it is called outside the guard below.
  if (!plain) return plain.Error();
  return Guarded<std::vector<std::uint8_t>>(
      false, [&]() -> Result<std::vector<std::uint8_t>, StashError> {
        auto blob = encryptor_.Encrypt(std::span<const std::uint8_t>(plain.Value()));
        if (!blob) {
          LogWriteFailure(ToString(blob.Error()));
          return StashError::CorruptedFile;
        }
        return std::move(blob).Value();
      });
}

Result<StashTable, StashError> StashCodec::FromDecryptedBytes(
    std::span<const std::uint8_t> bytes) const {
  // The argument is still encrypted, whatever the method's name suggests; decryption happens
  // below.
  if (bytes.size() > kMaxStoredBytes) {
    LogReadFailure("stored table too large", std::nullopt);
    return StashError::CorruptedFile;
  }
  auto plain = Guarded<std::vector<std::uint8_t>>(
      true, [&]() -> Result<std::vector<std::uint8_t>, StashError> {
        auto decrypted = encryptor_.Decrypt(bytes);
        if (!decrypted) {
          LogReadFailure(ToString(decrypted.Error()), std::nullopt);
          return StashError::CorruptedFile;
        }
        return std::move(decrypted).Value();
      });
  if (!plain) return plain.Error();
  return Deserialize(plain.Value());
}

Result<std::string, StashError> StashCodec::ToPreferenceText(const StashTable& table) const {
  auto blob = ToEncryptedBytes(table);
  if (!blob) return blob.Error();
  return Guarded<std::string>(
      false, [&]() -> Result<std::string, StashError> { return Base64::Encode(blob.Value()); });
}

Result<StashTable, StashError> StashCodec::FromPreferenceText(std::string_view text) const {
  // Base64 writes n bytes as 4 * ceil(n / 3) characters, so this estimate counts padding as data
  // and can be up to 2 too high: 4 bytes become 8 characters, estimated as 6. The extra 2 keeps a
  // blob of exactly kMaxStoredBytes acceptable; FromDecryptedBytes applies the exact limit after
  // decoding.
  if (text.size() / 4 * 3 > kMaxStoredBytes + 2) {
    LogReadFailure("stored table too large", std::nullopt);
    return StashError::CorruptedFile;
  }
  auto blob = Guarded<std::vector<std::uint8_t>>(
      true, [&]() -> Result<std::vector<std::uint8_t>, StashError> {
        auto decoded = Base64::Decode(text);
        if (!decoded) {
          LogReadFailure(ToString(CryptoError::BadBase64), std::nullopt);
          return StashError::CorruptedFile;
        }
        return std::move(*decoded);
      });
  if (!blob) return blob.Error();
  return FromDecryptedBytes(blob.Value());
}

}  // namespace Persistence
