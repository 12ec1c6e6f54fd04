#pragma once
// Writes a settings table in the binary object-graph format (MS-NRBF), laid
// out as the reference serializer lays out its hash table: the table record
// with its standard members (load factor 0.72, the version and bucket count a
// fresh table of that many keys reports, no comparer or hash provider), the
// keys and values arrays, then the GameConfig records and their dictionaries,
// then the end record. Booleans and integers are boxed inline, runs of empty
// references are packed, ids are assigned in the reference's order. What it
// writes, NrbfReader reads back and the reference reader opens.
//
// Texts are written as UTF-8; ill-formed bytes are written as U+FFFD.

#include <cstdint>
#include <vector>

#include "persistence/stash/NrbfError.h"
#include "persistence/stash/Result.h"
#include "persistence/stash/StashValue.h"

namespace Persistence {

class NrbfWriter {
 public:
  // The serialized table, exactly (no zero fill). Fails for a table the
  // reader would refuse: more keys or dictionary pairs than Nrbf limits
  // allow, a stream larger than Nrbf::kMaxStreamBytes, or two keys that become
  // the same text once made well-formed UTF-8.
  static Result<std::vector<std::uint8_t>, NrbfError> Write(const StashTable& table);
};

}  // namespace Persistence
