#pragma once
// Starting a helper program without a shell: the program is found on PATH
// and given an argument vector, so no character of an argument is ever
// read as a command. The child keeps only standard input, output and error
// (the game's log file, database and sockets stay out of it), and its
// output can be sent to /dev/null so a helper's chatter never mixes with
// the game's own output.

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

// What starting a program gave: `error` is 0 and `pid` the child on success,
// otherwise an errno value.
struct SpawnResult {
  int error = 0;
  pid_t pid = -1;
};

enum class ChildOutput { Inherit, Discard };

// Starts args[0], found on PATH, with `args` as its argument vector and the
// process's environment.
SpawnResult SpawnProgram(const std::vector<std::string>& args, ChildOutput output);

enum class ChildState { Running, Succeeded, Failed };

// Collects the child `pid` if it has exited (waiting for it when `wait` is
// true): Succeeded for exit status 0, Failed for any other end, Running
// while it runs. A pid that is no longer ours to wait for counts as Failed.
ChildState ReapChild(pid_t pid, bool wait);

}  // namespace engine
