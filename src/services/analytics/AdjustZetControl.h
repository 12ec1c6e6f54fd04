#pragma once
// Level progress for the attribution service. This build has no attribution
// service: each event is written to the log as its event name
// ("level1_start": "level" + the one-based level number + "_" + state).
// A SingletonBehaviour; main thread only.

#include <string>
#include <string_view>

#include "core/SingletonBehaviour.h"

namespace Controls {

class AdjustZetControl final : public Veldmark::Core::SingletonBehaviour<AdjustZetControl> {
 public:
  // `levelState` is "start", "complete", "fail" or "restart"; `levelIndex`
  // the zero-based level number.
  void TriggerLevelEvent(std::string_view levelState, int levelIndex);

  // "level" + (levelIndex + 1) + "_" + levelState.
  static std::string LevelEventName(std::string_view levelState, int levelIndex);
};

}  // namespace Controls
