// One holder of a data folder's lock at a time; the lock goes with its holder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/InstanceLock.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using State = InstanceLock::State;

TEST(InstanceLock, OneHolderAtATimeAndTheLockGoesWithIt) {
  testing::TempFolder folder;
  const auto path = folder.File("sniper.lock");
  {
    InstanceLock first = InstanceLock::Acquire(path);
    EXPECT_EQ(first.GetState(), State::Held);
    EXPECT_EQ(InstanceLock::Acquire(path).GetState(), State::HeldByOther);
    // Another process sees it held too.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(InstanceLock::Acquire(path).GetState() == State::HeldByOther ? 0 : 1);
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Moving keeps it held.
    InstanceLock moved = std::move(first);
    EXPECT_EQ(InstanceLock::Acquire(path).GetState(), State::HeldByOther);
  }
  // The file stays behind but holds nobody.
  EXPECT_EQ(InstanceLock::Acquire(path).GetState(), State::Held);
  EXPECT_EQ(InstanceLock::Acquire(folder.File("missing/sniper.lock")).GetState(),
            State::Unavailable);
}

}  // namespace
}  // namespace engine
