// Templates by name from a content folder, template copies inside files, and
// loading scenes by name.

#include "engine/content/ContentService.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include "TempContent.h"
#include "TestComponents.h"

namespace engine::testing {
namespace {

// Writes small template and scene files to a temporary folder and asks a ContentService inside a
// World for them by name. Templates are copied at once by Instantiate, while LoadSceneAsync and
// ReloadCurrent return a SceneLoad handle that settles when the test steps the world. A listener
// added in the constructor notes each change of the active scene as "old>new", and failures are
// read from the captured log. A file has to be written before the call that names it.
class ContentServiceTest : public ::testing::Test {
 protected:
  ContentServiceTest() {
    auto registry = std::make_unique<ComponentRegistry>();
    RegisterTestComponents(*registry);
    // The registry must be filled before this line, because it is moved into the service. The
    // world then owns the service, and the fixture keeps a plain pointer that is valid as long as
    // the world is.
    service = &world.AddService(
        std::make_unique<ContentService>(world, std::move(registry), content.Root()));
    service->activeSceneChanged.Add([this](Scene* previous, Scene* next) {
      changes.push_back((previous != nullptr ? previous->Name() : "-") + ">" + next->Name());
    });
  }

  TempContent content;
  World world;
  ContentService* service = nullptr;
  std::vector<std::string> changes;
};

// A child with a "template" key is a copy of another file. Left gives its own position and Right
// its own active flag; whatever they leave out comes from the Soldier template.
TEST_F(ContentServiceTest, TemplateCopiesInsideAFileTakeTheirOverrides) {
  content.Write("templates/LevelPrefabs/Soldier.json", R"({"objects": [{
    "name": "Soldier", "tag": "Enemy", "position": [5, 0, 0],
    "components": [{"type": "Health", "fields": {"maxHp": 40}}],
    "children": [{"name": "Gun"}]}]})");
  content.Write("templates/LevelPrefabs/Level1.json", R"({"objects": [{
    "name": "Level1",
    "components": [{"type": "Patrol", "fields": {
      "target": "Level1/Left", "spawn": "LevelPrefabs/Soldier", "home": "Level1/Right"}}],
    "children": [
      {"name": "Left", "template": "LevelPrefabs/Soldier", "position": [-1, 0, 0]},
      {"name": "Right", "template": "LevelPrefabs/Soldier", "active": false}
    ]}]})");

  SceneObject* level = service->Instantiate("LevelPrefabs/Level1");
  ASSERT_NE(level, nullptr);
  SceneObject* left = level->FindChild("Left");
  SceneObject* right = level->FindChild("Right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->Tag(), "Enemy");                                    // the template's
  EXPECT_EQ(left->GetTransform().LocalPosition(), (Vec3{-1, 0, 0}));  // the override
  EXPECT_EQ(right->GetTransform().LocalPosition(), (Vec3{5, 0, 0}));  // the template's
  EXPECT_FALSE(right->ActiveSelf());
  EXPECT_NE(left->FindChild("Gun"), nullptr);
  EXPECT_EQ(left->GetComponent<Health>()->maxHp, 40.0f);

  auto* patrol = level->GetComponent<Patrol>();
  // The path "Level1/Left" uses the name given where the copy is placed, not the template's root
  // name Soldier, and it reaches a Health that exists only in the template's file.
  EXPECT_EQ(patrol->target.Get(), left->GetComponent<Health>());
  EXPECT_EQ(patrol->home.Get(), right);
  // Cached: the same template object for every request.
  EXPECT_EQ(patrol->spawn.Get(), service->Library().LoadTemplate("LevelPrefabs/Soldier").get());
}

TEST_F(ContentServiceTest, TemplatesThatNameThemselves) {
  // A reference to itself is fine (a spawner of its own kind); a copy of
  // itself inside itself is a loop.
  content.Write("templates/Spawner.json", R"({"objects": [{"name": "Spawner",
    "components": [{"type": "Patrol", "fields": {"spawn": "Spawner"}}]}]})");
  content.Write("templates/Loop.json", R"({"objects": [{"name": "Loop",
    "children": [{"name": "Inner", "template": "Loop"}]}]})");

  SceneObject* spawner = service->Instantiate("Spawner");
  ASSERT_NE(spawner, nullptr);
  // Uses the reference held by the first copy to make a second one, which shows that the name
  // inside the file leads back to the file's own template.
  SceneObject* again = spawner->GetComponent<Patrol>()->spawn.Instantiate(world);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, spawner);

  LogCapture log;
  EXPECT_EQ(service->Instantiate("Loop"), nullptr);
  // The error names Loop/Inner, the object that asks for the nested copy, so the place to edit is
  // clear.
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "templates/Loop.json: Loop/Inner: template 'Loop' contains a copy of "
                           "itself"));
}

// Two kinds of refusal: a well-formed name with no file behind it is unknown, while a name with
// ".." parts or a leading slash is rejected as a bad name.
TEST_F(ContentServiceTest, MissingAndBadlyNamedTemplates) {
  LogCapture log;
  EXPECT_EQ(service->Instantiate("LevelPrefabs/Nope"), nullptr);
  EXPECT_EQ(service->Instantiate("../../etc/passwd"), nullptr);
  EXPECT_EQ(service->Instantiate("/abs"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown template 'LevelPrefabs/Nope'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad template name '../../etc/passwd'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad template name '/abs'"));
}

TEST_F(ContentServiceTest, SceneLoadReplacesTheSceneButKeepsSurvivors) {
  content.Write("scenes/First.json", R"({"objects": [
    {"name": "Level", "components": [{"type": "Health"}]},
    {"name": "Manager", "components": [{"type": "Marker"}]}]})");
  content.Write("scenes/Second.json", R"({"objects": [{"name": "Other"}]})");

  SceneLoad first = service->LoadSceneAsync("First");
  EXPECT_FALSE(first.IsDone());  // loads on the next frame
  world.StepFrame(1.0 / 60);
  ASSERT_TRUE(first.Succeeded());
  ASSERT_NE(world.ActiveScene(), nullptr);
  EXPECT_EQ(world.ActiveScene()->Name(), "First");
  // The world already has an active scene called Main, so the first entry has a real previous name
  // and not "-".
  EXPECT_EQ(changes, (std::vector<std::string>{"Main>First"}));
  // Ref turns false once its object is destroyed, so it can be tested after the next load, when a
  // raw pointer could not.
  Ref<SceneObject> level = world.Find("Level");
  Ref<SceneObject> manager = world.Find("Manager");
  ASSERT_TRUE(level);
  ASSERT_TRUE(manager);
  // Has to be done before the next load, which removes the unmarked objects of the old scene.
  world.MarkSurvivesSceneLoads(*manager);

  SceneLoad second = service->LoadSceneAsync("Second");
  world.StepFrame(1.0 / 60);
  ASSERT_TRUE(second.Succeeded());
  EXPECT_EQ(world.ActiveScene()->Name(), "Second");
  EXPECT_FALSE(level);   // the old scene's objects are gone
  EXPECT_TRUE(manager);  // the survivor is not
  EXPECT_EQ(world.FindScene("First"), nullptr);
  Ref<SceneObject> other = world.Find("Other");
  ASSERT_TRUE(other);

  // Reloading counts as a change of scene although the name is the same, hence the "Second>Second"
  // entry at the end.
  SceneLoad reload = service->ReloadCurrent();
  world.StepFrame(1.0 / 60);
  ASSERT_TRUE(reload.Succeeded());
  EXPECT_FALSE(other);  // a fresh copy replaced it
  EXPECT_TRUE(world.Find("Other") != nullptr);
  EXPECT_TRUE(manager);
  EXPECT_EQ(changes, (std::vector<std::string>{"Main>First", "First>Second", "Second>Second"}));
}

TEST_F(ContentServiceTest, BrokenOrMissingSceneChangesNothing) {
  content.Write("scenes/Good.json", R"({"objects": [{"name": "Keep"}]})");
  // The first object is valid and the second is not. Half must not appear, so a scene file is
  // taken whole or not at all.
  content.Write("scenes/Broken.json", R"({"objects": [{"name": "Half"}, {"nom": "x"}]})");
  service->LoadSceneAsync("Good");
  world.StepFrame(1.0 / 60);
  Ref<SceneObject> keep = world.Find("Keep");
  ASSERT_TRUE(keep);

  LogCapture log;
  SceneLoad broken = service->LoadSceneAsync("Broken");
  SceneLoad missing = service->LoadSceneAsync("Missing");
  // Two requests are waiting, so two frames are run before both handles are read.
  world.StepFrame(1.0 / 60);
  world.StepFrame(1.0 / 60);
  EXPECT_EQ(broken.GetStatus(), SceneLoad::Status::Failed);
  EXPECT_EQ(missing.GetStatus(), SceneLoad::Status::Failed);
  EXPECT_TRUE(keep);
  EXPECT_EQ(world.Find("Half"), nullptr);
  EXPECT_EQ(world.ActiveScene()->Name(), "Good");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Broken.json: [1]: an object needs a \"name\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Broken.json: [1]: unknown key 'nom'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown scene 'Missing'"));
  // The one entry is from loading Good; the two failed loads told the listener nothing.
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ContentServiceTest, CheckAllListsTheProblemsOfEveryFile) {
  content.Write("templates/Good.json", R"({"objects": [{"name": "Good"}]})");
  content.Write("templates/Deep/Bad.json", R"({"objects": [{"name": "Bad", "components": [
    {"type": "Health", "fields": {"maxHp": false}}]}]})");
  content.Write("scenes/S.json", R"({"objects": [{"name": "S", "template": "Nope"}]})");
  // A file that is not JSON among the scenes. No error is expected for it, so the check passes
  // over it.
  content.Write("scenes/notes.txt", "not content");

  LogCapture log;
  std::vector<ContentError> errors = service->Library().CheckAll();
  std::vector<std::string> texts;
  for (const ContentError& e : errors) texts.push_back(e.Text());
  // Templates are reported before scenes, subfolders are searched too, and Good.json adds nothing.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "templates/Deep/Bad.json: Bad: Health.maxHp: expected a number, got a "
                       "boolean",
                       "scenes/S.json: S: unknown template 'Nope'"}));
}

}  // namespace
}  // namespace engine::testing
