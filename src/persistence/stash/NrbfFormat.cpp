/*
 * Computes the bucket and version numbers a collection would report after a given number of
 * inserts, by replaying its growth steps without building it. Both functions start from 3 buckets
 * and take larger sizes from one prime table.
 */
#include "persistence/stash/NrbfFormat.h"

#include <array>

namespace Persistence::Nrbf {
namespace {

// The bucket counts the reference collections grow through (the start of
// their prime table; enough for kMaxArrayLength keys).
constexpr std::array<std::int32_t, 51> kPrimes = {
    3,     7,     11,    17,    23,    29,    37,    47,    59,    71,     89,     107,   131,
    163,   197,   239,   293,   353,   431,   521,   631,   761,   919,    1103,   1327,  1597,
    1931,  2333,  2801,  3371,  4049,  4861,  5839,  7013,  8419,  10103,  12143,  14591, 17519,
    21023, 25229, 30293, 36353, 43627, 52361, 62851, 75431, 90523, 108631, 130363, 156437};

// The first table prime of at least `min`.
std::int32_t GetPrime(std::int64_t min) {
  for (const std::int32_t prime : kPrimes) {
    if (prime >= min) return prime;
  }
  // Beyond the table the size stays at its last prime.
  return kPrimes.back();
}

}  // namespace

CollectionShape FreshHashtableShape(std::size_t count) {
  std::int32_t hashSize = 3;
  std::int32_t version = 0;
  auto loadSize = [&] {
    return static_cast<std::int64_t>(kHashtableLoadFactor * static_cast<float>(hashSize));
  };
  for (std::size_t inserted = 0; inserted < count; ++inserted) {
    // Tested before each insert: 3 buckets give a limit of 2.16, cut to 2, so the third key
    // resizes to GetPrime(6) = 7 and three keys yield {7, 4}.
    if (static_cast<std::int64_t>(inserted) >= loadSize()) {
      hashSize = GetPrime(2 * static_cast<std::int64_t>(hashSize));
      ++version;
    }
    ++version;
  }
  return {hashSize, version};
}

CollectionShape FreshDictionaryShape(std::size_t count) {
  if (count == 0) return {0, 0};
  std::int32_t hashSize = 3;
  for (std::size_t inserted = 0; inserted < count; ++inserted) {
    // Three keys still fit 3 buckets; the fourth grows them to 7, yielding {7, 4}.
    if (static_cast<std::int64_t>(inserted) == hashSize) {
      hashSize = GetPrime(2 * static_cast<std::int64_t>(inserted));
    }
  }
  return {hashSize, static_cast<std::int32_t>(count)};
}

}  // namespace Persistence::Nrbf
