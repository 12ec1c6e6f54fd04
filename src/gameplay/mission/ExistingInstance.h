#pragma once
// The live instance of a singleton kind: the recorded one, else the first
// active one in the current world; never creates one (so a headless level
// without screens stays without them). Main thread only.

#include "engine/core/World.h"

namespace Controller {

template <typename T>
T* ExistingInstance() {
  if (T::HasInstance()) return T::Instance();
  engine::World* world = engine::World::Current();
  return world != nullptr ? world->FindFirstObjectOfType<T>() : nullptr;
}

}  // namespace Controller
