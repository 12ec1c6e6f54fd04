// Models named by content files: a renderer's model with its node objects, a
// mesh collider's triangles from a model, one copy per file, the problems a
// file naming a model can have, a building whose window a shot passes, and
// terrain from a height field that shots meet and agents walk on.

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
#include "engine/model/HeightField.h"
#include "engine/model/Model.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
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

// Writes small content files that name models or height fields, loads them through a
// ContentLibrary, and checks the objects, colliders and error texts that result. The fixture
// copies one model from the source tree into a temporary content root; tests add templates there,
// instantiate them in a world, and then look at components, cast rays or step frames. Tests for
// bad input go through CheckAll instead, with a new library for each table row, and search its
// texts for the expected problem. Files must be written before the library reads them.
const std::filesystem::path kSource = SNIPER_SOURCE_DIR;

class ModelContentTest : public ::testing::Test {
 protected:
  // The library is built with a still empty registry; the body fills it before any test loads a
  // file.
  ModelContentTest() : library(registry, content.Root()) {
    RegisterEngineComponents(registry);
    library.SetReportToLog(false);
    // copy_file does not create missing folders and throws when the target folder is absent, so
    // this comes first.
    std::filesystem::create_directories(content.Root() / "models");
    std::filesystem::copy_file(kSource / "tests/engine/model/Parts.glb",
                               content.Root() / "models/Parts.glb");
  }
  // CheckAll looks at the content root as a whole, not just at what a test has loaded, so leftover
  // or broken files show up here too.
  std::vector<std::string> Problems() {
    std::vector<std::string> out;
    for (const ContentError& e : library.CheckAll()) out.push_back(e.Text());
    return out;
  }

  // The library is built from the two members above it, and members are built in the order they
  // are declared, so it has to stay below them.
  TempContent content;
  ComponentRegistry registry;
  ContentLibrary library;
  World world;
};

TEST_F(ModelContentTest, ARendererPlacesItsNodeObjectsAndAColliderTakesTheCollisionNode) {
  // The template already has a child named like the wanted node, with a collider of its own, so
  // the renderer has to use that child. The mesh names no "node", which leaves the choice of
  // triangles to the model's collision node.
  content.Write("templates/Gun.json", R"({"objects": [{"name": "Gun", "components": [
      {"type": "ModelRenderer", "fields": {"model": {"path": "models/Parts.glb",
                                                     "nodes": ["Muzzle"]}}},
      {"type": "MeshCollider", "fields": {"mesh": {"model": "models/Parts.glb"}}}],
    "children": [{"name": "Muzzle", "components": [{"type": "BoxCollider"}]}]}]})");
  content.Write("templates/Box.json", R"({"objects": [{"name": "Box", "components": [
      {"type": "ModelRenderer", "fields": {"model": "models/Parts.glb"}}]}]})");

  SceneObject* gun = library.Instantiate("Gun", world);
  ASSERT_NE(gun, nullptr);
  // The components get one frame before the node objects are checked.
  world.StepFrame(1.0 / 60);
  ASSERT_EQ(gun->ChildCount(), 1u) << "the template's Muzzle is moved, not doubled";
  SceneObject* muzzle = gun->Child(0);
  // The BoxCollider exists only in the template, so finding it shows that this is the template's
  // child and not a new object of the same name.
  EXPECT_NE(muzzle->GetComponent<BoxCollider>(), nullptr);
  // The template gives Muzzle no placement, so this position and the turned forward axis below
  // come from the model's node: both its offset and its rotation are applied.
  EXPECT_TRUE(Approximately(muzzle->GetTransform().LocalPosition(), Vec3{0.5f, 1, 2}));
  EXPECT_TRUE(Approximately(muzzle->GetTransform().Forward(), Vec3::Right()));

  const auto* collider = gun->GetComponent<MeshCollider>();
  ASSERT_NE(collider->Mesh(), nullptr);
  // Twelve triangles are the six faces of a box, two each. A larger number would mean that visible
  // geometry had got into the collider.
  EXPECT_EQ(collider->Mesh()->TriangleCount(), 12u) << "the collision box alone";

  SceneObject* box = library.Instantiate("Box", world);
  // Compares the pointers, not the contents: both renderers must hold the same loaded model.
  EXPECT_EQ(box->GetComponent<ModelRenderer>()->model.model,
            gun->GetComponent<ModelRenderer>()->model.model)
      << "one model per path";
  // The path was used three times, by two renderers and one collider, and still counts once.
  EXPECT_EQ(library.LoadedModels().size(), 1u);
  EXPECT_TRUE(Problems().empty());
}

TEST_F(ModelContentTest, AFigureWearsItsGearAndBodyModelsAndKeepsPrimitivesForTheRest) {
  // The one test model serves all four fields, since only the choice between model and primitive
  // matters here. No helmet, head or leg model is named, so those parts show the fallback.
  content.Write("templates/Soldier.json", R"({"objects": [{"name": "Soldier", "components": [
      {"type": "CharacterFigure", "fields": {"vestModel": "models/Parts.glb",
                                             "rifleModel": "models/Parts.glb",
                                             "torsoModel": "models/Parts.glb",
                                             "armModel": "models/Parts.glb"}}]}]})");
  SceneObject* soldier = library.Instantiate("Soldier", world);
  ASSERT_NE(soldier, nullptr);
  auto* figure = soldier->GetComponent<CharacterFigure>();
  // No frame has been stepped: the parts must be there as soon as Instantiate returns.
  SceneObject* rifle = figure->Part("Rifle");
  ASSERT_NE(rifle, nullptr);
  EXPECT_NE(rifle->GetComponent<ModelRenderer>(), nullptr);
  // A model replaces the primitive. With both renderers present the part would be drawn twice.
  EXPECT_EQ(rifle->GetComponent<MeshRenderer>(), nullptr);
  // The vest hangs under the torso, so it must still be there when the torso itself is a model.
  SceneObject* vest = figure->Part("Torso")->FindChild("Vest");
  ASSERT_NE(vest, nullptr);
  EXPECT_NE(vest->GetComponent<ModelRenderer>()->model.model, nullptr);
  EXPECT_NE(figure->Part("Head")->FindChild("Helmet")->GetComponent<MeshRenderer>(), nullptr)
      << "no helmet model: the primitive helmet";
  // Body parts: the torso (still wearing the vest) and both arms, sharing
  // one model, are models; the head and legs keep their primitives.
  EXPECT_NE(figure->Part("Torso")->GetComponent<ModelRenderer>(), nullptr);
  EXPECT_EQ(figure->Part("Torso")->GetComponent<MeshRenderer>(), nullptr);
  // The single "armModel" field has to reach both arms.
  const auto* left = figure->Part("LeftArm")->GetComponent<ModelRenderer>();
  const auto* right = figure->Part("RightArm")->GetComponent<ModelRenderer>();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->model.model, right->model.model);
  for (const char* part : {"Head", "LeftLeg", "RightLeg"}) {
    EXPECT_NE(figure->Part(part)->GetComponent<MeshRenderer>(), nullptr) << part;
    EXPECT_EQ(figure->Part(part)->GetComponent<ModelRenderer>(), nullptr) << part;
  }
}

TEST_F(ModelContentTest, AFileNamingAModelItCannotUseHasErrors) {
  // Stays in the content root for the whole test, so each CheckAll also reports this file's own
  // problem besides the one looked for.
  content.Write("models/Broken.glb", "glTF but not really");
  // The model member is a raw JSON value, put into the template without added quotes. That is why
  // the strings carry their own and a row can also be an object.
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
    // Every row overwrites the same T.json, so there is just one template to check at a time.
    content.Write("templates/T.json", std::string(R"({"objects": [{"name": "T", "components": [
        {"type": "ModelRenderer", "fields": {"model": )") +
                                          c.model + "}}]}]}");
    // A new library per row, so that nothing remembered from the previous T.json can answer for
    // this one.
    ContentLibrary fresh(registry, content.Root());
    fresh.SetReportToLog(false);
    std::vector<std::string> texts;
    for (const ContentError& e : fresh.CheckAll()) texts.push_back(e.Text());
    const std::string expected = std::string("templates/T.json: T: ") + c.problem;
    // Searches the list instead of comparing all of it, because the unreadable Broken.glb adds an
    // error of its own. On failure the message prints everything that was reported.
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end())
        << c.model << "\n  got: " << ::testing::PrintToString(texts);
  }

  // The same kind of mistake through a collider: the file is good, but the node it names is not in
  // the model.
  content.Write("templates/T.json", R"({"objects": [{"name": "T", "components": [
      {"type": "MeshCollider", "fields": {"mesh": {"model": "models/Parts.glb", "node": "Gone"}}}]}]})");
  // The fixture's library is first used here, after the last write, so it reads this T.json.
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
  // The model lies in a subfolder of models, which copy_file would not create.
  std::filesystem::create_directories(content.Root() / "models/Desert");
  std::filesystem::copy_file(kSource / "content/models/Desert/House.glb",
                             content.Root() / "models/Desert/House.glb");
  // Renderer and collider take the same file, and no "node" is named for the mesh.
  content.Write("templates/House.json", R"({"objects": [{"name": "House", "components": [
      {"type": "ModelRenderer", "fields": {"model": "models/Desert/House.glb"}},
      {"type": "MeshCollider", "fields": {"mesh": {"model": "models/Desert/House.glb"}}}]}]})");
  SceneObject* house = library.Instantiate("House", world);
  ASSERT_NE(house, nullptr);
  // Moved after the copy was made and with no frame stepped before the rays, so the queries must
  // already see the new place. The distances below are house coordinates plus this offset.
  house->GetTransform().SetPosition({10, 0, 20});
  PhysicsScene& physics = Physics(world).DefaultScene();

  RaycastHit hit;
  // The front window spans x 1.3..2.3 and y 1..2 in the front wall (z -2.5);
  // the back wall's windows leave x 2.25 solid.
  ASSERT_TRUE(physics.Raycast(Ray({12.25f, 1.5f, 0}, Vec3::Forward()), hit));
  EXPECT_EQ(hit.Object(), house);
  EXPECT_NEAR(hit.point.z, 20 + 2.25f, 1e-3f) << "through the window to the back wall";

  // x 10.9 is 0.9 in the house, left of the window's edge at 1.3, so the ray ends at the front
  // wall, world z 17.5.
  ASSERT_TRUE(physics.Raycast(Ray({10.9f, 1.5f, 0}, Vec3::Forward()), hit));
  EXPECT_NEAR(hit.point.z, 20 - 2.5f, 1e-3f) << "beside the window: the front wall";

  // Through the middle of the house, x 0 in its own coordinates, at a height of 1 m.
  ASSERT_TRUE(physics.Raycast(Ray({10, 1.0f, 0}, Vec3::Forward()), hit));
  EXPECT_NEAR(hit.point.z, 20 + 2.25f, 1e-3f) << "through the door";
}

// A 40 m square of ground rising 0.25 m a cell along x, with a 0.8 m mound
// at its middle: a shot from above meets it where the height field says, and
// an agent walks over the rise on a surface built from it.
TEST_F(ModelContentTest, TerrainFromAHeightFieldMeetsShotsAndCarriesAnAgent) {
  // Eleven samples a side make ten cells of 4 m, hence 40 m.
  HeightField field = HeightField::Flat(11, 11, 4.0f);
  for (int r = 0; r < 11; ++r) {
    // Column first, then row. The height depends on the column alone, from 0 at column 0 to 2.5 at
    // column 10.
    for (int c = 0; c < 11; ++c) field.SetSample(c, r, 0.25f * static_cast<float>(c));
  }
  // Column 5 is 1.25 m high, so the raised sample stands at 2.05 m.
  field.SetSample(5, 5, field.Sample(5, 5) + 0.8f);
  std::string heights;
  // The separator goes in front of every height but the first, as JSON allows no trailing comma.
  // to_string writes six decimals, well within the tolerance used for the rays.
  for (float h : field.heights) heights += (heights.empty() ? "" : ", ") + std::to_string(h);
  // The grid is written twice because the drawn shape and the collision mesh are separate fields,
  // and each needs its own.
  content.Write("templates/Ground.json",
                R"({"objects": [{"name": "Ground", "components": [
      {"type": "MeshRenderer", "fields": {"shape": "HeightField", "heightField": {
          "columns": 11, "rows": 11, "cellSize": 4, "heights": [)" +
                    heights + R"(]}}},
      {"type": "MeshCollider", "fields": {"mesh": {"heightField": {
          "columns": 11, "rows": 11, "cellSize": 4, "heights": [)" +
                    heights + "]}}}}]}]}");
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  SceneObject* ground = library.Instantiate("Ground", world);
  ASSERT_NE(ground, nullptr);
  // The field starts at its corner, not its centre. Moving it by half of 40 m puts the mound at
  // the world origin.
  const Vec3 origin{-20, 0, -20};
  ground->GetTransform().SetPosition(origin);
  PhysicsScene& physics = Physics(world).DefaultScene();

  // Along the grid's lines the drawn triangles and the bilinear height agree.
  const Vec2 points[] = {{0, 0}, {20, 20}, {18, 20}, {20, 22.5f}, {37, 8}, {4, 39}};
  for (Vec2 p : points) {
    RaycastHit hit;
    // Starts 50 m up, far above the highest sample, and points straight down.
    ASSERT_TRUE(physics.Raycast(Ray(origin + Vec3{p.x, 50, p.y}, Vec3::Down()), hit))
        << p.x << ", " << p.y;
    EXPECT_EQ(hit.Object(), ground);
    EXPECT_NEAR(hit.point.y, field.HeightAt(p.x, p.y), 1e-3f) << p.x << ", " << p.y;
  }
  EXPECT_NEAR(field.HeightAt(20, 20), 2.05f, 1e-6f) << "the mound's top";

  NavSurface* surface = world.CreateObject("Level")->AddComponent<NavSurface>();
  // Built after the ground has its final position and before the agent needs a path.
  ASSERT_TRUE(surface->BuildNavMesh());
  SceneObject* walker = world.CreateObject("Soldier");
  // The straight way from here to the destination crosses the world origin, where the mound is.
  // The y of 0 is not the ground's height at either end: that is 0.25 m here and 2.25 m at the
  // destination.
  walker->GetTransform().SetPosition({-16, 0, -2});
  NavAgent* agent = walker->AddComponent<NavAgent>();
  agent->SetDestination({16, 0, 2});
  // The surface follows the ground within its voxel height (0.2 m) and the
  // detail mesh's error (0.2 m).
  float highest = -1;
  // 600 frames of 1/30 s are 20 seconds, for a way of a little over 32 m.
  for (int frame = 0; frame < 30 * 20; ++frame) {
    world.StepFrame(1.0 / 30.0);
    const Vec3 at = walker->GetTransform().Position();
    RaycastHit below;
    // Looks for the ground directly below, from 10 m above the walker, so the start is clear of
    // the mound. The mask keeps the ray to the ground's layer.
    ASSERT_TRUE(physics.Raycast(Ray(at + Vec3{0, 10, 0}, Vec3::Down()), below, 20,
                                LayerMask::Of(ground->Layer())));
    // The two errors add up to 0.4 m, and 0.45 leaves a little room. Checked after every frame, so
    // one moment of floating or sinking ends the test.
    ASSERT_NEAR(at.y, below.point.y, 0.45f) << "stands on the relief at " << at.x << ", " << at.z;
    highest = std::max(highest, at.y);
  }
  const Vec3 end = walker->GetTransform().Position();
  EXPECT_NEAR(end.x, 16, 0.5f);
  EXPECT_NEAR(end.z, 2, 0.5f);
  // 2 m is the height of the ground at column 8, world x 12. The destination, at column 9, lies at
  // 2.25 m.
  EXPECT_GT(highest, 8.0f * 0.25f) << "climbed the rise to the far side";
}

TEST_F(ModelContentTest, ATerrainColliderWithAnUnusableGridHasErrors) {
  struct Case {
    const char* mesh;
    const char* problem;
  };
  // Each row breaks one rule: too few columns, a number of heights other than columns times rows
  // (2 × 2 = 4, given 3), and two sources for one mesh. The error path ends at the part at fault:
  // the grid, its heights, or the mesh as a whole.
  const Case cases[] = {
      {R"({"heightField": {"columns": 1, "rows": 3, "cellSize": 1}})",
       "MeshCollider.mesh.heightField: a height field needs at least 2 columns and 2 rows, got "
       "1 × 3"},
      {R"({"heightField": {"columns": 2, "rows": 2, "cellSize": 1, "heights": [0, 1, 2]}})",
       "MeshCollider.mesh.heightField.heights: expected 4 heights (2 columns × 2 rows), got 3"},
      {R"({"heightField": {"columns": 2, "rows": 2, "cellSize": 1}, "model": "models/Parts.glb"})",
       "MeshCollider.mesh: a mesh is a model or a height field, not both"},
  };
  for (const Case& c : cases) {
    content.Write("templates/T.json", std::string(R"({"objects": [{"name": "T", "components": [
        {"type": "MeshCollider", "fields": {"mesh": )") +
                                          c.mesh + "}}]}]}");
    // As with the model cases, a new library reads the rewritten T.json without any state from the
    // row before.
    ContentLibrary fresh(registry, content.Root());
    fresh.SetReportToLog(false);
    std::vector<std::string> texts;
    for (const ContentError& e : fresh.CheckAll()) texts.push_back(e.Text());
    const std::string expected = std::string("templates/T.json: T: ") + c.problem;
    // Only the expected text has to be present; other errors for the same row do not fail it.
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end())
        << c.mesh << "\n  got: " << ::testing::PrintToString(texts);
  }
}

}  // namespace
}  // namespace engine::testing
