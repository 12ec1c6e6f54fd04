#include "ContentRules.h"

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
#include "ui/screens/rankup/RankManager.h"
#include "catalogue/ItemType.h"
#include "catalogue/WeaponItem.h"

namespace app {

// The default rifle: its damage per shot and its clip.
struct ContentRules::DefaultRifle {
  std::int32_t damage = 0;
  std::int32_t clip = 0;
  bool found = false;
};

namespace {

using DefaultRifle = ContentRules::DefaultRifle;

namespace fs = std::filesystem;
using engine::ContentError;

constexpr std::string_view kLevelFolder = "LevelPrefabs";

// The content names (relative path without ".json") of the files in `dir`.
std::vector<std::string> NamesUnder(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return names;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    fs::path relative = fs::relative(it->path(), dir, ec);
    relative.replace_extension();
    names.push_back(relative.generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string PathOf(const engine::SceneObject& object) {
  std::string path = object.Name();
  for (const engine::SceneObject* p = object.Parent(); p != nullptr; p = p->Parent()) {
    path = p->Name() + "/" + path;
  }
  return path;
}

DefaultRifle ReadDefaultRifle(const fs::path& root) {
  DefaultRifle rifle;
  const Models::Catalogue catalogue =
      Models::Catalogue::Load(root / "catalogue" / "catalogue.json");
  const auto& settings = catalogue.ItemSettingsByType();
  auto it = settings.find(Enumerations::ItemType::SniperGun);
  if (it == settings.end()) return rifle;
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
  const auto perShot = static_cast<std::int32_t>(static_cast<float>(damage) * bestMultiplier);
  if (perShot <= 0) return 1000;  // cannot be killed by the rifle
  return std::max(1, (health + perShot - 1) / perShot);
}

// A copy of the template's first root, inactive (no component starts), in
// the scratch world; nullptr when it has none.
engine::SceneObject* InactiveCopy(engine::World& world, const engine::ObjectTemplate& file) {
  std::vector<std::pair<engine::SceneObject*, bool>> roots;
  file.Build(world, nullptr, roots);
  return roots.empty() ? nullptr : roots.front().first;
}

template <typename T>
std::vector<T*> All(const engine::SceneObject& under) {
  std::vector<T*> out;
  under.GetComponentsInChildren<T>(out, /*includeInactive=*/true);
  return out;
}

// The shots one soldier takes from the rifle, hit where it is weakest (the
// head zone with the largest multiplier; the plain damage without one), and
// its own content errors (animation names).
std::int32_t SoldierShots(const engine::SceneObject& soldier, std::int32_t damage,
                          std::vector<ContentError>& errors, const std::string& file) {
  if (const auto* brain = soldier.GetComponent<Controller::EnemyAdvanced>()) {
    if (brain->animString.size() < 4 || brain->animString2.size() < 4) {
      errors.push_back({file, PathOf(soldier),
                        fmt::format("a soldier needs at least 4 animation names in animString and "
                                    "animString2 ({} and {} given)",
                                    brain->animString.size(), brain->animString2.size())});
    }
  }
  const auto* health = soldier.GetComponent<Controller::DamageManager>();
  if (health == nullptr) return 0;
  float best = 1.0f;
  bool zoned = false;
  for (const Behaviours::Hit_Head* head : All<Behaviours::Hit_Head>(soldier)) {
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
  for (const std::string& name : NamesUnder(library_.Root() / "templates")) {
    check(library_.LoadTemplate(name).get());
  }
  for (const std::string& name : NamesUnder(library_.Root() / "scenes")) {
    check(library_.LoadScene(name).get());
  }
}

// --- Explosives ------------------------------------------------------------

void ContentRules::CheckExplosives(std::vector<ContentError>& errors) {
  engine::World scratch;
  for (const std::string& name : NamesUnder(library_.Root() / "templates")) {
    auto file = library_.LoadTemplate(name);
    if (file == nullptr) continue;
    engine::SceneObject* root = InactiveCopy(scratch, *file);
    if (root == nullptr) continue;
    for (const auto* explosive : All<Behaviours::ExplosionObjects>(*root)) {
      if (!explosive->explosionEffects.empty() && explosive->explosionEffects[0].IsSet()) continue;
      errors.push_back({file->File(), PathOf(explosive->Object()),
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
  std::vector<engine::SceneObject*> waypoints;
  const auto routes = All<Behaviours::WPController>(*root);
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
    if (waypoints.empty()) {
      for (const auto& wp : path->waypoints) waypoints.push_back(wp.Get());
    }
  }
  return waypoints;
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
  for (Behaviours::EndOfLine* line : All<Behaviours::EndOfLine>(*root)) {
    const auto* trigger = line->Object().GetComponent<engine::BoxCollider>();
    if (trigger == nullptr || !trigger->IsTrigger()) {
      error(&line->Object(), "an end line needs a box collider that is a trigger beside it");
      continue;
    }
    lines.emplace_back(trigger, &line->Object());
  }
  // What moves toward the lines: vehicles on splines, and every route.
  std::vector<Polyline> movers;
  for (engine::SplineMover* mover : All<engine::SplineMover>(*root)) {
    if (const engine::Spline* spline = mover->spline.Get()) movers.push_back(SplinePoints(*spline));
  }
  for (engine::WaypointPath* path : All<engine::WaypointPath>(*root))
    movers.push_back(RoutePoints(*path));
  for (const auto& line : lines) {
    // Named, not bound: a structured binding can't be captured by clang 14.
    const engine::BoxCollider& trigger = *line.first;
    const bool reached = std::any_of(movers.begin(), movers.end(),
                                     [&](const Polyline& l) { return Crosses(l, trigger); });
    if (!reached) error(line.second, "no spline or route reaches this end line");
  }
  for (Controller::AllyControl* ally : All<Controller::AllyControl>(*root)) {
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
              fmt::format("the ally's route crosses the end line '{}'", PathOf(*at)));
      }
    }
  }
  if (root->GetComponent<Behaviours::BonusLevel>() != nullptr &&
      All<Behaviours::Hit_Chest>(*root).empty() && All<Behaviours::Hit_Bonus>(*root).empty()) {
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
  const auto controllers = All<Controller::EnemyController>(*root);
  if (controllers.empty()) error(root, "no enemy groups (an EnemyController)");
  std::int32_t shots = 0;
  for (Controller::EnemyController* controller : controllers) {
    if (controller->enemyPosList.empty()) {
      error(&controller->Object(), "the enemy controller lists no groups");
    }
    for (std::size_t g = 0; g < controller->enemyPosList.size(); ++g) {
      engine::SceneObject* group = controller->enemyPosList[g].Get();
      if (group == nullptr) continue;
      std::int32_t soldiers = 0;
      // Soldiers placed by hand.
      for (Controller::DamageManager* health : All<Controller::DamageManager>(*group)) {
        const engine::SceneObject& o = health->Object();
        if (health->IsPlayer) continue;
        if (o.GetComponent<Behaviours::LiveTarget>() == nullptr &&
            o.GetComponent<Controller::EnemyAdvanced>() == nullptr) {
          continue;
        }
        ++soldiers;
        shots += SoldierShots(o, rifle.damage, errors, file);
      }
      // Soldiers made by spawners, each spawner counted at its most.
      const engine::SceneObject* cover = g < waypoints.size() ? waypoints[g] : nullptr;
      for (Controller::EnemySpawner* spawner : All<Controller::EnemySpawner>(*group)) {
        CheckSpawner(spawner, cover, rifle, scratch, errors, error, soldiers, shots);
      }
      if (soldiers == 0) {
        error(group, fmt::format("group {} creates no soldier: it could never be cleared", g));
      }
    }
  }
  return shots;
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
  for (const std::string& leaf : NamesUnder(levelRoot)) {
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
    errors.push_back({file, at != nullptr ? PathOf(*at) : "", std::move(problem)});
  };
  engine::SceneObject* root = InactiveCopy(scratch, *level);
  if (root == nullptr) return;
  if (root->GetComponent<Behaviours::LevelBehaviour>() == nullptr) {
    error(root, "a level template needs a level component on its root");
  }
  CheckWorldSize(root, error);
  CheckStory(root, error);
  const std::vector<engine::SceneObject*> waypoints = CheckRoute(root, scratch, error);
  const std::int32_t shots = CheckGroups(root, waypoints, rifle, scratch, errors, file, error);
  if (rifle.found && shots > rifle.clip) {
    error(root, fmt::format("the level needs {} shots, more than the default rifle's clip of {}",
                            shots, rifle.clip));
  }
}

}  // namespace app
