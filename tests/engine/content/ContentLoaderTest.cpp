// Loading checked files into objects: every field kind, references inside the
// file, bindings, independent copies, and the errors of broken files.

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TempContent.h"
#include "TestComponents.h"

namespace engine::testing {
namespace {

// Feeds content texts to the loader and checks both outcomes: a template whose copies hold the
// file's values, or no template and the exact error texts. The fixture registers the component
// types and writes the Crate template first, because names of either are checked while a file
// loads. A good text goes from template to copies in a world, where the tests read fields, invoke
// bindings, and change or destroy one copy to see that the others stay as they were. Broken and
// oversized texts must give a null template, with the reasons in a vector the test passes in.
constexpr std::string_view kSquad = R"({"objects": [{
  "name": "Squad", "tag": "Enemy", "layer": 3,
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"type": "Patrol", "fields": {
    "points": [
      {"position": [1, 0, 0], "wait": 0.5, "look": "Squad/Soldier",
       "events": [{"target": "Squad/Soldier", "operation": "Heal", "argument": 5}]},
      {"position": [2, 0, 0]}
    ],
    "target": "Squad/Soldier",
    "collider": {"path": "Squad/Soldier", "component": "SphereCollider"},
    "home": "Squad",
    "spawn": "LevelPrefabs/Crate",
    "mood": "Alarmed",
    "tint": "#FF000080",
    "facing": [0, 90, 0],
    "size2": [1, 2],
    "extra": [1, 2, 3, 4],
    "weights": {"a": 1, "b": 2.5},
    "names": ["x", "y"],
    "marks": {"soldier": "Squad/Soldier", "nobody": null},
    "onArrive": [
      {"target": "Squad/Soldier", "operation": "Stop"},
      {"target": "Squad/Soldier", "component": "Health", "operation": "Say", "argument": "hi"},
      {"target": "Squad/Soldier", "operation": "Scale", "argument": 2},
      {"target": "Squad/Soldier", "operation": "Heal"}
    ],
    "eventLists": [[], [{"target": "Squad/Soldier", "operation": "Toggle", "argument": true}]],
    "effects": ["LevelPrefabs/Crate", null]
  }}],
  "children": [
    {"name": "Soldier", "components": [
      {"type": "Health", "fields": {"maxHp": 250, "lives": 1, "armoured": true,
                                    "label": "grunt", "precise": 0.125}},
      {"type": "SphereCollider", "enabled": false, "fields": {"radius": 2, "isTrigger": true}},
      {"type": "Marker"}
    ]},
    {"name": "Hidden", "active": false, "layer": "Default"}
  ]
}]})";

// GoogleTest builds a new fixture for each test, so registered types, written files and world
// objects do not carry over from one test to the next. The rows of a table test do share one
// fixture.
class ContentLoaderTest : public ::testing::Test {
 protected:
  ContentLoaderTest() {
    // The loader rejects component types it does not know, so registration has to come before the
    // first Load.
    RegisterTestComponents(registry);
    // Squad names this template in "spawn" and "effects". A template name with no file behind it
    // is a load error, so the file must exist before Squad is loaded.
    content.Write("templates/LevelPrefabs/Crate.json",
                  R"({"objects": [{"name": "Crate", "components": [{"type": "Marker"}]}]})");
  }

  // Each text goes in under the same name and path, whatever its root object is called. That is
  // why the expected errors start with "templates/Squad.json", and why a failed copy of an object
  // named A is logged as template 'Squad'. A null result means the text was refused and the
  // reasons are in errors.
  std::shared_ptr<ObjectTemplate> Load(std::string_view text, std::vector<ContentError>& errors,
                                       ContentKind kind = ContentKind::Template) {
    return ContentLoader::LoadText(text, "Squad", "templates/Squad.json", kind, registry, &library,
                                   errors);
  }

  // Members are built in this order and destroyed in reverse. The library is built from the
  // registry and the content root, so both must stand above it; the world stands last, so its
  // objects go before the library and registry do.
  ComponentRegistry registry;
  TempContent content;
  ContentLibrary library{registry, content.Root()};
  World world;
};

TEST_F(ContentLoaderTest, CopyHoldsTheFileValuesAndReferencesIntoItself) {
  std::vector<ContentError> errors;
  auto squadTemplate = Load(kSquad, errors);
  // ASSERT rather than EXPECT wherever the next lines dereference the pointer: the test ends here
  // instead of crashing.
  ASSERT_NE(squadTemplate, nullptr);
  EXPECT_TRUE(errors.empty());

  SceneObject* squad = squadTemplate->Instantiate(world);
  ASSERT_NE(squad, nullptr);
  SceneObject* soldier = squad->FindChild("Soldier");
  SceneObject* hidden = squad->FindChild("Hidden");
  ASSERT_NE(soldier, nullptr);
  ASSERT_NE(hidden, nullptr);

  EXPECT_EQ(squad->Tag(), "Enemy");
  EXPECT_EQ(squad->Layer(), 3);
  EXPECT_EQ(squad->GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
  // The angle is read back from the transform's rotation, so it is compared with a tolerance.
  // Position and scale are small whole numbers that floats hold exactly.
  EXPECT_NEAR(squad->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(squad->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
  EXPECT_TRUE(squad->ActiveInHierarchy());
  // ActiveSelf is the object's own flag. The parent is active here, so the false can only come
  // from the "active" key of Hidden.
  EXPECT_FALSE(hidden->ActiveSelf());

  auto* health = soldier->GetComponent<Health>();
  auto* sphere = soldier->GetComponent<SphereCollider>();
  ASSERT_NE(health, nullptr);
  ASSERT_NE(sphere, nullptr);
  EXPECT_EQ(health->maxHp, 250.0f);
  EXPECT_EQ(health->lives, 1);
  EXPECT_TRUE(health->armoured);
  EXPECT_EQ(health->label, "grunt");
  // 0.125 is a power of two, so it has an exact binary form and can be compared with ==, as can
  // the 0.5 and 2.5 below.
  EXPECT_EQ(health->precise, 0.125);
  EXPECT_EQ(sphere->radius, 2.0f);
  EXPECT_TRUE(sphere->isTrigger);  // inherited from Collider
  // "enabled" stands beside "type" in the file, not among the fields: it is a setting of the
  // component itself.
  EXPECT_FALSE(sphere->Enabled());
  EXPECT_NE(soldier->GetComponent<Marker>(), nullptr);

  auto* patrol = squad->GetComponent<Patrol>();
  ASSERT_NE(patrol, nullptr);
  ASSERT_EQ(patrol->points.size(), 2u);
  EXPECT_EQ(patrol->points[0].position, (Vec3{1, 0, 0}));
  EXPECT_EQ(patrol->points[0].wait, 0.5f);
  EXPECT_EQ(patrol->points[0].look.Get(), soldier);
  EXPECT_EQ(patrol->points[1].wait, 0.0f);  // left out: the default
  EXPECT_EQ(patrol->points[1].look.Get(), nullptr);
  // "target" names only an object, yet the reference yields its Health: the field's own type picks
  // the component. The "collider" field names one explicitly, and a SphereCollider is accepted
  // where a Collider is wanted.
  EXPECT_EQ(patrol->target.Get(), health);
  EXPECT_EQ(patrol->collider.Get(), sphere);
  EXPECT_EQ(patrol->home.Get(), squad);
  EXPECT_EQ(patrol->spawn.Name(), "LevelPrefabs/Crate");
  EXPECT_EQ(patrol->mood, Mood::Alarmed);
  // Each pair of hex digits is one channel divided by 255: FF gives 1, 00 gives 0, and the last
  // pair, 80, is 128, an alpha of about 0.502.
  EXPECT_EQ(patrol->tint, (Color{1.0f, 0.0f, 0.0f, 128 / 255.0f}));
  EXPECT_NEAR(EulerAngles(patrol->facing).y, 90.0f, 1e-3f);
  EXPECT_EQ(patrol->size2, (Vec2{1, 2}));
  EXPECT_EQ(patrol->extra, (Vec4{1, 2, 3, 4}));
  EXPECT_EQ(patrol->weights, (std::map<std::string, float>{{"a", 1.0f}, {"b", 2.5f}}));
  EXPECT_EQ(patrol->names, (std::vector<std::string>{"x", "y"}));
  // The size is checked before the lookups because operator[] adds a missing key with an empty
  // reference. Without this line, a loader that dropped "nobody" would still pass the null check
  // below.
  ASSERT_EQ(patrol->marks.size(), 2u);
  EXPECT_EQ(patrol->marks["soldier"].Get(), soldier);
  EXPECT_EQ(patrol->marks["nobody"].Get(), nullptr);
  // OnCreated ran once, after the references were set.
  EXPECT_EQ(patrol->created, 1);
  EXPECT_TRUE(patrol->targetSetAtCreation);

  // Bindings call the operations, with and without their constant argument.
  patrol->onArrive.Invoke();
  // Runs after onArrive, and the order matters: "Heal 5" comes from this call and must follow the
  // "Heal 0" of the list above.
  patrol->points[0].events.Invoke();
  EXPECT_EQ(health->stops, 1);
  ASSERT_EQ(patrol->eventLists.size(), 2u);
  EXPECT_TRUE(patrol->eventLists[0].Empty());
  patrol->eventLists[1].Invoke();
  // One shared log in call order. Stop shows up in the stops counter and not here. Heal without an
  // argument in the file is called with 0, and the Scale argument, written as the whole number 2,
  // arrives as a floating-point value.
  EXPECT_EQ(health->heard, (std::vector<std::string>{"Say hi", "Scale 2.000000", "Heal 0", "Heal 5",
                                                     "Toggle on"}));
  ASSERT_EQ(patrol->effects.size(), 2u);
  // Both fields name LevelPrefabs/Crate, so the two references compare equal. The null entry keeps
  // its place in the list as an unset reference instead of being dropped.
  EXPECT_EQ(patrol->effects[0], patrol->spawn);
  EXPECT_FALSE(patrol->effects[1].IsSet());

  // The template reference makes copies of its own.
  SceneObject* crate = patrol->spawn.Instantiate(*squad);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->Name(), "Crate");
  // Instantiate was given an object instead of a world, which makes that object the parent of the
  // copy.
  EXPECT_EQ(crate->Parent(), squad);
}

TEST_F(ContentLoaderTest, CopiesAreIndependentAndTheTemplateNeverChanges) {
  std::vector<ContentError> errors;
  auto squadTemplate = Load(kSquad, errors);
  ASSERT_NE(squadTemplate, nullptr);
  SceneObject* first = squadTemplate->Instantiate(world);
  // The position passed here replaces the root position [1, 2, 3] written in the file.
  SceneObject* second = squadTemplate->Instantiate(world, Vec3{10, 0, 0}, Quat::Identity());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetTransform().Position(), (Vec3{10, 0, 0}));

  auto* firstPatrol = first->GetComponent<Patrol>();
  auto* secondPatrol = second->GetComponent<Patrol>();
  auto* firstHealth = first->FindChild("Soldier")->GetComponent<Health>();
  auto* secondHealth = second->FindChild("Soldier")->GetComponent<Health>();
  // Paths such as "Squad/Soldier" must lead to the Soldier of the same copy. If references were
  // resolved once for the template, both patrols would share one target.
  EXPECT_EQ(firstPatrol->target.Get(), firstHealth);
  EXPECT_EQ(secondPatrol->target.Get(), secondHealth);
  EXPECT_EQ(secondPatrol->points[0].look.Get(), second->FindChild("Soldier"));

  // One plain value and one list are changed, to show that copies share neither kind of storage.
  firstHealth->maxHp = 1.0f;
  firstPatrol->points.clear();
  EXPECT_EQ(secondHealth->maxHp, 250.0f);
  EXPECT_EQ(secondPatrol->points.size(), 2u);

  // Each copy's bindings call into that copy only.
  firstPatrol->onArrive.Invoke();
  EXPECT_EQ(firstHealth->stops, 1);
  EXPECT_EQ(secondHealth->stops, 0);

  // A destroyed receiver is skipped.
  world.Destroy(first->FindChild("Soldier"));
  firstPatrol->onArrive.Invoke();
  secondPatrol->onArrive.Invoke();
  // One stop, from the second patrol's own call. Two would mean that the first copy's binding had
  // reached this copy.
  EXPECT_EQ(secondHealth->stops, 1);
  EXPECT_EQ(firstPatrol->target.Get(), nullptr);

  // Made after the first copy was changed and partly destroyed, so the file's values here show
  // that none of this reached the template.
  SceneObject* third = squadTemplate->Instantiate(world);
  EXPECT_EQ(third->FindChild("Soldier")->GetComponent<Health>()->maxHp, 250.0f);
  EXPECT_EQ(third->GetComponent<Patrol>()->points.size(), 2u);
}

// A component that cannot be made.
class Unmakeable : public Component {
 public:
  // The text thrown here has to appear at the end of the logged error.
  Unmakeable() { throw std::runtime_error("out of parts"); }
};

TEST_F(ContentLoaderTest, CopyThatFailsHalfWayLeavesNothingBehind) {
  // Must precede Load, or the file would be refused for an unknown component and no copy would be
  // tried.
  registry.Register<Unmakeable>("Unmakeable");
  std::vector<ContentError> errors;
  // The throwing component sits on a child, under a root that can be made, so the copy can fail
  // with objects already in the world.
  auto t = Load(R"({"objects": [{"name": "A", "components": [{"type": "Health"}],
    "children": [{"name": "B", "components": [{"type": "Unmakeable"}]}]}]})",
                errors);
  // Loading succeeds although the constructor always throws: the failure shows only when a copy is
  // made.
  ASSERT_NE(t, nullptr);
  // A frame is stepped before each of the two counts, so they compare settled worlds and do not
  // depend on whether cleanup finishes at once or at the end of a frame.
  world.StepFrame(1.0 / 60);
  const std::size_t before = world.ObjectCount();
  // Has to exist before the copy is tried, to hold the message logged by it. The exception itself
  // must not get out of Instantiate; the caller sees null.
  LogCapture log;
  EXPECT_EQ(t->Instantiate(world), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "copying template 'Squad' failed: out of parts"));
  EXPECT_EQ(world.Find("A"), nullptr);
  world.StepFrame(1.0 / 60);
  EXPECT_EQ(world.ObjectCount(), before);
}

// One broken file per row, with the exact texts reported.
struct BrokenFile {
  // Names the row in failure output through SCOPED_TRACE.
  const char* what;
  const char* text;
  // The full list in the order reported, not a selection: an extra, missing or moved error fails
  // the row.
  std::vector<std::string> errors;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<BrokenFile>& BrokenFiles() {
  // Errors give the file, the object path, then the component and field. An object without a name
  // is shown by its index, so a nameless child of a nameless root is "[0]/[0]". Order is not
  // always that of the text: in "unknown template" the child's bad template comes before the
  // root's bad field, though the field is written first. Column 14 in "syntax" is one past the 13
  // characters of the text. In "int out of range", 3000000000 exceeds the 2147483647 a 32-bit int
  // can hold.
  static const std::vector<BrokenFile> files = {
      {"syntax",
       R"({"objects": [)",
       {"templates/Squad.json: parse error at line 1, column 14: syntax error while parsing "
        "value - unexpected end of input; expected '[', '{', or a literal"}},
      {"duplicate key",
       R"({"objects": [{"name": "A", "position": [1, 0, 0], "name": "B"}]})",
       {"templates/Squad.json: the key 'name' appears twice in one object"}},
      {"not an object",
       R"([1])",
       {"templates/Squad.json: expected an object {\"objects\": [...]}, got a list of 1"}},
      {"no objects",
       R"({"things": []})",
       {"templates/Squad.json: unknown key 'things'",
        "templates/Squad.json: a content file needs \"objects\""}},
      {"two roots",
       R"({"objects": [{"name": "A"}, {"name": "B"}]})",
       {"templates/Squad.json: a template has exactly one root object, this one has 2"}},
      {"no name",
       R"({"objects": [{"children": [{"tag": "x"}]}]})",
       {"templates/Squad.json: [0]: an object needs a \"name\"",
        "templates/Squad.json: [0]/[0]: an object needs a \"name\""}},
      {"name with slash",
       R"({"objects": [{"name": "A/B"}]})",
       {"templates/Squad.json: [0]: the name 'A/B' has a '/'"}},
      {"unknown object key",
       R"({"objects": [{"name": "A", "colour": 1}]})",
       {"templates/Squad.json: A: unknown key 'colour'"}},
      {"wrong placement",
       R"({"objects": [{"name": "A", "position": [1, 2], "active": 1}]})",
       {"templates/Squad.json: A: position: expected [x, y, z], got a list of 2",
        "templates/Squad.json: A: active: expected true or false, got a number"}},
      {"unknown layer",
       R"({"objects": [{"name": "A", "layer": "Sky"}]})",
       {"templates/Squad.json: A: layer: unknown layer 'Sky'"}},
      {"unknown component",
       R"({"objects": [{"name": "A", "children": [
           {"name": "B", "components": [{"type": "Nope"}, {"type": "Health"}]}]}]})",
       {"templates/Squad.json: A/B: unknown component 'Nope'"}},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [
           {"type": "Health", "fields": {"maxHP": 1}}]}]})",
       {"templates/Squad.json: A: Health: unknown field 'maxHP'"}},
      {"wrong types, all reported",
       R"({"objects": [{"name": "A", "components": [
           {"type": "Health", "fields": {"maxHp": "ten", "lives": 1.5, "label": 3}}]}]})",
       {"templates/Squad.json: A: Health.maxHp: expected a number, got a string",
        "templates/Squad.json: A: Health.lives: expected a whole number, got 1.5",
        "templates/Squad.json: A: Health.label: expected a string, got a number"}},
      {"int out of range",
       R"({"objects": [{"name": "A", "components": [
           {"type": "Health", "fields": {"lives": 3000000000}}]}]})",
       {"templates/Squad.json: A: Health.lives: number 3000000000 is out of range"}},
      {"nested record",
       R"({"objects": [{"name": "A", "components": [
           {"type": "Patrol", "fields": {"points": [{}, {"wait": "x", "speed": 1}]}}]}]})",
       {"templates/Squad.json: A: Patrol.points[1].wait: expected a number, got a string",
        "templates/Squad.json: A: Patrol.points[1]: unknown field 'speed'"}},
      {"enum, colour, map",
       R"({"objects": [{"name": "A", "components": [{"type": "Patrol", "fields":
           {"mood": "Angry", "tint": "#12", "weights": {"a": true}}}]}]})",
       {"templates/Squad.json: A: Patrol.mood: unknown Mood value 'Angry' (one of Calm, "
        "Alarmed, Fleeing)",
        "templates/Squad.json: A: Patrol.tint: expected a colour [r, g, b, a] or \"#RRGGBB\", "
        "got \"#12\"",
        "templates/Squad.json: A: Patrol.weights[\"a\"]: expected a number, got a boolean"}},
      {"dangling reference",
       R"({"objects": [{"name": "A", "components": [
           {"type": "Patrol", "fields": {"home": "A/Nobody", "points": [{"look": "B"}]}}]}]})",
       {"templates/Squad.json: A: Patrol.home: no object at path 'A/Nobody'",
        "templates/Squad.json: A: Patrol.points[0].look: no object at path 'B'"}},
      {"reference without the component",
       R"({"objects": [{"name": "A", "components": [{"type": "Patrol", "fields":
           {"target": "A", "collider": {"path": "A/B", "component": "Health"}}}],
         "children": [{"name": "B", "components": [{"type": "Health"}]}]}]})",
       {"templates/Squad.json: A: Patrol.target: 'A' has no Health",
        "templates/Squad.json: A: Patrol.collider: Health on 'A/B' is not a Collider"}},
      {"duplicate name on a path",
       R"({"objects": [{"name": "A", "components": [
           {"type": "Patrol", "fields": {"home": "A/B"}}],
         "children": [{"name": "B"}, {"name": "B"}, {"name": "C"}]}]})",
       {"templates/Squad.json: A: Patrol.home: path 'A/B' is ambiguous: 2 objects are named "
        "'B'"}},
      {"unknown template",
       R"({"objects": [{"name": "A", "components": [
           {"type": "Patrol", "fields": {"spawn": "LevelPrefabs/Nope"}}],
         "children": [{"name": "B", "template": "Nope"}]}]})",
       {"templates/Squad.json: A/B: unknown template 'Nope'",
        "templates/Squad.json: A: Patrol.spawn: unknown template 'LevelPrefabs/Nope'"}},
      {"bad template name",
       R"({"objects": [{"name": "A", "components": [
           {"type": "Patrol", "fields": {"spawn": "../secrets"}}]}]})",
       {"templates/Squad.json: A: Patrol.spawn: bad template name '../secrets'"}},
      {"bindings",
       R"({"objects": [{"name": "A", "components": [{"type": "Patrol", "fields": {"onArrive": [
           {"target": "A", "operation": "Fly"},
           {"target": "A", "operation": "Heal", "argument": "lots"},
           {"target": "A", "operation": "Stop", "argument": 1},
           {"target": "A", "component": "Marker", "operation": "Stop"},
           {"operation": "Stop"}
         ]}}, {"type": "Health"}, {"type": "Marker"}]}]})",
       {"templates/Squad.json: A: Patrol.onArrive[0]: 'A' has no component with an operation "
        "'Fly'",
        "templates/Squad.json: A: Patrol.onArrive[1]: operation Health.Heal takes an int, got a "
        "string argument",
        "templates/Squad.json: A: Patrol.onArrive[2]: operation Health.Stop takes no argument",
        "templates/Squad.json: A: Patrol.onArrive[3]: Marker has no operation 'Stop'",
        "templates/Squad.json: A: Patrol.onArrive[4]: a binding needs \"target\""}},
  };
  return files;
}

TEST_F(ContentLoaderTest, BrokenFilesReportEveryErrorAndLoadNothing) {
  for (const BrokenFile& file : BrokenFiles()) {
    SCOPED_TRACE(file.what);
    std::vector<ContentError> errors;
    // Taken per row, so that objects left behind by one row would not be blamed on the next.
    const std::size_t objectsBefore = world.ObjectCount();
    auto loaded = Load(file.text, errors);
    // EXPECT lets the remaining rows run after one has failed.
    EXPECT_EQ(loaded, nullptr);
    std::vector<std::string> texts;
    for (const ContentError& e : errors) texts.push_back(e.Text());
    EXPECT_EQ(texts, file.errors);
    EXPECT_EQ(world.ObjectCount(), objectsBefore);
  }
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// `depth` objects, each the only child of the one before.
std::string NestedObjects(int depth) {
  // For depth 2 the result is {"objects": [{"name": "a", "children": [{"name": "a"}]}]}. The text
  // is built in loops, so the depth costs no stack here. The depth must be at least 1; with 0 the
  // brackets would not match.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < depth; ++i) {
    text += R"({"name": "a")";
    // The innermost object gets no "children" list, which is why the closing loop below runs one
    // time fewer than there are objects.
    if (i + 1 < depth) text += R"(, "children": [)";
  }
  // Closes the innermost object. Each pass of the loop then closes one "children" list and the
  // object holding it, and the return closes the "objects" list and the file.
  text += "}";
  for (int i = 0; i + 1 < depth; ++i) text += "]}";
  return text + "]}";
}

// Comparing strings instead of ContentError values makes a mismatch print readable texts.
std::vector<std::string> Texts(const std::vector<ContentError>& errors) {
  std::vector<std::string> texts;
  for (const ContentError& e : errors) texts.push_back(e.Text());
  return texts;
}

// Hostile sizes are errors of the file, never a stack overflow or a runaway
// allocation: 12,800 objects deep (once a crash of the loader's recursion),
// lists nested past the bound, objects nested past theirs, and a file too big.
TEST_F(ContentLoaderTest, FilesBeyondTheBoundsAreErrorsOfTheFile) {
  std::string deepList = R"({"objects": [{"name": "a", "components": [{"type": "Patrol",
    "fields": {"names": )" + std::string(20000, '[') + std::string(20000, ']') + "}}]}]}";
  // The tag alone fills the whole bound, and the 39 characters around it take the text over:
  // 4194304 + 39 = 4194343 bytes.
  std::string huge = R"({"objects": [{"name": "a", "tag": ")" +
                     std::string(ContentLoader::kMaxFileBytes, 'x') + R"("}]})";
  // The error names the deepest object still allowed, so the path has kMaxObjectDepth names: one
  // "a" and 23 times "/a" for a bound of 24.
  const std::string pathAtBound =
      [] {
        std::string path = "a";
        for (int i = 1; i < ContentLoader::kMaxObjectDepth; ++i) path += "/a";
        return path;
      }();
  // Column 3443 in the first row: the file opens two levels in 13 characters, and each object
  // opens two more in 27. Object 128 opens level 257, at 13 + 127 × 27 + 1. Twenty-five objects
  // need only 51 levels, so the third row meets the object bound and not this one.
  const struct {
    std::string what;
    std::string text;
    std::string error;
  } cases[] = {
      {"12,800 objects deep", NestedObjects(12800),
       "templates/Squad.json: lists and objects nest deeper than 256 levels at line 1, column "
       "3443"},
      {"a field's lists nested 20,000 deep", deepList,
       "templates/Squad.json: lists and objects nest deeper than 256 levels at line 2, column "
       "275"},
      {"one object beyond the object bound", NestedObjects(ContentLoader::kMaxObjectDepth + 1),
       "templates/Squad.json: " + pathAtBound +
           ": objects nest deeper than 24 levels through \"children\""},
      {"a file over the size bound", huge,
       fmt::format("templates/Squad.json: the file is {} bytes, more than the 4194304 a content "
                   "file may have",
                   huge.size())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ContentError> errors;
    EXPECT_EQ(Load(c.text, errors), nullptr);
    // Exactly one error: a text beyond a bound is not examined for further problems.
    EXPECT_EQ(Texts(errors), std::vector<std::string>{c.error});
  }
  // The library refuses a file over the bound before reading it.
  content.Write("templates/Big.json", huge);
  // The errors are read from Errors() below, so they need not go to the log as well.
  library.SetReportToLog(false);
  EXPECT_EQ(library.LoadTemplate("Big"), nullptr);
  // Guards front(), which is undefined on an empty list.
  ASSERT_EQ(library.Errors().size(), 1u);
  EXPECT_EQ(library.Errors().front().Text(),
            fmt::format("templates/Big.json: the file is {} bytes, more than the 4194304 a "
                        "content file may have",
                        huge.size()));
  // At the bounds the file loads.
  std::vector<ContentError> errors;
  // Exactly kMaxObjectDepth objects, one fewer than the refused row above, so the bound itself is
  // allowed.
  EXPECT_NE(Load(NestedObjects(ContentLoader::kMaxObjectDepth), errors), nullptr);
  // GoogleTest evaluates the streamed part only when the check fails, so front() is not called on
  // an empty vector.
  EXPECT_TRUE(errors.empty()) << Texts(errors).front();
}

}  // namespace
}  // namespace engine::testing
