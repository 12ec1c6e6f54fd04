#pragma once
// Dotted version numbers ("1.2", "1.2.0", "1.2.0.7"): major.minor with an
// optional build and revision, each a non-negative decimal number.
//
// Ordering compares component by component; a component that one version
// lacks counts lower than any the other has, so 1.2 < 1.2.0 < 1.2.1.
// A plain value type.

#include <array>
#include <optional>
#include <string_view>

namespace Startup {

class VersionNumber {
 public:
  // Nullopt unless the text is two to four dot-separated decimal components
  // (no signs, spaces or empty parts; each below 2^31).
  static std::optional<VersionNumber> Parse(std::string_view text);

  int Components() const { return count_; }
  // -1 for a component the version lacks.
  int Component(int index) const { return parts_[static_cast<std::size_t>(index)]; }

  friend auto operator<=>(const VersionNumber& a, const VersionNumber& b) {
    return a.parts_ <=> b.parts_;
  }
  friend bool operator==(const VersionNumber&, const VersionNumber&) = default;

 private:
  // A missing component is stored as -1, so it sorts below every present one.
  std::array<int, 4> parts_{-1, -1, -1, -1};
  int count_ = 0;
};

// Whether `latest` names a version strictly newer than `installed`. A text
// that does not parse is no reason to update: false, with a warning naming it.
bool IsNewerVersion(std::string_view latest, std::string_view installed);

}  // namespace Startup
