#pragma once
// One entry of the audio system's record of what was started: which clip,
// from which object, when (on both clocks), how loud, at what pitch,
// and whether the source was muted.

#include <string>

namespace engine {

struct AudioPlayRecord {
  std::string clipName;
  std::string objectName;  // the source's scene object
  double realTime = 0;     // real seconds since the world started
  double gameTime = 0;     // game seconds since the world started
  float volume = 1;        // the source's volume (times the one-shot's scale)
  float pitch = 1;
  bool oneShot = false;  // PlayOneShot rather than Play
  bool muted = false;    // the source was muted as it started
};

}  // namespace engine
