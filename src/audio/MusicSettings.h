#pragma once
// Plays a music source (a looping one, as set in content) from its start,
// under the audio manager's mute control (so the stored mute and the pause
// silence it like every other sound). `audioData` is looked up on the same
// object when it starts; `speaker` is kept for content and not read.
//
// A scene has one loop for the missions and one for the level map
// (`mapMusic`): the missions' starts playing when it starts, the map's waits
// for ShowMapMusic(true), which swaps the two.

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
  bool mapMusic = false;  // this loop is the level map's

  // Plays the map's loops and stops the missions' (onMap), or the reverse,
  // for every MusicSettings of the current world.
  static void ShowMapMusic(bool onMap);

  void PlayMusic();
  void StopMusic();

 protected:
  void OnStarted() override;
};

}  // namespace Behaviours
