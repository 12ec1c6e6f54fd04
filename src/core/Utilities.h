#pragma once
// Small static helpers shared by every subsystem.

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Veldmark::Core {

class Utilities {
 public:
  // The development trace hook: emits "[{0}]: {1}" at information level only
  // when tracing is on (`--trace`); nothing otherwise.
  static void Print(const engine::Component* behavior, std::string_view message);

  // Replaces every character (UTF-8 code point) outside a-z, A-Z, 0-9 and '_' by '_' and puts
  // '_' in front when the result starts with a digit. The input must not be
  // empty (an empty input gives "_").
  static std::string MakeSafeForCode(std::string_view str);

  // Whether the value is a list (a std::vector of anything).
  template <typename T>
  static constexpr bool IsGenericList(const T&) {
    return IsVector<std::remove_cvref_t<T>>::value;
  }

 private:
  template <typename T>
  struct IsVector : std::false_type {};
  template <typename U, typename A>
  struct IsVector<std::vector<U, A>> : std::true_type {};
};

}  // namespace Veldmark::Core
