// Reading a stored table happens in two passes:
//   1. Parser: walks the records once, checks each against the few kinds and
//      classes a table is made of, and collects objects by id (records refer to
//      each other forward, so nothing can be resolved while reading).
//   2. Builder: starts at the root id and turns the object graph into a
//      StashTable, checking every member's kind. The shape of a table is fixed
//      (table -> record -> dictionary -> pairs), so this pass never recurses
//      and a cycle in the graph is just a member of the wrong kind.
//
// Sections: object graph, Parser (primitives, records, members, arrays),
// Builder, Read.

#include "persistence/stash/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "persistence/stash/NrbfFormat.h"
#include "persistence/stash/Utf8.h"

namespace Persistence {
namespace {

using namespace Nrbf;

// ---------------------------------------------------------------- object graph

struct Null {};
struct ObjectRef {
  std::int32_t id;
};
// A member or array element: an inline primitive, or a reference to an object
// (inline objects are stored by their id and referred to like any other).
using Member = std::variant<Null, bool, std::int32_t, float, ObjectRef>;

struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;  // for BinaryType::Primitive
  std::string typeName;                           // for BinaryType::SystemClass and Class
};

struct ClassLayout {
  std::string name;
  bool system = false;  // a class of the core library (no library record)
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
};

struct StringObject {
  std::string text;
};
struct ClassObject {
  std::size_t layout = 0;  // index into Graph::layouts
  std::vector<Member> values;
};
struct ArrayObject {
  bool ofKeyValuePairs = false;  // a typed array of dictionary pairs, else an object array
  std::vector<Member> elements;
};

struct StoredObject {
  using Object = std::variant<StringObject, ClassObject, ArrayObject>;
  std::size_t offset = 0;  // where its record starts, for error reports
  Object object;
};

struct Graph {
  std::int32_t rootId = 0;
  std::deque<ClassLayout> layouts;  // a deque: references stay valid as it grows
  // Layouts by the id of the record that defined them: ClassWithId records
  // name their layout that way. Never by class name: a dictionary that was
  // never filled has a shorter layout under the same name.
  std::map<std::int32_t, std::size_t> layoutById;
  std::map<std::int32_t, StoredObject> objects;
  std::set<std::int32_t> libraries;
};

// True when some accepted layout has this class name.
bool IsAcceptedClass(const ClassLayout& layout) {
  return std::any_of(kAcceptedSchemas.begin(), kAcceptedSchemas.end(),
                     [&](const ClassSchema* schema) {
                       return schema->name == layout.name && schema->system == layout.system;
                     });
}

bool Matches(const ClassLayout& layout, const ClassSchema& schema) {
  if (schema.name != layout.name || schema.system != layout.system ||
      schema.members.size() != layout.memberNames.size()) {
    return false;
  }
  for (std::size_t i = 0; i < schema.members.size(); ++i) {
    const MemberSchema& want = schema.members[i];
    const MemberType& have = layout.memberTypes[i];
    if (layout.memberNames[i] != want.name || have.binary != want.type) return false;
    if (want.type == BinaryType::Primitive && have.primitive != want.primitive) return false;
    if (want.type == BinaryType::SystemClass && have.typeName != want.typeName) return false;
  }
  return true;
}

// True when the layout is exactly one the store writes: member names, order,
// types and type names. A damaged layout is refused even where its values
// would still parse.
bool IsAcceptedLayout(const ClassLayout& layout) {
  return std::any_of(kAcceptedSchemas.begin(), kAcceptedSchemas.end(),
                     [&](const ClassSchema* schema) { return Matches(layout, *schema); });
}

// ---------------------------------------------------------------- Parser

class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Parse();
  Graph& GraphRead() { return graph_; }
  const NrbfError& Error() const { return error_; }

 private:
  bool Fail(std::string_view reason) {
    error_ = NrbfError{reason, pos_};
    return false;
  }

  // primitives
  bool ReadByte(std::uint8_t& value);
  bool ReadInt32(std::int32_t& value);
  bool ReadFloat(float& value);
  bool ReadText(std::string& value);
  bool ReadPrimitive(PrimitiveType type, Member& value);

  // records
  bool ReadHeader();
  bool ReadLibrary();
  bool ReadObject(RecordType type, int depth, std::int32_t& id);
  bool ReadClassLayout(bool system, std::int32_t id);
  bool StoreObject(std::int32_t id, std::size_t offset, StoredObject::Object&& object);
  bool CheckTrailer();

  // members and elements
  bool ReadMemberValues(std::size_t layout, int depth, std::vector<Member>& values);
  bool ReadValue(int depth, bool inArray, Member& value, std::uint32_t& nullRun);
  bool ReadElements(std::int32_t length, int depth, std::vector<Member>& elements);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  Graph graph_;
  std::size_t recordCount_ = 0;
  std::size_t elementCount_ = 0;
  NrbfError error_{"", std::nullopt};
};

// ---- primitives

bool Parser::ReadByte(std::uint8_t& value) {
  if (pos_ >= bytes_.size()) return Fail("stream ends inside a record");
  value = bytes_[pos_++];
  return true;
}

bool Parser::ReadInt32(std::int32_t& value) {
  if (bytes_.size() - pos_ < 4) return Fail("stream ends inside a record");
  const std::uint32_t u = static_cast<std::uint32_t>(bytes_[pos_]) |
                          static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8 |
                          static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16 |
                          static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24;
  value = static_cast<std::int32_t>(u);
  pos_ += 4;
  return true;
}

bool Parser::ReadFloat(float& value) {
  std::int32_t bits = 0;
  if (!ReadInt32(bits)) return false;
  value = std::bit_cast<float>(bits);
  return true;
}

// A length-prefixed UTF-8 text: the byte count as a 7-bit varint of at most
// five bytes, then the bytes.
bool Parser::ReadText(std::string& value) {
  std::uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (shift > 28) return Fail("text length prefix too long");
    std::uint8_t b = 0;
    if (!ReadByte(b)) return false;
    length |= static_cast<std::uint64_t>(b & 0x7f) << shift;
    if ((b & 0x80) == 0) break;
  }
  if (length > 0x7fffffff) return Fail("text length out of range");
  if (length > bytes_.size() - pos_) return Fail("text longer than the stream");
  value.assign(reinterpret_cast<const char*>(bytes_.data() + pos_),
               static_cast<std::size_t>(length));
  pos_ += static_cast<std::size_t>(length);
  return true;
}

bool Parser::ReadPrimitive(PrimitiveType type, Member& value) {
  switch (type) {
    case PrimitiveType::Boolean: {
      std::uint8_t b = 0;
      if (!ReadByte(b)) return false;
      if (b > 1) return Fail("boolean that is neither 0 nor 1");
      value = b == 1;
      return true;
    }
    case PrimitiveType::Int32: {
      std::int32_t i = 0;
      if (!ReadInt32(i)) return false;
      value = i;
      return true;
    }
    case PrimitiveType::Single: {
      float f = 0;
      if (!ReadFloat(f)) return false;
      value = f;
      return true;
    }
    default:
      return Fail("primitive kind not accepted");
  }
}

// ---- records

bool Parser::ReadHeader() {
  std::uint8_t type = 0;
  if (!ReadByte(type)) return false;
  if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
    return Fail("stream does not start with a header record");
  }
  std::int32_t headerId = 0;
  std::int32_t major = 0;
  std::int32_t minor = 0;
  if (!ReadInt32(graph_.rootId) || !ReadInt32(headerId) || !ReadInt32(major) || !ReadInt32(minor)) {
    return false;
  }
  if (major != kMajorVersion || minor != kMinorVersion) return Fail("format version not accepted");
  // The reference writes -1: the stream carries no header objects.
  if (headerId != kHeaderId) return Fail("header id not accepted");
  if (graph_.rootId == 0) return Fail("no root object");
  return true;
}

bool Parser::ReadLibrary() {
  if (++recordCount_ > kMaxObjects) return Fail("too many records");
  std::int32_t id = 0;
  std::string name;
  if (!ReadInt32(id) || !ReadText(name)) return false;
  // Any library name is accepted: only the class names inside it matter.
  if (id == 0 || !graph_.libraries.insert(id).second) return Fail("library id reused");
  return true;
}

bool Parser::StoreObject(std::int32_t id, std::size_t offset, StoredObject::Object&& object) {
  if (id == 0) return Fail("object id 0");
  const auto [it, inserted] =
      graph_.objects.try_emplace(id, StoredObject{offset, std::move(object)});
  if (!inserted) return Fail("object id reused");
  return true;
}

// Class name, member names, member types and (for classes of a library) the
// library id; registers the layout under the record's id.
bool Parser::ReadClassLayout(bool system, std::int32_t id) {
  ClassLayout layout;
  layout.system = system;
  std::int32_t memberCount = 0;
  if (!ReadText(layout.name) || !ReadInt32(memberCount)) return false;
  if (memberCount < 0 || memberCount > kMaxMembers) return Fail("member count out of range");
  // Refuse unknown classes before reading further: nothing a file names is
  // ever looked up or built.
  if (!IsAcceptedClass(layout)) return Fail("class not accepted");
  for (std::int32_t i = 0; i < memberCount; ++i) {
    std::string name;
    if (!ReadText(name)) return false;
    if (std::find(layout.memberNames.begin(), layout.memberNames.end(), name) !=
        layout.memberNames.end()) {
      return Fail("member name repeated");
    }
    layout.memberNames.push_back(std::move(name));
  }
  layout.memberTypes.resize(layout.memberNames.size());
  for (MemberType& type : layout.memberTypes) {
    std::uint8_t b = 0;
    if (!ReadByte(b)) return false;
    if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
      return Fail("member type unknown");
    type.binary = static_cast<BinaryType>(b);
  }
  for (MemberType& type : layout.memberTypes) {
    std::uint8_t b = 0;
    std::int32_t libraryId = 0;
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (!ReadByte(b)) return false;
        type.primitive = static_cast<PrimitiveType>(b);
        break;
      case BinaryType::SystemClass:
        if (!ReadText(type.typeName)) return false;
        break;
      case BinaryType::Class:
        if (!ReadText(type.typeName) || !ReadInt32(libraryId)) return false;
        break;
      default:
        break;
    }
  }
  if (!system) {
    std::int32_t libraryId = 0;
    if (!ReadInt32(libraryId)) return false;
    if (!graph_.libraries.contains(libraryId)) return Fail("class of an undeclared library");
  }
  if (!IsAcceptedLayout(layout)) return Fail("class layout not as the store writes it");
  graph_.layouts.push_back(std::move(layout));
  if (!graph_.layoutById.try_emplace(id, graph_.layouts.size() - 1).second) {
    return Fail("object id reused");
  }
  return true;
}

// Reads a record that defines an object (its type byte already read) and
// stores the object under `id`.
bool Parser::ReadObject(RecordType type, int depth, std::int32_t& id) {
  const std::size_t offset = pos_ - 1;
  if (depth > kMaxDepth) return Fail("records nested too deep");
  if (++recordCount_ > kMaxObjects) return Fail("too many records");
  if (!ReadInt32(id)) return false;
  switch (type) {
    case RecordType::BinaryObjectString: {
      std::string text;
      if (!ReadText(text)) return false;
      // Refused whole, as the reference runtime's decoder refuses it: mended,
      // two different damaged keys could become one.
      if (!Utf8::IsValid(text)) return Fail("text that is not valid UTF-8");
      return StoreObject(id, offset, StringObject{std::move(text)});
    }
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::ClassWithId: {
      ClassObject object;
      if (type == RecordType::ClassWithId) {
        std::int32_t metadataId = 0;
        if (!ReadInt32(metadataId)) return false;
        const auto layout = graph_.layoutById.find(metadataId);
        if (layout == graph_.layoutById.end()) return Fail("class layout not defined before use");
        object.layout = layout->second;
      } else {
        if (!ReadClassLayout(type == RecordType::SystemClassWithMembersAndTypes, id)) return false;
        object.layout = graph_.layouts.size() - 1;
      }
      if (!ReadMemberValues(object.layout, depth, object.values)) return false;
      return StoreObject(id, offset, std::move(object));
    }
    case RecordType::BinaryArray: {
      std::uint8_t arrayType = 0;
      std::int32_t rank = 0;
      std::int32_t length = 0;
      std::uint8_t elementType = 0;
      std::string elementClass;
      if (!ReadByte(arrayType) || !ReadInt32(rank)) return false;
      if (arrayType != static_cast<std::uint8_t>(BinaryArrayType::Single) || rank != 1) {
        return Fail("array shape not accepted");
      }
      if (!ReadInt32(length) || !ReadByte(elementType)) return false;
      if (elementType != static_cast<std::uint8_t>(BinaryType::SystemClass)) {
        return Fail("array element type not accepted");
      }
      if (!ReadText(elementClass)) return false;
      if (elementClass != kKeyValuePairClass) return Fail("array element class not accepted");
      ArrayObject array{true, {}};
      if (!ReadElements(length, depth, array.elements)) return false;
      return StoreObject(id, offset, std::move(array));
    }
    case RecordType::ArraySingleObject: {
      std::int32_t length = 0;
      if (!ReadInt32(length)) return false;
      ArrayObject array{false, {}};
      if (!ReadElements(length, depth, array.elements)) return false;
      return StoreObject(id, offset, std::move(array));
    }
    default:
      return Fail("record kind not accepted");
  }
}

bool Parser::CheckTrailer() {
  // The writer fills the rest of its buffer with zeros; anything else after
  // the end record means the stream is not what it claims to be.
  const auto rest = bytes_.subspan(pos_);
  const auto nonZero =
      std::find_if(rest.begin(), rest.end(), [](std::uint8_t b) { return b != 0; });
  if (nonZero != rest.end()) {
    pos_ += static_cast<std::size_t>(nonZero - rest.begin());
    return Fail("non-zero byte after the end record");
  }
  return true;
}

bool Parser::Parse() {
  if (bytes_.size() > kMaxStreamBytes) return Fail("stream too large");
  if (!ReadHeader()) return false;
  for (;;) {
    std::uint8_t b = 0;
    if (!ReadByte(b)) return Fail("stream ends before its end record");
    const auto type = static_cast<RecordType>(b);
    switch (type) {
      case RecordType::MessageEnd:
        return CheckTrailer();
      case RecordType::BinaryLibrary:
        if (!ReadLibrary()) return false;
        break;
      case RecordType::BinaryObjectString:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::ClassWithId:
      case RecordType::BinaryArray:
      case RecordType::ArraySingleObject: {
        std::int32_t id = 0;
        if (!ReadObject(type, 0, id)) return false;
        break;
      }
      default:
        --pos_;
        return Fail("record kind not accepted");
    }
  }
}

// ---- members and elements

bool Parser::ReadMemberValues(std::size_t layoutIndex, int depth, std::vector<Member>& values) {
  const std::vector<MemberType>& types = graph_.layouts[layoutIndex].memberTypes;
  values.reserve(types.size());
  for (const MemberType& type : types) {
    Member value = Null{};
    if (type.binary == BinaryType::Primitive) {
      if (!ReadPrimitive(type.primitive, value)) return false;
    } else {
      std::uint32_t nullRun = 0;
      if (!ReadValue(depth, false, value, nullRun)) return false;
    }
    values.push_back(value);
  }
  return true;
}

// One record standing for a value: an empty reference, a reference, a boxed
// primitive or an inline object. In arrays, `nullRun` receives the length of
// a run of empty references.
bool Parser::ReadValue(int depth, bool inArray, Member& value, std::uint32_t& nullRun) {
  nullRun = 0;
  for (;;) {
    std::uint8_t b = 0;
    if (!ReadByte(b)) return false;
    const auto type = static_cast<RecordType>(b);
    switch (type) {
      case RecordType::BinaryLibrary:
        // A library record may come just before the class record that uses it.
        if (!ReadLibrary()) return false;
        continue;
      case RecordType::ObjectNull:
        value = Null{};
        return true;
      case RecordType::ObjectNullMultiple256: {
        if (!inArray) return Fail("null run outside an array");
        std::uint8_t count = 0;
        if (!ReadByte(count)) return false;
        if (count == 0) return Fail("empty null run");
        nullRun = count;
        return true;
      }
      case RecordType::ObjectNullMultiple: {
        if (!inArray) return Fail("null run outside an array");
        std::int32_t count = 0;
        if (!ReadInt32(count)) return false;
        if (count <= 0) return Fail("empty null run");
        nullRun = static_cast<std::uint32_t>(count);
        return true;
      }
      case RecordType::MemberReference: {
        std::int32_t id = 0;
        if (!ReadInt32(id)) return false;
        if (id == 0) return Fail("reference to object id 0");
        value = ObjectRef{id};
        return true;
      }
      case RecordType::MemberPrimitiveTyped: {
        std::uint8_t primitive = 0;
        if (!ReadByte(primitive)) return false;
        return ReadPrimitive(static_cast<PrimitiveType>(primitive), value);
      }
      case RecordType::BinaryObjectString:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::ClassWithId:
      case RecordType::BinaryArray:
      case RecordType::ArraySingleObject: {
        std::int32_t id = 0;
        if (!ReadObject(type, depth + 1, id)) return false;
        value = ObjectRef{id};
        return true;
      }
      default:
        --pos_;
        return Fail("record kind not accepted here");
    }
  }
}

bool Parser::ReadElements(std::int32_t length, int depth, std::vector<Member>& elements) {
  if (length < 0 || length > kMaxArrayLength) return Fail("array length out of range");
  // The declared length is not trusted for allocation: a run of nulls packs
  // thousands of elements into five bytes, so storage grows as elements arrive
  // and every element counts against a budget for the whole stream.
  const auto wanted = static_cast<std::size_t>(length);
  while (elements.size() < wanted) {
    Member value = Null{};
    std::uint32_t nullRun = 0;
    if (!ReadValue(depth, true, value, nullRun)) return false;
    const std::size_t count = nullRun != 0 ? nullRun : 1;
    if (count > wanted - elements.size()) return Fail("null run longer than its array");
    elementCount_ += count;
    if (elementCount_ > kMaxTotalElements) return Fail("too many array elements");
    if (nullRun != 0) {
      elements.insert(elements.end(), count, Null{});
    } else {
      elements.push_back(value);
    }
  }
  return true;
}

// ---------------------------------------------------------------- Builder

class Builder {
 public:
  explicit Builder(const Graph& graph) : graph_(graph) {}

  Result<StashTable, NrbfError> Build();

 private:
  NrbfError Fail(std::string_view reason) const { return NrbfError{reason, where_}; }

  // The object `member` refers to, or nullptr.
  const StoredObject* Resolve(const Member& member);
  // The class object `member` refers to when it has layout `name`, or nullptr.
  const ClassObject* ResolveClass(const Member& member, std::string_view name, bool system);
  const ArrayObject* ResolveArray(const Member& member, bool ofKeyValuePairs);
  const StringObject* ResolveString(const Member& member);

  // True when `object` has exactly the members `names`, in any order.
  bool HasMembers(const ClassObject& object, std::initializer_list<std::string_view> names) const;
  const Member& MemberNamed(const ClassObject& object, std::string_view name) const;

  Result<StashValue, NrbfError> ConvertValue(const Member& member);
  Result<GameConfig, NrbfError> ConvertGameConfig(const ClassObject& object);
  Result<std::map<std::int32_t, std::int32_t>, NrbfError> ConvertDictionary(
      const ClassObject& object);
  bool ChargeText(std::size_t bytes);

  const Graph& graph_;
  std::optional<std::size_t> where_;
  // What building may produce in total: references let a small stream name
  // one large text or dictionary many times over.
  std::size_t textBudget_ = kMaxStreamBytes;
  std::size_t pairBudget_ = kMaxTotalElements;
};

const StoredObject* Builder::Resolve(const Member& member) {
  const auto* ref = std::get_if<ObjectRef>(&member);
  if (ref == nullptr) return nullptr;
  const auto it = graph_.objects.find(ref->id);
  if (it == graph_.objects.end()) return nullptr;
  where_ = it->second.offset;
  return &it->second;
}

const ClassObject* Builder::ResolveClass(const Member& member, std::string_view name, bool system) {
  const StoredObject* stored = Resolve(member);
  if (stored == nullptr) return nullptr;
  const auto* object = std::get_if<ClassObject>(&stored->object);
  if (object == nullptr) return nullptr;
  const ClassLayout& layout = graph_.layouts[object->layout];
  return layout.name == name && layout.system == system ? object : nullptr;
}

const ArrayObject* Builder::ResolveArray(const Member& member, bool ofKeyValuePairs) {
  const StoredObject* stored = Resolve(member);
  if (stored == nullptr) return nullptr;
  const auto* array = std::get_if<ArrayObject>(&stored->object);
  return array != nullptr && array->ofKeyValuePairs == ofKeyValuePairs ? array : nullptr;
}

const StringObject* Builder::ResolveString(const Member& member) {
  const StoredObject* stored = Resolve(member);
  return stored == nullptr ? nullptr : std::get_if<StringObject>(&stored->object);
}

bool Builder::HasMembers(const ClassObject& object,
                         std::initializer_list<std::string_view> names) const {
  const auto& memberNames = graph_.layouts[object.layout].memberNames;
  if (memberNames.size() != names.size()) return false;
  // Member names are unique (the parser checks), so equal counts and every
  // name present mean the same set.
  return std::all_of(names.begin(), names.end(), [&](std::string_view name) {
    return std::find(memberNames.begin(), memberNames.end(), name) != memberNames.end();
  });
}

const Member& Builder::MemberNamed(const ClassObject& object, std::string_view name) const {
  const auto& names = graph_.layouts[object.layout].memberNames;
  const auto index =
      static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  return object.values[index];
}

bool Builder::ChargeText(std::size_t bytes) {
  if (bytes > textBudget_) return false;
  textBudget_ -= bytes;
  return true;
}

Result<std::map<std::int32_t, std::int32_t>, NrbfError> Builder::ConvertDictionary(
    const ClassObject& object) {
  const bool filled = HasMembers(object, {kVersion, kComparer, kHashSize, kKeyValuePairs});
  if (!filled && !HasMembers(object, {kVersion, kComparer, kHashSize})) {
    return Fail("dictionary members not as expected");
  }
  const auto* hashSize = std::get_if<std::int32_t>(&MemberNamed(object, kHashSize));
  if (hashSize == nullptr || *hashSize < 0 ||
      !std::holds_alternative<std::int32_t>(MemberNamed(object, kVersion))) {
    return Fail("dictionary members not as expected");
  }
  const Member& comparer = MemberNamed(object, kComparer);
  if (!std::holds_alternative<Null>(comparer)) {
    const ClassObject* c = ResolveClass(comparer, kEqualityComparerClass, true);
    if (c == nullptr || !c->values.empty()) return Fail("dictionary comparer not accepted");
  }
  std::map<std::int32_t, std::int32_t> pairs;
  // The reference reads the pairs only when the dictionary has buckets.
  if (*hashSize == 0) return pairs;
  if (!filled) return Fail("dictionary pairs missing");
  const ArrayObject* array = ResolveArray(MemberNamed(object, kKeyValuePairs), true);
  if (array == nullptr) return Fail("dictionary pairs missing");
  if (array->elements.size() > pairBudget_) return Fail("too many dictionary pairs");
  pairBudget_ -= array->elements.size();
  for (const Member& element : array->elements) {
    const ClassObject* pair = ResolveClass(element, kKeyValuePairClass, true);
    if (pair == nullptr || !HasMembers(*pair, {kKey, kValue}))
      return Fail("dictionary pair not accepted");
    const auto* key = std::get_if<std::int32_t>(&MemberNamed(*pair, kKey));
    const auto* value = std::get_if<std::int32_t>(&MemberNamed(*pair, kValue));
    if (key == nullptr || value == nullptr) return Fail("dictionary pair not accepted");
    if (!pairs.emplace(*key, *value).second) return Fail("dictionary key repeated");
  }
  return pairs;
}

Result<GameConfig, NrbfError> Builder::ConvertGameConfig(const ClassObject& object) {
  if (!HasMembers(object, {kShowNotification, kSomeVersion, kMaxHealth, kDictionary})) {
    return Fail("record members not as expected");
  }
  GameConfig config;
  const auto* showNotification = std::get_if<std::int32_t>(&MemberNamed(object, kShowNotification));
  const auto* maxHealth = std::get_if<std::int32_t>(&MemberNamed(object, kMaxHealth));
  if (showNotification == nullptr || maxHealth == nullptr)
    return Fail("record member of the wrong kind");
  config.showNotification = *showNotification;
  config.maxHealth = *maxHealth;

  const Member& someVersion = MemberNamed(object, kSomeVersion);
  if (std::holds_alternative<Null>(someVersion)) {
    config.someVersion.reset();
  } else {
    const StringObject* text = ResolveString(someVersion);
    if (text == nullptr) return Fail("record member of the wrong kind");
    if (!ChargeText(text->text.size())) return Fail("texts too large in total");
    config.someVersion = text->text;
  }

  const Member& dictionary = MemberNamed(object, kDictionary);
  if (std::holds_alternative<Null>(dictionary)) {
    config.dictionary.reset();
  } else {
    const ClassObject* d = ResolveClass(dictionary, kDictionaryClass, true);
    if (d == nullptr) return Fail("record member of the wrong kind");
    auto pairs = ConvertDictionary(*d);
    if (!pairs) return pairs.Error();
    config.dictionary = std::move(pairs).Value();
  }
  return config;
}

Result<StashValue, NrbfError> Builder::ConvertValue(const Member& member) {
  if (std::holds_alternative<Null>(member)) return StashValue(StashNull{});
  if (const auto* b = std::get_if<bool>(&member)) return StashValue(*b);
  if (const auto* i = std::get_if<std::int32_t>(&member)) return StashValue(*i);
  if (const StringObject* text = ResolveString(member)) {
    if (!ChargeText(text->text.size())) return Fail("texts too large in total");
    return StashValue(text->text);
  }
  if (const ClassObject* record = ResolveClass(member, kGameConfigClass, false)) {
    auto config = ConvertGameConfig(*record);
    if (!config) return config.Error();
    return StashValue(std::move(config).Value());
  }
  return Fail("value of a kind the store does not hold");
}

Result<StashTable, NrbfError> Builder::Build() {
  const ClassObject* root = ResolveClass(ObjectRef{graph_.rootId}, kHashtableClass, true);
  if (root == nullptr) return Fail("root object is not a hash table");
  if (!HasMembers(*root, {kLoadFactor, kVersion, kComparer, kHashCodeProvider, kHashSize, kKeys,
                          kValues})) {
    return Fail("hash table members not as expected");
  }
  const auto* hashSize = std::get_if<std::int32_t>(&MemberNamed(*root, kHashSize));
  if (!std::holds_alternative<float>(MemberNamed(*root, kLoadFactor)) ||
      !std::holds_alternative<std::int32_t>(MemberNamed(*root, kVersion)) || hashSize == nullptr ||
      *hashSize < 0) {
    return Fail("hash table members not as expected");
  }
  // A table with its own comparer or hash provider is not one the store wrote.
  if (!std::holds_alternative<Null>(MemberNamed(*root, kComparer)) ||
      !std::holds_alternative<Null>(MemberNamed(*root, kHashCodeProvider))) {
    return Fail("hash table comparer not accepted");
  }
  const ArrayObject* keys = ResolveArray(MemberNamed(*root, kKeys), false);
  const ArrayObject* values = ResolveArray(MemberNamed(*root, kValues), false);
  if (keys == nullptr || values == nullptr) return Fail("hash table arrays missing");
  if (keys->elements.size() != values->elements.size()) {
    return Fail("hash table keys and values differ in number");
  }
  StashTable table;
  for (std::size_t i = 0; i < keys->elements.size(); ++i) {
    const StringObject* key = ResolveString(keys->elements[i]);
    if (key == nullptr) return Fail("key is not a text");
    if (!ChargeText(key->text.size())) return Fail("texts too large in total");
    auto value = ConvertValue(values->elements[i]);
    if (!value) return value.Error();
    if (!table.emplace(key->text, std::move(value).Value()).second) return Fail("key repeated");
  }
  return table;
}

}  // namespace

// ---------------------------------------------------------------- Read

Result<StashTable, NrbfError> NrbfReader::Read(std::span<const std::uint8_t> bytes) {
  Parser parser(bytes);
  if (!parser.Parse()) return parser.Error();
  return Builder(parser.GraphRead()).Build();
}

}  // namespace Persistence
