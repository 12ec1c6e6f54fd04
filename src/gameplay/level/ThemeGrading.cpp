/*
 * Turns the grading file into one checked ColorGrade per theme and hands the chosen one to the
 * render settings. ApplyThemeGrade loads the file through LoadThemeGrades, which passes the text
 * to ParseThemeGrades; faults travel beside the good themes in the errors list and are logged only
 * at the end of that path. Nothing is cached, so each ApplyThemeGrade call reads the file afresh.
 */
#include "gameplay/level/ThemeGrading.h"

#include <fmt/format.h>

#include <typeindex>

#include "core/EngineExtensions.h"
#include "engine/content/ContentService.h"
#include "engine/content/RecordFile.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/ComponentType.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/level/LevelComponents.h"

namespace Behaviours {
namespace {

// One theme's entry: the grading's own fields by their names.
struct GradeEntry : engine::gl::ColorGrade {
  // Registered as plain fields, not required ones, so an entry may name just what it changes and
  // the rest keeps ColorGrade's defaults.
  static void Describe(engine::RecordType<GradeEntry>& type) {
    type.Field("lift", &engine::gl::ColorGrade::lift);
    type.Field("gamma", &engine::gl::ColorGrade::gamma);
    type.Field("gain", &engine::gl::ColorGrade::gain);
    type.Field("contrast", &engine::gl::ColorGrade::contrast);
    type.Field("saturation", &engine::gl::ColorGrade::saturation);
    type.Field("vignette", &engine::gl::ColorGrade::vignette);
  }
};

// Keyed by text rather than by LevelTypes, so that an unknown theme name costs only its own entry
// and can be reported by name.
struct ThemeGradesFile {
  std::map<std::string, GradeEntry> themes;
  static void Describe(engine::RecordType<ThemeGradesFile>& type) {
    type.RequiredField("themes", &ThemeGradesFile::themes);
  }
};

// The first value fault of an entry, or empty.
std::string GradeFault(const engine::gl::ColorGrade& g) {
  // One bad channel is enough: a gamma of (1, 0, 1) is refused. The tests are written as "not in
  // range" because a NaN fails every comparison and is therefore caught too, which a plain x <= 0
  // would miss.
  auto any = [](engine::Vec3 v, auto bad) { return bad(v.x) || bad(v.y) || bad(v.z); };
  if (any(g.gamma, [](float x) { return !(x > 0.0f); })) return "gamma must be above 0";
  if (any(g.gain, [](float x) { return !(x >= 0.0f); })) return "gain must be 0 or more";
  if (any(g.lift, [](float x) { return !(x >= -1.0f && x <= 1.0f); })) {
    return "lift must lie in -1..1";
  }
  if (!(g.contrast > 0.0f)) return "contrast must be above 0";
  if (!(g.saturation >= 0.0f)) return "saturation must be 0 or more";
  if (!(g.vignette >= 0.0f && g.vignette <= 1.0f)) return "vignette must lie in 0..1";
  return {};
}

}  // namespace

engine::gl::ColorGrade ThemeGrades::For(Enumerations::LevelTypes theme) const {
  auto it = themes.find(theme);
  return it != themes.end() ? it->second : engine::gl::ColorGrade{};
}

ThemeGrades ParseThemeGrades(std::string_view text, std::string_view fileName) {
  ThemeGrades out;
  auto error = [&](std::string_view entry, std::string_view problem) {
    out.errors.push_back(fmt::format("{}: {}: {}", fileName, entry, problem));
  };
  engine::ComponentRegistry registry;
  RegisterLevelComponents(registry);
  ThemeGradesFile file;
  std::vector<engine::ContentError> errors;
  // A failed read returns here with errors only, before any theme is copied over.
  if (!engine::LoadRecordText(text, std::string(fileName), registry, nullptr, file, errors)) {
    for (const engine::ContentError& e : errors) {
      error(e.objectPath.empty() ? "file" : e.objectPath, e.problem);
    }
    return out;
  }
  const engine::EnumInfo* names =
      registry.FindEnum(std::type_index(typeid(Enumerations::LevelTypes)));
  for (const auto& [name, grade] : file.themes) {
    const std::int64_t* theme = names != nullptr ? names->Find(name) : nullptr;
    if (theme == nullptr) {
      error(fmt::format("themes.{}", name),
            fmt::format("unknown theme (one of {})", names != nullptr ? names->NameList() : ""));
      continue;
    }
    // Only the entry's first fault is reported, and the loop goes on to the others. A Desert
    // contrast of 0 gives "looks/ThemeGrades.json: themes.Desert: contrast must be above 0".
    if (std::string fault = GradeFault(grade); !fault.empty()) {
      error(fmt::format("themes.{}", name), fault);
      continue;
    }
    out.themes[static_cast<Enumerations::LevelTypes>(*theme)] = grade;
  }
  return out;
}

ThemeGrades LoadThemeGrades(const std::filesystem::path& contentRoot) {
  std::string text, problem;
  if (!engine::ReadContentText(contentRoot / kThemeGradesFile, text, problem)) {
    ThemeGrades out;
    out.errors.push_back(fmt::format("{}: file: {}", kThemeGradesFile, problem));
    return out;
  }
  return ParseThemeGrades(text, kThemeGradesFile);
}

void ApplyThemeGrade(engine::World& world, Enumerations::LevelTypes theme) {
  // Starts from the default and is assigned on every path, so a level without a grade of its own
  // does not keep the grade of the level before.
  engine::gl::ColorGrade grade;
  auto* content = world.GetService<engine::ContentService>();
  // Content without the file (a test's) is drawn ungraded; check-content
  // reports the game's file missing.
  if (content != nullptr && std::filesystem::exists(content->Library().Root() / kThemeGradesFile)) {
    const ThemeGrades grades = LoadThemeGrades(content->Library().Root());
    // Logged errors do not stop the grading: the themes that passed their checks are still used.
    for (const std::string& line : grades.errors) {
      Extensions::EngineExtensions::LogError("ThemeGrades", line);
    }
    grade = grades.For(theme);
  }
  engine::RenderSettings::In(world).grade = grade;
}

}  // namespace Behaviours
