/*
 * Voices are summed one after another into interleaved stereo floats, each read from its clip at
 * its own speed. Parameters are cleaned before they are stored in a voice, so the mixing loop uses
 * them without checks. Control calls and Mix take the same mutex, and Mix keeps it for the whole
 * block, so a change made meanwhile is heard from the next block on. Positions are kept in clip
 * frames and become seconds only at the interface.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A non-finite gain turns into silence and a non-finite pitch into normal speed; negative values
// become 0. The finite test has to come before std::clamp, which would let a NaN through. A pitch
// that is never negative also keeps positions from running below frame 0, which MixVoiceLocked
// needs when it casts them to an index.
VoiceParams Sanitized(VoiceParams p) {
  auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
  p.gainLeft = std::max(0.0f, finite(p.gainLeft, 0));
  p.gainRight = std::max(0.0f, finite(p.gainRight, 0));
  p.pitch = std::clamp(finite(p.pitch, 1), 0.0f, Mixer::kMaxPitch);
  return p;
}

// Maps 16-bit samples into [-1, 1): -32768 becomes exactly -1 and 32767 about 0.99997.
constexpr float kSampleScale = 1.0f / 32768.0f;

}  // namespace

// --- Set-up --------------------------------------------------------------------

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {
  voices_.reserve(kMaxVoices);
}

int Mixer::SampleRate() const {
  std::lock_guard lock(mutex_);
  return sampleRate_;
}

void Mixer::SetSampleRate(int sampleRate) {
  if (sampleRate <= 0) return;
  std::lock_guard lock(mutex_);
  sampleRate_ = sampleRate;
}

void Mixer::SetMasterGain(float gain) {
  std::lock_guard lock(mutex_);
  // std::clamp would return a NaN unchanged, so a non-finite gain mutes instead.
  masterGain_ = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
}

float Mixer::MasterGain() const {
  std::lock_guard lock(mutex_);
  return masterGain_;
}

// --- Voices --------------------------------------------------------------------

Mixer::Voice* Mixer::FindLocked(VoiceId id) {
  // The returned pointer holds only while the caller keeps mutex_, because Stop and Mix move
  // voices about inside the vector.
  for (Voice& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

const Mixer::Voice* Mixer::FindLocked(VoiceId id) const {
  for (const Voice& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

VoiceId Mixer::Start(AudioClipPtr clip, const VoiceParams& params, double startSeconds) {
  if (!clip || !clip->IsValid()) return 0;
  const double frames = static_cast<double>(clip->FrameCount());
  double start = std::isfinite(startSeconds) ? startSeconds * clip->sampleRate : 0.0;
  // The end itself is allowed: there a single voice ends at the next Mix and a looped one wraps to
  // frame 0. At 44100 Hz, 0.5 s is frame 22050.
  start = std::clamp(start, 0.0, frames);
  std::lock_guard lock(mutex_);
  if (voices_.size() >= kMaxVoices) return 0;
  VoiceId id = nextId_++;
  voices_.push_back(Voice{id, std::move(clip), Sanitized(params), start});
  return id;
}

void Mixer::Stop(VoiceId id) {
  AudioClipPtr last;  // released outside the lock: freeing a clip may take a while
  {
    std::lock_guard lock(mutex_);
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    last = std::move(it->clip);
    voices_.erase(it);
  }
}

void Mixer::StopAll() {
  // Declared before the lock and so destroyed after it, which releases the clips with the mutex
  // already free. Reserving here keeps the push_back calls from allocating under the lock.
  std::vector<AudioClipPtr> clips;
  clips.reserve(kMaxVoices);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) clips.push_back(std::move(v.clip));
  voices_.clear();
}

void Mixer::Set(VoiceId id, const VoiceParams& params) {
  VoiceParams clean = Sanitized(params);
  std::lock_guard lock(mutex_);
  if (Voice* v = FindLocked(id)) v->params = clean;
}

bool Mixer::IsActive(VoiceId id) const {
  std::lock_guard lock(mutex_);
  return FindLocked(id) != nullptr;
}

double Mixer::Position(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = FindLocked(id);
  return v != nullptr ? v->position / v->clip->sampleRate : 0.0;
}

void Mixer::SetPosition(VoiceId id, double seconds) {
  std::lock_guard lock(mutex_);
  Voice* v = FindLocked(id);
  if (v == nullptr || !std::isfinite(seconds)) return;
  v->position =
      std::clamp(seconds * v->clip->sampleRate, 0.0, static_cast<double>(v->clip->FrameCount()));
}

std::size_t Mixer::ActiveCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

std::vector<VoiceInfo> Mixer::Voices() const {
  std::lock_guard lock(mutex_);
  std::vector<VoiceInfo> out;
  out.reserve(voices_.size());
  for (const Voice& v : voices_) {
    out.push_back({v.id, v.clip->name, v.position / v.clip->sampleRate, v.params});
  }
  return out;
}

// --- Mixing --------------------------------------------------------------------

void Mixer::Mix(float* out, std::size_t frames) {
  // Voices add to what is in the buffer, so it has to start at zero.
  std::fill(out, out + frames * 2, 0.0f);
  // Ended voices are moved out under the lock and their clips released after
  // it, so the audio thread never frees a clip while the main thread waits.
  AudioClipPtr ended[kMaxVoices];
  std::size_t endedCount = 0;
  {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < voices_.size();) {
      if (MixVoiceLocked(voices_[i], out, frames)) {
        ++i;
        continue;
      }
      ended[endedCount++] = std::move(voices_[i].clip);
      // The last voice fills the gap, and i stays put so that this voice is mixed next. Removal is
      // cheap but does not preserve the order of voices.
      voices_[i] = std::move(voices_.back());
      voices_.pop_back();
    }
    const float master = masterGain_;
    // Clamping comes after the master gain: two voices at 0.8 sum to 1.6, which a master of 0.5
    // brings to 0.8 with no clipping.
    for (std::size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i] * master, -1.0f, 1.0f);
  }
  for (std::size_t i = 0; i < endedCount; ++i) ended[i].reset();
}

bool Mixer::MixVoiceLocked(Voice& voice, float* out, std::size_t frames) const {
  const AudioClip& clip = *voice.clip;
  const std::int16_t* data = clip.samples.data();
  const std::size_t count = clip.FrameCount();
  const double length = static_cast<double>(count);
  const bool stereo = clip.channels == 2;
  const VoiceParams& p = voice.params;
  // Linear interpolation between neighbouring frames; past the last frame a
  // looped voice reads from the start again, a single one holds the last.
  const double step = p.pitch * clip.sampleRate / sampleRate_;
  double pos = voice.position;
  for (std::size_t f = 0; f < frames; ++f) {
    if (pos >= length) {
      if (!p.loop) return false;
      // A single step can be longer than a very short clip, so the remainder is taken instead of
      // subtracting the length once: 23 in a clip of 10 frames gives 3.
      pos = std::fmod(pos, length);
    }
    const std::size_t i0 = static_cast<std::size_t>(pos);
    const std::size_t i1 = i0 + 1 < count ? i0 + 1 : (p.loop ? 0 : i0);
    // At position 10.25 the result is three quarters of frame 10 and one quarter of frame 11.
    const float t = static_cast<float>(pos - static_cast<double>(i0));
    float left, right;
    if (stereo) {
      left = data[i0 * 2] + (data[i1 * 2] - data[i0 * 2]) * t;
      right = data[i0 * 2 + 1] + (data[i1 * 2 + 1] - data[i0 * 2 + 1]) * t;
    } else {
      left = right = data[i0] + (data[i1] - data[i0]) * t;
    }
    out[f * 2] += left * kSampleScale * p.gainLeft;
    out[f * 2 + 1] += right * kSampleScale * p.gainRight;
    pos += step;
  }
  // Checked again after the last frame, so that a voice finishing exactly with the block ends now
  // and not one block later.
  if (pos >= length && !p.loop) return false;
  voice.position = p.loop && pos >= length ? std::fmod(pos, length) : pos;
  return true;
}

}  // namespace engine
