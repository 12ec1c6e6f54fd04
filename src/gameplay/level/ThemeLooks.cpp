/*
 * Reads the table of theme looks and accepts it whole or not at all. Load fetches the text and
 * hands it to Parse, which runs the record reader's checks and then its own, collecting every
 * problem before deciding. Callers get a table by value and must look at errors to tell a refused
 * table from an empty one.
 */
#include "gameplay/level/ThemeLooks.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/RecordFile.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/level/LevelComponents.h"

namespace Managers {

void ThemeLook::Describe(engine::RecordType<ThemeLook>& type) {
  type.RequiredField("theme", &ThemeLook::theme)
      .RequiredField("ambientLight", &ThemeLook::ambientLight)
      .RequiredField("fogColor", &ThemeLook::fogColor)
      .RequiredField("fogDensity", &ThemeLook::fogDensity)
      .RequiredField("sunColor", &ThemeLook::sunColor);
}

void ThemeLookTable::Describe(engine::RecordType<ThemeLookTable>& type) {
  type.RequiredField("themes", &ThemeLookTable::themes);
}

// The pointer leads into themes, so it holds only while the table lives and that list is
// unchanged.
const ThemeLook* ThemeLookTable::Find(Enumerations::LevelTypes theme) const {
  for (const ThemeLook& look : themes) {
    if (look.theme == theme) return &look;
  }
  return nullptr;
}

namespace {

bool TooBright(engine::Color c) {
  // The brightest channel decides: (2, 1, 0) passes, (0, 0, 2.1) does not.
  return std::max({c.r, c.g, c.b}) > 2.0f;
}

}  // namespace

ThemeLookTable ThemeLookTable::Parse(std::string_view text, const std::string& file) {
  engine::ComponentRegistry registry;
  RegisterLevelEnums(registry);
  ThemeLookTable table;
  std::vector<engine::ContentError> problems;
  if (!engine::LoadRecordText(text, file, registry, nullptr, table, problems)) {
    // Drops anything the failed read had already filled in, so only the problems are returned.
    table = {};
    for (const engine::ContentError& e : problems) {
      table.errors.push_back(
          fmt::format("{}: {}: {}", file, e.objectPath.empty() ? "file" : e.objectPath, e.problem));
    }
    return table;
  }
  table.errors.clear();
  for (std::size_t i = 0; i < table.themes.size(); ++i) {
    const ThemeLook& look = table.themes[i];
    const std::string where = fmt::format("themes[{}]", i);
    auto problem = [&](const std::string& what) {
      table.errors.push_back(fmt::format("{}: {}: {}", file, where, what));
    };
    // Looks only at earlier entries, so the later of two is blamed: if entries 0 and 2 share a
    // theme, themes[2] is reported as listed already at themes[0].
    for (std::size_t j = 0; j < i; ++j) {
      if (table.themes[j].theme == look.theme) {
        problem(fmt::format("the theme is listed already, as themes[{}]", j));
        break;
      }
    }
    if (!(look.fogDensity > 0.0f && look.fogDensity <= 0.05f)) {
      problem(fmt::format("fogDensity {} is outside (0, 0.05]", look.fogDensity));
    }
    if (TooBright(look.ambientLight)) problem("ambientLight is brighter than 2");
    if (TooBright(look.sunColor)) problem("sunColor is brighter than 2");
  }
  // Cleared only after the loop, which still needs the earlier entries for the duplicate check.
  if (!table.errors.empty()) table.themes.clear();
  return table;
}

ThemeLookTable ThemeLookTable::Load(const std::filesystem::path& path, const std::string& file) {
  std::string text, problem;
  if (!engine::ReadContentText(path, text, problem)) {
    ThemeLookTable table;
    table.errors.push_back(fmt::format("{}: file: {}", file, problem));
    return table;
  }
  return Parse(text, file);
}

}  // namespace Managers
