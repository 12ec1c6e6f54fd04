#pragma once
// The generational slot pool under the object table, the routine scheduler
// and the tween runner: values in slots that are reused through a free list,
// each slot with a generation that moves on when it is released, so an old
// (index, generation) pair never finds the slot's next tenant. Index 0 is
// never handed out, so an index of 0 means "none".
//
// Acquire hands out a slot (a freed one first, most recently freed first)
// holding a default value; Release empties it. Slots live in one vector:
// a reference from At or Find holds only until the next Acquire.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <typename T>
class SlotPool {
 public:
  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };

  Id Acquire() {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.live = true;
    ++live_;
    return {index, s.generation};
  }

  // Empties a live slot: its value goes back to the default and its
  // generation moves on. Nothing for a slot that is not live.
  void Release(std::uint32_t index) {
    if (index == 0 || index >= slots_.size() || !slots_[index].live) return;
    Slot& s = slots_[index];
    s.value = T{};
    s.live = false;
    ++s.generation;
    free_.push_back(index);
    --live_;
  }

  // The live value of that slot and generation, or null.
  T* Find(std::uint32_t index, std::uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    Slot& s = slots_[index];
    return s.live && s.generation == generation ? &s.value : nullptr;
  }
  const T* Find(std::uint32_t index, std::uint32_t generation) const {
    return const_cast<SlotPool*>(this)->Find(index, generation);
  }

  // The value of a slot known to be live.
  T& At(std::uint32_t index) { return slots_[index].value; }
  const T& At(std::uint32_t index) const { return slots_[index].value; }
  std::uint32_t Generation(std::uint32_t index) const { return slots_[index].generation; }
  std::size_t LiveCount() const { return live_; }

  // Calls fn(value) for every live slot, in index order.
  template <typename Fn>
  void ForEachLive(Fn&& fn) {
    for (Slot& s : slots_) {
      if (s.live) fn(s.value);
    }
  }

 private:
  struct Slot {
    T value{};
    std::uint32_t generation = 1;
    bool live = false;
  };
  std::vector<Slot> slots_{1};  // slot 0 is never handed out
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace engine
