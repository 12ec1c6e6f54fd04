#pragma once
// A value or the reason there is none. The stash code reports every failure
// through a Result instead of throwing, so a damaged file or a failed random
// source never unwinds into the caller.

#include <type_traits>
#include <utility>
#include <variant>

namespace Persistence {

template <typename T, typename E>
class Result {
  static_assert(!std::is_same_v<T, E>, "value and error types must differ");

 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
  Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // The value; only when Ok().
  T& Value() & { return std::get<0>(state_); }
  const T& Value() const& { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }

  // The failure; only when !Ok().
  const E& Error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

}  // namespace Persistence
