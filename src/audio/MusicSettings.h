#pragma once
// Plays a music source (a looping one, as set in content) from its start,
// under the audio manager's mute control (so the stored mute and the pause
// silence it like every other sound). `audioData` is looked up on the same
// object when it starts; `speaker` is kept for content and not read.
//
// A scene has one loop for the missions and one for the level map
// (`mapMusic`): the missions' starts playing when it starts, the map's waits
// for ShowMapMusic(true), which swaps the two.
//
// The player's music volume (PlayerData::MusicVolume, 0 to 1) scales the
// volume content gives the source: read when it starts, and set again for
// every loop by ApplyVolume when the settings popup changes it.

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
  // Sets every MusicSettings' source of the current world to its content
  // volume × `volume` (held to 0..1).
  static void ApplyVolume(float volume);

  void PlayMusic();
  void StopMusic();

 protected:
  void OnStarted() override;

 private:
  void SetVolume(float volume);
  float contentVolume_ = 1.0f;  // the source's volume as content set it
  bool started_ = false;
};

}  // namespace Behaviours
