/*
 * Fills a world with one fixed scene: render settings, sun, camera and ground first, then
 * scattered props, people, two fires and the display over it all. Small helpers make the
 * materials, the one-state animation controllers and the interface elements. The scatter comes
 * from a local generator with a constant seed, so the layout repeats from run to run. That holds
 * only while the draws keep their number and order: one draw added or removed shifts every prop
 * and person placed after it.
 */
#include "BenchScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <memory>

namespace app {
namespace {

using namespace engine;

// Every call makes a new material, even for a name used before. Callers that want sharing keep the
// pointer, as the prop loop does with its three materials for 320 objects.
std::shared_ptr<Material> Paint(const char* name, Color color, float heat = heat_level::kScenery) {
  auto m = std::make_shared<Material>(name);
  m->color = color;
  m->heat = heat;
  return m;
}

// One looping state per pose, each its own controller so figures differ.
std::shared_ptr<const AnimatorController> PoseController(PoseKind pose, float length) {
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  AnimatorState state;
  state.name = "State";
  state.length = length;
  state.loop = true;
  state.pose = pose;
  // push_back stores a copy, so the state has to be complete before it enters the layer, and the
  // layer before it enters the controller. Later changes to the locals would be lost.
  layer.states.push_back(state);
  c->layers.push_back(layer);
  return c;
}

// The anchor serves as both the first and the last argument of Place, so a caller names one point
// and shifts the element from there by the offset. The returned rect's Object() can be the parent
// of further elements, as the top bar is.
ui::UiRect* Element(World& world, SceneObject* parent, const char* name, Vec2 anchor, Vec2 size,
                    Vec2 offset = {}) {
  SceneObject* o = world.CreateObject(name, parent);
  auto* rect = o->AddComponent<ui::UiRect>();
  rect->Place(anchor, size, offset, anchor);
  return rect;
}

void AddImage(ui::UiRect* rect, const char* picture, Color color = Color::White()) {
  auto* image = rect->Object().AddComponent<ui::Image>();
  image->picture = picture;
  image->color = color;
}

void AddText(ui::UiRect* rect, const char* text, float size, Color color, ui::Text::Align align) {
  auto* t = rect->Object().AddComponent<ui::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->font = "DejaVuSans-Bold";
}

// A heads-up display like the game's: coins, level, cartridges, a reticle.
void BuildHud(World& world) {
  SceneObject* root = world.CreateObject("Interface");
  root->AddComponent<ui::Canvas>();
  root->AddComponent<ui::UiRect>()->Stretch();
  ui::UiRect* bar = Element(world, root, "TopBar", {0.5f, 1}, {1920, 120});
  AddImage(bar, "panel_dark", WithAlpha(Color::White(), 0.75f));
  ui::UiRect* coin = Element(world, &bar->Object(), "Coin", {0, 0.5f}, {80, 80}, {40, 0});
  AddImage(coin, "icon_coin");
  AddText(Element(world, &bar->Object(), "Coins", {0, 0.5f}, {300, 90}, {140, 0}), "1,500", 56,
          {1, 0.85f, 0.3f, 1}, ui::Text::Align::MiddleLeft);
  AddText(Element(world, &bar->Object(), "Level", {0.5f, 0.5f}, {500, 90}), "LEVEL 12", 56,
          Color::White(), ui::Text::Align::MiddleCenter);
  // Cartridges run leftwards from the bar's right end: the first has offset -60, the sixth -60 -
  // 40 * 5 = -260. With a width of 26 and a step of 40, a gap of 14 stays between neighbours. The
  // first four are gold and the last two grey, as if two rounds were spent.
  for (int i = 0; i < 6; ++i) {
    AddImage(Element(world, &bar->Object(), "Cartridge", {1, 0.5f}, {26, 80},
                     {-60.0f - 40.0f * static_cast<float>(i), 0}),
             "rounded_rect", i < 4 ? Color{1, 0.8f, 0.25f, 1} : Color{0.35f, 0.35f, 0.35f, 1});
  }
  AddImage(Element(world, root, "Reticle", {0.5f, 0.5f}, {160, 160}), "reticle_mildot",
           WithAlpha(Color::Black(), 0.85f));
}

}  // namespace

// Only adds objects and removes none, so a second call on the same world would lay a second copy
// over the first.
void BuildBenchScene(World& world) {
  Random random(12345);  // the scene never disturbs the game's own sequence

  RenderSettings& settings = RenderSettings::In(world);
  settings.fog.enabled = true;
  settings.fog.mode = FogMode::Linear;
  // The farthest props stand about 340 units from the camera (z 300 against -40), where linear fog
  // covers (340 - 80) / (420 - 80), about 76 percent. They stay faintly visible instead of
  // vanishing.
  settings.fog.start = 80;
  settings.fog.end = 420;
  settings.fog.color = {0.66f, 0.72f, 0.78f, 1};
  settings.ambientLight = {0.36f, 0.38f, 0.42f, 1};
  // The day band of the renderer's sky strip.
  settings.skybox = std::make_shared<Material>("Sky", MaterialShading::Sky);
  settings.skybox->SetTextureOffset(kMainTexture, {0.1f, 1});

  SceneObject* sun = world.CreateObject("Sun");
  sun->GetTransform().SetRotation(Quat::Euler(50, -30, 0));
  sun->AddComponent<Light>()->intensity = 1.1f;

  SceneObject* camera = world.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform().SetPosition({0, 14, -40});
  // From a height of 14 towards a ground point 100 units ahead, the view tilts down by about 8
  // degrees.
  camera->GetTransform().LookAt({0, 0, 60});
  camera->AddComponent<Camera>()->fieldOfView = 50;

  SceneObject* ground = world.CreateObject("Ground");
  auto* groundRenderer = ground->AddComponent<MeshRenderer>(PrimitiveShape::Plane, Vec3{400, 1, 400});
  groundRenderer->SetMaterial(Paint("Grass", {0.36f, 0.48f, 0.22f, 1}));

  // Props: crates, walls, barrels and towers.
  const auto crate = Paint("Crate", {0.55f, 0.42f, 0.25f, 1});
  const auto concrete = Paint("Concrete", {0.62f, 0.62f, 0.6f, 1});
  const auto barrel = Paint("Barrel", {0.7f, 0.15f, 0.1f, 1});
  for (int i = 0; i < 320; ++i) {
    SceneObject* prop = world.CreateObject("Prop");
    // Values in braces are evaluated left to right, so x is drawn before z with every compiler. As
    // plain function arguments their order would be unspecified and the layout could differ
    // between builds.
    Vec3 at{random.Range(-150.0f, 150.0f), 0, random.Range(10.0f, 300.0f)};
    // 0 is a crate, 1 a wall, 2 a barrel, and whatever is left a tower. The kinds use different
    // numbers of draws, so changing one branch also moves the later props.
    int kind = random.Range(0, 4);
    MeshRenderer* r = nullptr;
    if (kind == 0) {
      float s = random.Range(0.8f, 2.0f);
      r = prop->AddComponent<MeshRenderer>(PrimitiveShape::Box, Vec3{s, s, s});
      r->SetMaterial(crate);
      // Half the height puts the base on the ground: a crate of size 1.2 has its centre at 0.6.
      // The other kinds follow the same rule.
      at.y = s * 0.5f;
    } else if (kind == 1) {
      r = prop->AddComponent<MeshRenderer>(PrimitiveShape::Box, Vec3{random.Range(3.0f, 9.0f), 2.5f, 0.5f});
      r->SetMaterial(concrete);
      at.y = 1.25f;
    } else if (kind == 2) {
      r = prop->AddComponent<MeshRenderer>(PrimitiveShape::Cylinder, Vec3{0.9f, 1.2f, 0.9f});
      r->SetMaterial(barrel);
      at.y = 0.6f;
    } else {
      r = prop->AddComponent<MeshRenderer>(PrimitiveShape::Box, Vec3{3, random.Range(6.0f, 14.0f), 3});
      r->SetMaterial(concrete);
      // The height was drawn inside the constructor call, so it is read back from the renderer;
      // another draw would give a different number.
      at.y = r->size.y * 0.5f;
    }
    prop->GetTransform().SetPositionAndRotation(at, Quat::Euler(0, random.Range(0.0f, 360.0f), 0));
  }

  // People: a group near the camera's aim and others scattered.
  const PoseKind poses[] = {PoseKind::Walk, PoseKind::Idle, PoseKind::Fire, PoseKind::Run,
                            PoseKind::Crouch, PoseKind::Dead};
  for (int i = 0; i < 30; ++i) {
    SceneObject* person = world.CreateObject("Soldier");
    person->SetLayer(kTargetLayer);
    Vec3 at{random.Range(-30.0f, 30.0f), 0, random.Range(25.0f, 110.0f)};
    person->GetTransform().SetPositionAndRotation(at, Quat::Euler(0, random.Range(0.0f, 360.0f), 0));
    // Thirty people over six poses gives five of each, and the pose depends on the index alone,
    // not on the generator.
    PoseKind pose = poses[i % 6];
    person->AddComponent<Animator>(PoseController(pose, pose == PoseKind::Run ? 0.6f : 1.0f));
    person->AddComponent<CharacterFigure>();
    // Every third index meets only entries 0 and 3 of the pose table, so the ten outlined people
    // are the walking and the running ones.
    if (i % 3 == 0) {
      auto* outline = person->AddComponent<Outline>();
      outline->color = Color::Red();
    }
  }

  // Smoke over two burning barrels.
  for (int i = 0; i < 2; ++i) {
    SceneObject* fire = world.CreateObject("Fire");
    fire->GetTransform().SetPosition({-12.0f + 24.0f * static_cast<float>(i), 0.5f, 70});
    fire->AddComponent<ParticleEffect>(ParticlePresets::Fire())->Play();
    // The smoke is a child of the fire, so its local height of 1 puts it at 1.5 in the world and
    // it moves along with the fire.
    SceneObject* smoke = world.CreateObject("Smoke", fire);
    smoke->GetTransform().SetLocalPosition({0, 1, 0});
    smoke->AddComponent<ParticleEffect>(ParticlePresets::Smoke())->Play();
  }
  BuildHud(world);
}

}  // namespace app
