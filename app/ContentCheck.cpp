/*
 * Turns one pass over a content folder into an exit status. The library's own errors and breaches
 * of the game's rules go into one list, printed to standard error, so a single run shows both. The
 * status is 0 only when that list stays empty and the campaign lists, if a summary was asked for,
 * could be read.
 */
#include "ContentCheck.h"

#include "BenchLevel.h"
#include "ContentRules.h"
#include "ContentSummary.h"
#include "GameComponents.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/EngineComponents.h"
#include "engine/model/Model.h"
#include "startup/SceneNames.h"

#include <fmt/core.h>

#include <filesystem>

namespace app {

int CheckContent(const std::string& contentDir, bool summary) {
  std::error_code ec;
  // With an error code this does not throw: a path that cannot be examined counts as no folder.
  if (!std::filesystem::is_directory(contentDir, ec)) {
    fmt::print(stderr, "sniper: no content folder at {}\n", contentDir);
    return 1;
  }
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  engine::ContentLibrary library(registry, contentDir);
  library.SetReportToLog(false);  // listed below, once
  std::vector<engine::ContentError> errors = library.CheckAll();
  // The game's own rules, over the files that loaded.
  for (engine::ContentError& e : ContentRules(library).Check()) errors.push_back(std::move(e));
  for (const engine::ContentError& e : errors) fmt::print(stderr, "{}\n", e.Text());
  // Comes before the verdict, so content with problems still gets its summary.
  if (summary) {
    // Holds either the lists or a message; a message ends the run with 1 even when no problems
    // were found.
    auto lists = ReadCampaignLevels(contentDir, ProjectConstants::SceneNames::kGameScene);
    if (const auto* campaign = std::get_if<CampaignLevels>(&lists)) {
      fmt::print("{}", ContentSummaryText(library, campaign->designed, campaign->looped));
    } else {
      fmt::print(stderr, "sniper: check-content --summary: {}\n", std::get<std::string>(lists));
      return 1;
    }
  }
  if (!errors.empty()) {
    fmt::print("content: {} problem(s) in {} file(s) checked\n", errors.size(),
               library.FileCount());
    return 1;
  }
  std::size_t triangles = 0;
  const auto models = library.LoadedModels();
  for (const auto& model : models) triangles += model->TriangleCount();
  fmt::print("content: {} file(s) checked ({} models, {} triangles), no problems\n",
             library.FileCount(), models.size(), triangles);
  return 0;
}

}  // namespace app
