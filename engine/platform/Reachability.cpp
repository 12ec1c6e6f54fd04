#include "engine/platform/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {
namespace {

// A link-local address (169.254.0.0/16, fe80::/10) is given to any interface
// that is up, with or without a network behind it, so it proves nothing.
bool IsRoutableAddress(const sockaddr* address) {
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    const std::uint32_t host = ntohl(v4->sin_addr.s_addr);
    if ((host >> 16) == 0xa9fe) return false;  // 169.254/16
    return host != 0;
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    if (IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr)) return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr)) return false;
    return !IN6_IS_ADDR_UNSPECIFIED(&v6->sin6_addr);
  }
  return false;  // packet-level entries and other families carry no address
}

}  // namespace

bool Reachability::HasUsableInterface(const ifaddrs* list) {
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    if ((flags & IFF_LOOPBACK) != 0) continue;
    if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0) continue;
    if (IsRoutableAddress(entry->ifa_addr)) return true;
  }
  return false;
}

bool Reachability::ProbeInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Log::Warningf("[Reachability]: cannot list network interfaces: {}", std::strerror(errno));
    return false;
  }
  const bool usable = HasUsableInterface(list);
  freeifaddrs(list);
  return usable;
}

Reachability::Reachability(std::chrono::milliseconds pollInterval, Probe probe)
    : pollInterval_(pollInterval), probe_(std::move(probe)), reachable_(probe_()) {
  worker_ = std::thread([this] { Run(); });
}

Reachability::~Reachability() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

NetworkReachability Reachability::Sensed() const {
  return reachable_.load(std::memory_order_relaxed) ? NetworkReachability::Reachable
                                                    : NetworkReachability::NotReachable;
}

void Reachability::Run() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, pollInterval_, [this] { return stopping_; })) {
    // The probe may be slow (a busy system call); it runs unlocked so the
    // destructor is never held up by more than one probe.
    lock.unlock();
    const bool reachable = probe_();
    reachable_.store(reachable, std::memory_order_relaxed);
    lock.lock();
  }
}

}  // namespace engine
