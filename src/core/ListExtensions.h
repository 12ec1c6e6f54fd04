#pragma once
// List access helpers. Empty lists yield the element type's default value.

#include "engine/core/World.h"
#include "engine/random/Random.h"

#include <cstddef>
#include <vector>

namespace Extensions {

class ListExtensions {
 public:
  // A uniformly random element, drawn from `random` (the world's generator
  // by default).
  template <typename T>
  static T Random(const std::vector<T>& list, engine::Random* random = nullptr) {
    if (list.empty()) return T{};
    if (random == nullptr) {
      engine::World* world = engine::World::Current();
      if (world == nullptr) return list.front();
      random = &world->GetRandom();
    }
    return list[static_cast<std::size_t>(random->Range(0, static_cast<int>(list.size())))];
  }

  // list[index mod count]; a negative index counts back from the end.
  template <typename T>
  static T GetLooped(const std::vector<T>& list, long long index) {
    if (list.empty()) return T{};
    return list[Wrap(index, list.size())];
  }

  // list[index] within the list; past its end, the looped list repeats:
  // loopedList[(index - count) mod loopedCount]. An empty looped list past
  // the end yields the default value.
  template <typename T>
  static T GetLooped(const std::vector<T>& list, const std::vector<T>& loopedList,
                     long long index) {
    if (list.empty()) return T{};
    if (index < 0) index = 0;
    if (static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)];
    if (loopedList.empty()) return T{};
    return loopedList[Wrap(index - static_cast<long long>(list.size()), loopedList.size())];
  }

 private:
  static std::size_t Wrap(long long index, std::size_t count) {
    long long n = static_cast<long long>(count);
    long long r = index % n;
    return static_cast<std::size_t>(r < 0 ? r + n : r);
  }
};

}  // namespace Extensions
