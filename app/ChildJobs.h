#pragma once
// ChildJobs: runs a list of programs as child processes, a few at a time,
// and collects what each printed and how it ended. A program is started
// from its argument vector (never through a shell), with standard input
// from /dev/null and standard output and error read through pipes.
//
// A child that is still running when its time is up is killed (SIGKILL) and
// reported as timed out; a child that cannot be started, crashes or exits
// with a status is reported as such: a job never hangs the caller past its
// time-out, and one job's fault never stops the others.
//
// RunChildJobs blocks until every job has ended. It starts one worker
// thread per parallel slot; `done` is called from those threads, one call at
// a time (under a lock), as each job ends.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace app {

struct ChildJob {
  std::vector<std::string> argv;  // argv[0] is the program's path
};

struct ChildOutcome {
  enum class End {
    Exited,      // exited on its own; `code` is its exit status
    Signalled,   // ended by a signal (a crash); `code` is the signal
    TimedOut,    // still running when its time was up, and killed
    NotStarted,  // could not be started; `error` says why
  };
  End end = End::NotStarted;
  int code = 0;
  std::string out;      // everything written to standard output
  std::string errTail;  // the last kErrTail bytes written to standard error
  std::string error;    // why it did not start
  double seconds = 0;   // wall time from start to end

  static constexpr std::size_t kErrTail = 4096;

  bool Succeeded() const { return end == End::Exited && code == 0; }
  // One line for a failed job: "exit status 2", "crashed (signal 11)", ...,
  // followed by the last line it wrote to standard error, if any.
  std::string Describe() const;
};

// Runs `jobs` with at most `parallel` (at least 1) at once; each may run for
// `timeout` of wall time. The outcomes are in the order of `jobs`. Once
// `cancel` (if given) reads true, the jobs not yet started are not started
// (NotStarted, "cancelled"); those running run to their end.
std::vector<ChildOutcome> RunChildJobs(
    const std::vector<ChildJob>& jobs, int parallel, std::chrono::milliseconds timeout,
    const std::function<void(std::size_t index, const ChildOutcome&)>& done = {},
    const std::atomic<bool>* cancel = nullptr);

}  // namespace app
