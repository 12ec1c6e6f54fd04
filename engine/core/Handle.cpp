/*
 * Keeps the process-wide table that turns a handle into a live object or nullptr. Registering an
 * object takes a slot, and removing it advances the slot's generation before the index is offered
 * for reuse. Lookups compare generations, which is how a Ref notices that its object is gone.
 */
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  EngineObject* object = nullptr;
  // Starts at 1, so a default Handle, with generation 0, does not match even slot 0.
  std::uint32_t generation = 1;
};

// Slots are reused through a free list; each reuse bumps the generation, so a
// stale handle never finds the slot's new tenant.
struct Table {
  std::vector<Slot> slots{1};  // slot 0 stays empty
  std::vector<std::uint32_t> freeList;
  std::size_t live = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

Handle ObjectTable::Add(EngineObject* object) {
  Table& t = TheTable();
  std::uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].object = object;
  ++t.live;
  // If slot 5 is handed out with generation 1 and then removed, its next tenant gets {5, 2}, and
  // the old {5, 1} finds nothing.
  return Handle{index, t.slots[index].generation};
}

void ObjectTable::Remove(Handle handle) {
  Table& t = TheTable();
  if (handle.index == 0 || handle.index >= t.slots.size()) return;
  Slot& slot = t.slots[handle.index];
  // Ignoring stale handles keeps a repeated removal from putting one index on the free list twice,
  // which would give two objects the same slot.
  if (slot.generation != handle.generation || slot.object == nullptr) return;
  slot.object = nullptr;
  ++slot.generation;
  t.freeList.push_back(handle.index);
  --t.live;
}

EngineObject* ObjectTable::Find(Handle handle) {
  Table& t = TheTable();
  if (handle.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t ObjectTable::LiveCount() { return TheTable().live; }

EngineObject::~EngineObject() {
  // Unregister resets the handle, so this acts only on objects still in the table.
  if (handle_.index != 0) ObjectTable::Remove(handle_);
}

}  // namespace engine
