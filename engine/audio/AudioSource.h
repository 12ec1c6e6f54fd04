#pragma once
// A sound source on a scene object: plays its clip (Play), extra clips on
// top (PlayOneShot), and stops (Stop). Designer-set fields below; they may
// be changed while playing and take effect by the end of the frame (see
// AudioSystem.h).
//
// - Play starts `clip` from the start, replacing what Play started before;
//   one-shots go on. A disabled source, or one on an inactive object, does not
//   play (warning).
// - PlayOneShot plays `oneShotClip` once alongside, with the source's volume
//   times `volumeScale`, its pitch and its mute; it ignores `loop`.
// - Stop stops the clip and every one-shot of this source.
// - Muted sources play silently: time goes on and clips end as usual.
// - Disabling or destroying the source stops it.
// - clipName, when set, names the clip instead: each time the source is
//   enabled or plays, the audio system's clip of that name
//   (AudioSystem::RegisterClip) becomes `clip`. A name the system does not
//   know is warned about once per name, and the source keeps the clip it
//   has. Code that sets `clip` itself leaves clipName empty.
//
// Needs an AudioSystem in the world; without one it plays nothing and warns
// once.

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

class AudioSystem;
template <typename T>
class ComponentType;

class AudioSource : public Component {
 public:
  // --- Designer-set -------------------------------------------------------
  AudioClipPtr clip;
  std::string clipName;  // see above
  float volume = 1;      // [0, 1]
  float pitch = 1;       // [0, 3]; 1 is the clip's own speed
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  // Play each time the source is enabled (with a clip)
  // 0: heard the same everywhere; 1: fully placed in space: louder near the
  // listener, panned to its side. Between: a mix of the two.
  float spatialBlend = 0;
  float minDistance = 1;    // full volume up to here
  float maxDistance = 500;  // silent from here; linear in between

  // Content: every designer-set field above by its name but `clip`;
  // operations Play and Stop.
  static void Describe(ComponentType<AudioSource>& type);

  void Play();
  void PlayOneShot(AudioClipPtr oneShotClip, float volumeScale = 1);
  void Stop();
  // True while the clip or any one-shot of this source plays.
  bool IsPlaying() const;
  // Seconds into the clip started by Play (0 when it is not playing).
  double Time() const;
  void SetTime(double seconds);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    VoiceId id;
    float volumeScale;
  };
  // The world's audio system, or null (with a warning the first time).
  AudioSystem* System() const;
  // Takes the clip that clipName names (see above).
  void ResolveClip(AudioSystem& system);

  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
  mutable bool warnedNoSystem_ = false;
  bool warnedNoClip_ = false;
  std::string warnedClipName_;  // the last unknown clipName warned about
};

}  // namespace engine
