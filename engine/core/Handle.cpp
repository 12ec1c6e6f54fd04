#include "engine/core/Handle.h"

#include "engine/core/SlotPool.h"

namespace engine {
namespace {

SlotPool<EngineObject*>& TheTable() {
  static SlotPool<EngineObject*> table;
  return table;
}

}  // namespace

Handle ObjectTable::Add(EngineObject* object) {
  SlotPool<EngineObject*>& t = TheTable();
  const SlotPool<EngineObject*>::Id id = t.Acquire();
  t.At(id.index) = object;
  return Handle{id.index, id.generation};
}

void ObjectTable::Remove(Handle handle) {
  SlotPool<EngineObject*>& t = TheTable();
  if (t.Find(handle.index, handle.generation) == nullptr) return;
  t.Release(handle.index);
}

EngineObject* ObjectTable::Find(Handle handle) {
  EngineObject** object = TheTable().Find(handle.index, handle.generation);
  return object != nullptr ? *object : nullptr;
}

std::size_t ObjectTable::LiveCount() { return TheTable().LiveCount(); }

EngineObject::~EngineObject() {
  // Unregister resets the handle, so this acts only on objects still in the table.
  if (handle_.index != 0) ObjectTable::Remove(handle_);
}

}  // namespace engine
