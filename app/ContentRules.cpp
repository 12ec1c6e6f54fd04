#include "ContentRules.h"
#include "LevelTemplates.h"
#include "SegmentHit.h"

// Sections: tags; the default rifle; levels, in passes (route, groups,
// spawners, soldiers, the shot budget).

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/Catalogue.h"
#include "catalogue/ItemType.h"
#include "catalogue/WeaponItem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FileDescription.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/navigation/NavBuildSettings.h"
#include "engine/packages/waypoints/Spline.h"
#include "engine/packages/waypoints/SplineMover.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/packages/waypoints/WaypointPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "gameplay/allies/AllyControl.h"
#include "gameplay/allies/EndOfLine.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "gameplay/enemies/LiveTarget.h"
#include "gameplay/hazards/ExplosionObjects.h"
#include "gameplay/level/ThemeGrading.h"
#include "gameplay/hits/Hit_Bonus.h"
#include "gameplay/hits/Hit_Chest.h"
#include "gameplay/hits/Hit_Head.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ThemeLooks.h"
#include "gameplay/allies/VehicleBehaviour.h"
#include "gameplay/mounted/AllAutoGunControl.h"
#include "gameplay/route/CoverBehaviour.h"
#include "gameplay/route/WPController.h"
#include "catalogue/Catalogue.h"
#include "engine/log/Log.h"
#include "engine/ui/DefaultPictures.h"
#include "engine/ui/PictureFile.h"
#include "engine/ui/PictureLibrary.h"
#include "ui/screens/lootbox/LootBoxManager.h"
#include "ui/screens/lootbox/LootBoxPictures.h"
#include "ui/screens/shop/ShopPictures.h"
#include "ui/screens/common/ContentText.h"
#include "ui/screens/dailyreward/DailyRewardItemData.h"
#include "ui/screens/leaderboard/LeagueData.h"
#include "ui/screens/crosspromo/CrossPromoItem.h"
#include "ui/screens/rankup/RankManager.h"
#include "catalogue/ItemType.h"
#include "catalogue/WeaponItem.h"

namespace app {

// The default rifle: its damage per shot and its clip.
struct ContentRules::DefaultRifle {
  std::int32_t damage = 0;
  std::int32_t clip = 0;
  // While this is false the damage is 0, so ShotsFor gives 1000 for each character and the shot
  // total means nothing. The budget check therefore tests this flag first.
  bool found = false;
};

namespace {

using DefaultRifle = ContentRules::DefaultRifle;

namespace fs = std::filesystem;
using engine::ContentError;

// Every file below this folder of templates/ is taken for a level, so a helper template stored
// there would be reported for lacking a level component.
constexpr std::string_view kLevelFolder = "LevelPrefabs";

// Goes from the item type to its settings, from there to the default weapon's id, and from the id
// to the item. A break at any step returns a rifle with found still false.
DefaultRifle ReadDefaultRifle(const fs::path& root) {
  DefaultRifle rifle;
  const Models::Catalogue catalogue =
      Models::Catalogue::Load(root / "catalogue" / "catalogue.json");
  const auto& settings = catalogue.ItemSettingsByType();
  auto it = settings.find(Enumerations::ItemType::SniperGun);
  if (it == settings.end()) return rifle;
  // The cast gives null for an item that is not a weapon as well as for a null pointer, so one
  // test covers both.
  const auto* weapon =
      dynamic_cast<const Models::WeaponItem*>(catalogue.FindItem(it->second.defaultWeaponId));
  if (weapon == nullptr) return rifle;
  rifle.damage = weapon->gunDamege;
  rifle.clip = weapon->gunAmmo;
  rifle.found = true;
  return rifle;
}

// Shots the rifle needs for one character of `health`, hitting the part
// that takes most (`bestMultiplier` × damage, truncated as the hit zones do).
std::int32_t ShotsFor(std::int32_t health, std::int32_t damage, float bestMultiplier) {
  // The fraction is cut off before dividing: damage 25 with multiplier 1.5 is 37 per shot, not
  // 37.5.
  const auto perShot = static_cast<std::int32_t>(static_cast<float>(damage) * bestMultiplier);
  // Also keeps the division below from dividing by zero. The large count pushes the level's total
  // over any clip smaller than 1000.
  if (perShot <= 0) return 1000;  // cannot be killed by the rifle
  // Rounds up: 100 health at 37 per shot is (100 + 36) / 37 = 3 shots. Health of zero still counts
  // as one shot.
  return std::max(1, (health + perShot - 1) / perShot);
}

// The shots one soldier takes from the rifle, hit where it is weakest (the
// head zone with the largest multiplier; the plain damage without one), and
// its own content errors (animation names).
std::int32_t SoldierShots(const engine::SceneObject& soldier, std::int32_t damage,
                          std::vector<ContentError>& errors, const std::string& file) {
  if (const auto* brain = soldier.GetComponent<Controller::EnemyAdvanced>()) {
    if (brain->animString.size() < 4 || brain->animString2.size() < 4) {
      errors.push_back({file, ObjectPath(soldier),
                        fmt::format("a soldier needs at least 4 animation names in animString and "
                                    "animString2 ({} and {} given)",
                                    brain->animString.size(), brain->animString2.size())});
    }
  }
  const auto* health = soldier.GetComponent<Controller::DamageManager>();
  if (health == nullptr) return 0;
  float best = 1.0f;
  bool zoned = false;
  for (const Behaviours::Hit_Head* head : AllUnder<Behaviours::Hit_Head>(soldier)) {
    best = zoned ? std::max(best, head->DamageMult) : head->DamageMult;
    zoned = true;
  }
  return ShotsFor(health->hp, damage, std::max(best, 1.0f));
}

}  // namespace

const std::vector<std::string_view>& ContentRules::KnownTags() {
  static const std::vector<std::string_view> tags = {
      "Untagged",   "Player", "MainCamera", "PlayerWeaponSkin", "PlayerArmorSkin",
      "Target",     "Human",  "Unhittable", "SmashSide",        "ShotStartPos",
      "EditorOnly", "Enemy",  "Ally"};
  return tags;
}

ContentRules::ContentRules(engine::ContentLibrary& library) : library_(library) {}

std::vector<ContentError> ContentRules::Check() {
  std::vector<ContentError> errors;
  CheckTags(errors);
  CheckCatalogue(errors);
  CheckLootBoxes(errors);
  CheckExplosives(errors);
  CheckLevels(errors);
  CheckLevelLists(errors);
  CheckProgress(errors);
  CheckThemeGrades(errors);
  // A soldier template used by several spawners is reported once.
  std::vector<ContentError> unique;
  for (ContentError& e : errors) {
    if (std::find(unique.begin(), unique.end(), e) == unique.end()) unique.push_back(std::move(e));
  }
  return unique;
}

// --- Ranks, leagues and the daily calendar ------------------------------------

namespace {

// A parser's error lines, which read "file: entry: problem", as errors.
void AddParsedLines(const char* file, const std::vector<std::string>& lines,
                    std::vector<ContentError>& errors) {
  for (const std::string& line : lines) {
    std::string rest = line.substr(std::min(line.size(), std::strlen(file) + 2));
    const std::size_t colon = rest.find(": ");
    if (colon == std::string::npos) {
      errors.push_back({file, "", rest});
    } else {
      errors.push_back({file, rest.substr(0, colon), rest.substr(colon + 2)});
    }
  }
}

}  // namespace

void ContentRules::CheckProgress(std::vector<ContentError>& errors) {
  const fs::path root = library_.Root();
  auto read = [&](const char* file) -> std::optional<std::string> {
    std::optional<std::string> text = Utilities::ReadContentText(root / file);
    if (!text) errors.push_back({file, "", "cannot be read"});
    return text;
  };
  auto report = [&](const char* file, const std::vector<std::string>& lines) {
    AddParsedLines(file, lines, errors);
  };
  constexpr const char* kRanks = "progress/ranks.json";
  constexpr const char* kLeagues = "progress/leagues.json";
  constexpr const char* kCalendar = "progress/calendar.json";
  if (auto text = read(kRanks)) report(kRanks, Managers::RankManager::Parse(*text, kRanks).errors);
  if (auto text = read(kLeagues)) report(kLeagues, Models::ParseLeagues(*text, kLeagues).errors);
  constexpr const char* kPromotions = "promotions/CrossPromotions.json";
  if (auto text = read(kPromotions)) {
    report(kPromotions, Models::CrossPromotions::Parse(*text, kPromotions).errors);
  }
  constexpr const char* kThemeLooks = "looks/ThemeLooks.json";
  if (auto text = read(kThemeLooks)) {
    report(kThemeLooks, Managers::ThemeLookTable::Parse(*text, kThemeLooks).errors);
  }
  if (auto text = read(kCalendar)) {
    const Models::DailyCalendar calendar = Models::ParseDailyCalendar(*text, kCalendar);
    report(kCalendar, calendar.errors);
    const Models::Catalogue catalogue =
        Models::Catalogue::Load(root / "catalogue" / "catalogue.json");
    for (std::size_t i = 0; i < calendar.days.size(); ++i) {
      const std::string& item = calendar.days[i].rewardedItem;
      if (!item.empty() && catalogue.FindItem(item) == nullptr) {
        errors.push_back({kCalendar, fmt::format("day {}", i + 1),
                          fmt::format("the catalogue has no item '{}'", item)});
      }
    }
  }
}

// --- The themes' colour grading ------------------------------------------------

void ContentRules::CheckThemeGrades(std::vector<ContentError>& errors) {
  AddParsedLines(Behaviours::kThemeGradesFile, Behaviours::LoadThemeGrades(library_.Root()).errors,
                 errors);
}

// --- Tags ----------------------------------------------------------------

void ContentRules::CheckTags(std::vector<ContentError>& errors) {
  auto check = [&](const engine::ObjectTemplate* file) {
    if (file == nullptr || file->Description() == nullptr) return;
    for (const auto& object : file->Description()->objects) {
      const auto& known = KnownTags();
      if (std::find(known.begin(), known.end(), object.tag) != known.end()) continue;
      errors.push_back({file->File(), object.path, fmt::format("unknown tag '{}'", object.tag)});
    }
  };
  for (const std::string& name : ContentNamesUnder(library_.Root() / "templates")) {
    check(library_.LoadTemplate(name).get());
  }
  for (const std::string& name : ContentNamesUnder(library_.Root() / "scenes")) {
    check(library_.LoadScene(name).get());
  }
}

// --- Explosives ------------------------------------------------------------

void ContentRules::CheckExplosives(std::vector<ContentError>& errors) {
  engine::World scratch;
  for (const std::string& name : ContentNamesUnder(library_.Root() / "templates")) {
    auto file = library_.LoadTemplate(name);
    if (file == nullptr) continue;
    engine::SceneObject* root = InactiveCopy(scratch, *file);
    if (root == nullptr) continue;
    for (const auto* explosive : AllUnder<Behaviours::ExplosionObjects>(*root)) {
      if (!explosive->explosionEffects.empty() && explosive->explosionEffects[0].IsSet()) continue;
      errors.push_back({file->File(), ObjectPath(explosive->Object()),
                        "an explosive object needs an explosion effect (explosionEffects[0])"});
    }
    scratch.Destroy(root);
  }
}

// --- Levels --------------------------------------------------------------
//
// Each level template is copied into the scratch world and checked in passes:
// its route, then its groups (each spawner on its own), then the shot budget.

namespace {

// Reports a problem at an object of the level being checked.
using LevelError = std::function<void(const engine::SceneObject* at, std::string problem)>;

// The route: covers for every waypoint but the last, and a plain one. Returns
// the first route's waypoints, the covers the groups are faced from.
std::vector<engine::SceneObject*> CheckRoute(engine::SceneObject* root, engine::World& scratch,
                                             const LevelError& error) {
  const auto routes = AllUnder<Behaviours::WPController>(*root);
  if (routes.empty()) error(root, "no route (a WPController with its waypoint path)");
  for (Behaviours::WPController* route : routes) {
    const auto* path = route->Object().GetComponent<engine::WaypointPath>();
    if (path == nullptr) {
      error(&route->Object(), "the route has no waypoint path beside it");
      continue;
    }
    const int count = path->Count();
    if (count < 1) error(&route->Object(), "the route has no waypoints");
    if (static_cast<int>(route->CoverPrefabList.size()) < count - 1) {
      error(&route->Object(),
            fmt::format("{} cover template(s) for a route of {} waypoints: at least {} needed",
                        route->CoverPrefabList.size(), count, count - 1));
    }
    if (!route->dummyCoverPrefab.IsSet()) {
      error(&route->Object(), "no plain cover (dummyCoverPrefab) for the last waypoint");
    }
    std::vector<const engine::TemplateRef*> covers;
    for (const auto& cover : route->CoverPrefabList) covers.push_back(&cover);
    covers.push_back(&route->dummyCoverPrefab);
    for (const engine::TemplateRef* cover : covers) {
      if (!cover->IsSet()) continue;
      engine::SceneObject* coverRoot = InactiveCopy(scratch, *cover->Get());
      if (coverRoot == nullptr ||
          coverRoot->GetComponent<Behaviours::CoverBehaviour>() == nullptr) {
        error(&route->Object(), fmt::format("'{}' is not a cover template", cover->Name()));
      }
    }
  }
  return RouteWaypoints(*root);
}

// One spawner of a group faced from `cover`: its reach, its tag and its
// templates; adds the soldiers it makes at most, and the shots they take.
void CheckSpawner(const Controller::EnemySpawner* spawner, const engine::SceneObject* cover,
                  const DefaultRifle& rifle, engine::World& scratch,
                  std::vector<ContentError>& errors, const LevelError& error,
                  std::int32_t& soldiers, std::int32_t& shots) {
  const engine::SceneObject& at = spawner->Object();
  const engine::Vec3 scale = at.GetTransform().LocalScale();
  if (scale.x == 0.0f || scale.z == 0.0f) {
    error(&at, "a spawner with a zero x or z scale has no reach or no area");
  }
  const auto& known = ContentRules::KnownTags();
  if (std::find(known.begin(), known.end(), spawner->PlayerTag) == known.end()) {
    error(&at, fmt::format("unknown tag '{}' (PlayerTag)", spawner->PlayerTag));
  }
  bool templates = !spawner->Objectman.empty();
  for (const engine::TemplateRef& t : spawner->Objectman)
    templates = templates && t.IsSet();
  if (!templates) {
    error(&at,
          "a spawner without a soldier template (or with an empty slot) creates "
          "nothing");
    return;
  }
  if (spawner->MaxObject > Controller::EnemySpawner::kMaxSpawned) {
    error(&at, fmt::format("MaxObject {} is more than the {} soldiers a spawner may create",
                           spawner->MaxObject, Controller::EnemySpawner::kMaxSpawned));
    return;
  }
  if (spawner->MaxObject <= 0) return;
  if (spawner->PlayerEnter && cover != nullptr) {
    const engine::SceneObject* place =
        spawner->spawnerParent ? spawner->spawnerParent.Get() : &at;
    const float reach = std::abs(scale.x);
    const float distance = engine::Distance(place->GetTransform().Position(),
                                            cover->GetTransform().Position());
    if (distance >= reach) {
      error(&at, fmt::format("the spawner reaches {:.1f} units but the cover its group is "
                             "faced from ({}) is {:.1f} away: no soldier would appear",
                             reach, cover->Name(), distance));
    }
  }
  // The costliest template, counted MaxObject times.
  std::int32_t worst = 0;
  for (const engine::TemplateRef& t : spawner->Objectman) {
    engine::SceneObject* soldier = InactiveCopy(scratch, *t.Get());
    if (soldier == nullptr) continue;
    worst = std::max(worst, SoldierShots(*soldier, rifle.damage, errors, t.Get()->File()));
  }
  soldiers += spawner->MaxObject;
  shots += spawner->MaxObject * worst;
}

// The level's geometry: every object, and the far side of every collider,
// inside the world the navigation surface is built for.
// --- Allies, vehicles, end lines and bonus objects ------------------------------

// A line of world points (a route's waypoints, a spline sampled along it).
using Polyline = std::vector<engine::Vec3>;

Polyline RoutePoints(const engine::WaypointPath& path) {
  Polyline points;
  for (const auto& wp : path.waypoints) {
    if (const engine::SceneObject* marker = wp.Get())
      points.push_back(marker->GetTransform().Position());
  }
  return points;
}

Polyline SplinePoints(const engine::Spline& spline) {
  Polyline points;
  const float length = spline.Length();
  constexpr float kStep = 0.5f;
  for (float d = 0; d < length; d += kStep) points.push_back(spline.PointAtDistance(d));
  points.push_back(spline.PointAtDistance(length));
  return points;
}

// Whether the line runs across an end line's trigger: some segment passes
// from one side of the trigger box's middle plane to the other within its
// width (heights are not compared: a route or a road runs on the ground).
bool Crosses(const Polyline& line, const engine::BoxCollider& trigger) {
  const engine::Transform& t = trigger.Object().GetTransform();
  const engine::Vec3 half = trigger.Size() * 0.5f;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const engine::Vec3 a = t.InverseTransformPoint(line[i - 1]) - trigger.Center();
    const engine::Vec3 b = t.InverseTransformPoint(line[i]) - trigger.Center();
    if ((a.z > 0) == (b.z > 0) || a.z == b.z) continue;
    const float x = a.x + (b.x - a.x) * (a.z / (a.z - b.z));
    if (std::abs(x) <= half.x) return true;
  }
  return false;
}

void CheckStory(engine::SceneObject* root, const LevelError& error) {
  std::vector<std::pair<const engine::BoxCollider*, const engine::SceneObject*>> lines;
  for (Behaviours::EndOfLine* line : AllUnder<Behaviours::EndOfLine>(*root)) {
    const auto* trigger = line->Object().GetComponent<engine::BoxCollider>();
    if (trigger == nullptr || !trigger->IsTrigger()) {
      error(&line->Object(), "an end line needs a box collider that is a trigger beside it");
      continue;
    }
    lines.emplace_back(trigger, &line->Object());
  }
  // What moves toward the lines: vehicles on splines, and every route.
  std::vector<Polyline> movers;
  for (engine::SplineMover* mover : AllUnder<engine::SplineMover>(*root)) {
    if (const engine::Spline* spline = mover->spline.Get()) movers.push_back(SplinePoints(*spline));
  }
  for (engine::WaypointPath* path : AllUnder<engine::WaypointPath>(*root))
    movers.push_back(RoutePoints(*path));
  for (const auto& line : lines) {
    // Named, not bound: a structured binding can't be captured by clang 14.
    const engine::BoxCollider& trigger = *line.first;
    const bool reached = std::any_of(movers.begin(), movers.end(),
                                     [&](const Polyline& l) { return Crosses(l, trigger); });
    if (!reached) error(line.second, "no spline or route reaches this end line");
  }
  for (Controller::AllyControl* ally : AllUnder<Controller::AllyControl>(*root)) {
    const auto* mover = ally->Object().GetComponent<engine::WaypointMover>();
    const engine::WaypointPath* path = mover != nullptr ? mover->path.Get() : nullptr;
    if (path == nullptr || path->Count() < 1) {
      error(&ally->Object(), "an ally needs a route: a waypoint mover with a path beside it");
      continue;
    }
    const Polyline route = RoutePoints(*path);
    for (const auto& [trigger, at] : lines) {
      if (Crosses(route, *trigger)) {
        error(&ally->Object(),
              fmt::format("the ally's route crosses the end line '{}'", ObjectPath(*at)));
      }
    }
  }
  if (root->GetComponent<Behaviours::BonusLevel>() != nullptr &&
      AllUnder<Behaviours::Hit_Chest>(*root).empty() &&
      AllUnder<Behaviours::Hit_Bonus>(*root).empty()) {
    error(root,
          "a bonus level needs at least one bonus object (a treasure chest or a bonus target)");
  }
}

void CheckWorldSize(engine::SceneObject* root, const LevelError& error) {
  constexpr float kLimit = engine::NavBuildSettings::kMaxWorldCoordinate;
  // The largest distance from the origin on any axis, of `at` grown by `reach`.
  const auto outside = [](engine::Vec3 at, float reach) {
    const float far = std::max({std::fabs(at.x), std::fabs(at.y), std::fabs(at.z)}) + reach;
    return !(far <= kLimit);
  };
  std::vector<engine::SceneObject*> objects{root};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    engine::SceneObject* o = objects[i];
    for (std::size_t c = 0; c < o->ChildCount(); ++c) objects.push_back(o->Child(c));
    const engine::Transform& t = o->GetTransform();
    const engine::Vec3 at = t.Position();
    if (outside(at, 0)) {
      error(o, fmt::format("at ({}, {}, {}), outside the world (±{} on each axis)", at.x, at.y,
                           at.z, kLimit));
      continue;
    }
    const engine::Vec3 scale = t.LossyScale();
    const float grow = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    for (const engine::Collider* collider : o->GetComponents<engine::Collider>()) {
      const engine::ColliderShape shape = collider->Shape();
      const float size =
          std::max({shape.size.x, shape.size.y, shape.size.z, 2 * shape.radius, shape.height});
      const float reach = size * grow + engine::Length(engine::Scale(shape.center, scale));
      if (outside(at, reach)) {
        error(o, fmt::format("a collider reaching {} from ({}, {}, {}) goes outside the world "
                             "(±{} on each axis)",
                             reach, at.x, at.y, at.z, kLimit));
        break;
      }
    }
  }
}

// The groups: each creates at least one soldier. Returns the shots they take.
std::int32_t CheckGroups(engine::SceneObject* root,
                         const std::vector<engine::SceneObject*>& waypoints,
                         const DefaultRifle& rifle, engine::World& scratch,
                         std::vector<ContentError>& errors, const std::string& file,
                         const LevelError& error) {
  const auto controllers = AllUnder<Controller::EnemyController>(*root);
  if (controllers.empty()) error(root, "no enemy groups (an EnemyController)");
  std::int32_t shots = 0;
  for (Controller::EnemyController* controller : controllers) {
    if (controller->enemyPosList.empty()) {
      error(&controller->Object(), "the enemy controller lists no groups");
    }
  }
  for (const LevelGroup& group : LevelGroups(*root, waypoints)) {
    std::int32_t soldiers = 0;
    // Soldiers placed by hand.
    for (Controller::DamageManager* health : group.placed) {
      ++soldiers;
      shots += SoldierShots(health->Object(), rifle.damage, errors, file);
    }
    // Soldiers made by spawners, each spawner counted at its most.
    for (Controller::EnemySpawner* spawner : group.spawners) {
      CheckSpawner(spawner, group.cover, rifle, scratch, errors, error, soldiers, shots);
    }
    if (soldiers == 0) {
      error(group.group,
            fmt::format("group {} creates no soldier: it could never be cleared", group.index));
    }
  }
  return shots;
}

// --- The line of fire --------------------------------------------------------------
//
// Each group must be seen from the cover it is faced from: a straight line
// from the player's eye there (the cover's fpsCamAlignPos above the
// waypoint) to the head of a soldier standing at each of the group's spawn
// points (and at each soldier placed by hand) meets none of the level's
// solid colliders. What moves (allies and vehicles on their routes), the
// soldiers themselves and triggers are not in the way; the covers' own
// colliders, placed at their waypoints, are.

// The middle of a standing soldier's head, above his feet.
constexpr float kHeadHeight = 1.6f;
// The eye's height above a waypoint when its cover does not say.
constexpr float kDefaultEyeHeight = 1.6f;

bool InTheWay(const engine::Collider& collider) {
  const engine::SceneObject& o = collider.Object();
  return !collider.IsTrigger() && !OnOrAbove<engine::WaypointMover>(o) &&
         !OnOrAbove<engine::SplineMover>(o) && !OnOrAbove<Controller::EnemyAdvanced>(o) &&
         !OnOrAbove<Behaviours::LiveTarget>(o);
}

// The first collider the segment meets, with the fraction of the way.
std::pair<const engine::Collider*, float> FirstHit(
    const std::vector<const engine::Collider*>& colliders, engine::Vec3 a, engine::Vec3 b) {
  std::pair<const engine::Collider*, float> first{nullptr, 2.0f};
  for (const engine::Collider* collider : colliders) {
    const std::optional<float> t = SegmentHit(*collider, a, b);
    if (t && *t < first.second) first = {collider, *t};
  }
  return first;
}

// Where someone standing at `point` has his feet: the point dropped onto
// what lies below it (as the spawner drops its soldiers), or the point
// itself with nothing below.
engine::Vec3 FeetAt(const std::vector<const engine::Collider*>& solid, engine::Vec3 point) {
  const engine::Vec3 top = point + engine::Vec3{0, 2, 0};
  const engine::Vec3 bottom = point - engine::Vec3{0, 50, 0};
  const auto [ground, t] = FirstHit(solid, top, bottom);
  return ground != nullptr ? engine::Lerp(top, bottom, t) : point;
}

std::string PointText(engine::Vec3 p) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

void CheckLineOfFire(engine::SceneObject* root, engine::World& scratch,
                     const std::vector<engine::SceneObject*>& waypoints, const LevelError& error) {
  std::vector<const engine::Collider*> solid;
  for (const engine::Collider* collider : AllUnder<engine::Collider>(*root)) {
    if (InTheWay(*collider)) solid.push_back(collider);
  }
  // The covers, copied to their waypoints; the eye's height at each.
  std::vector<float> eyeHeights(waypoints.size(), kDefaultEyeHeight);
  const auto routes = AllUnder<Behaviours::WPController>(*root);
  if (!routes.empty()) {
    const Behaviours::WPController& route = *routes.front();
    for (std::size_t w = 0; w < waypoints.size(); ++w) {
      const engine::TemplateRef& ref =
          w < route.CoverPrefabList.size() ? route.CoverPrefabList[w] : route.dummyCoverPrefab;
      if (!ref.IsSet() || waypoints[w] == nullptr) continue;
      engine::SceneObject* cover = InactiveCopy(scratch, *ref.Get());
      if (cover == nullptr) continue;
      cover->GetTransform().SetPosition(waypoints[w]->GetTransform().Position());
      if (const auto* stop = cover->GetComponent<Behaviours::CoverBehaviour>())
        eyeHeights[w] = stop->fpsCamAlignPos.y;
      for (const engine::Collider* collider : AllUnder<engine::Collider>(*cover)) {
        if (InTheWay(*collider)) solid.push_back(collider);
      }
    }
  }
  for (const LevelGroup& group : LevelGroups(*root, waypoints)) {
    if (group.cover == nullptr) continue;
    // The player stands on the ground at his cover, or at the waypoint above it.
    const engine::Vec3 at = group.cover->GetTransform().Position();
    const engine::Vec3 feet = FeetAt(solid, at);
    const engine::Vec3 eye{at.x, std::max(at.y, feet.y) + eyeHeights[group.index], at.z};
    std::vector<std::pair<engine::Vec3, const engine::SceneObject*>> heads;
    for (const Controller::DamageManager* soldier : group.placed) {
      heads.emplace_back(
          soldier->Object().GetTransform().Position() + engine::Vec3{0, kHeadHeight, 0},
          &soldier->Object());
    }
    for (const Controller::EnemySpawner* spawner : group.spawners) {
      if (spawner->MaxObject <= 0) continue;
      for (const engine::Vec3& point : SpawnPoints(*spawner))
        heads.emplace_back(FeetAt(solid, point) + engine::Vec3{0, kHeadHeight, 0},
                           &spawner->Object());
    }
    for (const auto& [head, from] : heads) {
      // Short of the head by a little: the line is to the soldier, not past him.
      const float length = engine::Distance(eye, head);
      if (length < 0.5f) continue;
      const engine::Vec3 end = engine::Lerp(eye, head, (length - 0.25f) / length);
      const auto [blocker, t] = FirstHit(solid, eye, end);
      if (blocker == nullptr) continue;
      error(group.group,
            fmt::format("group {} is out of the line of fire from its cover {}: the line from the "
                        "eye there {} to a soldier's head at {} ({}) is blocked by {} {:.1f} m "
                        "from the eye",
                        group.index, group.cover->Name(), PointText(eye), PointText(head),
                        ObjectPath(*from), ObjectPath(blocker->Object()), t * length));
      break;
    }
  }
}

// --- The shot budget ----------------------------------------------------------------
//
// The default rifle's clip (its gunAmmo) is every shot the player has: its
// spare cartridges are none, so it never reloads, and an empty clip with
// groups left loses the level. A level needs a shot for each hit that fells
// a soldier (on his weakest zone) and for each hit that stops a vehicle
// driving toward an end line (its explosive's health against the rifle's
// damage); explosions that fell several at once are not counted on, and
// bonus objects are not needed to win. A level that hands the player a
// mounted weapon (SelectMountedGun) is played without the rifle: no budget.

// A vehicle to stop: its explosive (the one fewest hits set off), the hits
// that takes, and where its mover starts it: the point on its road and the
// heading along it (the vehicle faces along the curve).
struct VehicleToStop {
  const Behaviours::VehicleBehaviour* vehicle = nullptr;
  const engine::SplineMover* mover = nullptr;
  const Behaviours::ExplosionObjects* explosive = nullptr;
  std::int32_t shots = 0;
  engine::Vec3 start{};
  float heading = 0;  // radians about the vertical, 0 along +z

  // A point given in the vehicle's own frame, where it starts.
  engine::Vec3 ToWorld(engine::Vec3 v) const {
    const float c = std::cos(heading), s = std::sin(heading);
    return start + engine::Vec3{c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
  }
  engine::Vec3 ToLocal(engine::Vec3 w) const {
    const engine::Vec3 d = w - start;
    const float c = std::cos(heading), s = std::sin(heading);
    return {c * d.x - s * d.z, d.y, s * d.x + c * d.z};
  }
  // The explosive's place in the vehicle's frame (as the template holds it).
  engine::Vec3 ExplosiveOffset() const {
    return explosive->Object().GetTransform().Position() -
           vehicle->Object().GetTransform().Position();
  }
};

// Whether the blast of `from` reaches the explosive of `to` (so that it
// explodes by chain). Vehicles driving one road at one speed keep their
// spacing, so where they start tells; others are not counted on.
bool BlastReaches(const VehicleToStop& from, const VehicleToStop& to) {
  if (from.mover->spline.Get() != to.mover->spline.Get() || from.mover->speed != to.mover->speed)
    return false;
  const engine::Vec3 centre = from.ToWorld(
      from.ExplosiveOffset() +
      (from.explosive->explosionPos == engine::Vec3{}
           ? engine::Vec3{}
           : from.explosive->explosionPos - from.explosive->Object().GetTransform().Position()));
  const engine::SceneObject& struck = to.explosive->Object();
  if (struck.GetComponent<engine::Rigidbody>() == nullptr) return false;
  // The nearest point of the struck explosive's box (or its middle).
  const engine::Vec3 offset = to.ExplosiveOffset();
  engine::Vec3 nearest = offset;
  if (const auto* box = struck.GetComponent<engine::BoxCollider>()) {
    const engine::Vec3 local = to.ToLocal(centre) - offset;
    const engine::Vec3 half = box->Size() * 0.5f;
    nearest = offset + engine::Max(box->Center() - half, engine::Min(local, box->Center() + half));
  }
  return engine::Distance(centre, to.ToWorld(nearest)) <= from.explosive->radius;
}

// Shots to stop every vehicle whose road crosses an end line: the cheapest
// set of vehicles to shoot whose blasts, one chain deep as explosives go
// off, reach the rest. A vehicle driving to an end line with nothing
// explosive on it is reported (it cannot be stopped).
std::int32_t VehicleShots(engine::SceneObject* root, const DefaultRifle& rifle,
                          const LevelError& error) {
  std::vector<const engine::BoxCollider*> lines;
  for (Behaviours::EndOfLine* line : AllUnder<Behaviours::EndOfLine>(*root)) {
    const auto* trigger = line->Object().GetComponent<engine::BoxCollider>();
    if (trigger != nullptr && trigger->IsTrigger()) lines.push_back(trigger);
  }
  std::vector<VehicleToStop> vehicles;
  for (Behaviours::VehicleBehaviour* vehicle : AllUnder<Behaviours::VehicleBehaviour>(*root)) {
    const auto* mover = vehicle->Object().GetComponent<engine::SplineMover>();
    const engine::Spline* spline = mover != nullptr ? mover->spline.Get() : nullptr;
    if (spline == nullptr) continue;
    const Polyline road = SplinePoints(*spline);
    const auto crossed =
        std::find_if(lines.begin(), lines.end(),
                     [&](const engine::BoxCollider* l) { return Crosses(road, *l); });
    if (crossed == lines.end()) continue;
    VehicleToStop stop{vehicle, mover, nullptr, 0, spline->PointAtDistance(mover->distance), 0};
    const engine::Vec3 ahead = spline->PointAtDistance(mover->distance + 0.5f) - stop.start;
    if (mover->orientToPath && (ahead.x != 0 || ahead.z != 0))
      stop.heading = std::atan2(ahead.x, ahead.z);
    for (const Behaviours::ExplosionObjects* explosive :
         AllUnder<Behaviours::ExplosionObjects>(vehicle->Object())) {
      const float hits =
          rifle.damage > 0
              ? std::max(1.0f, std::ceil(explosive->health / static_cast<float>(rifle.damage)))
              : 1000.0f;
      const auto needed = static_cast<std::int32_t>(hits);
      if (stop.explosive == nullptr || needed < stop.shots) {
        stop.explosive = explosive;
        stop.shots = needed;
      }
    }
    if (stop.explosive == nullptr) {
      error(&vehicle->Object(),
            fmt::format("the vehicle drives to the end line '{}' but has no explosive object: "
                        "it cannot be stopped",
                        ObjectPath((*crossed)->Object())));
      continue;
    }
    vehicles.push_back(stop);
  }
  // Every choice of vehicles to shoot (a convoy is a few vehicles).
  const std::size_t n = std::min<std::size_t>(vehicles.size(), 12);
  std::int32_t best = 0;
  for (const VehicleToStop& v : vehicles) best += v.shots;
  for (std::uint32_t shot = 1; shot < (1u << n); ++shot) {
    std::int32_t cost = 0;
    bool all = true;
    for (std::size_t v = 0; v < n && all; ++v) {
      if ((shot >> v) & 1u) {
        cost += vehicles[v].shots;
        continue;
      }
      bool reached = false;
      for (std::size_t f = 0; f < n && !reached; ++f)
        reached = ((shot >> f) & 1u) && BlastReaches(vehicles[f], vehicles[v]);
      all = reached;
    }
    if (all) best = std::min(best, cost);
  }
  return best;
}

}  // namespace

// --- The item catalogue ---------------------------------------------------

void ContentRules::CheckCatalogue(std::vector<ContentError>& errors) {
  const std::string file = "catalogue/catalogue.json";
  const fs::path path = library_.Root() / file;
  Models::Catalogue catalogue;
  {
    engine::LogCapture quiet;  // listed as content errors instead
    catalogue = Models::Catalogue::Load(path);
  }
  const std::string prefix = path.string() + ": ";
  for (const std::string& line : catalogue.Errors()) {
    errors.push_back({file, "", line.starts_with(prefix) ? line.substr(prefix.size()) : line});
  }
  engine::ui::PictureLibrary pictures;
  engine::ui::AddDefaultPictures(pictures);
  Views::AddShopPictures(pictures);
  Views::AddLootBoxPictures(pictures);
  auto checkPicture = [&](const Models::ItemData& item, std::string_view field,
                          const std::string& name) {
    if (name.empty() || pictures.IdOf(name) != 0) return;
    errors.push_back({file, fmt::format("item \"{}\"", item.id),
                      fmt::format("{} names the picture '{}', which the game does not have",
                                  field, name)});
  };
  for (const auto& item : catalogue.Items()) {
    checkPicture(*item, "thumbnail", item->thumbnail);
    if (const auto* rifle = dynamic_cast<const Models::WeaponItem*>(item.get())) {
      if (rifle->weaponScope.empty()) {
        errors.push_back({file, fmt::format("item \"{}\"", item->id), "a rifle needs a weaponScope"});
      }
      checkPicture(*item, "weaponScope", rifle->weaponScope);
    }
    const fs::path preview = Views::ItemPreviewFile(item->id);
    engine::ui::Picture previewPicture;
    std::string problem;
    if (!engine::ui::LoadPicturePng((library_.Root() / preview).string(), previewPicture, problem)) {
      errors.push_back({file, fmt::format("item \"{}\"", item->id),
                        fmt::format("its shop preview '{}' cannot be read ({}); "
                                    "tools/previews/make_previews.py renders it",
                                    preview.generic_string(), problem)});
    }
    if (!item->model.empty() && library_.LoadModel(item->model) == nullptr) {
      errors.push_back({file, fmt::format("item \"{}\"", item->id),
                        fmt::format("model names '{}', which cannot be loaded", item->model)});
    }
  }
}

void ContentRules::CheckLootBoxes(std::vector<ContentError>& errors) {
  const std::string file = "progress/lootboxes.json";
  const fs::path path = library_.Root() / file;
  const Managers::LootBoxTable table = Managers::LoadLootBoxTable(path);
  const std::string prefix = path.string() + ": ";
  for (const std::string& line : table.errors) {
    errors.push_back({file, "", line.starts_with(prefix) ? line.substr(prefix.size()) : line});
  }
  Models::Catalogue catalogue;
  {
    engine::LogCapture quiet;  // the catalogue's own problems are listed by CheckCatalogue
    catalogue = Models::Catalogue::Load(library_.Root() / "catalogue" / "catalogue.json");
  }
  for (const auto& box : table.boxes) {
    const std::string at = fmt::format("box at level {}", box->rewardedAt);
    const bool weapon = dynamic_cast<const Models::WeaponLootBox*>(box.get()) != nullptr;
    const auto wanted =
        weapon ? Enumerations::ShopItemCategory::SniperGun : Enumerations::ShopItemCategory::Armor;
    const Models::ShopItemModel* entries[2] = {nullptr, nullptr};
    const std::string* ids[2] = {&box->rewardId, &box->adRewardId};
    for (int i = 0; i < 2; ++i) {
      entries[i] = catalogue.FindShopEntry(*ids[i]);
      if (entries[i] == nullptr) {
        errors.push_back({file, at, fmt::format("item \"{}\" is not sold by the shop", *ids[i])});
      } else if (entries[i]->Category() != wanted) {
        errors.push_back({file, at, fmt::format("item \"{}\" is not {}", *ids[i],
                                                weapon ? "a rifle" : "an armour")});
        entries[i] = nullptr;
      }
    }
    if (entries[0] != nullptr && entries[1] != nullptr &&
        entries[1]->Cost() <= entries[0]->Cost()) {
      errors.push_back({file, at,
                        fmt::format("the ad item \"{}\" must be better (dearer) than \"{}\"",
                                    box->adRewardId, box->rewardId)});
    }
  }
}

void ContentRules::CheckLevels(std::vector<ContentError>& errors) {
  const fs::path levelRoot = library_.Root() / "templates" / std::string(kLevelFolder);
  for (const std::string& leaf : ContentNamesUnder(levelRoot)) {
    CheckLevel(std::string(kLevelFolder) + "/" + leaf, errors);
  }
}

void ContentRules::CheckLevel(const std::string& name, std::vector<ContentError>& errors) {
  if (!rifle_) {
    rifle_ = std::make_shared<DefaultRifle>(ReadDefaultRifle(library_.Root()));
    if (!rifle_->found) {
      errors.push_back({"catalogue/catalogue.json", "",
                        "no default rifle (item settings of SniperGun): the shot budget of the "
                        "levels cannot be checked"});
    }
  }
  const DefaultRifle& rifle = *rifle_;
  engine::World scratch;
  auto level = library_.LoadTemplate(name);
  if (level == nullptr) return;  // its problems of form are listed already
  const std::string file = level->File();
  auto error = [&](const engine::SceneObject* at, std::string problem) {
    errors.push_back({file, at != nullptr ? ObjectPath(*at) : "", std::move(problem)});
  };
  engine::SceneObject* root = InactiveCopy(scratch, *level);
  if (root == nullptr) return;
  if (root->GetComponent<Behaviours::LevelBehaviour>() == nullptr) {
    error(root, "a level template needs a level component on its root");
  }
  CheckWorldSize(root, error);
  CheckStory(root, error);
  const std::vector<engine::SceneObject*> waypoints = CheckRoute(root, scratch, error);
  const std::int32_t soldierShots =
      CheckGroups(root, waypoints, rifle, scratch, errors, file, error);
  CheckLineOfFire(root, scratch, waypoints, error);
  const std::int32_t vehicleShots = VehicleShots(root, rifle, error);
  const bool mounted = !AllUnder<Behaviours::SelectMountedGun>(*root).empty();
  const std::int32_t shots = soldierShots + vehicleShots;
  if (rifle.found && !mounted && shots > rifle.clip) {
    error(root, fmt::format("the level needs {} shots, more than the default rifle's clip of {} "
                            "({} to fell its soldiers, {} to stop its vehicles; the rifle does "
                            "not reload)",
                            shots, rifle.clip, soldierShots, vehicleShots));
  }
}

// --- The campaign's lists ------------------------------------------------------------
//
// Every scene's level manager names level templates that load (the game
// scene's designed list is not empty), and every level template is named by
// some scene's lists, so a player (or a test scene) can reach it. The code
// tests' own levels, under LevelPrefabs/Fixtures/, are loaded by name and
// listed nowhere.

void ContentRules::CheckLevelLists(std::vector<ContentError>& errors) {
  engine::World scratch;
  std::vector<std::string> listed;
  for (const std::string& sceneName : ContentNamesUnder(library_.Root() / "scenes")) {
    auto scene = library_.LoadScene(sceneName);
    if (scene == nullptr) continue;
    std::vector<std::pair<engine::SceneObject*, bool>> roots;
    scene->Build(scratch, nullptr, roots);
    for (const auto& [root, active] : roots) {
      for (const Managers::LevelManager* manager : AllUnder<Managers::LevelManager>(*root)) {
        const std::string at = ObjectPath(manager->Object());
        if (manager->levelNameList.empty()) {
          errors.push_back({scene->File(), at, "levelNameList is empty: there is no first level"});
        }
        const std::pair<const char*, const std::vector<std::string>*> lists[] = {
            {"levelNameList", &manager->levelNameList},
            {"loopedLevelNameList", &manager->loopedLevelNameList}};
        for (const auto& [field, names] : lists) {
          for (std::size_t i = 0; i < names->size(); ++i) {
            const std::string& name = (*names)[i];
            listed.push_back(name);
            std::shared_ptr<const engine::ObjectTemplate> level;
            {
              engine::LogCapture quiet;  // reported below, with the list's place
              level = library_.LoadTemplate(std::string(kLevelFolder) + "/" + name);
            }
            engine::SceneObject* copy = level != nullptr ? InactiveCopy(scratch, *level) : nullptr;
            if (copy == nullptr || copy->GetComponent<Behaviours::LevelBehaviour>() == nullptr) {
              errors.push_back(
                  {scene->File(), at,
                   fmt::format("{}[{}] '{}' names no level template (templates/{}/{}.json with a "
                               "level component on its root)",
                               field, i, name, kLevelFolder, name)});
            }
          }
        }
      }
    }
  }
  const fs::path levelRoot = library_.Root() / "templates" / std::string(kLevelFolder);
  for (const std::string& name : ContentNamesUnder(levelRoot)) {
    if (name.starts_with("Fixtures/")) continue;
    if (std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
    errors.push_back({fmt::format("templates/{}/{}.json", kLevelFolder, name), name,
                      "no scene's level lists (levelNameList, loopedLevelNameList) name this "
                      "level: nobody can reach it"});
  }
}

}  // namespace app
