#pragma once
// The keyboard keys the game and its development tools read. Keys outside
// the list are not reported.

#include <cstddef>
#include <cstdint>

namespace engine {

// clang-format off
enum class Key : std::uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Enter, Escape, Backspace, Tab,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Up, Down, Left, Right,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count  // not a key: the number of entries
};
// clang-format on

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

}  // namespace engine
