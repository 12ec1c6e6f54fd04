#pragma once
// The 32 physics layers and the masks that select them.
//
// Layer 2 is the layer for helper triggers that bullets and rays must not
// see: queries "against everything" use kDefaultQueryLayers, which leaves it
// out. Gameplay targets live on layer 3.

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreQueriesLayer = 2;
inline constexpr int kTargetLayer = 3;

struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Nothing() { return {0}; }
  static constexpr LayerMask Of(int layer) {
    return {layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u};
  }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (bits & (1u << layer)) != 0;
  }
  constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
  constexpr LayerMask operator&(LayerMask o) const { return {bits & o.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

// Everything but the helper-trigger layer.
inline constexpr LayerMask kDefaultQueryLayers = ~LayerMask::Of(kIgnoreQueriesLayer);

// Names of the layers the game uses; unnamed layers return "".
std::string_view LayerName(int layer);
// The layer of that name, or -1.
int LayerFromName(std::string_view name);

}  // namespace engine
