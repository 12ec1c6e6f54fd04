// The content loader's cost: checking a file of 2,000 objects, copying it
// into a world, and spawning a small template (a soldier) during play.

#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace {

using namespace engine;

// Measures three costs of JSON object templates: parsing and checking a large level, instantiating
// it into a world, and instantiating one small soldier repeatedly. The two components and the
// waypoint record exist to give the loader scalars, a string, a colour, a list of records,
// references and a callback to handle. Each benchmark fills its own registry first, because
// LoadText takes it along with the text, and then times either the load or the Instantiate calls
// on a template loaded beforehand.
struct Waypoint {
  Vec3 position;
  float wait = 0.0f;
  static void Describe(RecordType<Waypoint>& type) {
    type.Field("position", &Waypoint::position).Field("wait", &Waypoint::wait);
  }
};

class Health : public Component {
 public:
  float hp = 100.0f;
  std::int32_t armour = 0;
  bool boss = false;
  std::string label;
  Color tint;
  void Die() {}
  // The names given here are the keys the JSON texts below use under "fields", and "Die" is the
  // operation that their onAlarm entries name, so renaming one means changing the texts too.
  static void Describe(ComponentType<Health>& type) {
    type.Field("hp", &Health::hp)
        .Field("armour", &Health::armour)
        .Field("boss", &Health::boss)
        .Field("label", &Health::label)
        .Field("tint", &Health::tint);
    type.Operation("Die", &Health::Die);
  }
};

class Soldier : public Component {
 public:
  std::vector<Waypoint> route;
  Ref<Health> buddy;
  Ref<SceneObject> group;
  CallbackList<> onAlarm;
  static void Describe(ComponentType<Soldier>& type) {
    type.Field("route", &Soldier::route)
        .Field("buddy", &Soldier::buddy)
        .Field("group", &Soldier::group)
        .Field("onAlarm", &Soldier::onAlarm);
  }
};

// These names must match the "type" strings in the JSON texts.
void Register(ComponentRegistry& registry) {
  registry.Register<Health>("Health");
  registry.Register<Soldier>("Soldier");
}

std::string SoldierText(int group, int i) {
  // Links the soldiers of a group in a ring: S0 points to S1, and S18 wraps to S0 because 19 % 19
  // is 0. The 19 must equal the soldier count in LevelText, or some paths would name a soldier
  // that does not exist.
  const int buddy = (i + 1) % 19;
  return fmt::format(
      R"({{"name": "S{i}", "position": [{i}, 0, {group}], "rotation": [0, {i}, 0],
  "components": [
    {{"type": "Health", "fields": {{"hp": 120, "armour": 2, "boss": false, "label": "s{i}",
                                   "tint": "#FF8800"}}}},
    {{"type": "Soldier", "fields": {{
      "route": [{{"position": [0, 0, 1]}}, {{"position": [0, 0, 2], "wait": 1}},
                {{"position": [0, 0, 3]}}],
      "buddy": "Level/G{group}/S{buddy}", "group": "Level/G{group}",
      "onAlarm": [{{"target": "Level/G{group}/S{buddy}", "operation": "Die"}}]}}}}]}})",
      fmt::arg("i", i), fmt::arg("group", group), fmt::arg("buddy", buddy));
}

// Level + 100 groups of (group object + 19 soldiers) = 2,001 objects.
std::string LevelText() {
  std::string groups;
  for (int g = 0; g < 100; ++g) {
    std::string soldiers;
    // The separator goes before each entry except the first, since JSON allows no trailing comma.
    for (int i = 0; i < 19; ++i) soldiers += (i ? ",\n" : "") + SoldierText(g, i);
    groups +=
        fmt::format("{}{{\"name\": \"G{}\", \"children\": [{}]}}", g ? ",\n" : "", g, soldiers);
  }
  return fmt::format(R"({{"objects": [{{"name": "Level", "children": [{}]}}]}})", groups);
}

void BM_CheckFileOf2000Objects(benchmark::State& state) {
  ComponentRegistry registry;
  Register(registry);
  const std::string text = LevelText();
  for (auto _ : state) {
    // A fresh list for each pass, so errors never pile up across iterations.
    std::vector<ContentError> errors;
    auto t = ContentLoader::LoadText(text, "Level", "templates/Level.json", ContentKind::Template,
                                     registry, nullptr, errors);
    // Guards the figure: a failed or partial load would otherwise be timed as a fast one. 2001 is
    // 1 + 100 * (1 + 19).
    if (!t || t->ObjectCount() != 2001) state.SkipWithError("the level did not load");
    benchmark::DoNotOptimize(t);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetItemsProcessed(state.iterations() * 2001);
}
BENCHMARK(BM_CheckFileOf2000Objects)->Unit(benchmark::kMillisecond);

void BM_CopyOf2000Objects(benchmark::State& state) {
  ComponentRegistry registry;
  Register(registry);
  std::vector<ContentError> errors;
  auto level = ContentLoader::LoadText(LevelText(), "Level", "templates/Level.json",
                                       ContentKind::Template, registry, nullptr, errors);
  World world;
  for (auto _ : state) {
    SceneObject* copy = level->Instantiate(world);
    benchmark::DoNotOptimize(copy);
    // Removal is kept off the clock. The frame step lets the world finish the destruction, so
    // copies do not accumulate from one iteration to the next.
    state.PauseTiming();
    world.Destroy(copy);
    world.StepFrame(1.0 / 60);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 2001);
}
BENCHMARK(BM_CopyOf2000Objects)->Unit(benchmark::kMillisecond);

// A soldier template of three objects, copied while the game runs.
void BM_SpawnSoldier(benchmark::State& state) {
  ComponentRegistry registry;
  Register(registry);
  const std::string text = R"({"objects": [{"name": "Soldier", "components": [
      {"type": "Health", "fields": {"hp": 80}},
      {"type": "Soldier", "fields": {"route": [{"position": [0, 0, 4]}], "buddy": "Soldier",
                                     "group": "Soldier/Gun",
                                     "onAlarm": [{"target": "Soldier", "operation": "Die"}]}}],
    "children": [{"name": "Gun"}, {"name": "Head", "layer": 3}]}]})";
  std::vector<ContentError> errors;
  auto soldier = ContentLoader::LoadText(text, "Soldier", "templates/Soldier.json",
                                         ContentKind::Template, registry, nullptr, errors);
  World world;
  std::vector<SceneObject*> made;
  for (auto _ : state) {
    made.push_back(soldier->Instantiate(world));
    // Cleaning up in batches spreads the cost of pausing the timer over 1,000 spawns, which
    // matters for so short an operation. At most 1,000 soldiers, or 3,000 objects, are alive at
    // once.
    if (made.size() == 1000) {
      state.PauseTiming();
      for (SceneObject* o : made) world.Destroy(o);
      // Drops the pointers before the frame step; the vector keeps its capacity, so later batches
      // add no reallocation to the timed part.
      made.clear();
      world.StepFrame(1.0 / 60);
      state.ResumeTiming();
    }
  }
  // An item here is one soldier of three objects, whereas the level benchmarks count single
  // objects.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpawnSoldier)->Unit(benchmark::kMicrosecond);

}  // namespace
