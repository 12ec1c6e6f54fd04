#pragma once
// A sound in memory: 16-bit signed PCM, interleaved when it has two channels.
//
// Clips are immutable once made and shared: sources hold them, and so does
// the mixer for the voices that play them (on the audio thread), so a clip
// lives until the last voice playing it is done. Share them as AudioClipPtr.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;  // frames per second
  int channels = 1;        // 1 (mono) or 2 (stereo)
  std::vector<std::int16_t> samples;

  // Frames (one sample per channel each).
  std::size_t FrameCount() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  // Length in seconds of the clip's own time (at pitch 1).
  double Length() const {
    return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
  }
  // Playable: mono or stereo, a positive rate, at least one frame.
  bool IsValid() const {
    return (channels == 1 || channels == 2) && sampleRate > 0 && FrameCount() > 0;
  }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
