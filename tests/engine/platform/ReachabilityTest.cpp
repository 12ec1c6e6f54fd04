// The interface rule, the polling worker (with a stand-in probe), the
// forced-offline switch and the hand-set fake.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/platform/FakeReachability.h"
#include "engine/platform/Reachability.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// One ifaddrs entry with its own address storage.
struct Interface {
  // IFF_ bits, as the system reports them in ifa_flags.
  unsigned flags;
  int family;  // AF_INET, AF_INET6 or AF_PACKET (no address)
  // Address as text for inet_pton. It is null for AF_PACKET and is not read then.
  const char* address;
};

// Builds the kind of linked list getifaddrs returns and passes it to the rule, so the cases do not
// depend on the network of the machine running the test.
bool Usable(const std::vector<Interface>& interfaces) {
  std::vector<sockaddr_storage> addresses(interfaces.size());
  // Both vectors get their full size first, because the entries point at each other and into the
  // address storage. Growing either one later could leave those pointers dangling.
  std::vector<ifaddrs> list(interfaces.size());
  for (std::size_t i = 0; i < interfaces.size(); ++i) {
    // Clearing the entry leaves ifa_addr null for families other than the two handled below, which
    // is how an interface without an address appears.
    std::memset(&list[i], 0, sizeof list[i]);
    list[i].ifa_name = const_cast<char*>("if");
    list[i].ifa_flags = interfaces[i].flags;
    list[i].ifa_next = i + 1 < list.size() ? &list[i + 1] : nullptr;
    auto* storage = &addresses[i];
    if (interfaces[i].family == AF_INET) {
      auto* v4 = reinterpret_cast<sockaddr_in*>(storage);
      v4->sin_family = AF_INET;
      inet_pton(AF_INET, interfaces[i].address, &v4->sin_addr);
      list[i].ifa_addr = reinterpret_cast<sockaddr*>(storage);
    } else if (interfaces[i].family == AF_INET6) {
      auto* v6 = reinterpret_cast<sockaddr_in6*>(storage);
      v6->sin6_family = AF_INET6;
      inet_pton(AF_INET6, interfaces[i].address, &v6->sin6_addr);
      list[i].ifa_addr = reinterpret_cast<sockaddr*>(storage);
    }
  }
  // No interfaces means a null head, the form an empty list takes.
  return Reachability::HasUsableInterface(list.empty() ? nullptr : list.data());
}

TEST(Reachability, InterfaceRule) {
  // Both flags are needed: the "interface down" case has IFF_UP without IFF_RUNNING and must not
  // count.
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  struct Case {
    const char* name;
    std::vector<Interface> interfaces;
    bool usable;
  };
  // The last case puts the good interface at the end, so a rule that looks at the first entry
  // alone, or stops at a bad one, fails.
  const std::vector<Case> cases = {
      {"none", {}, false},
      {"loopback only",
       {{kUp | IFF_LOOPBACK, AF_INET, "127.0.0.1"}, {kUp | IFF_LOOPBACK, AF_INET6, "::1"}},
       false},
      {"ethernet with IPv4", {{kUp, AF_INET, "192.168.1.20"}}, true},
      {"ethernet with global IPv6", {{kUp, AF_INET6, "2001:db8::5"}}, true},
      {"interface down", {{IFF_UP, AF_INET, "192.168.1.20"}, {0, AF_INET, "10.0.0.2"}}, false},
      {"link-local addresses only",
       {{kUp, AF_INET6, "fe80::1"}, {kUp, AF_INET, "169.254.3.4"}, {kUp, AF_PACKET, nullptr}},
       false},
      {"usable behind unusable ones",
       {{kUp | IFF_LOOPBACK, AF_INET, "127.0.0.1"},
        {kUp, AF_PACKET, nullptr},
        {kUp, AF_INET, "10.1.2.3"}},
       true},
  };
  for (const Case& c : cases) EXPECT_EQ(Usable(c.interfaces), c.usable) << c.name;
}

// Waits (bounded) for `reachability` to report `wanted`.
bool Becomes(const IReachability& reachability, NetworkReachability wanted) {
  const auto limit = std::chrono::steady_clock::now() + 10s;
  while (reachability.Current() != wanted) {
    // The time is checked after a mismatch, so the wait ends as soon as the state is right and the
    // limit matters just when it never comes.
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(Reachability, WorkerFollowsTheProbeAndForcedOfflineWins) {
  // Atomic because the worker thread reads it while the test writes it. It is declared before the
  // Reachability object so that it outlives it.
  std::atomic<bool> network{true};
  Reachability reachability(5ms, [&network] { return network.load(); });
  // The first probe ran in the constructor.
  EXPECT_EQ(reachability.Current(), NetworkReachability::Reachable);

  network = false;
  // The change shows up at a later probe, so the test has to wait for it.
  EXPECT_TRUE(Becomes(reachability, NetworkReachability::NotReachable));
  network = true;
  EXPECT_TRUE(Becomes(reachability, NetworkReachability::Reachable));

  reachability.SetForcedOffline(true);
  EXPECT_TRUE(reachability.ForcedOffline());
  // Forcing offline needs no wait: it overrides the probe's result at once, while the probe still
  // says the network is up.
  EXPECT_EQ(reachability.Current(), NetworkReachability::NotReachable);
  reachability.SetForcedOffline(false);
  // Clearing the switch brings back the probed state, also without waiting.
  EXPECT_EQ(reachability.Current(), NetworkReachability::Reachable);
}

TEST(Reachability, SlowProbeDoesNotBlockCurrent) {
  // The first call, in the constructor, sees 0 and returns, so construction does not hang. The
  // second sees 1 and stays in the loop, and the wait below ends once that call has begun.
  std::atomic<int> calls{0};
  std::atomic<bool> release{false};
  Reachability reachability(1ms, [&] {
    // Every probe after the constructor's hangs until released.
    if (calls++ > 0) {
      while (!release) std::this_thread::sleep_for(1ms);
    }
    return true;
  });
  while (calls < 2) std::this_thread::sleep_for(1ms);
  // The worker is stuck in a probe; reading the state still answers.
  EXPECT_EQ(reachability.Current(), NetworkReachability::Reachable);
  // Lets the stuck probe return, so the worker can finish before the test's locals go away.
  release = true;
}

TEST(FakeReachability, ReportsWhatWasSetUnlessForcedOffline) {
  FakeReachability fake(NetworkReachability::NotReachable);
  EXPECT_EQ(fake.Current(), NetworkReachability::NotReachable);
  fake.Set(NetworkReachability::Reachable);
  EXPECT_EQ(fake.Current(), NetworkReachability::Reachable);
  fake.SetForcedOffline(true);
  EXPECT_EQ(fake.Current(), NetworkReachability::NotReachable);
  // Setting a state while forced offline must not lift the override. The set state shows again
  // once the switch is cleared.
  fake.Set(NetworkReachability::Reachable);
  EXPECT_EQ(fake.Current(), NetworkReachability::NotReachable);
  fake.SetForcedOffline(false);
  EXPECT_EQ(fake.Current(), NetworkReachability::Reachable);
}

}  // namespace
}  // namespace engine
