#pragma once
// SplineMover: moves its object along a Spline at a settable speed (a
// vehicle on its road). Each frame the distance travelled grows by speed ×
// game frame time and the object is placed at that distance on the curve,
// facing along it when `orientToPath` is set. On an open spline it stops at
// either end; on a closed one it goes round and round. A negative speed
// drives backwards.
//
// Runs on game time: at time scale 0 it stands still. Without a spline it
// does nothing. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/packages/waypoints/Spline.h"

namespace engine {

template <typename T>
class ComponentType;

class SplineMover : public Component {
 public:
  static void Describe(ComponentType<SplineMover>& type);

  // --- Designer-set -------------------------------------------------------
  Ref<Spline> spline;
  // Spline units per second of game time.
  float speed = 0;
  // Distance along the spline where the object is now (the start position
  // when set in content).
  float distance = 0;
  // Turn the object to face along the curve.
  bool orientToPath = true;

  void SetSpeed(float unitsPerSecond);
  float Speed() const { return speed; }
  // Whether an open spline's end (in the direction of travel) is reached.
  bool AtEnd() const;

 protected:
  void OnStarted() override;
  void EachFrame() override;

 private:
  void Place();
};

}  // namespace engine
