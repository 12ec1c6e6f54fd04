#pragma once
// The one guarded call: runs code written outside the engine (a component's
// hook, a bound operation, a tween's setter, a queued action) so that an
// error thrown out of it is logged and the caller goes on. The log line is
// "[who]: what failed: message" (or "[who]: what failed" for a throw that is
// not a std::exception), in the component log form; `who` is a component's
// display name or a service's name. `what` is text, or a callable that makes
// it, called only when there is a failure to report (this runs for every
// hook of every component every frame).

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace guarded_detail {
template <typename What>
std::string Describe(What&& what) {
  if constexpr (std::is_invocable_v<What>) {
    return std::string(what());
  } else {
    return std::string(std::string_view(what));
  }
}
}  // namespace guarded_detail

// True when `fn` returned, false when it threw (and the error was logged).
template <typename Who, typename What, typename Fn>
bool GuardedCall(Who&& who, What&& what, Fn&& fn) {
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (const std::exception& e) {
    Log::Errorf("[{}]: {} failed: {}", guarded_detail::Describe(who),
                guarded_detail::Describe(what), e.what());
  } catch (...) {
    Log::Errorf("[{}]: {} failed", guarded_detail::Describe(who), guarded_detail::Describe(what));
  }
  return false;
}

}  // namespace engine
