#pragma once
// The colour grading of each level theme: content ("looks/ThemeGrades.json"),
// read when a level starts, which sets the picture's grading
// (engine::RenderSettings::grade) to its theme's.
//
// The file is {"themes": {"Desert": {"lift": [r, g, b], "gamma": [r, g, b],
// "gain": [r, g, b], "contrast": 1.05, "saturation": 1.1, "vignette": 0.25},
// ...}}, keyed by the LevelTypes names; a field left out keeps the value
// that leaves the picture as drawn (engine/render/gl/ColorGrade.h). A theme
// the file leaves out is drawn ungraded.
//
// Faults are error lines "file: entry: problem" and leave the faulty theme
// out (a file that does not parse leaves every theme out): an unknown theme
// name; a gamma of zero or less (it divides); a contrast of zero or less; a
// saturation below zero; a gain below zero; a lift outside -1..1; a vignette
// outside 0..1.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/ColorGrade.h"
#include "gameplay/level/LevelTypes.h"

namespace engine {
class World;
}  // namespace engine

namespace Behaviours {

inline constexpr const char* kThemeGradesFile = "looks/ThemeGrades.json";

struct ThemeGrades {
  std::map<Enumerations::LevelTypes, engine::gl::ColorGrade> themes;
  std::vector<std::string> errors;

  // The theme's grading, or the picture as drawn when the file has none.
  engine::gl::ColorGrade For(Enumerations::LevelTypes theme) const;
};

ThemeGrades ParseThemeGrades(std::string_view text, std::string_view fileName);
// Reads kThemeGradesFile under `contentRoot`; a file that cannot be read is
// one error line.
ThemeGrades LoadThemeGrades(const std::filesystem::path& contentRoot);

// Sets the world's picture grading to `theme`'s, from the world's content
// (errors logged); without content or without the file, the picture as
// drawn.
void ApplyThemeGrade(engine::World& world, Enumerations::LevelTypes theme);

}  // namespace Behaviours
