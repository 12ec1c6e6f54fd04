// The writer follows the reference serializer's order, so that a table of one
// key comes out byte for byte as the reference writes it:
//   header, hash table (id 1), keys array (id 2), values array (id 3), then a
//   first-in first-out queue of the objects values refer to: GameConfig
//   records, their dictionaries, the dictionaries' shared comparer and their
//   pair arrays. Ids count up in the order objects are first referred to;
//   pairs, being value types, get negated ids from the same counter.
//
// Sections: Emitter (bytes), TableWriter (records), Write.

#include "persistence/stash/NrbfWriter.h"

#include <bit>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "persistence/stash/NrbfFormat.h"
#include "persistence/stash/Utf8.h"

namespace Persistence {
namespace {

using namespace Nrbf;

// ---------------------------------------------------------------- Emitter

class Emitter {
 public:
  void Byte(std::uint8_t b) { out_.push_back(b); }
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Type(BinaryType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Primitive(PrimitiveType type) { Byte(static_cast<std::uint8_t>(type)); }

  // Writes the low byte first. Going through unsigned keeps the shifts free of sign bits, so 1
  // becomes 01 00 00 00 and -2 becomes FE FF FF FF.
  void Int32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(u >> shift));
  }
  // Sends the float's bit pattern down the same low-byte-first path, with no numeric conversion.
  void Float(float value) { Int32(std::bit_cast<std::int32_t>(value)); }

  // A length-prefixed text: the byte count as a 7-bit varint, then the bytes.
  void Text(std::string_view text) {
    // The first test keeps the sum in the second from wrapping. A text that does not fit is
    // dropped whole, which leaves the stream malformed, so the flag must stay set for
    // NrbfWriter::Write to discard the result.
    if (text.size() > kMaxStreamBytes || out_.size() + text.size() > kMaxStreamBytes) {
      tooLarge_ = true;
      return;
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits go out per byte, lowest first, and the top bit says that more follow. A length of
    // 300 (0x12C) gives 0xAC and then 0x02; a length below 128, zero included, takes one byte.
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
  }

  bool TooLarge() const { return tooLarge_ || out_.size() > kMaxStreamBytes; }
  std::vector<std::uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<std::uint8_t> out_;
  bool tooLarge_ = false;
};

// ---------------------------------------------------------------- TableWriter

using Pairs = std::map<std::int32_t, std::int32_t>;

// One instance writes one table: the id counter, the layout ids and the comparer id are not reset,
// so a second Write would refer to records that its own stream lacks.
class TableWriter {
 public:
  // `keys` are the table's keys made well-formed, in table order.
  std::vector<std::uint8_t> Write(const StashTable& table, const std::vector<std::string>& keys);
  bool TooLarge() const { return out_.TooLarge(); }

 private:
  // An object that has been referred to but not yet written. Its id is fixed when the reference
  // goes out, and the record must later carry that same id. The pointers lead into the caller's
  // table, which has to stay alive and unchanged until the queue is drained; Record items use
  // config, Dictionary and PairArray items use pairs, and Comparer items use neither.
  struct Pending {
    enum class Kind { Record, Dictionary, Comparer, PairArray } kind;
    std::int32_t id;
    const GameConfig* config = nullptr;
    const Pairs* pairs = nullptr;
  };

  // Objects and pairs draw from this one counter, so an extra call or a moved one renumbers
  // everything after it.
  std::int32_t NewId() { return nextId_++; }
  void Layout(const ClassSchema& schema);
  void String(std::string_view text);
  void Reference(std::int32_t id);
  void NullRun(std::int32_t count);
  void Value(const StashValue& value);
  void HashtableRecord(std::int32_t count, std::int32_t keysId, std::int32_t valuesId);
  void GameConfigRecord(const Pending& item);
  void DictionaryRecord(const Pending& item);
  void ComparerRecord(const Pending& item);
  void PairArrayRecord(const Pending& item);

  Emitter out_;
  std::int32_t nextId_ = kRootId;
  std::deque<Pending> queue_;
  // Ids of the records that first wrote each layout; later instances refer
  // to them with ClassWithId records.
  std::int32_t libraryId_ = 0;
  // In these layout fields zero means "not written yet", which works because no object gets the id
  // 0.
  std::int32_t gameConfigLayout_ = 0;
  // Filled and empty dictionaries have different member lists, and a ClassWithId record takes over
  // the member list of the record it names, so the two forms cannot share one layout id.
  std::int32_t filledDictionaryLayout_ = 0;
  std::int32_t emptyDictionaryLayout_ = 0;
  std::int32_t pairLayout_ = 0;
  // Every dictionary shares the one default comparer object.
  std::int32_t comparerId_ = 0;
};

// Class name, members, their types and the types' extra information.
void TableWriter::Layout(const ClassSchema& schema) {
  out_.Text(schema.name);
  out_.Int32(static_cast<std::int32_t>(schema.members.size()));
  for (const MemberSchema& member : schema.members) out_.Text(member.name);
  for (const MemberSchema& member : schema.members) out_.Type(member.type);
  // The extra information forms a third pass, after all names and all type bytes. Members of other
  // types add nothing here.
  for (const MemberSchema& member : schema.members) {
    if (member.type == BinaryType::Primitive) out_.Primitive(member.primitive);
    if (member.type == BinaryType::SystemClass) out_.Text(member.typeName);
  }
}

// Gives the text a fresh id on every call, so equal texts are written out again instead of being
// referred to.
void TableWriter::String(std::string_view text) {
  out_.Record(RecordType::BinaryObjectString);
  out_.Int32(NewId());
  out_.Text(Utf8::Sanitize(text));
}

void TableWriter::Reference(std::int32_t id) {
  out_.Record(RecordType::MemberReference);
  out_.Int32(id);
}

// Picks the shortest form: 1 null takes a bare record, 2 to 255 a one-byte count, 256 and up a
// four-byte count. The count must be at least 1, which both callers check.
void TableWriter::NullRun(std::int32_t count) {
  if (count == 1) {
    out_.Record(RecordType::ObjectNull);
  } else if (count < 256) {
    out_.Record(RecordType::ObjectNullMultiple256);
    out_.Byte(static_cast<std::uint8_t>(count));
  } else {
    out_.Record(RecordType::ObjectNullMultiple);
    out_.Int32(count);
  }
}

void TableWriter::Value(const StashValue& value) {
  if (const auto* b = std::get_if<bool>(&value)) {
    out_.Record(RecordType::MemberPrimitiveTyped);
    out_.Primitive(PrimitiveType::Boolean);
    out_.Byte(*b ? 1 : 0);
  } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
    out_.Record(RecordType::MemberPrimitiveTyped);
    out_.Primitive(PrimitiveType::Int32);
    out_.Int32(*i);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    String(*text);
  } else if (const auto* config = std::get_if<GameConfig>(&value)) {
    // Only the reference goes into the values array. The id is taken now and the body waits in the
    // queue, so the array's elements stay contiguous.
    const std::int32_t id = NewId();
    Reference(id);
    queue_.push_back({Pending::Kind::Record, id, config, nullptr});
  }
  // StashNull is written by the caller as part of a run.
}

void TableWriter::HashtableRecord(std::int32_t count, std::int32_t keysId, std::int32_t valuesId) {
  const CollectionShape shape = FreshHashtableShape(static_cast<std::size_t>(count));
  out_.Record(RecordType::SystemClassWithMembersAndTypes);
  out_.Int32(kRootId);
  Layout(kHashtableSchema);
  // From here on the values carry no names or type tags of their own, so they must follow the
  // member order of the schema just written.
  out_.Float(kHashtableLoadFactor);
  out_.Int32(shape.version);
  out_.Record(RecordType::ObjectNull);
  out_.Record(RecordType::ObjectNull);
  out_.Int32(shape.hashSize);
  Reference(keysId);
  Reference(valuesId);
}

void TableWriter::GameConfigRecord(const Pending& item) {
  const GameConfig& config = *item.config;
  if (gameConfigLayout_ == 0) {
    // The library takes its id after the record that needs it. In a table of one key holding a
    // GameConfig, the key text is 4, the record 5 and the library 6; a version text is then 7, a
    // dictionary 8, its comparer 9, its pair array 10 and the first pair -11.
    libraryId_ = NewId();
    out_.Record(RecordType::BinaryLibrary);
    out_.Int32(libraryId_);
    out_.Text(kStoreLibrary);
    out_.Record(RecordType::ClassWithMembersAndTypes);
    out_.Int32(item.id);
    Layout(kGameConfigSchema);
    out_.Int32(libraryId_);
    gameConfigLayout_ = item.id;
  } else {
    out_.Record(RecordType::ClassWithId);
    out_.Int32(item.id);
    out_.Int32(gameConfigLayout_);
  }
  out_.Int32(config.showNotification);
  // The text is written in place and takes its id at once, ahead of the dictionary's.
  if (config.someVersion) {
    String(*config.someVersion);
  } else {
    out_.Record(RecordType::ObjectNull);
  }
  out_.Int32(config.maxHealth);
  // An absent dictionary becomes a null, while one that is present but empty still gets its own
  // record, so the two stay distinct in the file.
  if (config.dictionary) {
    const std::int32_t id = NewId();
    Reference(id);
    queue_.push_back({Pending::Kind::Dictionary, id, nullptr, &*config.dictionary});
  } else {
    out_.Record(RecordType::ObjectNull);
  }
}

void TableWriter::DictionaryRecord(const Pending& item) {
  const Pairs& pairs = *item.pairs;
  // A dictionary that holds nothing is written as one that was never filled:
  // no buckets and no pairs member.
  const bool filled = !pairs.empty();
  // Bound by reference so that the assignment below marks the matching layout as written.
  std::int32_t& layout = filled ? filledDictionaryLayout_ : emptyDictionaryLayout_;
  if (layout == 0) {
    out_.Record(RecordType::SystemClassWithMembersAndTypes);
    out_.Int32(item.id);
    Layout(filled ? kFilledDictionarySchema : kEmptyDictionarySchema);
    layout = item.id;
  } else {
    out_.Record(RecordType::ClassWithId);
    out_.Int32(item.id);
    out_.Int32(layout);
  }
  const CollectionShape shape = FreshDictionaryShape(pairs.size());
  out_.Int32(shape.version);
  // The first dictionary allots the comparer's id and queues it once; later ones just refer to it.
  // Queuing it before the pair array makes it come out first.
  if (comparerId_ == 0) {
    comparerId_ = NewId();
    queue_.push_back({Pending::Kind::Comparer, comparerId_, nullptr, nullptr});
  }
  Reference(comparerId_);
  out_.Int32(shape.hashSize);
  // Must agree with the schema choice above, since the empty layout declares no pairs member to
  // fill.
  if (filled) {
    const std::int32_t id = NewId();
    Reference(id);
    queue_.push_back({Pending::Kind::PairArray, id, nullptr, &pairs});
  }
}

void TableWriter::ComparerRecord(const Pending& item) {
  out_.Record(RecordType::SystemClassWithMembersAndTypes);
  out_.Int32(item.id);
  Layout(kComparerSchema);
}

void TableWriter::PairArrayRecord(const Pending& item) {
  out_.Record(RecordType::BinaryArray);
  out_.Int32(item.id);
  out_.Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
  out_.Int32(1);  // rank
  out_.Int32(static_cast<std::int32_t>(item.pairs->size()));
  out_.Type(BinaryType::SystemClass);
  out_.Text(kKeyValuePairClass);
  for (const auto& [key, value] : *item.pairs) {
    // Negating still advances the counter, so a pair -11 is followed by -12 and no object gets 11.
    const std::int32_t id = -NewId();
    if (pairLayout_ == 0) {
      out_.Record(RecordType::SystemClassWithMembersAndTypes);
      out_.Int32(id);
      Layout(kKeyValuePairSchema);
      // Kept across arrays, so the pairs of a second dictionary name the first pair ever written,
      // negative id included.
      pairLayout_ = id;
    } else {
      out_.Record(RecordType::ClassWithId);
      out_.Int32(id);
      out_.Int32(pairLayout_);
    }
    out_.Int32(key);
    out_.Int32(value);
  }
}

std::vector<std::uint8_t> TableWriter::Write(const StashTable& table,
                                             const std::vector<std::string>& keys) {
  const auto count = static_cast<std::int32_t>(table.size());
  out_.Record(RecordType::SerializedStreamHeader);
  out_.Int32(kRootId);
  out_.Int32(kHeaderId);
  out_.Int32(kMajorVersion);
  out_.Int32(kMinorVersion);

  const std::int32_t tableId = NewId();
  (void)tableId;  // always kRootId: the first id handed out
  // Both array ids are reserved before the hash table record, because that record refers to them
  // ahead of the arrays themselves.
  const std::int32_t keysId = NewId();
  const std::int32_t valuesId = NewId();
  HashtableRecord(count, keysId, valuesId);

  out_.Record(RecordType::ArraySingleObject);
  out_.Int32(keysId);
  out_.Int32(count);
  for (const std::string& key : keys) String(key);

  out_.Record(RecordType::ArraySingleObject);
  out_.Int32(valuesId);
  out_.Int32(count);
  // Counts nulls not yet written. The values null, null, 5, null come out as a run of 2, the
  // integer, then a run of 1, while the declared count stays 4.
  std::int32_t nulls = 0;
  for (const auto& [key, value] : table) {
    if (std::holds_alternative<StashNull>(value)) {
      ++nulls;
      continue;
    }
    if (nulls > 0) NullRun(nulls);
    nulls = 0;
    Value(value);
  }
  // Flushes a run that reaches the end of the table, which no later value would trigger.
  if (nulls > 0) NullRun(nulls);

  // Writing an item may queue more, but the chain is finite: records lead to dictionaries,
  // dictionaries to the comparer and pair arrays, and those two queue nothing.
  while (!queue_.empty() && !out_.TooLarge()) {
    // Copied, because pop_front destroys the queued element before the record is written.
    const Pending item = queue_.front();
    queue_.pop_front();
    switch (item.kind) {
      case Pending::Kind::Record:
        GameConfigRecord(item);
        break;
      case Pending::Kind::Dictionary:
        DictionaryRecord(item);
        break;
      case Pending::Kind::Comparer:
        ComparerRecord(item);
        break;
      case Pending::Kind::PairArray:
        PairArrayRecord(item);
        break;
    }
  }
  out_.Record(RecordType::MessageEnd);
  return out_.Take();
}

}  // namespace

// ---------------------------------------------------------------- Write

Result<std::vector<std::uint8_t>, NrbfError> NrbfWriter::Write(const StashTable& table) {
  // Comes before any writing, since TableWriter narrows the sizes to 32-bit counts.
  if (table.size() > static_cast<std::size_t>(kMaxArrayLength)) {
    return NrbfError{"too many keys to store", std::nullopt};
  }
  std::size_t pairs = 0;
  for (const auto& [key, value] : table) {
    if (const auto* config = std::get_if<GameConfig>(&value); config && config->dictionary) {
      if (config->dictionary->size() > static_cast<std::size_t>(kMaxArrayLength)) {
        return NrbfError{"too many dictionary pairs to store", std::nullopt};
      }
      pairs += config->dictionary->size();
    }
  }
  // Each entry counts twice, as a key and as a value, and each dictionary pair once: 10 keys with
  // one dictionary of 4 pairs make 24.
  if (2 * table.size() + pairs > kMaxTotalElements) {
    return NrbfError{"too many values to store", std::nullopt};
  }
  // Keys go out as well-formed UTF-8; two keys that differ only in ill-formed
  // bytes would become one and make the file unreadable.
  std::vector<std::string> keys;
  keys.reserve(table.size());
  std::set<std::string_view> seen;
  // Follows the table's own order, so that the key at a position in the keys array belongs to the
  // value at the same position.
  for (const auto& [key, value] : table) keys.push_back(Utf8::Sanitize(key));
  // Runs only once the vector is complete, because the set holds views into its strings and moving
  // a short string would leave its view dangling.
  for (const std::string& key : keys) {
    if (!seen.insert(key).second) return NrbfError{"two keys are the same text", std::nullopt};
  }
  TableWriter writer;
  std::vector<std::uint8_t> bytes = writer.Write(table, keys);
  if (writer.TooLarge()) return NrbfError{"table too large to store", std::nullopt};
  return bytes;
}

}  // namespace Persistence
