// The engine's component types placed from content files: a scene with a
// camera, lights, renderers with materials and ground, a particle effect
// from a preset, animated figures and audio, loaded by name through the
// content service; and the file problems each new field kind reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TempContent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentService.h"
#include "engine/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NightVisionEffect.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ThermalEffect.h"

namespace engine::testing {
namespace {

// Writes scenes, templates and animator controllers as JSON into a temporary content folder, loads
// them through the content service, and checks either the components that result or the problems
// that are logged. LoadScene is the way in for text that should load: it makes the scene active
// and runs one frame, after which tests fetch components by object name. Problems is the way in
// for text that should be refused, and it asks the library directly without placing anything in
// the world. Later time passes only where a test steps the world, in frames of 1/120 second.
constexpr double kFrame = 1.0 / 120.0;

// A soldier's state machine: idle, walking, dead by a trigger from anywhere.
constexpr std::string_view kSoldierController = R"({
  "name": "Soldier",
  "parameters": [{"name": "Die", "type": "Trigger"}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 2, "loop": true, "pose": "idle"},
      {"name": "Walk", "length": 1, "loop": true, "pose": "walk"},
      {"name": "Dead", "length": 1.5, "pose": "dead"}],
    "anyStateTransitions": [{"to": "Dead", "conditions": [{"mode": "If", "parameter": "Die"}]}]}]
})";

// Two tests load this scene, and they find its objects by name, so a renamed object or changed
// value must be followed in both. Some fields are left out on purpose to exercise defaults: the
// sun has no light type, the ground's material no shading, Flat no heights and Guard no start
// state.
constexpr std::string_view kScene = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 2, -10],
   "components": [
     {"type": "Camera", "fields": {"fieldOfView": 45, "nearClipPlane": 0.1, "farClipPlane": 800,
       "rect": [0, 0, 0.5, 1], "depth": 2, "backgroundColor": "#102030",
       "clearWithSky": false, "cullingMask": ["Default", "Target"]}},
     {"type": "AudioListener"},
     {"type": "ThermalEffect", "enabled": false, "fields": {"contrast": 1.5, "noise": 0,
       "palette": [{"heat": 0, "color": [0, 0, 0]}, {"heat": 1, "color": [1, 1, 1]}]}},
     {"type": "NightVisionEffect", "enabled": false, "fields": {"gain": 4, "tint": [0, 1, 0]}}]},
  {"name": "Sun", "rotation": [50, -30, 0],
   "components": [{"type": "Light", "fields": {"color": "#FFF0D0", "intensity": 1.2}}]},
  {"name": "Lamp", "position": [3, 4, 0],
   "components": [{"type": "Light", "fields": {"type": "Point", "range": 12, "castShadows": true}}]},
  {"name": "Ground",
   "components": [{"type": "MeshRenderer", "fields": {"shape": "HeightField",
     "heightField": {"columns": 3, "rows": 2, "cellSize": 5, "heights": [0, 1, 0, 0, 2, 0]},
     "materials": [{"color": "#556B2F"}]}}]},
  {"name": "Flat",
   "components": [{"type": "MeshRenderer", "fields": {"shape": "HeightField",
     "heightField": {"columns": 4, "rows": 4}}}]},
  {"name": "Barrel", "position": [2, 0, 5],
   "components": [{"type": "MeshRenderer", "fields": {"shape": "Cylinder", "size": [0.6, 1, 0.6],
     "center": [0, 0.5, 0], "sortingOrder": 3, "castShadows": false, "heat": 0.9,
     "materials": [{"name": "Rust", "shading": "Unlit", "color": [0.5, 0.2, 0.1],
       "emissionColor": "#200000", "heat": 0.3, "renderQueue": 2100,
       "texture": "textures/rust", "textureOffset": [0.5, 0], "textureScale": [2, 2]}]}},
     {"type": "Outline", "fields": {"mode": "OutlineVisible", "color": "#FF0000", "width": 3}}]},
  {"name": "Crate",
   "components": [{"type": "MeshRenderer", "fields": {"heat": null, "materials": [null]}}]},
  {"name": "Wire",
   "components": [{"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 2, 3]],
     "useWorldSpace": false, "loop": true, "startWidth": 0.2, "endWidth": 0.05,
     "startColor": "#FFFFFF", "endColor": "#000000"}}]},
  {"name": "Smoke", "position": [0, 0, 8],
   "components": [{"type": "ParticleEffect", "fields": {
     "settings": {"preset": "Smoke", "looping": true, "emissionRate": 4,
                  "startSize": {"min": 1, "max": 2}, "bursts": [{"time": 0.5, "count": 3}],
                  "shape": "Sphere"}}}]},
  {"name": "Walker",
   "components": [{"type": "Animator", "fields": {"controller": "Soldier", "startState": "Walk",
     "speed": 0.5}}]},
  {"name": "Guard",
   "components": [{"type": "Animator", "fields": {"controller": "Soldier"}}]},
  {"name": "Chest",
   "components": [{"type": "ClipPlayer", "fields": {"defaultClip": "Shut",
     "clips": [{"name": "Shut", "length": 1, "wrapMode": "Loop"},
               {"name": "Open", "length": 0.5, "wrapMode": "ClampForever", "pose": "open"}]}}]},
  {"name": "Speaker",
   "components": [{"type": "AudioSource", "fields": {"clipName": "Shot", "volume": 0.5,
     "pitch": 1.5, "loop": true, "spatialBlend": 1, "minDistance": 2, "maxDistance": 50}}]}
]})";

// Makes a clip of 48000 equal, non-zero samples at 48000 per second, which is one second of sound
// for a single channel. No audio file is needed.
AudioClipPtr TestClip(std::string name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = 48000;
  clip->samples.assign(48000, 1000);
  return clip;
}

class EngineComponentsTest : public ::testing::Test {
 protected:
  // Sets up what scenes refer to by name before any scene is loaded: the clip \"Shot\" in the
  // audio system and the controller \"Soldier\" as a file. Because the controller is present in
  // every test here, it must stay free of errors, or the check of the whole content folder at the
  // end would report it too.
  EngineComponentsTest() {
    audio.RegisterClip("Shot", shot);
    auto registry = std::make_unique<ComponentRegistry>();
    // Has to come before the registry is moved into the service, because the local pointer is
    // empty afterwards.
    RegisterEngineComponents(*registry);
    // The world owns the service; the fixture only keeps a pointer to it, which is good for as
    // long as the world lives.
    service = &world.AddService(
        std::make_unique<ContentService>(world, std::move(registry), content.Root()));
    content.Write("animation/Soldier.json", kSoldierController);
  }

  // Loads scenes/<name>.json as the active scene; false when it failed.
  bool LoadScene(const std::string& name, std::string_view text) {
    content.Write("scenes/" + name + ".json", text);
    // The load is only started here. Its outcome is read after one frame has been stepped, and
    // that frame also counts as the first one for the placed components.
    SceneLoad load = service->LoadSceneAsync(name);
    world.StepFrame(kFrame);
    return load.Succeeded();
  }

  // The problems the library reports for scenes/<name>.json.
  std::vector<std::string> Problems(const std::string& name, std::string_view text) {
    content.Write("scenes/" + name + ".json", text);
    // Capturing starts just before the load and ends with this function, so the lines belong to
    // this one file.
    LogCapture log;
    // An EXPECT and not an ASSERT, since a fatal assertion cannot be used in a function that
    // returns a value. The lines are still returned when the load wrongly succeeds.
    EXPECT_EQ(service->Library().LoadScene(name), nullptr) << name << " should not load";
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines()) lines.push_back(line.text);
    return lines;
  }

  // Null stands both for a missing object and for an object without the component, so a failed
  // check on the result does not tell which of the two it was.
  template <typename T>
  T* Get(std::string_view object) {
    SceneObject* o = world.Find(object);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }

  // Declared first and therefore destroyed last, after the world and the service that reads from
  // it.
  TempContent content;
  World world;
  // Uses the world in its initialiser, so it must stay below it. The world owns the system and
  // this is only a reference to it.
  AudioSystem& audio = world.AddService(std::make_unique<AudioSystem>(AudioSettings{true}));
  AudioClipPtr shot = TestClip("Shot");
  // Null until the constructor body has built the registry and the service.
  ContentService* service = nullptr;
};

TEST_F(EngineComponentsTest, ASceneFilePlacesEveryKindWithTheFilesValues) {
  ASSERT_TRUE(LoadScene("Showcase", kScene));

  auto* camera = Get<Camera>("Camera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(Camera::Main(world), camera);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.1f);
  EXPECT_FLOAT_EQ(camera->farClipPlane, 800);
  // The four numbers are x, y, width and height, so [0, 0, 0.5, 1] covers half the width and the
  // full height.
  EXPECT_FLOAT_EQ(camera->rect.width, 0.5f);
  EXPECT_FLOAT_EQ(camera->rect.height, 1);
  EXPECT_FLOAT_EQ(camera->depth, 2);
  // The last pair of #102030 is blue: 0x30 is 48, and 48 / 255 is about 0.188.
  EXPECT_NEAR(camera->backgroundColor.b, 0x30 / 255.0f, 1e-6);
  EXPECT_FALSE(camera->clearWithSky);
  // The layer names in the file are combined into one mask with a bit for each layer.
  EXPECT_EQ(camera->cullingMask, LayerMask::Of(kDefaultLayer) | LayerMask::Of(kTargetLayer));
  EXPECT_EQ(audio.Listener().Get(), Get<AudioListener>("Camera"));
  auto* thermal = Get<ThermalEffect>("Camera");
  ASSERT_NE(thermal, nullptr);
  // A component that the file switches off is still created and still gets its fields, so its
  // values can be checked like the others.
  EXPECT_FALSE(thermal->Enabled());
  EXPECT_FLOAT_EQ(thermal->contrast, 1.5f);
  ASSERT_EQ(thermal->palette.size(), 2u);
  EXPECT_EQ(thermal->palette[1].color, Color::White());
  EXPECT_FLOAT_EQ(Get<NightVisionEffect>("Camera")->gain, 4);

  auto* sun = Get<Light>("Sun");
  ASSERT_NE(sun, nullptr);
  // The file gives this light no type, so this is the default.
  EXPECT_EQ(sun->type, LightType::Directional);
  EXPECT_FLOAT_EQ(sun->intensity, 1.2f);
  EXPECT_NEAR(sun->color.b, 0xD0 / 255.0f, 1e-6);
  auto* lamp = Get<Light>("Lamp");
  EXPECT_EQ(lamp->type, LightType::Point);
  EXPECT_FLOAT_EQ(lamp->range, 12);
  EXPECT_TRUE(lamp->castShadows);

  auto* ground = Get<MeshRenderer>("Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->shape, PrimitiveShape::HeightField);
  ASSERT_TRUE(ground->heightField.IsValid());
  // Width counts the gaps between columns, not the columns: (3 - 1) × 5 = 10.
  EXPECT_FLOAT_EQ(ground->heightField.Width(), 10);
  // Heights are listed row by row. With 3 columns, column 1 of row 1 is entry 1 × 3 + 1 = 4 of the
  // list, counted from 0, and that entry is 2.
  EXPECT_FLOAT_EQ(ground->heightField.Sample(1, 1), 2);
  ASSERT_NE(ground->GetMaterial(), nullptr);
  EXPECT_EQ(ground->GetMaterial()->shading, MaterialShading::Lit);  // the default
  auto* flat = Get<MeshRenderer>("Flat");
  EXPECT_TRUE(flat->heightField.IsValid()) << "heights left out: flat ground";
  EXPECT_FLOAT_EQ(flat->heightField.HeightAt(1, 1), 0);

  auto* barrel = Get<MeshRenderer>("Barrel");
  ASSERT_NE(barrel, nullptr);
  EXPECT_EQ(barrel->shape, PrimitiveShape::Cylinder);
  EXPECT_EQ(barrel->size, (Vec3{0.6f, 1, 0.6f}));
  EXPECT_EQ(barrel->center, (Vec3{0, 0.5f, 0}));
  EXPECT_EQ(barrel->sortingOrder, 3);
  EXPECT_FALSE(barrel->castShadows);
  // The file sets heat twice, 0.9 on the renderer and 0.3 on its material; the renderer's value
  // wins here, while the material keeps its own.
  EXPECT_FLOAT_EQ(barrel->Heat(), 0.9f) << "the renderer's own heat";
  const Material* rust = barrel->GetMaterial();
  ASSERT_NE(rust, nullptr);
  EXPECT_EQ(rust->name, "Rust");
  EXPECT_EQ(rust->shading, MaterialShading::Unlit);
  // The file gives three numbers, so alpha is filled in as 1.
  EXPECT_EQ(rust->color, (Color{0.5f, 0.2f, 0.1f, 1}));
  EXPECT_FLOAT_EQ(rust->heat, 0.3f);
  EXPECT_EQ(rust->RenderQueue(), 2100);
  EXPECT_EQ(rust->MainTexture(), "textures/rust");
  EXPECT_EQ(rust->GetTextureOffset(kMainTexture), (Vec2{0.5f, 0}));
  EXPECT_EQ(rust->GetTextureScale(kMainTexture), (Vec2{2, 2}));
  auto* outline = Get<Outline>("Barrel");
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->mode, OutlineMode::OutlineVisible);
  EXPECT_FLOAT_EQ(outline->width, 3);

  auto* crate = Get<MeshRenderer>("Crate");
  // A null in the file means no heat of the renderer's own, which is different from a heat of 0.
  EXPECT_FALSE(crate->heat.has_value());
  // A null material still takes up its slot: the list has one entry that points to nothing, and is
  // not empty.
  ASSERT_EQ(crate->materials.size(), 1u);
  EXPECT_EQ(crate->materials[0], nullptr);

  auto* wire = Get<LineRenderer>("Wire");
  ASSERT_NE(wire, nullptr);
  EXPECT_EQ(wire->positions, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));
  EXPECT_FALSE(wire->useWorldSpace);
  EXPECT_TRUE(wire->loop);
  // Position 1 is the far end of the line, so the end width of 0.05 is expected.
  EXPECT_FLOAT_EQ(wire->WidthAt(1), 0.05f);
  EXPECT_EQ(wire->endColor, Color::Black());

  // The preset's values, but for those the file gives.
  auto* smoke = Get<ParticleEffect>("Smoke");
  ASSERT_NE(smoke, nullptr);
  // Expected values are read from the preset itself, so retuning the preset does not break this
  // test. The four compared next are fields that the file does not mention.
  const ParticleEffectSettings preset = ParticlePresets::Smoke();
  EXPECT_FLOAT_EQ(smoke->settings.duration, preset.duration);
  EXPECT_FLOAT_EQ(smoke->settings.drag, preset.drag);
  EXPECT_FLOAT_EQ(smoke->settings.startLifetime.max, preset.startLifetime.max);
  EXPECT_EQ(smoke->settings.endColor, preset.endColor);
  EXPECT_TRUE(smoke->settings.looping);
  // From here on the file's values must have replaced the preset's, including one nested inside a
  // range and a whole list of bursts.
  EXPECT_FLOAT_EQ(smoke->settings.emissionRate, 4);
  EXPECT_FLOAT_EQ(smoke->settings.startSize.min, 1);
  EXPECT_FLOAT_EQ(smoke->settings.startSize.max, 2);
  ASSERT_EQ(smoke->settings.bursts.size(), 1u);
  EXPECT_EQ(smoke->settings.bursts[0].count, 3);
  EXPECT_EQ(smoke->settings.shape, EmitterShape::Sphere);
  EXPECT_TRUE(smoke->IsPlaying()) << "plays on awake";

  auto* walker = Get<Animator>("Walker");
  ASSERT_NE(walker, nullptr);
  ASSERT_TRUE(walker->HasController());
  EXPECT_EQ(walker->Controller()->name, "Soldier");
  EXPECT_EQ(walker->GetCurrentStateName(), "Walk") << "the start state";
  EXPECT_EQ(walker->GetPose().kind, PoseKind::Walk);
  EXPECT_FLOAT_EQ(walker->speed, 0.5f);
  auto* guard = Get<Animator>("Guard");
  EXPECT_EQ(guard->GetCurrentStateName(), "Idle") << "the layer's default state";
  EXPECT_EQ(guard->Controller(), walker->Controller()) << "one controller, shared";

  auto* chest = Get<ClipPlayer>("Chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->ClipCount(), 2u);
  EXPECT_TRUE(chest->IsPlaying("Shut")) << "the default clip plays automatically";

  auto* speaker = Get<AudioSource>("Speaker");
  ASSERT_NE(speaker, nullptr);
  // Compares pointers: the source must hold the very clip registered in the constructor, not
  // another of the same name.
  EXPECT_EQ(speaker->clip, shot) << "the clip by its name";
  EXPECT_FLOAT_EQ(speaker->volume, 0.5f);
  EXPECT_FLOAT_EQ(speaker->pitch, 1.5f);
  EXPECT_TRUE(speaker->loop);
  EXPECT_FLOAT_EQ(speaker->spatialBlend, 1);
  EXPECT_FLOAT_EQ(speaker->maxDistance, 50);
  EXPECT_TRUE(speaker->IsPlaying());
  // Nothing in the file or the test asks for playback, so the single play comes from the source
  // starting by itself when the scene is loaded.
  EXPECT_EQ(audio.PlayCount("Shot"), 1u);
}

TEST_F(EngineComponentsTest, OperationsAnswerMessagesByName) {
  ASSERT_TRUE(LoadScene("Showcase", kScene));
  SceneObject& guard = *world.Find("Guard");
  // The result is how many receivers answered, so 1 means that just one component of the guard
  // took the message. The guard begins in Idle, which makes Walk a visible change.
  EXPECT_EQ(SendMessage(guard, "Play", std::string("Walk")), 1);
  EXPECT_EQ(guard.GetComponent<Animator>()->GetCurrentStateName(), "Walk");
  // Unlike Play, which shows its effect at once, the trigger only sets a parameter. The transition
  // it allows is taken in the next frame, hence the step before the check.
  EXPECT_EQ(SendMessage(guard, "SetTrigger", std::string("Die")), 1);
  world.StepFrame(kFrame);
  EXPECT_EQ(guard.GetComponent<Animator>()->GetCurrentStateName(), "Dead");

  SceneObject& smoke = *world.Find("Smoke");
  auto* effect = smoke.GetComponent<ParticleEffect>();
  SendMessage(smoke, "Stop", true);  // and clear
  EXPECT_FALSE(effect->IsAlive());
  // The effect was stopped and cleared just above and no frame runs in between, so exactly the 5
  // new particles are counted.
  SendMessage(smoke, "Emit", std::int32_t{5});
  EXPECT_EQ(effect->ParticleCount(), 5u);

  SceneObject& chest = *world.Find("Chest");
  SendMessage(chest, "CrossFade", std::string("Open"));  // over 0.3 s
  // 48 frames of 1/120 second make 0.4 seconds, which is past the 0.3 second fade. With fewer than
  // 36 frames the old clip could still be fading out.
  for (int i = 0; i < 48; ++i) world.StepFrame(kFrame);
  EXPECT_TRUE(chest.GetComponent<ClipPlayer>()->IsPlaying("Open"));
  EXPECT_FALSE(chest.GetComponent<ClipPlayer>()->IsPlaying("Shut"));

  SceneObject& speaker = *world.Find("Speaker");
  SendMessage(speaker, "Stop");
  EXPECT_FALSE(speaker.GetComponent<AudioSource>()->IsPlaying());
  SendMessage(speaker, "Play");
  // The first play was the automatic one at load, so this one makes two.
  EXPECT_EQ(audio.PlayCount("Shot"), 2u);
}

TEST_F(EngineComponentsTest, EveryCopyOfATemplateGetsAMaterialOfItsOwn) {
  content.Write("templates/Crate.json", R"({"objects": [{"name": "Crate",
    "components": [{"type": "MeshRenderer", "fields": {"materials": [{"color": "#808080"}]}}]}]})");
  // Both copies come from the same template file, so a material kept with the template and handed
  // to each of them would make the two pointers equal.
  SceneObject* a = service->Instantiate("Crate");
  SceneObject* b = service->Instantiate("Crate");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  Material* first = a->GetComponent<MeshRenderer>()->GetMaterial();
  Material* second = b->GetComponent<MeshRenderer>()->GetMaterial();
  ASSERT_NE(first, second);
  first->color = Color::White();  // a chest lit up when aimed at
  // The second copy must still have the file's grey: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(second->color.r, 0x80 / 255.0f, 1e-6);
}

TEST_F(EngineComponentsTest, BrokenFieldsAreReportedWithTheirPlaceInTheFile) {
  // Valid JSON with a fault in its meaning: the only state has a transition to \"Run\", which is
  // not among the states.
  content.Write("animation/Broken.json", R"({"layers": [{"defaultState": "Idle",
    "states": [{"name": "Idle", "transitions": [{"to": "Run"}]}]}]})");
  // The text stops after 12 characters, so the parser meets the end at column 13, the number
  // expected in the message below.
  content.Write("animation/NotJson.json", "{\"layers\": [");
  // One broken component and what must be said about it. The name also becomes the scene's file
  // name, so it turns up in messages and must be usable as one.
  struct Case {
    const char* name;
    const char* component;  // {"type": ..., "fields": ...} of the one object "O"
    // Pieces of text that must each appear within some logged line. They may leave out the file
    // and object in front, and further lines do not fail the case.
    std::vector<const char*> problems;
  };
  // Cases with two problems show that checking goes on after the first fault. List positions count
  // from 0, so materials[1] is the second material. Names are case-sensitive: the pose \"Idle\" is
  // refused here, while the soldier's controller uses \"idle\". The count of heights must be
  // columns × rows, so 3 × 2 needs 6 and 5 are too few. A field of 100000 × 100000 would have
  // 10000000000 heights, more than 32 bits can count, and its expected text stops before the limit
  // so that the limit can change freely.
  const Case cases[] = {
      {"UnknownEnum",
       R"({"type": "MeshRenderer", "fields": {"shape": "Cone"}})",
       {"scenes/UnknownEnum.json: O: MeshRenderer.shape: unknown PrimitiveShape value 'Cone' "
        "(one of Box, Sphere, Capsule, Cylinder, Plane, HeightField)"}},
      {"UnknownPose",
       R"({"type": "ClipPlayer", "fields": {"clips": [{"name": "A",
        "pose": "Idle", "wrapMode": "Forever"}]}})",
       {"ClipPlayer.clips[0].pose: unknown PoseKind value 'Idle'",
        "ClipPlayer.clips[0].wrapMode: unknown WrapMode value 'Forever'"}},
      {"UnknownPreset",
       R"({"type": "ParticleEffect", "fields": {"settings": {"preset": "Smog",
        "looping": 1}}})",
       {"ParticleEffect.settings.preset: unknown particle preset 'Smog' (one of MuzzleFlash, "
        "Smoke, Explosion, GroundImpact, BodyImpact, Fire)",
        "ParticleEffect.settings.looping: expected true or false, got a number"}},
      {"UnknownController",
       R"({"type": "Animator", "fields": {"controller": "Nobody"}})",
       {"O: Animator.controller: unknown animator controller 'Nobody'"}},
      {"BadControllerName",
       R"({"type": "Animator", "fields": {"controller": "../Soldier"}})",
       {"Animator.controller: bad animator controller name '../Soldier'"}},
      {"ControllerNotAName",
       R"({"type": "Animator", "fields": {"controller": 3}})",
       {"Animator.controller: expected an animator controller name, got a number"}},
      {"BrokenController",
       R"({"type": "Animator", "fields": {"controller": "Broken"}})",
       {"animation/Broken.json: transition from \"Idle\" goes to missing state \"Run\"",
        "Animator.controller: animator controller 'Broken' has errors"}},
      {"ControllerNotJson",
       R"({"type": "Animator", "fields": {"controller": "NotJson"}})",
       {"animation/NotJson.json: parse error at line 1, column 13",
        "animator controller 'NotJson' has errors"}},
      {"HeightCount",
       R"({"type": "MeshRenderer", "fields": {"heightField":
        {"columns": 3, "rows": 2, "heights": [0, 0, 0, 0, 0]}}})",
       {"MeshRenderer.heightField.heights: expected 6 heights (3 columns × 2 rows), got 5"}},
      {"HeightTooSmall",
       R"({"type": "MeshRenderer", "fields": {"heightField":
        {"columns": 1, "rows": 2, "cellSize": 0}}})",
       {"MeshRenderer.heightField: a height field needs at least 2 columns and 2 rows, got 1 × 2",
        "MeshRenderer.heightField.cellSize: expected a positive cell size, got 0"}},
      {"HeightTooLarge",
       R"({"type": "MeshRenderer", "fields": {"heightField":
        {"columns": 100000, "rows": 100000}}})",
       {"MeshRenderer.heightField: a height field has at most"}},
      {"MaterialField",
       R"({"type": "MeshRenderer", "fields": {"materials": [{"colour": [1, 0, 0]},
        {"shading": "Shiny", "textureOffset": [1]}]}})",
       {"MeshRenderer.materials[0]: unknown field 'colour'",
        "MeshRenderer.materials[1].shading: unknown MaterialShading value 'Shiny'",
        "MeshRenderer.materials[1].textureOffset: expected [x, y], got a list of 1"}},
      {"MaterialNotObject",
       R"({"type": "MeshRenderer", "fields": {"materials": ["Rust"]}})",
       {"MeshRenderer.materials[0]: expected an object of Material fields, got a string"}},
      {"CameraKinds",
       R"({"type": "Camera", "fields": {"rect": [0, 0, 1],
        "cullingMask": ["Default", "Nope", 40]}})",
       {"Camera.rect: expected [x, y, width, height], got a list of 3",
        "Camera.cullingMask[1]: unknown layer 'Nope'",
        "Camera.cullingMask[2]: expected a layer 0..31 or a layer name, got a number"}},
      {"CullingWord",
       R"({"type": "Camera", "fields": {"cullingMask": "All"}})",
       {"Camera.cullingMask: expected \"Everything\", \"Nothing\" or a list of layers, got "
        "\"All\""}},
      {"OptionalHeat",
       R"({"type": "MeshRenderer", "fields": {"heat": "hot"}})",
       {"MeshRenderer.heat: expected a number, got a string"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wraps the component in the smallest scene that can hold it, one object named O, which is the
    // name seen in the messages.
    const std::string text =
        std::string(R"({"objects": [{"name": "O", "components": [)") + c.component + "]}]}";
    const std::vector<std::string> lines = Problems(c.name, text);
    for (const char* problem : c.problems) {
      bool found = false;
      // Any line may carry the problem, since a fault in a controller is logged under the
      // controller's own file as well as under the scene that uses it.
      for (const std::string& line : lines)
        found = found || line.find(problem) != std::string::npos;
      EXPECT_TRUE(found) << "missing: " << problem << "\nlogged:\n"
                         << ::testing::PrintToString(lines);
    }
  }
}

TEST_F(EngineComponentsTest, PhysicsNavigationAndFiguresTakeTheirValuesThroughTheirSetters) {
  ASSERT_TRUE(LoadScene("Yard", R"({"objects": [
    {"name": "Floor", "components": [
      {"type": "BoxCollider", "fields": {"size": [40, 1, -40], "center": [0, -0.5, 0]}},
      {"type": "NavSurface", "fields": {"settings": {"cellSize": 0.5, "maxSlope": 30,
        "layers": ["Default"]}}}]},
    {"name": "Ball", "position": [0, 3, 0], "components": [
      {"type": "SphereCollider", "fields": {"radius": 0.25, "isTrigger": true}},
      {"type": "Rigidbody", "fields": {"mass": 4, "drag": 0.5, "useGravity": false,
        "velocity": [1, 0, 0]}}]},
    {"name": "Post", "components": [
      {"type": "CapsuleCollider", "fields": {"radius": 0.2, "height": 3, "direction": 2}}]},
    {"name": "Runner", "components": [
      {"type": "CharacterMover", "fields": {"radius": 0.3, "height": 1.8, "slopeLimit": 30}},
      {"type": "NavAgent", "fields": {"speed": 5, "stoppingDistance": 1, "isStopped": true,
        "avoidOthers": false}}]},
    {"name": "Soldier", "components": [
      {"type": "Animator", "fields": {"controller": "Soldier", "startState": "Walk"}},
      {"type": "CharacterFigure", "fields": {"uniformColor": "#202020", "withRifle": false}},
      {"type": "Outline", "fields": {"color": "#FF0000"}}]}
  ]})"));

  auto* floor = Get<BoxCollider>("Floor");
  ASSERT_NE(floor, nullptr);
  // The file gives -40 for z and the collider reports 40, which a value written straight into the
  // field would not do.
  EXPECT_EQ(floor->Size(), (Vec3{40, 1, 40})) << "through SetSize, which takes absolute values";
  EXPECT_EQ(floor->Center(), (Vec3{0, -0.5f, 0}));
  // Being placed from a file also has to enter the collider into a physics scene, not just fill in
  // its fields.
  EXPECT_NE(floor->GetPhysicsScene(), nullptr);
  auto* surface = Get<NavSurface>("Floor");
  EXPECT_FLOAT_EQ(surface->settings.cellSize, 0.5f);
  EXPECT_FLOAT_EQ(surface->settings.maxSlope, 30);
  EXPECT_EQ(surface->settings.layers, LayerMask::Of(kDefaultLayer));
  // Loading only stores the settings. The surface has no navigation data until the message below
  // asks for it to be built.
  EXPECT_FALSE(surface->HasData());
  SendMessage(*world.Find("Floor"), "BuildNavMesh");
  EXPECT_TRUE(surface->HasData());

  auto* ball = Get<engine::SphereCollider>("Ball");
  EXPECT_FLOAT_EQ(ball->Radius(), 0.25f);
  EXPECT_TRUE(ball->IsTrigger());
  auto* body = Get<Rigidbody>("Ball");
  EXPECT_FLOAT_EQ(body->Mass(), 4);
  EXPECT_FLOAT_EQ(body->Drag(), 0.5f);
  EXPECT_FALSE(body->UseGravity());
  // The tolerance is tight on purpose: a drag of 0.5 acting for one frame of 1/120 second would
  // take off about 0.004. More frames before this line would therefore make it fail.
  EXPECT_NEAR(body->Velocity().x, 1, 1e-4);

  auto* post = Get<CapsuleCollider>("Post");
  EXPECT_FLOAT_EQ(post->Height(), 3);
  EXPECT_EQ(post->Direction(), 2);

  auto* mover = Get<CharacterMover>("Runner");
  EXPECT_FLOAT_EQ(mover->Radius(), 0.3f);
  EXPECT_FLOAT_EQ(mover->SlopeLimit(), 30);
  auto* agent = Get<NavAgent>("Runner");
  EXPECT_FLOAT_EQ(agent->speed, 5);
  EXPECT_TRUE(agent->IsStopped());
  EXPECT_FALSE(agent->avoidOthers);

  // The figure is built from the file's values once the copy is complete.
  auto* figure = Get<CharacterFigure>("Soldier");
  ASSERT_NE(figure, nullptr);
  EXPECT_FALSE(figure->withRifle);
  // The body parts are not in the scene file. The figure creates them and gives them out by name.
  SceneObject* torso = figure->Part("Torso");
  ASSERT_NE(torso, nullptr);
  // Follows the uniform colour from the file to the material of a part that was built from it:
  // 0x20 is 32, and 32 / 255 is about 0.125.
  EXPECT_NEAR(torso->GetComponent<MeshRenderer>()->GetMaterial()->color.r, 0x20 / 255.0f, 1e-6);
  EXPECT_EQ(Get<Animator>("Soldier")->GetPose().kind, PoseKind::Walk);
}

TEST_F(EngineComponentsTest, BrokenEngineFieldsOfTheOtherModules) {
  // One load has to report all three components, so a fault in the first must not hide the others.
  // A single number is not spread over a vector, a layer inside nested settings is reported with
  // its full path, and isTrigger, which a sphere collider accepts, is unknown to the character
  // mover.
  const std::vector<std::string> lines =
      Problems("BadYard", R"({"objects": [{"name": "O", "components": [
        {"type": "BoxCollider", "fields": {"size": 2}},
        {"type": "NavSurface", "fields": {"settings": {"layers": ["Nope"]}}},
        {"type": "CharacterMover", "fields": {"isTrigger": true}}]}]})");
  for (const char* problem : {"O: BoxCollider.size: expected [x, y, z], got a number",
                              "O: NavSurface.settings.layers[0]: unknown layer 'Nope'",
                              "O: CharacterMover: unknown field 'isTrigger'"}) {
    bool found = false;
    for (const std::string& line : lines) found = found || line.find(problem) != std::string::npos;
    EXPECT_TRUE(found) << "missing: " << problem << "\nlogged:\n"
                       << ::testing::PrintToString(lines);
  }
}

TEST_F(EngineComponentsTest, AStartStateThatIsNotThereKeepsTheDefaultWithAWarning) {
  // Set up before the load, because the warning is given while the scene is being placed.
  LogCapture log;
  ASSERT_TRUE(LoadScene("Odd", R"({"objects": [{"name": "Figure", "components": [
    {"type": "Animator", "fields": {"controller": "Soldier", "startState": "Swim"}}]}]})"));
  // A missing controller refuses the whole file, but a missing state within a good controller does
  // not: the figure stays in the layer's default state, and the log names the state that was asked
  // for.
  EXPECT_EQ(Get<Animator>("Figure")->GetCurrentStateName(), "Idle");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Swim"));
}

TEST_F(EngineComponentsTest, AnUnknownClipNameIsLoggedOnceAndTheSceneStillRuns) {
  // Captures from before the load on, so that a warning from the source's automatic start is
  // counted as well.
  LogCapture log;
  ASSERT_TRUE(LoadScene("Quiet", R"({"objects": [{"name": "Speaker", "components": [
    {"type": "AudioSource", "fields": {"clipName": "Nothing"}}]}]})"))
      << "clip names are resolved when the source plays, not when the file is checked";
  auto* speaker = Get<AudioSource>("Speaker");
  // A second attempt after the automatic one, followed by ten frames. Together they would show a
  // warning that is repeated for every attempt or every frame.
  SendMessage(*world.Find("Speaker"), "Play");
  for (int i = 0; i < 10; ++i) world.StepFrame(kFrame);
  std::size_t warnings = 0;
  for (const LogLine& line : log.Lines()) {
    // Matches the message with the clip's name in it, so unrelated lines do not disturb the count.
    if (line.text.find("no audio clip named \"Nothing\"") != std::string::npos) ++warnings;
  }
  EXPECT_EQ(warnings, 1u);
  EXPECT_FALSE(speaker->IsPlaying());
  // A clip that was not found must not be recorded as played either.
  EXPECT_EQ(audio.PlayLog().size(), 0u);
}

TEST_F(EngineComponentsTest, CheckingEverythingIncludesControllersThatNoFileNames) {
  // No scene or template mentions this controller, so it can only be found by going through the
  // animation folder itself.
  content.Write("animation/Unused.json", R"({"layers": []})");
  // The errors are wanted as return values here, so the library is told not to write them to the
  // log too.
  service->Library().SetReportToLog(false);
  const std::vector<ContentError> errors = service->Library().CheckAll();
  std::vector<std::string> texts;
  for (const ContentError& e : errors) texts.push_back(e.Text());
  // The whole list is compared, so this also requires that the soldier's controller, which no file
  // uses in this test, gives no error.
  EXPECT_EQ(texts, (std::vector<std::string>{"animation/Unused.json: has no layers"}));
}

}  // namespace
}  // namespace engine::testing
