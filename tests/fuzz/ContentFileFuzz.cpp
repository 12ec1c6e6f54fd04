// A content file through the loader and, when it loads, into a world: the
// file is checked against every engine and game component (templates it
// names come from the repository's content), copied into a fresh world and
// run for a few frames. Any input is a list of errors or a copy, never a
// crash; a file that loads copies without an exception escaping.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  static engine::ComponentRegistry* registry = [] {
    auto* r = new engine::ComponentRegistry();
    engine::RegisterEngineComponents(*r);
    RegisterGameComponents(*r);
    return r;
  }();
  static engine::ContentLibrary* library =
      new engine::ContentLibrary(*registry, SNIPER_CONTENT_DIR);
  library->SetReportToLog(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const engine::ContentKind kind :
       {engine::ContentKind::Template, engine::ContentKind::Scene}) {
    std::vector<engine::ContentError> errors;
    auto file = engine::ContentLoader::LoadText(text, "Fuzz", "templates/Fuzz.json", kind,
                                                *registry, library, errors);
    FUZZ_CHECK((file == nullptr) == !errors.empty());
    if (file == nullptr) continue;
    engine::World world;
    file->InstantiateAll(world);
    for (int frame = 0; frame < 3; ++frame) world.StepFrame(1.0 / 60.0);
  }
  return 0;
}
