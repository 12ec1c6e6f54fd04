#pragma once
// ThemeLooks: the daylight of each level theme, as content: the ambient
// light, the distance fog's colour and density and the sun's colour (the
// sun's intensity and the sky are the vision mode's). The level manager
// reads the table when it starts; the screens' door applies the current
// level's entry whenever it applies the vision mode's light.
//
// File form: a record file (engine/content/RecordFile.h):
//   {"themes": [{"theme": "Desert", "ambientLight": "#8A7A66",
//                "fogColor": "#D8C7A6", "fogDensity": 0.0055,
//                "sunColor": "#FFE6BC"}, ...]}
// Checked at load: the record's own checks (theme names, colours, missing
// fields), then a theme listed twice, a fog density outside (0, 0.05] and
// an ambient or sun colour brighter than 2 in a channel are problems of
// their own. A table with any problem keeps no entry (every theme keeps
// the scene's own look) and says each problem.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/LevelTypes.h"
#include "gameplay/mission/MissionRecord.h"

namespace engine {
template <typename T>
class RecordType;
}

namespace Managers {

struct ThemeLook {
  Enumerations::LevelTypes theme = Enumerations::LevelTypes::Tutorial;
  engine::Color ambientLight = Mission::DayLook{}.ambient;
  engine::Color fogColor = Mission::DayLook{}.fog;
  float fogDensity = Mission::DayLook{}.fogDensity;
  engine::Color sunColor = Mission::DayLook{}.sun;

  // Content: every field above by its name, all required.
  static void Describe(engine::RecordType<ThemeLook>& type);
  Mission::DayLook Look() const { return {ambientLight, fogColor, fogDensity, sunColor}; }
};

struct ThemeLookTable {
  std::vector<ThemeLook> themes;
  // "file: entry: problem" lines; empty when the table loaded whole.
  std::vector<std::string> errors;

  static void Describe(engine::RecordType<ThemeLookTable>& type);

  // The entry of `theme`, or null.
  const ThemeLook* Find(Enumerations::LevelTypes theme) const;

  // Reads `text` as the table named `file`.
  static ThemeLookTable Parse(std::string_view text, const std::string& file);
  static ThemeLookTable Load(const std::filesystem::path& path, const std::string& file);
};

}  // namespace Managers
