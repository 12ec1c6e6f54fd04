#pragma once
// Opens web addresses through the desktop's opener: the program "xdg-open"
// is started with the address as its one argument (posix_spawnp, no shell),
// so no character in an address can become a command.
//
// The program is started through a spawn function, replaceable in tests.
// Finished openers are reaped on later calls and when this object is
// destroyed; one still running then is left to finish on its own.

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/IUrlOpener.h"
#include "engine/platform/Process.h"

namespace engine {

class UrlOpener final : public IUrlOpener {
 public:
  // Starts args[0], found on PATH, with `args` as its argument vector.
  using SpawnFunction = std::function<SpawnResult(const std::vector<std::string>& args)>;

  explicit UrlOpener(SpawnFunction spawn = SpawnProgram);
  ~UrlOpener() override;
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  bool Open(std::string_view url) override;

  // True for an http or https address with a host and no spaces or control
  // characters: the only addresses any opener hands on.
  static bool IsOpenable(std::string_view url);
  // IsOpenable, logging the refusal as `component` when false.
  static bool CheckOpenable(std::string_view url, std::string_view component);

  // The real spawn function: SpawnProgram with the child's output inherited.
  static SpawnResult SpawnProgram(const std::vector<std::string>& args);

 private:
  // Collects openers that have exited, without waiting for the others.
  void ReapFinished();

  SpawnFunction spawn_;
  std::vector<pid_t> running_;
};

}  // namespace engine
