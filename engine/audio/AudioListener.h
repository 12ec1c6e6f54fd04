#pragma once
// Where the player hears from: usually on the main camera. Spatial sources
// are attenuated by their distance to this object and panned by their
// direction relative to its right axis. One is in use at a time: the one
// enabled last.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
