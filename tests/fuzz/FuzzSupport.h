#pragma once
// What the fuzz targets share: a failed property stops the run with the
// input kept (libFuzzer reports the abort as a crash), and the log stays
// quiet so the run is fast.

#include <cstdio>
#include <cstdlib>

#include "engine/log/Log.h"

#define FUZZ_CHECK(condition)                                                                     \
  do {                                                                                            \
    if (!(condition)) {                                                                           \
      std::fprintf(stderr, "fuzz: %s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                               \
    }                                                                                             \
  } while (false)

namespace fuzz {

// Keeps every log line in memory (and drops it): the targets log a lot.
inline engine::LogCapture& QuietLog() {
  static engine::LogCapture* capture = new engine::LogCapture();
  capture->Clear();
  return *capture;
}

}  // namespace fuzz
