/*
 * Parses dotted version text into fixed slots and decides whether an update is offered; unusable
 * text on either side means no update.
 */
#include "startup/VersionNumber.h"

#include <charconv>

#include "engine/log/Log.h"

namespace Startup {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  VersionNumber version;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Catches "1..2", and "1.2." too, whose last part starts at the end of the text. With four
    // parts already stored, a fifth is refused before it could be written past the array.
    if (part.empty() || version.count_ == 4) return std::nullopt;
    int value = 0;
    // The end check rejects trailing characters such as "2b"; a value too large for int comes back
    // as an error.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars takes a leading '-'; a version component has no sign.
    if (error != std::errc{} || end != part.data() + part.size() || part.front() == '-') {
      return std::nullopt;
    }
    version.parts_[static_cast<std::size_t>(version.count_++)] = value;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (version.count_ < 2) return std::nullopt;
  return version;
}

bool IsNewerVersion(std::string_view latest, std::string_view installed) {
  const auto latestVersion = VersionNumber::Parse(latest);
  if (!latestVersion) {
    engine::Log::Warningf(
        "[AppInitializer]: the latest version \"{}\" is not a version number; "
        "no update is offered",
        latest);
    return false;
  }
  const auto installedVersion = VersionNumber::Parse(installed);
  if (!installedVersion) {
    engine::Log::Warningf(
        "[AppInitializer]: this build's version \"{}\" is not a version number; "
        "no update is offered",
        installed);
    return false;
  }
  // Strictly newer: equal versions give false, while "1.2.0" beats "1.2" because 0 is above the
  // missing part's -1.
  return *latestVersion > *installedVersion;
}

}  // namespace Startup
