#pragma once
// Reads a settings table from the binary object-graph format (MS-NRBF) the
// way the reference serializer wrote it: the hash table record with its
// standard members, its keys and values arrays, the objects the values refer
// to, the end record, and then nothing but zero bytes.
//
// The input is untrusted. The reader accepts only the record kinds and the
// classes a stored table is made of (hash table, texts, boxed booleans and
// 32-bit integers, empty references, the GameConfig record with its
// dictionary of integers), caps every count, length and nesting depth
// (Nrbf::kMax...), grows arrays as their elements arrive instead of trusting
// declared lengths, and never resolves or builds anything a file names. Any
// deviation is a failure, never a crash.

#include <cstdint>
#include <span>

#include "persistence/stash/NrbfError.h"
#include "persistence/stash/Result.h"
#include "persistence/stash/StashValue.h"

namespace Persistence {

class NrbfReader {
 public:
  // The table in `bytes`. Fails when the stream is malformed, holds anything
  // the store does not keep, has a key twice, refers to objects it does not
  // define (an empty root included), or has a non-zero byte after its end
  // record.
  static Result<StashTable, NrbfError> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace Persistence
