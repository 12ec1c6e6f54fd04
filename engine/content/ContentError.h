#pragma once
// One problem found in a content file: which file, which object in it, and
// what is wrong. The loader collects these instead of throwing.

#include <string>

namespace engine {

struct ContentError {
  std::string file;        // relative to the content root ("scenes/Level1.json")
  std::string objectPath;  // "Level/Group/Enemy1"; empty for the file as a whole
  std::string problem;     // "Health.maxHp: expected a number, got a string"

  // "file: objectPath: problem", or "file: problem" without an object path.
  std::string Text() const;

  friend bool operator==(const ContentError&, const ContentError&) = default;
};

}  // namespace engine
