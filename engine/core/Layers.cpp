/*
 * Maps layer numbers to names and back by position in one fixed table.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {

// Twelve entries are named; slots 12 to 31 are value-initialized to empty views.
constexpr std::array<std::string_view, kLayerCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "Target", "Water", "UI", "Player", "Enemy",
    "Ally",    "Ground",        "Cover",          "Props"};

}  // namespace

std::string_view LayerName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return kNames[static_cast<std::size_t>(layer)];
}

int LayerFromName(std::string_view name) {
  // Without this check an empty name would match slot 12, the first unnamed one.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

}  // namespace engine
