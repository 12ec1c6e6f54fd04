#pragma once
// Vocabulary of the binary object-graph format (MS-NRBF) as the settings
// store uses it: record and type codes, the class names of the objects a
// stored table is made of, the shape values the reference hash table and
// dictionary report, and the limits the reader applies to untrusted input.
//
// Shared by NrbfReader and NrbfWriter; not meant for other callers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Persistence::Nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t { Single = 0 };

// The stream header the reference serializer writes: root object 1, header -1, version 1.0.
inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

// ---- the classes a stored table is made of (no others are accepted)

#define SNIPER_NRBF_INT32 \
  "[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]"

inline constexpr std::string_view kHashtableClass = "System.Collections.Hashtable";
inline constexpr std::string_view kComparerType = "System.Collections.IComparer";
inline constexpr std::string_view kHashCodeProviderType = "System.Collections.IHashCodeProvider";
inline constexpr std::string_view kDictionaryClass =
    "System.Collections.Generic.Dictionary`2[" SNIPER_NRBF_INT32 "," SNIPER_NRBF_INT32 "]";
inline constexpr std::string_view kEqualityComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[" SNIPER_NRBF_INT32 "]";
inline constexpr std::string_view kKeyValuePairClass =
    "System.Collections.Generic.KeyValuePair`2[" SNIPER_NRBF_INT32 "," SNIPER_NRBF_INT32 "]";
inline constexpr std::string_view kKeyValuePairArrayType =
    "System.Collections.Generic.KeyValuePair`2[" SNIPER_NRBF_INT32 "," SNIPER_NRBF_INT32 "][]";

#undef SNIPER_NRBF_INT32

// The record class lives in the store's own library; readers accept any library name.
inline constexpr std::string_view kGameConfigClass = "GameConfig";
inline constexpr std::string_view kStoreLibrary =
    "Stash, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Hash-table members, in the order the reference writes them.
inline constexpr std::string_view kLoadFactor = "LoadFactor";
inline constexpr std::string_view kVersion = "Version";
inline constexpr std::string_view kComparer = "Comparer";
inline constexpr std::string_view kHashCodeProvider = "HashCodeProvider";
inline constexpr std::string_view kHashSize = "HashSize";
inline constexpr std::string_view kKeys = "Keys";
inline constexpr std::string_view kValues = "Values";
// Dictionary members (KeyValuePairs only once the dictionary was ever filled).
inline constexpr std::string_view kKeyValuePairs = "KeyValuePairs";
// Key-value pair members.
inline constexpr std::string_view kKey = "key";
inline constexpr std::string_view kValue = "value";
// GameConfig members.
inline constexpr std::string_view kShowNotification = "showNotification";
inline constexpr std::string_view kSomeVersion = "someVersion";
inline constexpr std::string_view kMaxHealth = "maxHealth";
inline constexpr std::string_view kDictionary = "dictionary";

// ---- layouts: members with their types, exactly as the reference writes them

struct MemberSchema {
  std::string_view name;
  BinaryType type;
  PrimitiveType primitive = PrimitiveType::Null;  // for BinaryType::Primitive
  std::string_view typeName = {};                 // for BinaryType::SystemClass
};

struct ClassSchema {
  std::string_view name;
  bool system;  // a class of the core library (no library record)
  std::span<const MemberSchema> members;
};

inline constexpr std::array<MemberSchema, 7> kHashtableMembers = {{
    {kLoadFactor, BinaryType::Primitive, PrimitiveType::Single},
    {kVersion, BinaryType::Primitive, PrimitiveType::Int32},
    {kComparer, BinaryType::SystemClass, PrimitiveType::Null, kComparerType},
    {kHashCodeProvider, BinaryType::SystemClass, PrimitiveType::Null, kHashCodeProviderType},
    {kHashSize, BinaryType::Primitive, PrimitiveType::Int32},
    {kKeys, BinaryType::ObjectArray},
    {kValues, BinaryType::ObjectArray},
}};
inline constexpr std::array<MemberSchema, 4> kGameConfigMembers = {{
    {kShowNotification, BinaryType::Primitive, PrimitiveType::Int32},
    {kSomeVersion, BinaryType::String},
    {kMaxHealth, BinaryType::Primitive, PrimitiveType::Int32},
    {kDictionary, BinaryType::SystemClass, PrimitiveType::Null, kDictionaryClass},
}};
inline constexpr std::array<MemberSchema, 4> kFilledDictionaryMembers = {{
    {kVersion, BinaryType::Primitive, PrimitiveType::Int32},
    {kComparer, BinaryType::SystemClass, PrimitiveType::Null, kEqualityComparerClass},
    {kHashSize, BinaryType::Primitive, PrimitiveType::Int32},
    {kKeyValuePairs, BinaryType::SystemClass, PrimitiveType::Null, kKeyValuePairArrayType},
}};
inline constexpr std::array<MemberSchema, 2> kKeyValuePairMembers = {{
    {kKey, BinaryType::Primitive, PrimitiveType::Int32},
    {kValue, BinaryType::Primitive, PrimitiveType::Int32},
}};

inline constexpr ClassSchema kHashtableSchema{kHashtableClass, true, kHashtableMembers};
inline constexpr ClassSchema kGameConfigSchema{kGameConfigClass, false, kGameConfigMembers};
inline constexpr ClassSchema kFilledDictionarySchema{kDictionaryClass, true,
                                                     kFilledDictionaryMembers};
// A dictionary that was never filled has no pairs member.
inline constexpr ClassSchema kEmptyDictionarySchema{kDictionaryClass, true,
                                                    std::span(kFilledDictionaryMembers).first(3)};
inline constexpr ClassSchema kComparerSchema{kEqualityComparerClass, true, {}};
inline constexpr ClassSchema kKeyValuePairSchema{kKeyValuePairClass, true, kKeyValuePairMembers};

// Every layout the reader accepts.
inline constexpr std::array<const ClassSchema*, 6> kAcceptedSchemas = {
    &kHashtableSchema,       &kGameConfigSchema, &kFilledDictionarySchema,
    &kEmptyDictionarySchema, &kComparerSchema,   &kKeyValuePairSchema};

// The reference hash table's load factor (0.72 times the default of 1).
inline constexpr float kHashtableLoadFactor = 0.72f;

// ---- limits on what the reader accepts

inline constexpr std::size_t kMaxStreamBytes = 64u << 20;
// Elements of one array (so also keys of one table, pairs of one dictionary).
inline constexpr std::int32_t kMaxArrayLength = 1 << 16;
// Elements of all arrays together, nulls of null runs included.
inline constexpr std::size_t kMaxTotalElements = 1u << 18;
// Records that define an object or a library.
inline constexpr std::size_t kMaxObjects = 1u << 18;
inline constexpr std::int32_t kMaxMembers = 64;
// Records nested inside records (a record inside a pair inside an array ...).
inline constexpr int kMaxDepth = 32;

// ---- shape values of the reference collections

// Bucket count and change count of a collection built by inserting `count`
// distinct keys into a fresh one.
struct CollectionShape {
  std::int32_t hashSize;
  std::int32_t version;
};

// The hash table: 3 buckets, and a resize to the next prime of twice the size
// whenever the count reaches 0.72 of the buckets; Version counts every insert
// and every resize.
CollectionShape FreshHashtableShape(std::size_t count);

// The generic dictionary: a first insert makes 3 buckets, a full one grows to
// the next prime of twice its count; Version counts inserts only. An empty,
// never-filled dictionary has no buckets (hashSize 0).
CollectionShape FreshDictionaryShape(std::size_t count);

}  // namespace Persistence::Nrbf
