/*
 * Starts a child with posix_spawnp and collects its exit status with waitpid, turning the outcomes
 * into SpawnResult and ChildState values.
 */
#include "engine/platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace engine {

SpawnResult SpawnProgram(const std::vector<std::string>& args, ChildOutput output) {
  if (args.empty()) return {EINVAL, -1};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return {ENOMEM, -1};
  int error = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  if (error == 0 && output == ChildOutput::Discard) {
    // File actions run in the child in the order they were added: descriptor 1 must point at
    // /dev/null before 2 is made a copy of it.
    error = posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  pid_t pid = -1;
  if (error == 0) error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return {error, error == 0 ? pid : -1};
}

ChildState ReapChild(pid_t pid, bool wait) {
  int status = 0;
  pid_t done = -1;
  do {
    done = waitpid(pid, &status, wait ? 0 : WNOHANG);
  } while (done < 0 && errno == EINTR);
  // waitpid gives 0 only under WNOHANG, for a child that has not ended yet.
  if (done == 0) return ChildState::Running;
  // A child killed by a signal, or a waitpid error that leaves done at -1, falls through to
  // Failed.
  if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) return ChildState::Succeeded;
  return ChildState::Failed;
}

}  // namespace engine
