#pragma once
// An engine service that the frame loop drives: input, physics, navigation,
// animation, tweens, audio. The world owns its services and calls them at
// fixed points of every frame (see World.h for the whole order).

namespace engine {

class World;

class WorldService {
 public:
  virtual ~WorldService() = default;
  // Lower runs first within each call point.
  virtual int Order() const { return 0; }

  // After the clocks have advanced, before the main-thread queue (input,
  // window and lifecycle events).
  virtual void BeginFrame(World& world) { (void)world; }
  // Once per physics step, after the components' EachPhysicsStep and the
  // routines waiting for the step. `step` is in game seconds.
  virtual void PhysicsStep(World& world, float step) {
    (void)world;
    (void)step;
  }
  // Once per frame after EachFrame and the routine pass (tweens, animation,
  // navigation agents).
  virtual void Update(World& world) { (void)world; }
  // At the very end of the frame, after destroyed objects are freed.
  virtual void EndFrame(World& world) { (void)world; }
};

}  // namespace engine
