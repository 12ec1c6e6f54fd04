/*
 * Loads the campaign's level templates one by one, works out from their components what each
 * holds, and formats the results as a plain-text report. Each template is copied into a throwaway
 * world, where its groups are measured and MarkKinds then sets a flag for each kind of mission
 * found; just the resulting LevelSummary outlives that copy. The text is built after the last
 * template has been read, because the totals stand above the per-level lines. Theme and vision
 * names come from the library's component registry, so both enums have to be registered for those
 * names to appear.
 */
#include "ContentSummary.h"

// Sections: kinds; one level; the text.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "LevelTemplates.h"
#include "core/Visions.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/packages/waypoints/SplineMover.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/allies/AllyControl.h"
#include "gameplay/allies/EndOfLine.h"
#include "gameplay/allies/VehicleBehaviour.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "gameplay/hazards/ExplosionMine.h"
#include "gameplay/hazards/ExplosionMulti.h"
#include "gameplay/hazards/ExplosionObjects.h"
#include "gameplay/hits/Hit_Chest.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelTypes.h"
#include "gameplay/mounted/AllAutoGunControl.h"

namespace app {

// --- Kinds ------------------------------------------------------------------------

const char* KindName(MissionKind kind) {
  switch (kind) {
    case MissionKind::Barrels:
      return "barrels";
    case MissionKind::ExplosiveVehicles:
      return "explosive vehicles";
    case MissionKind::MultiExplosion:
      return "multi-explosion groups";
    case MissionKind::Mines:
      return "mines";
    case MissionKind::Mortar:
      return "mortar";
    case MissionKind::AntiTank:
      return "anti-tank gun";
    case MissionKind::AntiAir:
      return "anti-air gun";
    case MissionKind::Allies:
      return "allies on the route";
    case MissionKind::Convoy:
      return "convoy with an end line";
    case MissionKind::Hostages:
      return "hostages";
    case MissionKind::Chests:
      return "chests";
  }
  // Reached just by a number cast to MissionKind that matches no enumerator. The switch has no
  // default, so a compiler can still warn when a new kind is added without a name.
  return "?";
}

// A level answers once however many of the four flags are set: one with barrels and mines adds 1
// to each of those counts but 1, not 2, to the explosives total.
bool LevelSummary::Explosives() const {
  return Has(MissionKind::Barrels) || Has(MissionKind::ExplosiveVehicles) ||
         Has(MissionKind::MultiExplosion) || Has(MissionKind::Mines);
}

bool LevelSummary::Mounted() const {
  return Has(MissionKind::Mortar) || Has(MissionKind::AntiTank) || Has(MissionKind::AntiAir);
}

// The theme is compared as text, so this depends on the LevelTypes value being registered under
// exactly this name.
bool LevelSummary::Rescue() const {
  return theme == "Rescue" || Has(MissionKind::Hostages);
}

// --- One level ---------------------------------------------------------------------

namespace {

// The name a registered enum gives `value` ("" when it has none).
template <typename E>
std::string EnumName(const engine::ComponentRegistry& registry, E value) {
  // The lookup goes by C++ type. An enum that is not registered gives the same empty result as a
  // value without a name.
  const engine::EnumInfo* info = registry.FindEnum(std::type_index(typeid(E)));
  if (info == nullptr) return {};
  // If two names share a number, the first one in the registered list wins.
  for (const auto& [name, v] : info->values) {
    if (v == static_cast<std::int64_t>(value)) return name;
  }
  return {};
}

// Keeps the registry's order, which becomes the order of the report's theme and vision counts. An
// unregistered enum gives an empty list, so its report line holds the label alone.
template <typename E>
std::vector<std::string> EnumNames(const engine::ComponentRegistry& registry) {
  std::vector<std::string> names;
  if (const engine::EnumInfo* info = registry.FindEnum(std::type_index(typeid(E)))) {
    for (const auto& entry : info->values) names.push_back(entry.first);
  }
  return names;
}

// A still figure on the allies' side: tagged "Ally", neither running a route
// nor part of a larger such figure.
bool IsHostage(const engine::SceneObject& object) {
  if (object.Tag() != "Ally") return false;
  if (object.GetComponent<Controller::AllyControl>() != nullptr ||
      object.GetComponent<engine::WaypointMover>() != nullptr) {
    return false;
  }
  // The walk starts at the parent, so the object's own tag does not rule it out. With a tagged
  // figure that has a tagged child, the figure can pass and the child cannot; a tagged ancestor
  // that moves rules its children out as well.
  for (const engine::SceneObject* p = object.Parent(); p != nullptr; p = p->Parent()) {
    if (p->Tag() == "Ally") return false;
  }
  return true;
}

// Only sets flags and clears none, so `level` has to come in with its kinds all false, as a fresh
// LevelSummary does. Finding the same kind twice changes nothing.
void MarkKinds(const engine::SceneObject& root, LevelSummary& level) {
  auto mark = [&level](MissionKind kind) { level.kinds[static_cast<std::size_t>(kind)] = true; };
  for (const Behaviours::ExplosionObjects* explosive :
       AllUnder<Behaviours::ExplosionObjects>(root)) {
    const engine::SceneObject& at = explosive->Object();
    // A driving vehicle that explodes is the convoy's, counted there.
    if (OnOrAbove<Behaviours::VehicleBehaviour>(at)) continue;
    const auto* body = at.GetComponent<engine::Rigidbody>();
    // An explosive without a Rigidbody has no mass to judge by and counts as a barrel. The limit
    // itself is a vehicle: 99.5 gives a barrel, 100 an explosive vehicle.
    const bool vehicle = body != nullptr && body->Mass() >= kVehicleMass;
    mark(vehicle ? MissionKind::ExplosiveVehicles : MissionKind::Barrels);
  }
  if (!AllUnder<Behaviours::ExplosionMulti>(root).empty()) mark(MissionKind::MultiExplosion);
  if (!AllUnder<Behaviours::ExplosionMine>(root).empty()) mark(MissionKind::Mines);
  using GunType = Behaviours::AllAutoGunControl::GunType;
  for (const Behaviours::SelectMountedGun* mount : AllUnder<Behaviours::SelectMountedGun>(root)) {
    // Mortar is the fallback: a gunType other than the two tested here is counted as one, so a new
    // gun type needs its own branch.
    mark(mount->gunType == GunType::AntiTank  ? MissionKind::AntiTank
         : mount->gunType == GunType::AntiAir ? MissionKind::AntiAir
                                              : MissionKind::Mortar);
  }
  if (!AllUnder<Controller::AllyControl>(root).empty()) mark(MissionKind::Allies);
  // Both components have to be somewhere under the root, but they need not belong to the same
  // object. An end line alone, or a spline mover alone, does not make a convoy.
  if (!AllUnder<Behaviours::EndOfLine>(root).empty() &&
      !AllUnder<engine::SplineMover>(root).empty()) {
    mark(MissionKind::Convoy);
  }
  std::vector<const engine::SceneObject*> objects{&root};
  // Walks the tree breadth first, with the vector serving as the queue. It grows during the loop,
  // so it is read by index: push_back may reallocate and would invalidate iterators or references
  // to its elements.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (IsHostage(*objects[i])) {
      mark(MissionKind::Hostages);
      // One hostage settles the flag, so the rest of the tree need not be searched.
      break;
    }
    for (std::size_t c = 0; c < objects[i]->ChildCount(); ++c)
      objects.push_back(objects[i]->Child(c));
  }
  if (!AllUnder<Behaviours::Hit_Chest>(root).empty()) mark(MissionKind::Chests);
}

}  // namespace

std::optional<LevelSummary> SummariseLevelTemplate(engine::ContentLibrary& library,
                                                   const std::string& name) {
  auto file = library.LoadTemplate("LevelPrefabs/" + name);
  if (file == nullptr) return std::nullopt;
  // The copy lives in this local world and goes with it on return. The summary therefore takes
  // strings and numbers by value and keeps no pointer to an object or component.
  engine::World scratch;
  engine::SceneObject* root = InactiveCopy(scratch, *file);
  if (root == nullptr) return std::nullopt;
  LevelSummary level;
  level.name = name;
  const engine::ComponentRegistry& registry = library.Registry();
  if (const auto* behaviour = root->GetComponent<Behaviours::LevelBehaviour>()) {
    level.vision = EnumName(registry, behaviour->levelVision);
    level.bonus = behaviour->isBonus || root->GetComponent<Behaviours::BonusLevel>() != nullptr;
  }
  if (const auto* theme = root->GetComponent<Behaviours::Level>()) {
    level.theme = EnumName(registry, theme->thisLevelType);
  }
  for (const LevelGroup& group : LevelGroups(*root, RouteWaypoints(*root))) {
    ++level.groups;
    // Collects the positions of placed soldiers and of spawn points alike, so both count towards
    // the farthest distance.
    std::vector<engine::Vec3> spots;
    for (const Controller::DamageManager* soldier : group.placed) {
      ++level.soldiers;
      spots.push_back(soldier->Object().GetTransform().Position());
    }
    for (const Controller::EnemySpawner* spawner : group.spawners) {
      // The clamp keeps odd template values out of the total: a MaxObject of -3 adds 0, and one
      // above kMaxSpawned adds kMaxSpawned.
      level.soldiers += std::clamp(spawner->MaxObject, 0, Controller::EnemySpawner::kMaxSpawned);
      for (const engine::Vec3& p : SpawnPoints(*spawner)) spots.push_back(p);
    }
    // A group without a cover has no point to measure from. It is skipped only here, after it and
    // its soldiers have been counted.
    if (group.cover == nullptr) continue;
    const engine::Vec3 cover = group.cover->GetTransform().Position();
    // The maximum runs over the whole level, not per group: spots at 40 and 65 m in one group and
    // 50 m in the next leave 65. It stays 0 when nothing could be measured.
    for (const engine::Vec3& p : spots)
      level.farthest = std::max(level.farthest, engine::Distance(cover, p));
  }
  MarkKinds(*root, level);
  return level;
}

// --- The text ------------------------------------------------------------------------

namespace {

// Each entry of `names` is also in exactly one of the other two, by its summary or by its name, so
// names.size() equals levels.size() + missing.size().
struct Campaign {
  std::vector<std::string> names;  // designed, then looped, each template once
  std::vector<LevelSummary> levels;
  std::vector<std::string> missing;  // listed but not loadable
};

// Pairs the two lists by index, so `counts` needs at least as many entries as `keys`. Keys A and B
// with counts 3 and 1 give "A 3, B 1".
std::string Counts(const std::vector<std::string>& keys, const std::vector<int>& counts) {
  std::string line;
  for (std::size_t i = 0; i < keys.size(); ++i)
    line += fmt::format("{}{} {}", i == 0 ? "" : ", ", keys[i], counts[i]);
  return line;
}

}  // namespace

std::string ContentSummaryText(engine::ContentLibrary& library,
                               const std::vector<std::string>& designed,
                               const std::vector<std::string>& looped) {
  Campaign campaign;
  for (const auto* list : {&designed, &looped}) {
    for (const std::string& name : *list) {
      // The name is recorded before the load is tried, so a template that fails is attempted and
      // reported once even if it is listed again.
      if (std::find(campaign.names.begin(), campaign.names.end(), name) != campaign.names.end())
        continue;
      campaign.names.push_back(name);
      if (std::optional<LevelSummary> level = SummariseLevelTemplate(library, name)) {
        campaign.levels.push_back(std::move(*level));
      } else {
        campaign.missing.push_back(name);
      }
    }
  }
  const engine::ComponentRegistry& registry = library.Registry();
  const std::vector<std::string> themes = EnumNames<Enumerations::LevelTypes>(registry);
  const std::vector<std::string> visions = EnumNames<Enumerations::Visions>(registry);
  auto count = [&](auto&& predicate) {
    return static_cast<int>(
        std::count_if(campaign.levels.begin(), campaign.levels.end(), predicate));
  };
  // The pointer to member lets one lambda count both themes and visions. A registered name that no
  // level uses still appears, with 0, while a level whose field is empty falls under no name, so
  // the counts may add up to less than the number of levels.
  auto byName = [&](const std::vector<std::string>& keys, std::string LevelSummary::*field) {
    std::vector<int> counts;
    for (const std::string& key : keys)
      counts.push_back(count([&](const LevelSummary& l) { return l.*field == key; }));
    return Counts(keys, counts);
  };
  auto kind = [&](MissionKind k) { return count([k](const LevelSummary& l) { return l.Has(k); }); };

  // The first number is of distinct names, including those that failed to load; the other two are
  // the raw list lengths. With 40 designed and 10 looped sharing 3, it prints 47, 40 and 10, and
  // the note explains the gap.
  std::string text = fmt::format("campaign: {} levels: {} designed, {} looped{}\n",
                                 campaign.names.size(), designed.size(), looped.size(),
                                 campaign.names.size() < designed.size() + looped.size()
                                     ? " (a template in both counts once)"
                                     : "");
  text += "themes: " + byName(themes, &LevelSummary::theme) + "\n";
  text += "visions: " + byName(visions, &LevelSummary::vision) + "\n";
  text += "missions:\n";
  text += fmt::format(
      "  explosives {} (barrels {}, explosive vehicles {}, multi-explosion groups {}, mines {})\n",
      count([](const LevelSummary& l) { return l.Explosives(); }), kind(MissionKind::Barrels),
      kind(MissionKind::ExplosiveVehicles), kind(MissionKind::MultiExplosion),
      kind(MissionKind::Mines));
  text += fmt::format("  mounted weapons {} (mortar {}, anti-tank {}, anti-air {})\n",
                      count([](const LevelSummary& l) { return l.Mounted(); }),
                      kind(MissionKind::Mortar), kind(MissionKind::AntiTank),
                      kind(MissionKind::AntiAir));
  text += fmt::format("  allies on the route {}\n", kind(MissionKind::Allies));
  text += fmt::format("  convoys with an end line {}\n", kind(MissionKind::Convoy));
  text += fmt::format("  rescue {} (Rescue theme {}, hostages {})\n",
                      count([](const LevelSummary& l) { return l.Rescue(); }),
                      count([](const LevelSummary& l) { return l.theme == "Rescue"; }),
                      kind(MissionKind::Hostages));
  text += fmt::format(
      "  bonus levels {} (with chests {})\n", count([](const LevelSummary& l) { return l.bonus; }),
      count([](const LevelSummary& l) { return l.bonus && l.Has(MissionKind::Chests); }));
  text += "levels:\n";
  // Numbers the levels that loaded, so a missing template leaves no gap and later numbers no
  // longer match positions in the lists.
  int number = 0;
  for (const LevelSummary& l : campaign.levels) {
    ++number;
    std::string kinds;
    // Follows the enumerator order and casts each index back to its kind, so kMissionKinds has to
    // match the number of enumerators.
    for (std::size_t k = 0; k < kMissionKinds; ++k) {
      if (l.kinds[k])
        kinds +=
            fmt::format("{}{}", kinds.empty() ? "" : ", ", KindName(static_cast<MissionKind>(k)));
    }
    if (l.bonus) kinds += kinds.empty() ? "bonus" : ", bonus";
    // A template in both lists is labelled designed, as only absence from that list makes it
    // looped.
    const bool isLooped = std::find(designed.begin(), designed.end(), l.name) == designed.end();
    text += fmt::format(
        "  {:>2} {:<20} {:<8} {:<10} {:<16} {} groups, {:>2} soldiers, farthest "
        "{:.0f} m{}{}\n",
        number, l.name, isLooped ? "looped" : "designed", l.theme.empty() ? "-" : l.theme,
        l.vision.empty() ? "-" : l.vision, l.groups, l.soldiers, l.farthest,
        kinds.empty() ? "" : ": ", kinds);
  }
  for (const std::string& name : campaign.missing)
    text += fmt::format("  {} cannot be read (listed, but no level template loads)\n", name);
  std::vector<std::string> others;
  // Compares the content folder with the names from both lists. Names that failed to load are
  // among them, so they are not reported a second time here.
  for (const std::string& name : ContentNamesUnder(library.Root() / "templates" / "LevelPrefabs")) {
    if (std::find(campaign.names.begin(), campaign.names.end(), name) == campaign.names.end())
      others.push_back(name);
  }
  if (!others.empty()) {
    std::string list;
    for (const std::string& name : others) list += (list.empty() ? "" : ", ") + name;
    text +=
        fmt::format("not in the campaign's lists: {} level templates ({})\n", others.size(), list);
  }
  return text;
}

}  // namespace app
