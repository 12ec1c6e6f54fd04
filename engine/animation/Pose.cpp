/*
 * Converts between pose kinds and their content names through one table, read by kind in one
 * direction and by name in the other. A kind without a row there would come out as "none" and
 * could not be found by name.
 */
#include "engine/animation/Pose.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<PoseKind, std::string_view>, 12> kNames = {{
    {PoseKind::None, "none"},
    {PoseKind::Idle, "idle"},
    {PoseKind::Walk, "walk"},
    {PoseKind::Run, "run"},
    {PoseKind::Crouch, "crouch"},
    {PoseKind::Fire, "fire"},
    {PoseKind::Reload, "reload"},
    {PoseKind::Crawl, "crawl"},
    {PoseKind::Jump, "jump"},
    {PoseKind::Vault, "vault"},
    {PoseKind::Dead, "dead"},
    {PoseKind::Open, "open"},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast matters because std::tolower is undefined for negative values other than EOF, which
    // a plain char may hold.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view ToString(PoseKind kind) {
  for (const auto& [k, name] : kNames) {
    if (k == kind) return name;
  }
  return "none";
}

std::optional<PoseKind> PoseKindFromName(std::string_view name) {
  for (const auto& [k, n] : kNames) {
    if (EqualsIgnoreCase(n, name)) return k;
  }
  return std::nullopt;
}

}  // namespace engine
