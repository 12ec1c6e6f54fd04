#pragma once
// Plays a music source (a looping one, as set in content) from its start,
// under the audio manager's mute control. `audioData` is looked up on the
// same object when it starts; `speaker` is kept for content and not read.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace Behaviours {

class MusicSettings final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<MusicSettings>& type);

  engine::Ref<engine::AudioSource> audioData;
  engine::Ref<engine::SceneObject> speaker;

  void PlayMusic();
  void StopMusic();

 protected:
  void OnStarted() override;
};

}  // namespace Behaviours
