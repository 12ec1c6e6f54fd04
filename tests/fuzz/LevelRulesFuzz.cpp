// A level through the content rules: the input is written as the one level
// of a content folder whose other files are the repository's, and the level
// rules check it. Any input is a list of problems, never a crash (a spawner
// counted a million times, geometry far out, a loop of templates).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ContentRules.h"
#include "FuzzSupport.h"
#include "GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/reflect/ComponentRegistry.h"

namespace fs = std::filesystem;

namespace {

// A content folder of this process: the repository's folders linked in,
// templates/LevelPrefabs holding only the fuzzed level.
fs::path MakeRoot() {
  const fs::path content = SNIPER_CONTENT_DIR;
  const fs::path root =
      fs::temp_directory_path() / ("sniper-fuzz-level-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "templates" / "LevelPrefabs");
  for (const auto& entry : fs::directory_iterator(content)) {
    if (entry.path().filename() != "templates")
      fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(content / "templates")) {
    if (entry.path().filename() != "LevelPrefabs") {
      fs::create_directory_symlink(entry.path(), root / "templates" / entry.path().filename());
    }
  }
  return root;
}

const fs::path& Root() {
  static const fs::path root = MakeRoot();
  static const int removeAtExit = std::atexit([] {
    std::error_code error;
    fs::remove_all(Root(), error);
  });
  (void)removeAtExit;
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  static engine::ComponentRegistry* registry = [] {
    auto* r = new engine::ComponentRegistry();
    engine::RegisterEngineComponents(*r);
    RegisterGameComponents(*r);
    return r;
  }();
  const fs::path& root = Root();
  std::ofstream(root / "templates" / "LevelPrefabs" / "Fuzz.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::ContentLibrary library(*registry, root);
  library.SetReportToLog(false);
  std::vector<engine::ContentError> errors;
  app::ContentRules(library).CheckLevel("LevelPrefabs/Fuzz", errors);
  return 0;
}
