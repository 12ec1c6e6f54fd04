/*
 * Checks a web address and hands it to the desktop's opener as a child process. Open first
 * collects children that have ended, then tests the address, and only then calls the spawn
 * function and keeps the new process id in running_. ReapFinished walks that list on the next Open
 * and in the destructor, so an ended child stays a zombie no longer than that.
 */
#include "engine/platform/UrlOpener.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* kOpenerProgram = "xdg-open";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// A refused address is shown in the log with control characters replaced and
// its length capped, so it cannot forge or flood log lines.
std::string Printable(std::string_view url) {
  constexpr std::size_t kMaxShown = 200;
  std::string shown;
  for (char c : url.substr(0, kMaxShown)) {
    // Without the cast, bytes from 0x80 up are negative where char is signed and would count as
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    shown += byte < 0x20 || byte == 0x7f ? '?' : c;
  }
  if (url.size() > kMaxShown) shown += "...";
  return shown;
}

}  // namespace

bool UrlOpener::CheckOpenable(std::string_view url, std::string_view component) {
  if (IsOpenable(url)) return true;
  Log::Warningf("[{}]: refusing to open \"{}\": only http and https addresses are opened",
                component, Printable(url));
  return false;
}

bool UrlOpener::IsOpenable(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  const std::size_t hostEnd = rest.find_first_of("/?#");
  if (rest.substr(0, hostEnd).empty()) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

SpawnResult UrlOpener::SpawnProgram(const std::vector<std::string>& args) {
  return engine::SpawnProgram(args, ChildOutput::Inherit);
}

UrlOpener::UrlOpener(SpawnFunction spawn) : spawn_(std::move(spawn)) {}

UrlOpener::~UrlOpener() {
  ReapFinished();
}

bool UrlOpener::Open(std::string_view url) {
  ReapFinished();
  if (!CheckOpenable(url, "UrlOpener")) return false;
  const SpawnResult result = spawn_({kOpenerProgram, std::string(url)});
  if (result.error != 0) {
    Log::Errorf("[UrlOpener]: cannot start {}: {}", kOpenerProgram, std::strerror(result.error));
    return false;
  }
  // Only a positive id is tracked: waitpid reads 0 and negative ids as a group of children or any
  // child.
  if (result.pid > 0) running_.push_back(result.pid);
  return true;
}

void UrlOpener::ReapFinished() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == 0) return false;  // still running
    if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      Log::Warningf("[UrlOpener]: {} exited with status {}", kOpenerProgram, WEXITSTATUS(status));
    }
    return true;  // reaped, or no longer ours to wait for
  });
}

}  // namespace engine
