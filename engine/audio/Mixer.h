#pragma once
// The software mixer: the voices that are playing and the sum of them as
// stereo float frames.
//
// A voice plays one clip from a position at a pitch and a gain per output
// channel, once or looped; a voice that reaches the end of its clip without
// looping ends and is forgotten. Voices are named by VoiceId, never reused, so
// an id of an ended voice simply reads as not active.
//
// Threads: Mix runs on the audio device's thread (or the main thread for the
// silent device); everything else on the main thread. One mutex guards the
// voices; every call holds it only for a short, bounded time and Mix never
// allocates while holding it, so the audio thread never waits on anything
// slower than a parameter update.

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

using VoiceId = std::uint64_t;  // 0 names no voice

// How a voice plays: the gains already include volume, mute, distance and
// pan (the audio system works them out); pitch 2 plays twice as fast and an
// octave higher.
struct VoiceParams {
  float gainLeft = 1;
  float gainRight = 1;
  float pitch = 1;  // clamped to [0, kMaxPitch]; 0 holds the voice where it is
  bool loop = false;
};

// A snapshot of one voice, for tests and diagnostics.
struct VoiceInfo {
  VoiceId id = 0;
  std::string clipName;
  double position = 0;  // seconds into the clip
  VoiceParams params;
};

class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 64;
  static constexpr float kMaxPitch = 3;

  explicit Mixer(int sampleRate = 48000);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Output frames per second. The device sets it once it knows the rate.
  int SampleRate() const;
  void SetSampleRate(int sampleRate);

  // Starts `clip` at `startSeconds` into it. Returns 0 (and starts nothing)
  // for an invalid clip or when kMaxVoices are already playing.
  VoiceId Start(AudioClipPtr clip, const VoiceParams& params, double startSeconds = 0);
  void Stop(VoiceId id);
  void StopAll();
  // Changes a playing voice; ignored for an ended one.
  void Set(VoiceId id, const VoiceParams& params);
  bool IsActive(VoiceId id) const;
  // Seconds into the voice's clip, or 0 when it is not active.
  double Position(VoiceId id) const;
  // Moves a playing voice to `seconds` into its clip (clamped to the clip).
  void SetPosition(VoiceId id, double seconds);
  std::size_t ActiveCount() const;
  std::vector<VoiceInfo> Voices() const;

  // Multiplies everything (the listener's volume), clamped to [0, 1].
  void SetMasterGain(float gain);
  float MasterGain() const;

  // Overwrites `frames` interleaved stereo frames (left, right) at `out`
  // with the sum of the voices, clamped to [-1, 1], and advances every voice
  // by that many frames. Any thread.
  void Mix(float* out, std::size_t frames);

 private:
  struct Voice {
    VoiceId id;
    AudioClipPtr clip;
    VoiceParams params;
    double position;  // frames into the clip
  };
  Voice* FindLocked(VoiceId id);
  const Voice* FindLocked(VoiceId id) const;
  // Adds the voice to `out`; false when it reached the end of its clip.
  bool MixVoiceLocked(Voice& voice, float* out, std::size_t frames) const;

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;  // capacity reserved up front: Mix never allocates
  int sampleRate_;
  float masterGain_ = 1;
  VoiceId nextId_ = 1;
};

}  // namespace engine
