#pragma once
// ClipPlayer: the older, simpler animation player some components use: a set
// of named clips, each with a length and a wrap mode, of which any number may
// play at once with weights. Play switches at once; CrossFade fades the named
// clip in and every other clip out over a time; PlayQueued plays a clip once
// everything playing now has finished. The AnimationSystem advances it once
// per frame on game time (or real time with useUnscaledTime).
//
// Nothing is drawn here: PoseWeights tells the renderer which poses to blend.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/core/Component.h"

namespace engine {

template <typename T>
class ComponentType;
template <typename T>
class RecordType;

enum class WrapMode {
  Once,          // stops at its end
  Loop,          // starts over
  PingPong,      // plays forward, then backward, and so on
  ClampForever,  // holds its last frame and keeps playing
};

struct AnimationClip {
  std::string name;
  // Seconds at speed 1; 0 or less counts as 1 s.
  float length = 1.0f;
  WrapMode wrapMode = WrapMode::Once;
  PoseKind pose = PoseKind::None;

  // Content: "name", "length", "wrapMode" (WrapMode's names), "pose"
  // (Pose.h's lower-case names).
  static void Describe(RecordType<AnimationClip>& type);
};

// One clip's play state.
struct ClipState {
  std::string_view name;
  bool playing = false;
  // Seconds played since it started (keeps growing for looping clips).
  float time = 0.0f;
  // Where the clip stands, 0..1, after wrapping.
  float normalizedTime = 0.0f;
  float weight = 0.0f;
};

// A pose the renderer should blend in with `weight` (0..1; the weights of one
// player add up to 1 except while everything fades out).
struct PoseWeight {
  PoseKind pose = PoseKind::None;
  float phase = 0.0f;
  float weight = 0.0f;
};

class ClipPlayer : public Component {
 public:
  // --- Designer-set ---------------------------------------------------------
  // Played when the player starts (before its first frame) if
  // playAutomatically is set and nothing plays yet.
  std::string defaultClip;
  bool playAutomatically = true;
  // Multiplies every clip's playback; below 0 counts as 0.
  float speed = 1.0f;
  bool useUnscaledTime = false;

  // Fades run on the same clock as the clips, unaffected by speed.

  // Content: "clips" (a list of AnimationClip, through SetClips),
  // "defaultClip", "playAutomatically", "speed", "useUnscaledTime";
  // operations Play(clip), CrossFade(clip), PlayQueued(clip), Stop.
  static void Describe(ComponentType<ClipPlayer>& type);

  // Adds a clip, or replaces the one of the same name (which stops).
  void AddClip(AnimationClip clip);
  // Replaces every clip (and stops them, emptying the queue) with `clips`;
  // of two with the same name the later one stays.
  void SetClips(std::vector<AnimationClip> clips);
  bool HasClip(std::string_view name) const;
  std::size_t ClipCount() const { return clips_.size(); }

  // Plays the clip at full weight at once and stops every other clip. A clip
  // already playing goes on from where it is. False, with a warning, for an
  // unknown clip.
  bool Play(std::string_view name);
  // Without a name: the default clip.
  bool Play();
  // Fades the clip in to full weight and every other clip out, linearly over
  // `fadeSeconds` (0 or less: as Play). A clip already playing goes on from
  // where it is; clips that fade out stop when their weight reaches 0.
  bool CrossFade(std::string_view name, float fadeSeconds = 0.3f);
  // Plays the clip (as Play) once no clip is playing any more; at once when
  // none plays now. Queued clips play in the order they were queued. A
  // looping clip never finishes, so what is queued behind it waits.
  bool PlayQueued(std::string_view name);
  // Stops every clip (and empties the queue), or one clip.
  void Stop();
  void Stop(std::string_view name);

  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // The clip's state; an empty state for an unknown name.
  ClipState GetState(std::string_view name) const;
  std::size_t QueuedCount() const { return queue_.size(); }

  // The poses of every clip with weight above 0, in clip order.
  std::vector<PoseWeight> PoseWeights() const;

  // Advances by `seconds` of this player's clock (before speed): clip times,
  // fades, clips that end, then the queue. The AnimationSystem calls it.
  void Advance(float seconds);

 protected:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  struct Clip {
    AnimationClip def;
    bool playing = false;
    float time = 0.0f;
    float weight = 0.0f;
    float targetWeight = 0.0f;
    float fadeRate = 0.0f;  // weight per second, 0 when not fading
  };
  Clip* Find(std::string_view name);
  const Clip* Find(std::string_view name) const;
  static float Phase(const Clip& c);
  bool Warn(std::string_view operation, std::string_view name);

  std::vector<Clip> clips_;
  std::deque<std::string> queue_;
};

}  // namespace engine
