#pragma once
// Where the game finds its content folder when --content-dir is not given:
// beside the executable as installed (<bin>/../share/sniper/content), else,
// for an executable run from its build tree, the checkout's content/ that the
// build names in a file next to it. Nothing depends on the working directory.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The folders looked in, in order. Empty when the executable's own path
// cannot be read.
std::vector<std::filesystem::path> ContentFolderCandidates();

// The first candidate that is a folder, or nullopt.
std::optional<std::filesystem::path> FindContentFolder();

// One line naming every folder looked in, for the error when none exists.
std::string DescribeContentFolderSearch();

}  // namespace app
