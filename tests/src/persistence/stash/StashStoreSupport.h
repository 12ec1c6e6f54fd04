#pragma once
// A fixture for tests of whole stores: a fresh data folder, a context sealed
// with the default pass phrase, the errors the stores raised, and the log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "StashTestSupport.h"
#include "engine/log/Log.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/Stash.h"
#include "persistence/stash/StashContext.h"
#include "support/TempFolder.h"

namespace Persistence::Testing {

// A pass phrase setting holding `phrase`, read from a file in `folder`.
inline PassPhraseSetting PhraseSetting(const std::filesystem::path& folder,
                                       const std::string& phrase) {
  const auto file = folder / "phrase.txt";
  std::ofstream(file, std::ios::binary) << phrase;
  auto setting = PassPhraseSetting::Resolve(file.string());
  std::filesystem::remove(file);
  EXPECT_TRUE(setting.has_value());
  return *setting;
}

class StashStoreTest : public ::testing::Test {
 protected:
  StashStoreTest()
      : context(folder.Path(), PhraseSetting(folder.Path(), std::string(DefaultPassPhrase()))) {}

  // An error callback that records into `errors`.
  Stash::ErrorCallback Recorder() {
    return [this](StashError error) { errors.push_back(error); };
  }
  std::filesystem::path StoreFile(const std::string& id = "AppSettings") const {
    return folder.File(id + ".stash");
  }
  std::unique_ptr<Stash> Open(const std::string& id = "AppSettings") {
    return Stash::PersistentPath(context, id, Recorder());
  }
  // The names in the data folder, sorted.
  std::vector<std::string> FolderContent() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::LogCapture log;
  engine::testing::TempFolder folder;
  StashContext context;
  std::vector<StashError> errors;
};

}  // namespace Persistence::Testing
