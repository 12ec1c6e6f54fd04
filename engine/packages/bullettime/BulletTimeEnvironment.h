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
// - `surfaceStrike` is shown where a bullet passes through a drawn surface
//   that has no hit receiver (the ground, a wall: Bullet.h), facing out of
//   it, its particle colours turned `surfaceTint` of the way toward the
//   surface's own colour (sand, snow, earth, concrete). It is only a look:
//   the bullet flies on as before.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/packages/bullettime/ImpactEffect.h"

namespace engine {

template <typename T>
class ComponentType;
class AudioSource;
class SceneObject;
class World;
struct RaycastHit;

class BulletTimeEnvironment : public Component {
 public:
  using ClipFinder = std::function<AudioClipPtr(std::string_view clipName)>;

  static void Describe(ComponentType<BulletTimeEnvironment>& type);

  // --- Designer-set -------------------------------------------------------
  Vec3 wind{};
  ImpactEffect surfaceStrike{{}, 1.5f};
  float surfaceTint = 0.8f;  // 0: the effect's own colours, 1: the surface's

  // Shows surfaceStrike at `hit` when it is set and the struck object is
  // drawn (SurfaceColor has a value).
  void ShowSurfaceStrike(const RaycastHit& hit) const;
  // The colour a surface is drawn in: its MeshRenderer's material colour,
  // else its ModelRenderer's first part's colour times the material's; none
  // when the object draws neither.
  static std::optional<Color> SurfaceColor(const SceneObject& object);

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
