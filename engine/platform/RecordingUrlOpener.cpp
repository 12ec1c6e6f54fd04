/*
 * Runs each address through UrlOpener's check, then keeps a copy or counts a refusal.
 */
#include "engine/platform/RecordingUrlOpener.h"

#include "engine/platform/UrlOpener.h"

namespace engine {

bool RecordingUrlOpener::Open(std::string_view url) {
  if (!UrlOpener::CheckOpenable(url, "RecordingUrlOpener")) {
    ++refused_;
    return false;
  }
  opened_.emplace_back(url);
  return true;
}

}  // namespace engine
