/*
 * Builds small scenes and checks the values that rendering components compute from them, with no
 * graphics device involved. Material, mesh, height field, light, fog and line tests set fields and
 * compare the results with hand-worked numbers, while the draw list tests look at which renderers
 * BuildDrawList returns and in what order. The flicker and falling figure tests depend on time, so
 * they step the World frame by frame and read the result after each step. Components are created
 * through scene objects of a World local to the test or fixture, and the raw pointers used here
 * are valid only while that World lives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/model/HeightField.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/LightFlicker.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NightVisionEffect.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ThermalEffect.h"

namespace engine {
namespace {

void ExpectVecNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The sky setting and the dome hold the same Material object, so an offset set once through sky
// must show through both. A copy made on assignment would leave the other two reads at {0, 0}.
TEST(Material, SharedSkyTextureOffsetShowsWhereverTheMaterialIsUsed) {
  World world;
  auto sky = std::make_shared<Material>("skyDome", MaterialShading::Sky);
  sky->SetMainTexture("textures/sky_day");
  RenderSettings::In(world).skybox = sky;
  auto* dome = world.CreateObject("Dome")->AddComponent<MeshRenderer>(PrimitiveShape::Sphere,
                                                                      Vec3{500, 500, 500});
  dome->SetMaterial(sky);

  EXPECT_EQ(sky->GetTextureOffset("_MainTex"), (Vec2{0, 0}));
  EXPECT_EQ(sky->GetTextureScale("_MainTex"), (Vec2{1, 1}));
  sky->SetTextureOffset("_MainTex", {0.1f, 1.0f});
  // Read through the constant here and through the literal "_MainTex" elsewhere: both must name
  // the same texture slot.
  EXPECT_EQ(RenderSettings::In(world).skybox->GetTextureOffset(kMainTexture), (Vec2{0.1f, 1.0f}));
  EXPECT_EQ(dome->GetMaterial()->GetTextureOffset("_MainTex"), (Vec2{0.1f, 1.0f}));
  EXPECT_EQ(sky->MainTexture(), "textures/sky_day");
  // A slot that was never set reads as no offset, even though the main slot of the same material
  // has just moved.
  EXPECT_EQ(sky->GetTextureOffset("_DetailTex"), (Vec2{0, 0}));
  EXPECT_EQ(dome->RenderQueue(), render_queue::kBackground);
}

TEST(Material, QueueAndHeatFollowShadingUnlessSet) {
  struct Case {
    MaterialShading shading;
    int queue;
  };
  for (const Case c : {Case{MaterialShading::Lit, 2000}, Case{MaterialShading::Unlit, 2000},
                       Case{MaterialShading::Transparent, 3000},
                       Case{MaterialShading::Additive, 3000}, Case{MaterialShading::Sky, 1000}}) {
    EXPECT_EQ(Material("m", c.shading).RenderQueue(), c.queue);
  }
  Material m;
  // An explicit queue wins over the one the shading implies, which for a default material would
  // not be 2450.
  m.renderQueue = 2450;
  EXPECT_EQ(m.RenderQueue(), 2450);
  m.heat = 7.0f;
  // Heat is held to 1 at the top, so 7 reads as 1.
  EXPECT_FLOAT_EQ(m.Heat(), 1.0f);

  World world;
  auto* truck = world.CreateObject("Truck")->AddComponent<MeshRenderer>();
  // The lookup goes from the renderer's own heat to the material's and then to the scenery level.
  // The steps below fill these in from the last resort upwards: nothing set, material 0.3,
  // renderer 0.9.
  EXPECT_FLOAT_EQ(truck->Heat(), heat_level::kScenery) << "no material";
  auto paint = std::make_shared<Material>("paint");
  truck->SetMaterial(paint);
  paint->heat = 0.3f;
  EXPECT_FLOAT_EQ(truck->Heat(), 0.3f);
  truck->heat = heat_level::kEngine;
  EXPECT_FLOAT_EQ(truck->Heat(), 0.9f);
}

TEST(MeshRenderer, BoundsFollowShapeSizeAndPlacement) {
  World world;
  SceneObject* o = world.CreateObject("Crate");
  o->GetTransform().SetPosition({1, 0, 0});
  o->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
  auto* box = o->AddComponent<MeshRenderer>(PrimitiveShape::Box, Vec3{2, 4, 6});
  // Size {2, 4, 6} gives half sizes {1, 2, 3}. The quarter turn about y leaves the centre where
  // the object stands.
  ExpectVecNear(box->WorldBounds().center, {1, 0, 0});
  ExpectVecNear(box->WorldBounds().extents, {3, 2, 1});  // turned a quarter: x and z swap

  box->shape = PrimitiveShape::Plane;
  // A plane has no thickness: the size's y of 4 is ignored and the box is flat.
  ExpectVecNear(box->LocalBounds().extents, {1, 0, 3});
  box->shape = PrimitiveShape::Capsule;
  box->center = {0, 1, 0};
  ExpectVecNear(box->LocalBounds().center, {0, 1, 0});

  box->shape = PrimitiveShape::HeightField;
  box->heightField = HeightField::Flat(5, 3, 2.0f, 1.5f);
  ExpectVecNear(box->LocalBounds().Min(), {0, 1.5f, 0});
  // A height field starts at its corner and is not centred: 5 columns make 4 cells of 2 units, so
  // 8 along x, and 3 rows make 4 along z.
  ExpectVecNear(box->LocalBounds().Max(), {8, 1.5f, 4});
}

TEST(HeightField, InterpolatesBetweenSamplesAndClampsAtTheEdges) {
  // 3 x 2 samples, 2 units apart:  row 1: 2 4 6
  //                                row 0: 0 0 2
  HeightField h;
  h.columns = 3;
  h.rows = 2;
  h.cellSize = 2.0f;
  // Stored row by row from row 0, so the sample at column c and row r is heights[r * 3 + c]. The 6
  // at the far corner is index 1 * 3 + 2 = 5.
  h.heights = {0, 0, 2, 2, 4, 6};
  ASSERT_TRUE(h.IsValid());
  EXPECT_FLOAT_EQ(h.Width(), 4.0f);
  EXPECT_FLOAT_EQ(h.Depth(), 2.0f);
  EXPECT_FLOAT_EQ(h.HeightAt(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(h.HeightAt(4, 2), 6.0f);
  EXPECT_FLOAT_EQ(h.HeightAt(1, 1), 1.5f);   // centre of the first cell: (0+0+2+4)/4
  EXPECT_FLOAT_EQ(h.HeightAt(3, 0), 1.0f);   // half-way along row 0 from 0 to 2
  EXPECT_FLOAT_EQ(h.HeightAt(-5, 9), 2.0f);  // outside: the nearest corner
  // Central differences at (1, 1): (2 - 1) / 2 along x, (3 - 0) / 2 along z.
  ExpectVecNear(h.NormalAt(1, 1), Normalized(Vec3{-0.5f, 1.0f, -1.5f}), 1e-4f);

  // Five heights for 3 x 2 samples no longer fit the grid. Queries must then answer flat ground at
  // 0 with an upward normal instead of reading past the end.
  h.heights.pop_back();
  EXPECT_FALSE(h.IsValid());
  EXPECT_FLOAT_EQ(h.HeightAt(1, 1), 0.0f);
  ExpectVecNear(h.NormalAt(1, 1), Vec3::Up());
}

class DrawListFixture : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so world is ready and the null default of
  // camera is overwritten. The world owns the component.
  DrawListFixture() { camera = world.CreateObject("Camera")->AddComponent<Camera>(); }
  // Without a material the renderer is left as created, which puts it among the opaque ones.
  MeshRenderer* Add(const char* name, float z, std::shared_ptr<Material> material = nullptr) {
    SceneObject* o = world.CreateObject(name);
    o->GetTransform().SetPosition({0, 0, z});
    auto* r = o->AddComponent<MeshRenderer>();
    if (material) r->SetMaterial(std::move(material));
    return r;
  }
  // Turns the draw list into object names, so a failing test prints an order that can be read.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const DrawItem& item : BuildDrawList(world, *camera)) {
      names.push_back(item.renderer->Object().Name());
    }
    return names;
  }
  World world;
  Camera* camera = nullptr;
};

// Queues come first: sky 1000, opaque 2000, glass 3000. Within the opaque ones sorting order 0
// goes before 1, and then near before far. Glass is reversed, 40 before 4, because blending needs
// what lies behind to be drawn already. The wall at -3 is still listed: this step does not drop
// what is behind the camera.
TEST_F(DrawListFixture, QueuesThenOrderThenOpaqueNearFirstAndTransparentFarFirst) {
  auto glass = std::make_shared<Material>("glass", MaterialShading::Transparent);
  auto sky = std::make_shared<Material>("sky", MaterialShading::Sky);
  Add("farWall", 50);
  Add("nearWall", 5);
  Add("nearGlass", 4, glass);
  Add("farGlass", 40, glass);
  Add("sky", 100, sky);
  Add("behindWall", -3);
  // At distance 1 it would come before nearWall by depth, so its place after farWall shows that
  // sorting order outranks distance.
  MeshRenderer* decal = Add("decal", 1);
  decal->sortingOrder = 1;
  EXPECT_EQ(Order(), (std::vector<std::string>{"sky", "behindWall", "nearWall", "farWall", "decal",
                                               "farGlass", "nearGlass"}));
}

TEST_F(DrawListFixture, SkipsHiddenAndCulledAndFindsTheOutlineOnAParent) {
  MeshRenderer* off = Add("off", 1);
  off->SetEnabled(false);
  MeshRenderer* layered = Add("layered", 2);
  layered->Object().SetLayer(5);
  // Each bit of the mask is one layer. This one keeps all layers but 5, the layer just given to
  // "layered".
  camera->cullingMask = ~LayerMask::Of(5);

  SceneObject* soldier = world.CreateObject("Soldier");
  auto* outline = soldier->AddComponent<Outline>();
  outline->color = Color::Red();
  SceneObject* body = world.CreateObject("Body", soldier);
  body->AddComponent<MeshRenderer>(PrimitiveShape::Capsule, Vec3{0.6f, 1.8f, 0.6f});

  std::vector<DrawItem> items = BuildDrawList(world, *camera);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].renderer->Object().Name(), "Body");
  // The Outline sits on the parent "Soldier" while the renderer is on the child "Body", so the
  // search has to climb the hierarchy.
  EXPECT_EQ(items[0].outline, outline);

  // Disabling the outline removes the outline alone. The body stays in the list, or index 0 below
  // would not exist.
  outline->SetEnabled(false);
  EXPECT_EQ(BuildDrawList(world, *camera)[0].outline, nullptr);
}

TEST(ThermalEffect, PaletteMakesBodiesAndFiresGlowAgainstScenery) {
  World world;
  auto* thermal = world.CreateObject("Camera")->AddComponent<ThermalEffect>();
  const auto brightness = [](Color c) { return c.r + c.g + c.b; };
  // Interpolated and noise-shifted colours carry rounding, so they are compared per channel within
  // 1e-5. Alpha is left out.
  const auto near = [](Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f &&
           std::fabs(a.b - b.b) < 1e-5f;
  };
  const Color sky = thermal->ColorForHeat(heat_level::kSky);
  const Color ground = thermal->ColorForHeat(heat_level::kScenery);
  const Color body = thermal->ColorForHeat(heat_level::kBody);
  const Color fire = thermal->ColorForHeat(heat_level::kFire);
  EXPECT_LT(brightness(sky), brightness(ground));
  EXPECT_LT(brightness(ground) * 2.0f, brightness(body));
  EXPECT_TRUE(near(fire, Color::White()));

  // Between stops the colour is interpolated; beyond them it holds.
  const Color mid = thermal->ColorForHeat(0.635f);  // half-way from 0.55 to 0.72
  EXPECT_NEAR(mid.r, 0.925f, 1e-5f);
  EXPECT_NEAR(mid.g, 0.34f, 1e-5f);
  EXPECT_EQ(thermal->ColorForHeat(-3.0f), thermal->palette.front().color);
  // NaN fails every ordered comparison, so a plain search through the stops would not place it. It
  // must read as the coldest stop.
  EXPECT_EQ(thermal->ColorForHeat(NAN), thermal->palette.front().color);
  EXPECT_EQ(thermal->ColorForHeat(9.0f), Color::White());

  // Contrast spreads heat about 0.5: 0.5 + (0.75 - 0.5) * 2 = 1.0, the white end of the palette.
  thermal->contrast = 2.0f;  // 0.75 spreads to 1.0
  EXPECT_TRUE(near(thermal->ColorForHeat(0.75f), Color::White()));
  thermal->contrast = 1.0f;
  EXPECT_EQ(thermal->Shade(0.55f, 0.5f), thermal->ColorForHeat(0.55f)) << "mid noise adds nothing";
  // Noise runs from 0 to 1 around a neutral 0.5. Its ends shift the heat by 0.03 either way before
  // the palette is read.
  EXPECT_TRUE(near(thermal->Shade(0.55f, 1.0f), thermal->ColorForHeat(0.58f)));
  EXPECT_TRUE(near(thermal->Shade(0.55f, 0.0f), thermal->ColorForHeat(0.52f)));
  // With no stops there is no first or last colour to hold, so the lookup has to answer black
  // without touching the list.
  thermal->palette.clear();
  EXPECT_EQ(thermal->ColorForHeat(0.5f), Color::Black());
}

TEST(NightVisionEffect, AmplifiesBrightnessInGreenWithGrainAndDarkCorners) {
  World world;
  auto* nv = world.CreateObject("Camera")->AddComponent<NightVisionEffect>();
  nv->tint = {0, 1, 0, 1};
  nv->gain = 4.0f;
  nv->grain = 0.1f;
  nv->vignette = 0.5f;
  const Color dim{0.1f, 0.1f, 0.1f, 1.0f};  // luminance 0.1
  EXPECT_EQ(nv->Shade(Color::Black(), 0.5f, {0.5f, 0.5f}), (Color{0, 0, 0, 1}));
  // Luminance 0.1 times gain 4 is 0.4 at the centre. Noise 1.0 then adds the full grain of 0.1,
  // and the corner keeps 1 - 0.5 of the brightness, giving 0.2.
  EXPECT_NEAR(nv->Shade(dim, 0.5f, {0.5f, 0.5f}).g, 0.4f, 1e-5f);
  EXPECT_NEAR(nv->Shade(dim, 1.0f, {0.5f, 0.5f}).g, 0.5f, 1e-5f);
  EXPECT_NEAR(nv->Shade(dim, 0.5f, {0.0f, 0.0f}).g, 0.2f, 1e-5f);  // corner: half
  // Luminance 1 times gain 4 would be 4, so the result is held to 1. Red stays 0 because the tint
  // has no red.
  EXPECT_FLOAT_EQ(nv->Shade(Color::White(), 0.5f, {0.5f, 0.5f}).g, 1.0f);
  EXPECT_FLOAT_EQ(nv->Shade(Color::White(), 0.5f, {0.5f, 0.5f}).r, 0.0f);

  // Code switches the effect by enabling its component.
  nv->SetEnabled(false);
  EXPECT_EQ(world.FindFirstObjectOfType<NightVisionEffect>(), nullptr);
}

TEST(Light, PointLightFadesToNothingAtItsRange) {
  World world;
  SceneObject* o = world.CreateObject("Lamp");
  o->GetTransform().SetPosition({0, 3, 0});
  auto* lamp = o->AddComponent<Light>();
  lamp->type = LightType::Point;
  lamp->range = 10.0f;
  lamp->intensity = 2.0f;
  // At 5 of 10 units the fade is (1 - 0.5 * 0.5) squared, or 0.5625, which times intensity 2 makes
  // 1.125.
  EXPECT_NEAR(lamp->ColorAt({0, 3, 5}).r, 2.0f * 0.75f * 0.75f, 1e-5f);
  EXPECT_EQ(lamp->ColorAt({0, 3, 12}).r, 0.0f);
  lamp->type = LightType::Directional;
  // A directional light has no falloff, so a point 1000 units away still gets the full intensity,
  // although range is still 10.
  EXPECT_EQ(lamp->ColorAt({0, 3, 1000}).g, 2.0f);
  o->GetTransform().SetRotation(Quat::Euler(90, 0, 0));
  ExpectVecNear(lamp->Direction(), Vec3::Down());
  EXPECT_EQ(Light::AllLights(world), std::vector<Light*>{lamp});
}

TEST(LightFlicker, WaversBetweenItsRestAndTheAmountBelowIt) {
  World world;
  auto* fire = world.CreateObject("Fire")->AddComponent<Light>();
  auto* flicker = fire->Object().AddComponent<LightFlicker>();
  flicker->intensity = 2.0f;
  flicker->amount = 0.5f;
  float low = 2.0f, high = 0.0f;
  // Four seconds at 60 frames a second. The bounds come from 2 * (1 - 0.5) = 1 and the resting 2,
  // and they are checked on each frame, not just on the extremes.
  for (int i = 0; i < 240; ++i) {
    world.StepFrame(1.0 / 60.0);
    EXPECT_GE(fire->intensity, 1.0f - 1e-5f);
    EXPECT_LE(fire->intensity, 2.0f + 1e-5f);
    low = std::min(low, fire->intensity);
    high = std::max(high, fire->intensity);
  }
  EXPECT_GT(high - low, 0.4f) << "it visibly wavers";
  flicker->amount = 0.0f;
  world.StepFrame(1.0 / 60.0);
  EXPECT_FLOAT_EQ(fire->intensity, 2.0f) << "no amount: steady";
}

// A killed figure falls: upright as the dead pose starts, its head lower and
// behind its feet part-way, lying at the end and from then on.
TEST(CharacterFigure, TheDeadPoseFallsBackFromTheFeetThenLies) {
  World world;
  // One state of one second that does not loop, so the figure's pose depends on the elapsed time
  // alone.
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  AnimatorState dead;
  dead.name = "Dead";
  dead.length = 1.0f;
  dead.loop = false;
  dead.pose = PoseKind::Dead;
  layer.states.push_back(dead);
  controller->layers.push_back(layer);
  SceneObject* soldier = world.CreateObject("Soldier");
  soldier->AddComponent<Animator>(controller);
  auto* figure = soldier->AddComponent<CharacterFigure>();
  const auto head = [&] { return figure->Part("Head")->GetTransform().Position(); };
  world.StepFrame(1.0 / 60.0);
  EXPECT_GT(head().y, 1.4f) << "still standing as it is struck";
  std::vector<float> heights;
  for (int i = 0; i < 60; ++i) {
    world.StepFrame(1.0 / 60.0);
    heights.push_back(head().y);
  }
  // One step was taken before the loop, so index 14 is 16 steps or about 0.27 s into the state,
  // and index 29 is 31 steps or about 0.52 s.
  const float quarter = heights[14], half = heights[29];
  EXPECT_LT(quarter, 1.6f);
  EXPECT_GT(quarter, half + 0.2f) << "a fall, not a jump to lying";
  EXPECT_LT(head().z, -0.5f) << "backward, from the feet";
  for (std::size_t i = 1; i < 29; ++i) EXPECT_LE(heights[i], heights[i - 1] + 1e-4f) << i;
  EXPECT_LT(half, 0.45f) << "down by half the state";
  EXPECT_FLOAT_EQ(heights.back(), half) << "and lying still after";
}

TEST(Fog, VisibilityByMode) {
  Fog fog;
  // Disabled fog hides nothing at whatever distance, so the mode and its numbers do not matter
  // yet.
  EXPECT_EQ(fog.Visibility(500.0f), 1.0f) << "off";
  fog.enabled = true;
  fog.mode = FogMode::Linear;
  fog.start = 100;
  fog.end = 300;
  EXPECT_EQ(fog.Visibility(50), 1.0f);
  // Linear: (300 - 200) / (300 - 100) = 0.5. The exponential modes use density times distance:
  // 0.01 * 100 = 1, and for the squared mode (0.01 * 200) squared = 4.
  EXPECT_FLOAT_EQ(fog.Visibility(200), 0.5f);
  EXPECT_EQ(fog.Visibility(400), 0.0f);
  fog.mode = FogMode::Exponential;
  fog.density = 0.01f;
  EXPECT_NEAR(fog.Visibility(100), std::exp(-1.0f), 1e-6f);
  fog.mode = FogMode::ExponentialSquared;
  EXPECT_NEAR(fog.Visibility(200), std::exp(-4.0f), 1e-6f);
}

TEST(LineRenderer, PointsInLocalOrWorldSpaceAndGradients) {
  World world;
  SceneObject* o = world.CreateObject("Trail");
  o->GetTransform().SetPosition({10, 0, 0});
  auto* line = o->AddComponent<LineRenderer>();
  line->positions = {{0, 0, 0}, {0, 0, 4}};
  line->startWidth = 0.2f;
  line->endWidth = 0.0f;
  line->startColor = Color::White();
  line->endColor = Color::Clear();
  // Positions count as world space by default, so the object's x of 10 is ignored until the flag
  // is cleared. Then it is added.
  EXPECT_EQ(line->WorldPosition(1), (Vec3{0, 0, 4}));
  line->useWorldSpace = false;
  EXPECT_EQ(line->WorldPosition(1), (Vec3{10, 0, 4}));
  EXPECT_TRUE(line->WorldBounds().Contains({10, 0, 2}));
  EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.1f);
  EXPECT_FLOAT_EQ(line->ColorAt(0.5f).a, 0.5f);
  // Index 7 is past the two points. The answer is the object's own position, not a read outside
  // the list.
  EXPECT_EQ(line->WorldPosition(7), (Vec3{10, 0, 0})) << "a missing point is the object";
}

}  // namespace
}  // namespace engine
