/*
 * Builds a scene in a World, runs BuildRenderFrame or NearestPointLights on it, and checks the
 * plain data that would go to the GL renderer, without needing a GL context. FakeResources stands
 * in for the GL side and hands out predictable ids, so a test can tell which texture or mesh was
 * asked for. FrameFixture holds the world, a tagged main camera and these resources. Its Build
 * method makes a new frame on each call, so tests change the scene and build again to see the
 * effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/model/Model.h"
#include "engine/render/NightVisionEffect.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ThermalEffect.h"

namespace engine {
namespace {

// Texture ids by name, and one ground mesh id, as the GL side would hand out.
class FakeResources final : public RenderResources {
 public:
  // An empty name means no texture and gives 0, so real ids start at 1. try_emplace leaves an
  // existing entry alone, which gives a name the same id each time it is asked for.
  gl::TextureId Texture(std::string_view name) override {
    if (name.empty()) return 0;
    auto [it, added] =
        ids.try_emplace(std::string(name), static_cast<gl::TextureId>(ids.size() + 1));
    return it->second;
  }
  std::optional<std::uint32_t> HeightFieldMesh(const MeshRenderer&) override {
    // Counted so that a test can prove an unusable height field was not even asked for.
    ++groundAsks;
    return 77u;
  }
  // The returned pointer refers to modelMeshes in this object, which the next call rebuilds. It
  // must not be kept across calls for different models.
  const ModelMeshes* MeshesOf(const std::shared_ptr<const Model>& model) override {
    if (model == nullptr) return nullptr;
    // Ids 100, 101, ... in the order of the model's meshes and parts.
    std::uint32_t next = 100;
    // Without this, the parts of an earlier call would stay in front and the ids would no longer
    // line up with the model's mesh indices.
    modelMeshes.parts.clear();
    for (const ModelMesh& mesh : model->meshes) {
      auto& ids = modelMeshes.parts.emplace_back();
      for (std::size_t p = 0; p < mesh.parts.size(); ++p) ids.push_back(next++);
    }
    return &modelMeshes;
  }
  std::map<std::string, gl::TextureId> ids;
  int groundAsks = 0;
  ModelMeshes modelMeshes;
};

// A 60° main camera at the origin looking along +z on the 1920 x 1080 screen.
class FrameFixture : public ::testing::Test {
 protected:
  FrameFixture() {
    SceneObject* o = world.CreateObject("Main Camera");
    o->SetTag("MainCamera");
    camera = o->AddComponent<Camera>();
  }
  // Adds a renderer without a material. Tests that need one set it on the returned pointer, which
  // belongs to the world.
  MeshRenderer* Mesh(const char* name, PrimitiveShape shape, Vec3 size, Vec3 at) {
    SceneObject* o = world.CreateObject(name);
    o->GetTransform().SetPosition(at);
    return o->AddComponent<MeshRenderer>(shape, size);
  }
  // Starts each frame with one leftover mesh, so the exact mesh counts in the tests also prove
  // that BuildRenderFrame clears what it is given.
  gl::RenderFrame Build() {
    gl::RenderFrame frame;
    frame.meshes.push_back({});  // stale content from an earlier frame
    BuildRenderFrame(world, *camera, resources, frame);
    return frame;
  }
  World world;
  Camera* camera = nullptr;
  FakeResources resources;
};

TEST_F(FrameFixture, CameraLightFogSkyAndLookComeFromTheScene) {
  camera->GetTransform().SetPosition({0, 2, -5});
  RenderSettings& settings = RenderSettings::In(world);
  settings.ambientLight = {0.2f, 0.2f, 0.4f, 0.5f};
  settings.ambientIntensity = 0.5f;
  settings.fog = {.enabled = true, .mode = FogMode::Exponential, .density = 0.01f};
  auto sky = std::make_shared<Material>("skyDome", MaterialShading::Sky);
  sky->SetMainTexture("sky");
  sky->SetTextureOffset("_MainTex", {0.4f, 1.0f});
  settings.skybox = sky;
  auto* moon = world.CreateObject("Moon")->AddComponent<Light>();
  moon->intensity = 0.25f;
  SceneObject* sunObject = world.CreateObject("Sun");
  sunObject->GetTransform().SetRotation(Quat::Euler(90, 0, 0));
  auto* sun = sunObject->AddComponent<Light>();
  sun->intensity = 1.2f;
  world.CreateObject("Lamp")->AddComponent<Light>()->type = LightType::Point;

  gl::RenderFrame f = Build();
  EXPECT_TRUE(Approximately(f.view, camera->WorldToCameraMatrix()));
  EXPECT_TRUE(Approximately(f.projection, camera->ProjectionMatrix()));
  EXPECT_EQ(f.cameraPosition, (Vec3{0, 2, -5}));
  // Ambient is the colour times its intensity, {0.2, 0.2, 0.4} * 0.5, with alpha set to 1 whatever
  // the setting's alpha was.
  EXPECT_EQ(f.ambient, (Color{0.1f, 0.1f, 0.2f, 1.0f}));
  EXPECT_TRUE(f.fog);
  EXPECT_FLOAT_EQ(f.fogStart, 0.0f);
  // The frame carries a start and an end distance instead of a density. The end is where the fog
  // leaves 5 percent visible: exp(-0.01 * d) = 0.05 gives about 300.
  EXPECT_NEAR(settings.fog.Visibility(f.fogEnd), 0.05f, 1e-4f);
  EXPECT_TRUE(f.sky);
  // The at call throws if the builder never asked for this texture, so the line also checks that
  // the request was made.
  EXPECT_EQ(f.skyTexture, resources.ids.at("sky"));
  EXPECT_EQ(f.skyOffset, (Vec2{0.4f, 1.0f}));
  EXPECT_FLOAT_EQ(f.lightIntensity, 1.2f) << "the brightest directional light";
  // The sun is turned 90 degrees about x, so this direction shows that it came from the same light
  // as the intensity and not from the moon.
  EXPECT_TRUE(Approximately(f.lightDirection, Vec3::Down()));
  EXPECT_EQ(f.effect, gl::ImageEffect::None);
  EXPECT_TRUE(f.meshes.empty());

  auto* night = camera->Object().AddComponent<NightVisionEffect>();
  night->gain = 5.0f;
  EXPECT_EQ(Build().effect, gl::ImageEffect::NightVision);
  EXPECT_FLOAT_EQ(Build().nightGain, 5.0f);
  auto* thermal = camera->Object().AddComponent<ThermalEffect>();
  EXPECT_EQ(Build().effect, gl::ImageEffect::Thermal) << "thermal wins when both are on";
  thermal->SetEnabled(false);
  night->SetEnabled(false);
  EXPECT_EQ(Build().effect, gl::ImageEffect::None);

  // The skybox is still set. Clearing this flag alone must be enough to leave the sky out.
  camera->clearWithSky = false;
  sun->SetEnabled(false);
  moon->SetEnabled(false);
  f = Build();
  EXPECT_FALSE(f.sky);
  // The point lamp is still on, so a zero here shows that it is not taken in place of a
  // directional light.
  EXPECT_FLOAT_EQ(f.lightIntensity, 0.0f);
}

TEST_F(FrameFixture, MeshesCarryShapeScaleMaterialHeatAndOrder) {
  auto crate = std::make_shared<Material>("crate");
  crate->SetMainTexture("wood");
  crate->color = Color::Yellow();
  crate->SetTextureOffset("_MainTex", {0.5f, 0});
  crate->SetTextureScale("_MainTex", {2, 2});
  MeshRenderer* box = Mesh("Crate", PrimitiveShape::Box, {2, 1, 3}, {0, 0, 10});
  box->SetMaterial(crate);
  MeshRenderer* soldier = Mesh("Soldier", PrimitiveShape::Capsule, {0.6f, 1.8f, 0.6f}, {1, 0, 20});
  soldier->heat = heat_level::kBody;
  auto glass = std::make_shared<Material>("glass", MaterialShading::Transparent);
  Mesh("FarGlass", PrimitiveShape::Plane, {20, 0, 10}, {0, 0, 30})->SetMaterial(glass);
  Mesh("NearGlass", PrimitiveShape::Sphere, {1, 1, 1}, {0, 0, 3})->SetMaterial(glass);

  const gl::RenderFrame f = Build();
  ASSERT_EQ(f.meshes.size(), 4u);
  const gl::MeshInstance& b = f.meshes[0];
  EXPECT_EQ(b.mesh, static_cast<std::uint32_t>(gl::BuiltinMesh::Box));
  // The builtin box has sides of 1, so the size {2, 1, 3} is used as the scale unchanged.
  EXPECT_TRUE(Approximately(b.model, Mat4::TRS({0, 0, 10}, {}, {2, 1, 3})));
  EXPECT_EQ(b.texture, resources.ids.at("wood"));
  EXPECT_EQ(b.color, Color::Yellow());
  EXPECT_EQ(b.uvOffset, (Vec2{0.5f, 0}));
  EXPECT_EQ(b.uvScale, (Vec2{2, 2}));
  EXPECT_FALSE(b.transparent);

  const gl::MeshInstance& s = f.meshes[1];
  EXPECT_EQ(s.mesh, static_cast<std::uint32_t>(gl::BuiltinMesh::Capsule));
  // The builtin capsule is 2 units tall, so a height of 1.8 becomes a y scale of 0.9, while the
  // width is used as it is.
  EXPECT_TRUE(Approximately(s.model, Mat4::TRS({1, 0, 20}, {}, {0.6f, 0.9f, 0.6f})));
  EXPECT_FLOAT_EQ(s.heat, 0.8f);
  // No material was set, so the texture id is 0, the same answer an empty name gets.
  EXPECT_EQ(s.texture, 0u);

  // Transparent ones last, far first, in increasing order for the renderer.
  EXPECT_TRUE(f.meshes[2].transparent && f.meshes[3].transparent);
  EXPECT_EQ(f.meshes[2].mesh, static_cast<std::uint32_t>(gl::BuiltinMesh::Plane));
  // The builtin plane is 10 units a side: 20 / 10 = 2 and 10 / 10 = 1. The y scale is 1 although
  // the size says 0, which would flatten the matrix and leave it without an inverse.
  EXPECT_TRUE(Approximately(f.meshes[2].model, Mat4::TRS({0, 0, 30}, {}, {2, 1, 1})));
  EXPECT_LT(f.meshes[2].order, f.meshes[3].order);
}

TEST_F(FrameFixture, ModelsDrawEachPartOfEachNodeInItsColourButTheCollisionNode) {
  auto model = std::make_shared<Model>();
  model->materials = {{"red", Color{1, 0, 0, 1}}, {"grey", Color{0.5f, 0.5f, 0.5f, 1}}};
  // The last number of a part is its index into materials, so this mesh has a red part and a grey
  // one. By the rule in FakeResources they get ids 100 and 101, and the hull's part gets 102.
  ModelMesh two{"Body", {ModelPart{{}, {}, 0}, ModelPart{{}, {}, 1}}};
  model->meshes = {two, ModelMesh{"Hull", {ModelPart{{}, {}, 1}}}};
  model->nodes.push_back(ModelNode{"Body", -1, {1, 2}, {}, Quat::Identity(), {1, 1, 1}, 0});
  // Uses mesh 0 again, as the body does, so the same two ids must appear a second time at another
  // place.
  model->nodes.push_back(ModelNode{"Turret", 0, {}, {0, 2, 0}, Quat::Identity(), {1, 1, 1}, 0});
  // Has mesh 1 and hangs under the body like the turret. What keeps it out of the frame is its
  // name.
  model->nodes.push_back(
      ModelNode{std::string(kModelCollisionNode), 0, {}, {}, Quat::Identity(), {1, 1, 1}, 1});
  SceneObject* o = world.CreateObject("Tank");
  o->GetTransform().SetPosition({0, 0, 10});
  auto* r = o->AddComponent<ModelRenderer>();
  r->model.model = model;
  auto tint = std::make_shared<Material>("paint");
  tint->color = {1, 1, 0.5f, 1};
  r->SetMaterial(tint);

  gl::RenderFrame f = Build();
  ASSERT_EQ(f.meshes.size(), 4u) << "two parts of Body and of Turret; the collision node not drawn";
  EXPECT_EQ(f.meshes[0].mesh, 100u);
  EXPECT_EQ(f.meshes[1].mesh, 101u);
  EXPECT_EQ(f.meshes[0].color, (Color{1, 0, 0, 1}));
  // Multiplied channel by channel: 0.5 * 0.5 = 0.25 in blue, while red and green meet a tint of 1
  // and stay.
  EXPECT_EQ(f.meshes[1].color, (Color{0.5f, 0.5f, 0.25f, 1})) << "the part's colour × the tint";
  // The matrix applied to the origin gives the node's position. Index 2 is the turret's first
  // part: its own y of 2 plus the tank's z of 10.
  EXPECT_TRUE(Approximately(MultiplyPoint3x4(f.meshes[0].model, {}), Vec3{0, 0, 10}));
  EXPECT_TRUE(Approximately(MultiplyPoint3x4(f.meshes[2].model, {}), Vec3{0, 2, 10}))
      << "a child node sits where its parent puts it";

  // A renderer that has lost its model must draw nothing and must not be followed into a null
  // pointer.
  r->model.model = nullptr;
  EXPECT_TRUE(Build().meshes.empty());
}

// A model beyond the far plane or its renderer's cull distance is left out,
// measured to the nearest point of its box, not its centre.
TEST_F(FrameFixture, ModelsBeyondTheFarPlaneOrTheirCullDistanceAreNotDrawn) {
  auto model = std::make_shared<Model>();
  model->materials = {{"grey", Color{0.5f, 0.5f, 0.5f, 1}}};
  model->meshes = {ModelMesh{"Wall", {ModelPart{{}, {}, 0}}}};
  model->nodes.push_back(ModelNode{"Wall", -1, {}, {}, Quat::Identity(), {1, 1, 1}, 0});
  // Reaches 10 units along z to either side of the centre, so the distance to the box is 10 less
  // than the distance to the object.
  model->bounds = Bounds::FromMinMax({-1, 0, -10}, {1, 2, 10});
  SceneObject* o = world.CreateObject("Wall");
  auto* r = o->AddComponent<ModelRenderer>();
  r->model.model = model;
  camera->farClipPlane = 100;
  struct Case {
    float z;
    float cullDistance;
    bool drawn;
  };
  // A cull distance of 0 leaves the far plane of 100 as the only limit. The near ends decide: 105
  // - 10 = 95 is drawn and 115 - 10 = 105 is not; with cull distance 30, 50 - 10 = 40 is too far
  // and 35 - 10 = 25 is near enough.
  const Case cases[] = {
      {50, 0, true},     {105, 0, true},  // the near end within the far plane
      {115, 0, false},   {50, 30, false}, {35, 30, true}, {50, 200, true},
  };
  for (const Case& c : cases) {
    o->GetTransform().SetPosition({0, 0, c.z});
    r->cullDistance = c.cullDistance;
    EXPECT_EQ(Build().meshes.size(), c.drawn ? 1u : 0u) << c.z << " " << c.cullDistance;
  }
}

// Frustum culling: a box wholly outside the camera's view is left out, the
// ground never is, and with the sun's map a caster outside the view but in
// the map's stays (its shadow may fall in view).
TEST_F(FrameFixture, OnlyWhatTheViewOrTheSunsMapSeesIsDrawn) {
  MeshRenderer* box = Mesh("Crate", PrimitiveShape::Box, {1, 1, 1}, {0, 0, 10});
  // Stands behind the camera in all the cases below, so its presence in each frame shows that the
  // ground skips the view test.
  Mesh("Ground", PrimitiveShape::Plane, {10, 1, 10}, {0, 0, -40});
  struct Case {
    Vec3 at;
    float fieldOfView;
    bool drawn;
  };
  // At 60 degrees the view is tan(30) * 10 = 5.8 high to each side at distance 10 and about 10.3
  // wide on a 16:9 screen, so x = 30 and y = 20 are outside. At 6 degrees and distance 40 it is
  // about 3.7 wide to each side, so a crate starting at x = 5.5 is outside and one at 0.3 is
  // inside.
  const Case cases[] = {
      {{0, 0, 10}, 60, true},    // ahead
      {{0, 0, -10}, 60, false},  // behind
      {{30, 0, 10}, 60, false},  // far to the right
      {{5, 0, 10}, 60, true},    // at the view's edge
      {{0, 20, 10}, 60, false},  // overhead
      {{6, 0, 40}, 6, false},    // beside the scope's narrow view
      {{0.3f, 0, 40}, 6, true},  // in it
  };
  // Counts builtin boxes, which leaves the ground out because it is a plane.
  auto crates = [&] {
    int n = 0;
    // Binding the loop to a member of the returned frame keeps the whole temporary alive until the
    // loop ends.
    for (const gl::MeshInstance& m : Build().meshes)
      n += m.mesh == static_cast<std::uint32_t>(gl::BuiltinMesh::Box);
    return n;
  };
  for (const Case& c : cases) {
    box->GetTransform().SetPosition(c.at);
    camera->fieldOfView = c.fieldOfView;
    EXPECT_EQ(crates(), c.drawn ? 1 : 0) << c.at.x << " " << c.at.y << " " << c.at.z;
    EXPECT_EQ(Build().meshes.size(), c.drawn ? 2u : 1u) << "the ground is always drawn";
  }

  // The sun's map at high quality covers the ground ahead of the camera:
  // a caster just outside a narrow view but on that ground stays.
  camera->GetTransform().SetPositionAndRotation({0, 2, 0}, Quat::Euler(4, 0, 0));
  camera->fieldOfView = 6;
  SceneObject* sunObject = world.CreateObject("Sun");
  sunObject->GetTransform().SetRotation(Quat::Euler(50, -30, 0));
  Light* sun = sunObject->AddComponent<Light>();
  sun->castShadows = true;
  // At distance 28 the 6 degree view is about 2.6 wide to each side, so the crate, which starts at
  // x = 5.5, is out of sight. Any reason to keep it has to come from the shadow map.
  box->GetTransform().SetPosition({6, 0, 28});
  RenderSettings::In(world).quality = RenderQuality::Medium;
  // Medium quality has no shadow map, so the view alone decides and the crate goes. The same scene
  // at high quality keeps it.
  EXPECT_EQ(crates(), 0);
  RenderSettings::In(world).quality = RenderQuality::High;
  ASSERT_TRUE(Build().shadow.enabled);
  EXPECT_EQ(crates(), 1);
}

TEST_F(FrameFixture, GroundComesFromTheResourcesCentredOnItsGrid) {
  MeshRenderer* ground = Mesh("Ground", PrimitiveShape::HeightField, {}, {-50, 0, 0});
  ground->heightField = HeightField::Flat(11, 21, 10.0f);  // 100 x 200
  camera->GetTransform().SetPosition({30, 5, 40});
  gl::RenderFrame f = Build();
  // The field, then the ground beyond it out to the far plane, under the
  // camera and below the field so the two never fight; neither casts.
  ASSERT_EQ(f.meshes.size(), 2u);
  EXPECT_EQ(f.meshes[0].mesh, 77u);
  // The object stands at the field's corner while the mesh is centred on its grid, so half the
  // field is added: -50 + 100 / 2 = 0 and 0 + 200 / 2 = 100.
  EXPECT_TRUE(Approximately(f.meshes[0].model, Mat4::Translate({0, 0, 100})));
  const gl::MeshInstance& far = f.meshes[1];
  EXPECT_EQ(far.mesh, static_cast<std::uint32_t>(gl::BuiltinMesh::Plane));
  const Vec3 farCentre = MultiplyPoint(far.model, {0, 0, 0});
  // The far ground follows the camera's x and z, 30 and 40, and not the field's centre, so its
  // edge stays equally far away wherever the camera goes.
  EXPECT_NEAR(farCentre.x, 30.0f, 1e-3f);
  EXPECT_NEAR(farCentre.z, 40.0f, 1e-3f);
  EXPECT_LT(farCentre.y, 0.0f);
  // The unit plane is 10 m a side: the far ground reaches the far plane.
  EXPECT_GE(MultiplyVector(far.model, {5, 0, 0}).x, camera->farClipPlane);
  EXPECT_TRUE(f.meshes[0].ground && far.ground);
  EXPECT_FALSE(f.meshes[0].castsShadow || far.castsShadow);

  // Without heights the field fails its validity check. The ground beyond it goes as well, so the
  // frame is empty and not left with one plane.
  ground->heightField.heights.clear();  // unusable: not drawn, not asked for
  // Taken before the next build, so the comparison covers that build alone and not the requests
  // made earlier.
  const int asked = resources.groundAsks;
  EXPECT_TRUE(Build().meshes.empty());
  EXPECT_EQ(resources.groundAsks, asked);
}

TEST_F(FrameFixture, OutlineWidthInPixelsBecomesMetresAtTheTargetsDistance) {
  SceneObject* soldier = world.CreateObject("Soldier");
  soldier->GetTransform().SetPosition({0, 0, 10});
  auto* outline = soldier->AddComponent<Outline>();
  outline->color = Color::Red();
  outline->width = 2.0f;
  soldier->AddComponent<MeshRenderer>(PrimitiveShape::Capsule, Vec3{0.6f, 1.8f, 0.6f});
  SceneObject* far = world.CreateObject("Far", soldier);
  // The parent is at z = 10, so a local 90 puts this one at 100. It has no Outline of its own and
  // takes the parent's.
  far->GetTransform().SetLocalPosition({0, 0, 90});  // at 100
  far->AddComponent<MeshRenderer>();

  gl::RenderFrame f = Build();
  ASSERT_EQ(f.outlines.size(), 2u);
  // The height of the view at distance 10 is 2 * 10 * tan(30), about 11.55 m. Spread over 1080
  // pixel rows that is about 0.0107 m a pixel, so 2 pixels are about 0.021 m.
  const float perPixelAt10 = 2.0f * 10.0f * std::tan(30.0f * kDeg2Rad) / 1080.0f;
  EXPECT_NEAR(f.outlines[0].width, 2.0f * perPixelAt10, 1e-6f);
  // Ten times the distance needs ten times the metres to look equally wide on screen: 2 pixels *
  // 10 = 20.
  EXPECT_NEAR(f.outlines[1].width, 20.0f * perPixelAt10, 1e-5f);
  EXPECT_EQ(f.outlines[0].color, Color::Red());
  // The outline must sit exactly on the mesh it surrounds, so the two matrices are compared
  // without a tolerance.
  EXPECT_EQ(f.outlines[0].model, f.meshes[0].model);

  outline->SetEnabled(false);
  EXPECT_TRUE(Build().outlines.empty());
}

TEST_F(FrameFixture, ParticlesAndLinesAreHandedOverInWorldSpace) {
  SceneObject* muzzle = world.CreateObject("Muzzle");
  muzzle->GetTransform().SetPosition({0, 1, 4});
  ParticleEffectSettings s;
  // Keeps the effect from starting by itself, so the particles in the frame are just the three
  // emitted below.
  s.playOnAwake = false;
  // The particles are kept relative to the muzzle and have no speed, so their world position has
  // to come out as the muzzle's own, {0, 1, 4}.
  s.worldSpace = false;
  s.startSpeed = {0, 0};
  s.additive = true;
  s.heat = 1.0f;
  auto* fx = muzzle->AddComponent<ParticleEffect>(s);
  fx->Emit(3);
  auto* line = world.CreateObject("Wire")->AddComponent<LineRenderer>();
  line->positions = {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}};
  line->loop = true;
  line->startWidth = 0.1f;
  line->endWidth = 0.3f;
  world.CreateObject("Dot")->AddComponent<LineRenderer>()->positions = {{0, 0, 0}};

  const gl::RenderFrame f = Build();
  ASSERT_EQ(f.particles.size(), 3u);
  EXPECT_EQ(f.particles[0].position, (Vec3{0, 1, 4}));
  EXPECT_TRUE(f.particles[0].additive);
  EXPECT_FLOAT_EQ(f.particles[0].heat, 1.0f);
  ASSERT_EQ(f.lines.size(), 1u) << "a single point draws nothing";
  // A closed line repeats its first point at the end: three points become four, and the last
  // equals the first.
  EXPECT_EQ(f.lines[0].points.size(), 4u);
  EXPECT_EQ(f.lines[0].points.back(), (Vec3{0, 0, 5}));
  // The frame has one width for the whole line, the mean of both ends: (0.1 + 0.3) / 2 = 0.2.
  EXPECT_FLOAT_EQ(f.lines[0].width, 0.2f);
}

// Which lamps light a view: those whose reach touches the view's cone,
// nearest reach first, ties to the brighter, at most the limit.
TEST(NearestPointLights, KeepsTheNearestReachesInTheViewsCone) {
  const Color white = Color::White();
  struct Case {
    const char* what;
    gl::PointLight light;
    int rank;  // place among the chosen with max 3, or -1 when left out
  };
  // Rank follows the distance to the eye less the range. The lamp at {12, 0, 10} is 15.6 away,
  // less 8 makes 7.6, and the one at z = 20 gives 15. The angle passed below is half the cone:
  // from its edge the lamp at x = 12 is 12 * cos(30) - 10 * sin(30) = 5.4 away, within its 8,
  // while for x = 30 it is 21, beyond its 5.
  const Case cases[] = {
      {"ahead, 15 m beyond its reach", {{0, 0, 20}, 5, white}, 2},
      {"behind, out of the cone", {{0, 0, -20}, 5, white}, -1},
      {"behind, but the eye is inside its reach", {{0, 0, -3}, 5, white}, 0},
      {"to the side, its sphere short of the cone", {{30, 0, 10}, 5, white}, -1},
      {"to the side, its sphere reaching into the cone, 7.6 m off", {{12, 0, 10}, 8, white}, 1},
      {"far ahead", {{0, 0, 100}, 10, white}, -1},
      {"no range", {{0, 0, 2}, 0, white}, -1},
      {"no colour", {{0, 0, 2}, 5, Color::Black()}, -1},
  };
  std::vector<gl::PointLight> lights;
  for (const Case& c : cases) lights.push_back(c.light);
  const auto chosen = NearestPointLights(lights, {0, 0, 0}, {0, 0, 1}, 30.0f, 3);
  // Together with the three ranks checked below, this size also proves that the lamps marked -1
  // were left out.
  ASSERT_EQ(chosen.size(), 3u);
  for (const Case& c : cases) {
    if (c.rank < 0) continue;
    EXPECT_EQ(chosen[static_cast<std::size_t>(c.rank)].position, c.light.position) << c.what;
  }
  // The far one is next in line once there is room.
  EXPECT_EQ(NearestPointLights(lights, {0, 0, 0}, {0, 0, 1}, 30.0f, 9).size(), 4u);

  // The dimmer twin is listed first, so a choice that merely kept the input order would fail.
  const std::vector<gl::PointLight> twins = {{{0, 0, 10}, 4, {0.5f, 0.5f, 0.5f, 1}},
                                             {{0, 0, 10}, 4, white}};
  EXPECT_EQ(NearestPointLights(twins, {}, {0, 0, 1}, 30.0f, 1)[0].color, white)
      << "at the same reach the brighter wins";
}

TEST_F(FrameFixture, LampsInViewLightTheFrameAndShowTheirHalo) {
  SceneObject* lamp = world.CreateObject("Lamp");
  lamp->GetTransform().SetPosition({0, 4, 12});
  auto* light = lamp->AddComponent<Light>();
  light->type = LightType::Point;
  light->color = {1.0f, 0.5f, 0.25f, 1};
  light->intensity = 2.0f;
  light->range = 9.0f;
  light->halo = 1.2f;
  // This lamp has no halo set and stands 40 behind the camera, so it must add neither a light nor
  // a particle.
  SceneObject* behind = world.CreateObject("Behind");
  behind->GetTransform().SetPosition({0, 4, -40});
  behind->AddComponent<Light>()->type = LightType::Point;

  gl::RenderFrame f = Build();
  ASSERT_EQ(f.pointLights.size(), 1u) << "the lamp far behind lights nothing in view";
  EXPECT_EQ(f.pointLights[0].position, (Vec3{0, 4, 12}));
  EXPECT_FLOAT_EQ(f.pointLights[0].range, 9.0f);
  // The intensity is already multiplied into the colour, alpha included: {1, 0.5, 0.25, 1} * 2.
  EXPECT_EQ(f.pointLights[0].color, (Color{2.0f, 1.0f, 0.5f, 2.0f}));
  // A halo travels as an ordinary additive particle at the lamp's position, with the halo value as
  // its size.
  ASSERT_EQ(f.particles.size(), 1u) << "one halo: the other light has none";
  EXPECT_EQ(f.particles[0].position, (Vec3{0, 4, 12}));
  EXPECT_FLOAT_EQ(f.particles[0].size, 1.2f);
  EXPECT_TRUE(f.particles[0].additive);

  // With no brightness left the halo has to go together with the light, although its size is still
  // 1.2.
  light->intensity = 0.0f;
  f = Build();
  EXPECT_TRUE(f.pointLights.empty()) << "a light switched down to nothing";
  EXPECT_TRUE(f.particles.empty());
}

TEST_F(FrameFixture, ThermalViewCarriesItsPalette) {
  auto* thermal = camera->Object().AddComponent<ThermalEffect>();
  thermal->contrast = 1.5f;
  gl::RenderFrame f = Build();
  ASSERT_EQ(f.thermalPalette.size(), thermal->palette.size());
  EXPECT_EQ(f.thermalPalette.front().color, thermal->palette.front().color);
  EXPECT_FLOAT_EQ(f.thermalPalette.back().heat, thermal->palette.back().heat);
  EXPECT_FLOAT_EQ(f.thermalContrast, 1.5f);
  // Lengthens the palette past what the shader can hold. The frame must cut it to kHeatStops,
  // while the component keeps all 12.
  thermal->palette.resize(12, thermal->palette.back());
  EXPECT_EQ(Build().thermalPalette.size(), gl::kHeatStops) << "the shader's stops at most";
  thermal->SetEnabled(false);
  EXPECT_TRUE(Build().thermalPalette.empty());
}

// The sun's map: only at high quality and with castShadows; through the
// scope it covers a few metres round the aim point, from the cover far more.
TEST_F(FrameFixture, ShadowMapFollowsQualityAndNarrowsWithTheZoom) {
  SceneObject* sunObject = world.CreateObject("Sun");
  sunObject->GetTransform().SetRotation(Quat::Euler(50, -30, 0));
  Light* sun = sunObject->AddComponent<Light>();
  sun->castShadows = true;
  camera->GetTransform().SetPositionAndRotation({0, 2, 0}, Quat::Euler(4, 0, 0));
  RenderSettings& settings = RenderSettings::In(world);

  // The third and fourth rows differ in castShadows alone, so quality and the light's own flag
  // must both allow the map.
  const struct {
    RenderQuality quality;
    bool casts;
    bool shadowed;
  } cases[] = {{RenderQuality::Low, true, false},
               {RenderQuality::Medium, true, false},
               {RenderQuality::High, true, true},
               {RenderQuality::High, false, false}};
  for (const auto& c : cases) {
    settings.quality = c.quality;
    sun->castShadows = c.casts;
    gl::RenderFrame f = Build();
    EXPECT_EQ(f.shadow.enabled, c.shadowed) << static_cast<int>(c.quality) << " " << c.casts;
    EXPECT_EQ(f.quality, static_cast<int>(c.quality));
  }

  settings.quality = RenderQuality::High;
  sun->castShadows = true;
  // The forward ray meets the ground about 28.6 m ahead.
  const Vec3 forward = camera->GetTransform().Forward();
  // The division below needs a ray that goes down. A level or rising one would never meet the
  // ground ahead.
  ASSERT_LT(forward.y, 0.0f);
  // Stretches the forward ray until it has dropped the eye's 2 m: at 4 degrees down, 2 / 0.0698 is
  // about 28.7 m along the ray.
  const Vec3 aim = camera->GetTransform().Position() + forward * (2.0f / -forward.y);
  // Builds a frame at the given field of view, checks that the aim point lies within the map, and
  // returns how many metres the map covers across.
  auto coveredMetres = [&](float fov) {
    camera->fieldOfView = fov;
    gl::RenderFrame f = Build();
    EXPECT_TRUE(f.shadow.enabled);
    // x of the light's clip space spans 2 over the covered width.
    const Vec4 aimInMap = f.shadow.lightViewProjection * Vec4{aim.x, aim.y, aim.z, 1};
    // Only the narrow view promises to be centred on the aim. For the wide one it is enough that
    // the aim lies inside.
    if (fov < 20) {
      EXPECT_NEAR(aimInMap.x, 0.0f, 0.05f);  // the scope's map is centred on its aim
      EXPECT_NEAR(aimInMap.y, 0.0f, 0.05f);
    }
    EXPECT_LT(std::fabs(aimInMap.x), 1.0f);
    EXPECT_LT(std::fabs(aimInMap.z), 1.0f);
    const Mat4& m = f.shadow.lightViewProjection;
    // These three entries are the matrix row that yields x, stored column by column. Its length is
    // clip units per metre, so a length of 0.1 would mean a map 2 / 0.1 = 20 m wide.
    return 2.0f / std::sqrt(m.m[0] * m.m[0] + m.m[4] * m.m[4] + m.m[8] * m.m[8]);
  };
  const float wide = coveredMetres(60);
  const float scoped = coveredMetres(6);
  EXPECT_LT(scoped * 3.0f, wide);
  EXPECT_GE(scoped, 2.0f * 6.0f);  // never under its least radius
}

// Without the sun's map a figure gets a contact shadow on the ground at its
// feet; with the map (or at low quality) it gets none.
TEST_F(FrameFixture, FiguresGetAContactShadowOnlyWhereNoMapDrawsOne) {
  SceneObject* sunObject = world.CreateObject("Sun");
  sunObject->GetTransform().SetRotation(Quat::Euler(50, -30, 0));
  sunObject->AddComponent<Light>()->castShadows = true;
  SceneObject* person = world.CreateObject("Soldier");
  // Raised to y = 0.5 so that a shadow placed at height 0 instead of at the feet would fail the
  // height checks.
  person->GetTransform().SetPosition({2, 0.5f, 20});
  person->AddComponent<CharacterFigure>();
  // Picks the contact shadows out of all meshes by their look: transparent, with no red and some
  // opacity.
  auto discs = [&](RenderQuality quality) {
    RenderSettings::In(world).quality = quality;
    std::vector<gl::MeshInstance> found;
    for (const gl::MeshInstance& m : Build().meshes) {
      if (m.transparent && m.color.r == 0 && m.color.a > 0) found.push_back(m);
    }
    return found;
  };
  const std::vector<gl::MeshInstance> medium = discs(RenderQuality::Medium);
  // One figure gives two discs, both centred under it, so the loop below holds each to the same
  // place.
  ASSERT_EQ(medium.size(), 2u);
  for (const gl::MeshInstance& d : medium) {
    const Vec3 at = MultiplyPoint(d.model, {0, 0, 0});
    EXPECT_NEAR(at.x, 2.0f, 1e-4f);
    EXPECT_NEAR(at.z, 20.0f, 1e-4f);
    EXPECT_GT(at.y, 0.5f);  // just above the feet
    EXPECT_LT(at.y, 0.6f);
    // The disc is itself a shadow, so it must not be drawn into a shadow map as a caster.
    EXPECT_FALSE(d.castsShadow);
  }
  EXPECT_TRUE(discs(RenderQuality::High).empty());
  EXPECT_TRUE(discs(RenderQuality::Low).empty());
}

}  // namespace
}  // namespace engine
