// Models named by content files: a renderer's model with its node objects, a
// mesh collider's triangles from a model, one copy per file, the problems a
// file naming a model can have, and a building whose window a shot passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempContent.h"
#include "engine/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/model/Model.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"

namespace engine::testing {
namespace {

const std::filesystem::path kSource = SNIPER_SOURCE_DIR;

class ModelContentTest : public ::testing::Test {
 protected:
  ModelContentTest() : library(registry, content.Root()) {
    RegisterEngineComponents(registry);
    library.SetReportToLog(false);
    std::filesystem::create_directories(content.Root() / "models");
    std::filesystem::copy_file(kSource / "tests/engine/model/Parts.glb",
                               content.Root() / "models/Parts.glb");
  }
  std::vector<std::string> Problems() {
    std::vector<std::string> out;
    for (const ContentError& e : library.CheckAll()) out.push_back(e.Text());
    return out;
  }

  TempContent content;
  ComponentRegistry registry;
  ContentLibrary library;
  World world;
};

TEST_F(ModelContentTest, ARendererPlacesItsNodeObjectsAndAColliderTakesTheCollisionNode) {
  content.Write("templates/Gun.json", R"({"objects": [{"name": "Gun", "components": [
      {"type": "ModelRenderer", "fields": {"model": {"path": "models/Parts.glb",
                                                     "nodes": ["Muzzle"]}}},
      {"type": "MeshCollider", "fields": {"mesh": {"model": "models/Parts.glb"}}}],
    "children": [{"name": "Muzzle", "components": [{"type": "BoxCollider"}]}]}]})");
  content.Write("templates/Box.json", R"({"objects": [{"name": "Box", "components": [
      {"type": "ModelRenderer", "fields": {"model": "models/Parts.glb"}}]}]})");

  SceneObject* gun = library.Instantiate("Gun", world);
  ASSERT_NE(gun, nullptr);
  world.StepFrame(1.0 / 60);
  ASSERT_EQ(gun->ChildCount(), 1u) << "the template's Muzzle is moved, not doubled";
  SceneObject* muzzle = gun->Child(0);
  EXPECT_NE(muzzle->GetComponent<BoxCollider>(), nullptr);
  EXPECT_TRUE(Approximately(muzzle->GetTransform().LocalPosition(), Vec3{0.5f, 1, 2}));
  EXPECT_TRUE(Approximately(muzzle->GetTransform().Forward(), Vec3::Right()));

  const auto* collider = gun->GetComponent<MeshCollider>();
  ASSERT_NE(collider->Mesh(), nullptr);
  EXPECT_EQ(collider->Mesh()->TriangleCount(), 12u) << "the collision box alone";

  SceneObject* box = library.Instantiate("Box", world);
  EXPECT_EQ(box->GetComponent<ModelRenderer>()->model.model,
            gun->GetComponent<ModelRenderer>()->model.model)
      << "one model per path";
  EXPECT_EQ(library.LoadedModels().size(), 1u);
  EXPECT_TRUE(Problems().empty());
}

TEST_F(ModelContentTest, AFigureWearsItsGearModelsAndKeepsPrimitivesForTheRest) {
  content.Write("templates/Soldier.json", R"({"objects": [{"name": "Soldier", "components": [
      {"type": "CharacterFigure", "fields": {"vestModel": "models/Parts.glb",
                                             "rifleModel": "models/Parts.glb"}}]}]})");
  SceneObject* soldier = library.Instantiate("Soldier", world);
  ASSERT_NE(soldier, nullptr);
  auto* figure = soldier->GetComponent<CharacterFigure>();
  SceneObject* rifle = figure->Part("Rifle");
  ASSERT_NE(rifle, nullptr);
  EXPECT_NE(rifle->GetComponent<ModelRenderer>(), nullptr);
  EXPECT_EQ(rifle->GetComponent<MeshRenderer>(), nullptr);
  SceneObject* vest = figure->Part("Torso")->FindChild("Vest");
  ASSERT_NE(vest, nullptr);
  EXPECT_NE(vest->GetComponent<ModelRenderer>()->model.model, nullptr);
  EXPECT_NE(figure->Part("Head")->FindChild("Helmet")->GetComponent<MeshRenderer>(), nullptr)
      << "no helmet model: the primitive helmet";
}

TEST_F(ModelContentTest, AFileNamingAModelItCannotUseHasErrors) {
  content.Write("models/Broken.glb", "glTF but not really");
  struct Case {
    const char* model;
    const char* problem;
  };
  const Case cases[] = {
      {R"("models/None.glb")", "ModelRenderer.model: unknown model 'models/None.glb'"},
      {R"("../Parts.glb")",
       "ModelRenderer.model: bad model path '../Parts.glb' (expected "
       "models/<name>.glb)"},
      {R"({"path": "models/Parts.glb", "nodes": ["Barrel"]})",
       "ModelRenderer.model: model 'models/Parts.glb' has no node 'Barrel'"},
      {R"({"nodes": []})", "ModelRenderer.model: a model needs a \"path\""},
      {R"("models/Broken.glb")", "ModelRenderer.model: model 'models/Broken.glb' cannot be read"},
  };
  for (const Case& c : cases) {
    content.Write("templates/T.json", std::string(R"({"objects": [{"name": "T", "components": [
        {"type": "ModelRenderer", "fields": {"model": )") +
                                          c.model + "}}]}]}");
    ContentLibrary fresh(registry, content.Root());
    fresh.SetReportToLog(false);
    std::vector<std::string> texts;
    for (const ContentError& e : fresh.CheckAll()) texts.push_back(e.Text());
    const std::string expected = std::string("templates/T.json: T: ") + c.problem;
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end())
        << c.model << "\n  got: " << ::testing::PrintToString(texts);
  }

  content.Write("templates/T.json", R"({"objects": [{"name": "T", "components": [
      {"type": "MeshCollider", "fields": {"mesh": {"model": "models/Parts.glb", "node": "Gone"}}}]}]})");
  std::vector<std::string> texts = Problems();
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "templates/T.json: T: MeshCollider.mesh: model 'models/Parts.glb' has no "
                      "node 'Gone'"),
            texts.end())
      << ::testing::PrintToString(texts);
  EXPECT_NE(
      std::find_if(texts.begin(), texts.end(),
                   [](const std::string& t) { return t.rfind("models/Broken.glb: ", 0) == 0; }),
      texts.end())
      << "an unreadable model is reported as its own file's problem";
}

// The desert house: a shot through its front window flies on to the inside
// of the back wall; one beside the window stops at the front wall.
TEST_F(ModelContentTest, AShotPassesThroughAHousesWindowAndStopsAtItsWall) {
  std::filesystem::create_directories(content.Root() / "models/Desert");
  std::filesystem::copy_file(kSource / "content/models/Desert/House.glb",
                             content.Root() / "models/Desert/House.glb");
  content.Write("templates/House.json", R"({"objects": [{"name": "House", "components": [
      {"type": "ModelRenderer", "fields": {"model": "models/Desert/House.glb"}},
      {"type": "MeshCollider", "fields": {"mesh": {"model": "models/Desert/House.glb"}}}]}]})");
  SceneObject* house = library.Instantiate("House", world);
  ASSERT_NE(house, nullptr);
  house->GetTransform().SetPosition({10, 0, 20});
  PhysicsScene& physics = Physics(world).DefaultScene();

  RaycastHit hit;
  // The front window spans x 1.3..2.3 and y 1..2 in the front wall (z -2.5);
  // the back wall's windows leave x 2.25 solid.
  ASSERT_TRUE(physics.Raycast(Ray({12.25f, 1.5f, 0}, Vec3::Forward()), hit));
  EXPECT_EQ(hit.Object(), house);
  EXPECT_NEAR(hit.point.z, 20 + 2.25f, 1e-3f) << "through the window to the back wall";

  ASSERT_TRUE(physics.Raycast(Ray({10.9f, 1.5f, 0}, Vec3::Forward()), hit));
  EXPECT_NEAR(hit.point.z, 20 - 2.5f, 1e-3f) << "beside the window: the front wall";

  ASSERT_TRUE(physics.Raycast(Ray({10, 1.0f, 0}, Vec3::Forward()), hit));
  EXPECT_NEAR(hit.point.z, 20 + 2.25f, 1e-3f) << "through the door";
}

}  // namespace
}  // namespace engine::testing
