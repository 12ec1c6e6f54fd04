#pragma once
// BulletTimeEnvironment: the bullet-time kit's settings for a scene, one per
// scene (the first active one is used).
//
// - `wind` is added to the flight of every bullet fired while it exists
//   (units per second, world space; designer-set).
// - Hit sounds are named by clip; the game says how names become clips with
//   SetClipFinder (for example its synthesised sounds by name). Without a
//   finder, or for a name it does not know, a hit sound is a warning and
//   plays nothing.
// - hitSoundStarted is raised with each sound source the kit makes for a hit
//   sound, before it plays, so the game can put it under its mute control.
//   The source's object removes itself when the clip has played (real time).
//
// Main thread only.

#include <functional>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace engine {

template <typename T>
class ComponentType;
class AudioSource;
class World;

class BulletTimeEnvironment : public Component {
 public:
  using ClipFinder = std::function<AudioClipPtr(std::string_view clipName)>;

  static void Describe(ComponentType<BulletTimeEnvironment>& type);

  // --- Designer-set -------------------------------------------------------
  Vec3 wind{};

  void SetClipFinder(ClipFinder finder) { clipFinder_ = std::move(finder); }
  // The clip of that name, or null.
  AudioClipPtr FindClip(std::string_view clipName) const;

  CallbackList<AudioSource&> hitSoundStarted;

  // The scene's environment: the first active one in `world`, or nullptr.
  static BulletTimeEnvironment* Find(const World& world);

 private:
  ClipFinder clipFinder_;
};

}  // namespace engine
