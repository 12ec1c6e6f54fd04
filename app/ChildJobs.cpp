/*
 * Runs child processes on a small pool of threads and gathers their output and their end. Each
 * worker takes the next job index from a shared counter, and RunOne spawns that job, reads its two
 * pipes until both close, then waits for the exit, all against one deadline. The outcome goes into
 * the slot of the job's index, so results keep the order of the jobs whichever ends first. The
 * `done` callback is the one step that workers take in turn, under a mutex.
 */
#include "ChildJobs.h"

// Sections: describing an outcome; one job (spawn, read, wait); the pool.

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

// POSIX leaves this declaration to the program; passing it to posix_spawn gives the child this
// process's environment.
extern char** environ;

namespace app {

// --- Describing an outcome -------------------------------------------------------

std::string ChildOutcome::Describe() const {
  std::string what;
  switch (end) {
    case End::Exited:
      what = fmt::format("exit status {}", code);
      break;
    case End::Signalled:
      what = fmt::format("crashed (signal {})", code);
      break;
    case End::TimedOut:
      what = fmt::format("timed out after {:.0f} s and was killed", seconds);
      break;
    case End::NotStarted:
      return "could not be started: " + error;
  }
  // The last non-empty line of standard error says most about a failure.
  std::size_t end = errTail.find_last_not_of("\r\n");
  if (end == std::string::npos) return what;
  // For "a\nb\n" the last character kept is at 2 and the break before it at 1, so the text taken
  // is "b". Without an earlier break it starts at 0.
  const std::size_t start = errTail.rfind('\n', end);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  return what + ": " + errTail.substr(from, end + 1 - from);
}

namespace {

// --- One job ------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

// Closes the descriptor it holds when it goes.
struct Fd {
  // -1 means nothing is held. Copying is barred because two owners would close the same number
  // twice, and another thread may have reused it by then.
  int fd = -1;
  Fd() = default;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Close(); }
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

bool MakePipe(Fd& read, Fd& write) {
  int fds[2];
  // Close-on-exec keeps these pipes out of children that other workers spawn at the same moment;
  // an inherited write end would hold the stream open after this child had gone.
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  read.fd = fds[0];
  write.fd = fds[1];
  return true;
}

// Reads what is there from `fd` into `into`; false at the end of the stream.
bool Drain(int fd, std::string& into) {
  char buffer[4096];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

void KeepTail(std::string& text, std::size_t size) {
  if (text.size() > size) text.erase(0, text.size() - size);
}

ChildOutcome RunOne(const ChildJob& job, std::chrono::milliseconds timeout) {
  // The end starts as NotStarted, so the early returns below need to set only the error text.
  ChildOutcome outcome;
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + timeout;
  if (job.argv.empty()) {
    outcome.error = "no program";
    return outcome;
  }
  Fd outRead, outWrite, errRead, errWrite;
  if (!MakePipe(outRead, outWrite) || !MakePipe(errRead, errWrite)) {
    outcome.error = fmt::format("no pipe ({})", std::strerror(errno));
    return outcome;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outWrite.fd, 1);
  posix_spawn_file_actions_adddup2(&actions, errWrite.fd, 2);
  std::vector<char*> argv;
  for (const std::string& arg : job.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program is taken as a path, without a search of PATH. The error number is the return
  // value, not errno.
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write ends, or the reads below would never see the end of the
  // streams.
  outWrite.Close();
  errWrite.Close();
  if (spawned != 0) {
    outcome.error = fmt::format("{} ({})", job.argv[0], std::strerror(spawned));
    return outcome;
  }

  // Read both streams to their ends, or until the time is up.
  bool timedOut = false;
  std::string err;
  // Both pipes are watched together, since a child blocked on a full pipe that nobody reads would
  // never finish. A closed side holds -1, which poll ignores.
  while (outRead.fd >= 0 || errRead.fd >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd fds[2] = {{outRead.fd, POLLIN, 0}, {errRead.fd, POLLIN, 0}};
    const int ready = ::poll(fds, 2, static_cast<int>(std::min<long long>(left, 1000)));
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    // Any event leads to a read, a hang-up included: data may remain, and only the read shows the
    // end.
    if (fds[0].revents != 0 && !Drain(outRead.fd, outcome.out)) outRead.Close();
    if (fds[1].revents != 0) {
      if (!Drain(errRead.fd, err)) errRead.Close();
      KeepTail(err, ChildOutcome::kErrTail);
    }
  }
  // The streams are closed: wait for the exit, still within the time.
  int status = 0;
  // Closed streams do not prove that the child has exited, so it is asked without blocking every 5
  // ms and the deadline still holds.
  while (!timedOut) {
    const pid_t waited = ::waitpid(pid, &status, WNOHANG);
    if (waited == pid) break;
    if (waited < 0 && errno != EINTR) break;
    if (Clock::now() >= deadline) {
      timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // After the kill, the blocking wait reaps the child so that no zombie stays behind.
  if (timedOut) {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.end = ChildOutcome::End::TimedOut;
  } else if (WIFSIGNALED(status)) {
    outcome.end = ChildOutcome::End::Signalled;
    outcome.code = WTERMSIG(status);
  } else {
    outcome.end = ChildOutcome::End::Exited;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  outcome.errTail = std::move(err);
  outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return outcome;
}

}  // namespace

// --- The pool ------------------------------------------------------------------------

std::vector<ChildOutcome> RunChildJobs(
    const std::vector<ChildJob>& jobs, int parallel, std::chrono::milliseconds timeout,
    const std::function<void(std::size_t index, const ChildOutcome&)>& done,
    const std::atomic<bool>* cancel) {
  std::vector<ChildOutcome> outcomes(jobs.size());
  std::atomic<std::size_t> next{0};
  std::mutex report;
  auto work = [&] {
    // Each index is handed out once. With 3 jobs and 2 workers the counter ends at 5, as each
    // worker takes one index too many and stops.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      if (cancel != nullptr && *cancel) {
        outcomes[i].error = "cancelled";
      } else {
        outcomes[i] = RunOne(jobs[i], timeout);
      }
      if (done) {
        const std::lock_guard<std::mutex> lock(report);
        done(i, outcomes[i]);
      }
    }
  };
  // With 5 jobs, a `parallel` of 0 gives one thread and 8 gives five; without jobs no thread
  // starts.
  const std::size_t threads =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(parallel, 1)), jobs.size());
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < threads; ++t) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  return outcomes;
}

}  // namespace app
