/*
 * Checks that an exception thrown inside a guarded call becomes a logged error and a false result
 * and does not reach the caller. The second test checks the same for actions run by
 * MainThreadQueue.
 */
#include "engine/core/GuardedCall.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(GuardedCall, LogsAThrownErrorInTheComponentFormAndDescribesOnlyOnFailure) {
  LogCapture log;
  int described = 0;
  auto who = [&] {
    ++described;
    return std::string("Door (Hinge)");
  };
  EXPECT_TRUE(GuardedCall(who, "OnStarted", [] {}));
  EXPECT_EQ(described, 0) << "no text is made for a call that went well";
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_FALSE(GuardedCall(who, "OnStarted", [] { throw std::runtime_error("stuck"); }));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Door (Hinge)]: OnStarted failed: stuck"));
  // The thrown value is an int and carries no text, so the expected line ends at "failed" with no
  // reason after it.
  EXPECT_FALSE(GuardedCall("Queue", [] { return std::string("action 'x'"); }, [] { throw 7; }));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Queue]: action 'x' failed"));
}

TEST(GuardedCall, AQueuedActionThatThrowsAnythingIsLoggedAndTheRestStillRun) {
  LogCapture log;
  MainThreadQueue queue;
  int ran = 0;
  queue.Post([] { throw std::runtime_error("no reply"); });
  queue.Post([] { throw 42; });  // not a std::exception
  queue.Post([&] { ++ran; });
  // Drain counts the actions it took, including the two that threw.
  EXPECT_EQ(queue.Drain(), 3u);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[MainThreadQueue]: action failed: no reply"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace engine
