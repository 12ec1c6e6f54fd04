#pragma once
// What the player and the rifle reach outside gameplay: the managers that
// exist (found, never made on demand, so a headless level without screens
// stays without them), the top bar's model, the defeat model, and the
// interface manager's crosshair. Every function answers null (or does
// nothing) when the scene lacks the piece. Main thread only.

namespace engine {
class World;
}  // namespace engine

namespace Models {
class DefeatModel;
class TopBarModel;
}  // namespace Models

namespace Controller {

// The live instance of a singleton kind: the recorded one, else the first
// active one in the current world; never creates one.
template <typename T>
T* ExistingInstance();

// The game scene's top bar model, or null.
Models::TopBarModel* TopBar();
// The defeat screen's model, or null.
Models::DefeatModel* DefeatScreen();
// Shows or hides the interface manager's crosshair (nothing without one).
void SetCrossHairShown(bool shown);

}  // namespace Controller

#include "engine/core/World.h"

template <typename T>
T* Controller::ExistingInstance() {
  if (T::HasInstance()) return T::Instance();
  engine::World* world = engine::World::Current();
  return world != nullptr ? world->FindFirstObjectOfType<T>() : nullptr;
}
