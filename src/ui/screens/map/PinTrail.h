#pragma once
// One pin of a map page with what leads to it: the map's scroll position
// that shows it (normalized, 1 top, 0 bottom), the ring that highlights it,
// the pin itself, and the dots of the trail from the previous pin.
// A designer-set record of the level map.

#include <vector>

#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class RecordType;
class SceneObject;
}  // namespace engine

namespace Views {

class LevelPinView;
class OnOffIndicator;

struct PinTrail {
  static void Describe(engine::RecordType<PinTrail>& type);

  float scroll = 0.0f;
  engine::Ref<engine::SceneObject> highlight;
  engine::Ref<LevelPinView> pinView;
  std::vector<engine::Ref<OnOffIndicator>> indicators;
};

}  // namespace Views
