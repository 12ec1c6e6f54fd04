/*
 * Works out where the content folder may be from the running executable's location, and picks the
 * first candidate that exists. The search and its error text draw on the same function, so the
 * message names the places tried. The list is rebuilt on each call.
 */
#include "ContentFolder.h"

#include <fstream>
#include <system_error>

namespace app {

namespace {

// The file the build writes next to the executable in the build tree, holding
// the checkout's content folder. It is not installed.
constexpr const char* kBuildTreeMarker = "sniper-content-dir";

std::optional<std::filesystem::path> ExecutableFolder() {
  std::error_code ec;
  // On Linux this link names the running program's file, however it was started.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> ContentFolderCandidates() {
  std::vector<std::filesystem::path> candidates;
  const std::optional<std::filesystem::path> folder = ExecutableFolder();
  if (!folder) return candidates;
  // Folds ".." in the text alone, without reading the disk: /usr/bin/../share becomes /usr/share.
  candidates.push_back((*folder / SNIPER_INSTALLED_CONTENT_DIR).lexically_normal());
  std::ifstream marker(*folder / kBuildTreeMarker);
  std::string line;
  // Takes the first line as it stands; a missing file or empty line adds no candidate.
  if (marker && std::getline(marker, line) && !line.empty()) candidates.emplace_back(line);
  return candidates;
}

std::optional<std::filesystem::path> FindContentFolder() {
  for (const std::filesystem::path& candidate : ContentFolderCandidates()) {
    std::error_code ec;
    // A candidate that cannot be examined is passed over without throwing.
    if (std::filesystem::is_directory(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::string DescribeContentFolderSearch() {
  const std::vector<std::filesystem::path> candidates = ContentFolderCandidates();
  if (candidates.empty()) return "the executable's own path (/proc/self/exe) cannot be read";
  std::string text = "looked in";
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    text += i == 0 ? " " : ", ";
    text += candidates[i].string();
  }
  return text;
}

}  // namespace app
