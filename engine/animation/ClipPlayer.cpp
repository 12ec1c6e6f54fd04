/*
 * Keeps a list of named clips, each with its own time, weight and fade, and moves them along a
 * frame at a time. Play and CrossFade only set that state; Advance then adds time, moves weights
 * towards their targets, stops clips that ended or faded out, and finally starts the next queued
 * name once nothing plays. PoseWeights and GetState read the result without changing it. Being
 * enabled or disabled adds the player to or removes it from the world's AnimationSystem.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Keeps the divisor in Phase above zero: a length of 0 or -2 gives 1.
float Length(const AnimationClip& c) {
  return c.length > 0.0f ? c.length : 1.0f;
}

}  // namespace

void ClipPlayer::OnEnabled() {
  AnimationSystem::In(GetWorld()).Add(*this);
}

void ClipPlayer::OnDisabled() {
  AnimationSystem::In(GetWorld()).Remove(*this);
}

void AnimationClip::Describe(RecordType<AnimationClip>& type) {
  type.Field("name", &AnimationClip::name)
      .Field("length", &AnimationClip::length)
      .Field("wrapMode", &AnimationClip::wrapMode)
      .Field("pose", &AnimationClip::pose);
}

void ClipPlayer::Describe(ComponentType<ClipPlayer>& type) {
  type.Property("clips", &ClipPlayer::SetClips)
      .Field("defaultClip", &ClipPlayer::defaultClip)
      .Field("playAutomatically", &ClipPlayer::playAutomatically)
      .Field("speed", &ClipPlayer::speed)
      .Field("useUnscaledTime", &ClipPlayer::useUnscaledTime);
  // The lambdas pick one overload each and drop the bool result. CrossFade passes no time, so
  // content gets the default 0.3 s.
  type.Operation("Play", [](ClipPlayer& p, const std::string& clip) { p.Play(clip); })
      .Operation("CrossFade", [](ClipPlayer& p, const std::string& clip) { p.CrossFade(clip); })
      .Operation("PlayQueued", [](ClipPlayer& p, const std::string& clip) { p.PlayQueued(clip); })
      .Operation("Stop", [](ClipPlayer& p) { p.Stop(); });
}

void ClipPlayer::OnStarted() {
  // At start rather than when enabled, so the clips added right after the
  // component are known.
  if (playAutomatically && !defaultClip.empty() && !IsPlaying()) Play(defaultClip);
}

void ClipPlayer::AddClip(AnimationClip clip) {
  // The replacement takes the old clip's slot, so the order of PoseWeights stays as it was, and
  // its fresh Clip starts stopped with weight 0.
  if (Clip* existing = Find(clip.name)) {
    *existing = Clip{std::move(clip)};
    return;
  }
  clips_.push_back(Clip{std::move(clip)});
}

void ClipPlayer::SetClips(std::vector<AnimationClip> clips) {
  clips_.clear();
  queue_.clear();
  for (AnimationClip& clip : clips) AddClip(std::move(clip));
}

bool ClipPlayer::HasClip(std::string_view name) const {
  return Find(name) != nullptr;
}

// The pointer leads into clips_, so it must not be kept across AddClip or SetClips.
ClipPlayer::Clip* ClipPlayer::Find(std::string_view name) {
  for (Clip& c : clips_) {
    if (c.def.name == name) return &c;
  }
  return nullptr;
}

const ClipPlayer::Clip* ClipPlayer::Find(std::string_view name) const {
  return const_cast<ClipPlayer*>(this)->Find(name);
}

bool ClipPlayer::Warn(std::string_view operation, std::string_view name) {
  Log::Warningf("[{0}]: {1}: no clip \"{2}\"", DisplayName(), operation, name);
  return false;
}

bool ClipPlayer::Play() {
  return Play(defaultClip);
}

bool ClipPlayer::Play(std::string_view name) {
  Clip* target = Find(name);
  if (target == nullptr) return Warn("Play", name);
  for (Clip& c : clips_) {
    if (&c == target) continue;
    c.playing = false;
    c.time = 0.0f;
    c.weight = c.targetWeight = c.fadeRate = 0.0f;
  }
  // Only a stopped clip is rewound. One that is fading out keeps its time but jumps to full
  // weight.
  if (!target->playing) target->time = 0.0f;
  target->playing = true;
  target->weight = target->targetWeight = 1.0f;
  target->fadeRate = 0.0f;
  return true;
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeSeconds) {
  // Negated so that NaN also ends up in Play, and the division below never sees zero.
  if (!(fadeSeconds > 0.0f)) return Play(name);
  Clip* target = Find(name);
  if (target == nullptr) return Warn("CrossFade", name);
  // The rate covers a whole 0 to 1 change: with 0.5 s it is 2 per second, so a clip now at weight
  // 0.5 is gone after 0.25 s.
  const float rate = 1.0f / fadeSeconds;
  for (Clip& c : clips_) {
    if (&c == target || !c.playing) continue;
    c.targetWeight = 0.0f;
    c.fadeRate = rate;
  }
  if (!target->playing) {
    target->playing = true;
    target->time = 0.0f;
    target->weight = 0.0f;
  }
  target->targetWeight = 1.0f;
  target->fadeRate = rate;
  return true;
}

bool ClipPlayer::PlayQueued(std::string_view name) {
  if (Find(name) == nullptr) return Warn("PlayQueued", name);
  // The queue must be empty too, or this clip would overtake names already waiting.
  if (!IsPlaying() && queue_.empty()) return Play(name);
  queue_.emplace_back(name);
  return true;
}

void ClipPlayer::Stop() {
  for (Clip& c : clips_) {
    c.playing = false;
    c.time = 0.0f;
    c.weight = c.targetWeight = c.fadeRate = 0.0f;
  }
  queue_.clear();
}

void ClipPlayer::Stop(std::string_view name) {
  if (Clip* c = Find(name)) {
    c->playing = false;
    c->time = 0.0f;
    c->weight = c->targetWeight = c->fadeRate = 0.0f;
  }
}

bool ClipPlayer::IsPlaying() const {
  return std::any_of(clips_.begin(), clips_.end(), [](const Clip& c) { return c.playing; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  const Clip* c = Find(name);
  return c != nullptr && c->playing;
}

float ClipPlayer::Phase(const Clip& c) {
  const float t = c.time / Length(c.def);
  switch (c.def.wrapMode) {
    case WrapMode::Loop:
      return t - std::floor(t);
    case WrapMode::PingPong:
      return PingPong(t, 1.0f);
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return std::min(t, 1.0f);
  }
  return 0.0f;
}

ClipState ClipPlayer::GetState(std::string_view name) const {
  const Clip* c = Find(name);
  if (c == nullptr) return {};
  // The name in the result is a view of the clip's own string, valid only while that clip stays in
  // place.
  return {c->def.name, c->playing, c->time, Phase(*c), c->weight};
}

std::vector<PoseWeight> ClipPlayer::PoseWeights() const {
  std::vector<PoseWeight> out;
  for (const Clip& c : clips_) {
    if (c.playing && c.weight > 0.0f) out.push_back({c.def.pose, Phase(c), c.weight});
  }
  return out;
}

void ClipPlayer::Advance(float seconds) {
  const float dt = seconds > 0.0f ? seconds : 0.0f;
  const float played = dt * std::max(0.0f, speed);
  for (Clip& c : clips_) {
    if (!c.playing) continue;
    c.time += played;
    if (c.fadeRate > 0.0f) {
      // Uses dt, not played, so a fade still completes when speed is 0.
      c.weight = MoveTowards(c.weight, c.targetWeight, c.fadeRate * dt);
      if (c.weight == c.targetWeight) c.fadeRate = 0.0f;
    }
    const bool ended = c.def.wrapMode == WrapMode::Once && c.time >= Length(c.def);
    // The target is tested as well because a clip just starting to fade in also has weight 0.
    const bool fadedOut = c.targetWeight == 0.0f && c.weight == 0.0f;
    if (ended || fadedOut) {
      c.playing = false;
      c.time = 0.0f;
      c.weight = c.targetWeight = c.fadeRate = 0.0f;
    }
  }
  if (!IsPlaying() && !queue_.empty()) {
    // Taken out before the pop, which destroys the queue's string. The next clip starts at time 0;
    // time left over from the finished one is not carried on.
    const std::string next = std::move(queue_.front());
    queue_.pop_front();
    Play(next);
  }
}

}  // namespace engine
