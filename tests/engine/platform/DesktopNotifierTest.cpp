// Desktop notifications: the Notify call's arguments (no text can become
// another argument or type), the one log line when nothing can show them,
// and, on a session bus of the test's own, the call arriving with its title
// and body.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/DesktopNotifier.h"

namespace {

using engine::DesktopNotifier;
using engine::SpawnResult;

// Sets an environment variable for one test, putting back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DesktopNotifier, TitleAndBodyAreQuotedArgumentsOfTheirOwn) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const std::vector<Case> cases{
      {"Come back", "\"Come back\""},
      {"42", "\"42\""},  // stays a string, not a number
      {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
      {"two\nlines\t$(rm -rf ~);", "\"two\\nlines\\t$(rm -rf ~);\""},
      {std::string("bell\x07"), "\"bell\\u0007\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopNotifier::QuotedString(c.text), c.quoted) << c.text;

  DesktopNotifier notifier("Sniper", "sniper");
  const std::vector<std::string> args = notifier.NotifyArguments("Title, really", "a body");
  ASSERT_GE(args.size(), 8u);
  EXPECT_EQ(args[0], "gdbus");
  const std::vector<std::string> tail(args.end() - 8, args.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"\"Sniper\"", "uint32 0", "\"sniper\"", "\"Title, really\"",
                                      "\"a body\"", "@as []", "@a{sv} {}", "int32 8000"}));
}

TEST(DesktopNotifier, NoBusOrNoProgramIsOneLogLineAndNothingElse) {
  const auto empty = std::filesystem::temp_directory_path() / "desktop-notifier-no-bus";
  std::filesystem::create_directories(empty);
  {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", empty.c_str());
    int spawned = 0;
    DesktopNotifier notifier("Sniper", "", [&](const std::vector<std::string>&) {
      ++spawned;
      return SpawnResult{0, -1};
    });
    engine::LogCapture log;
    EXPECT_FALSE(notifier.Notify("a", "b"));
    EXPECT_FALSE(notifier.Notify("c", "d"));
    EXPECT_EQ(spawned, 0);  // gdbus is never asked to launch a bus
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no session bus"));
  }
  {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    DesktopNotifier notifier("Sniper", "", [](const std::vector<std::string>&) {
      return SpawnResult{ENOENT, -1};
    });
    engine::LogCapture log;
    EXPECT_FALSE(notifier.Notify("a", "b"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "gdbus cannot be started"));
    EXPECT_TRUE(notifier.ReportedUnavailable());
  }
  {
    // A bus address that leads nowhere: gdbus starts and fails.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    DesktopNotifier notifier("Sniper", "");
    engine::LogCapture log;
    EXPECT_TRUE(notifier.Notify("a", "b"));
    notifier.Collect(true);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no notification service answered"));
  }
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs under dbus-run-session (CTest starts this program so): a monitor on
// the test's own bus sees the Notify call. Nothing serves notifications on
// that bus, so the call itself fails and the unavailable line is logged.
TEST(DesktopNotifierOnOwnBus, TheNotifyCallArrivesWithItsTitleAndBody) {
  const char* own = std::getenv("SNIPER_OWN_SESSION_BUS");
  if (own == nullptr || std::string(own) != "1") {
    GTEST_SKIP() << "needs a session bus of its own: dbus-run-session is missing";
  }
  const auto seen = std::filesystem::temp_directory_path() /
                    ("desktop-notifier-monitor-" + std::to_string(getpid()) + ".txt");
  const pid_t monitor = fork();
  ASSERT_GE(monitor, 0);
  if (monitor == 0) {
    std::freopen(seen.c_str(), "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execlp("dbus-monitor", "dbus-monitor", "--session",
           "type='method_call',interface='org.freedesktop.Notifications',member='Notify'",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // The monitor is watching once it has written its first lines.
  for (int i = 0; i < 100 && ReadAll(seen).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  DesktopNotifier notifier("Sniper", "sniper");
  engine::LogCapture log;
  EXPECT_TRUE(notifier.Notify("Soldier, \"come\" back", "The enemy is back; $(true)"));
  notifier.Collect(true);
  std::string text;
  for (int i = 0; i < 100; ++i) {
    text = ReadAll(seen);
    if (text.find("member=Notify") != std::string::npos &&
        text.find("int32 8000") != std::string::npos) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(monitor, SIGTERM);
  waitpid(monitor, nullptr, 0);
  std::filesystem::remove(seen);
  const std::size_t call = text.find("member=Notify");
  ASSERT_NE(call, std::string::npos) << text;
  const std::string args = text.substr(call);
  const std::size_t title = args.find("string \"Soldier, \"come\" back\"");
  const std::size_t body = args.find("string \"The enemy is back; $(true)\"");
  EXPECT_NE(title, std::string::npos) << args;
  EXPECT_NE(body, std::string::npos) << args;
  EXPECT_LT(title, body);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no notification service answered"));
}

}  // namespace
