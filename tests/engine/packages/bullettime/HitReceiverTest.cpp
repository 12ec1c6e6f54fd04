// The hit-receiver base: impact effects copied from templates at the hit
// point, the double-hit effect from the second hit on, and hit sounds by
// clip name played once at a point.

#include <gtest/gtest.h>

#include <memory>

#include "BulletTimeFixture.h"
#include "content/TempContent.h"
#include "engine/EngineComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentService.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/packages/bullettime/BulletTimeEnvironment.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace engine::testing {
namespace {

// Fires bullets at recording targets, or asks a receiver for hit sounds directly, then checks what
// appears in the world. Effects start as JSON templates in a temporary folder, are loaded through
// the ContentService, and are found again by the Effect tag they carry. The sound tests fire no
// bullets: a clip finder set on the BulletTimeEnvironment resolves names to a clip built in
// memory. Tests step the frames themselves, so a lifetime is checked by stepping past it and
// looking again.
class HitReceiverTest : public BulletTimeFixture {
 protected:
  HitReceiverTest() {
    content.Write("templates/Effects/Spark.json",
                  R"({"objects": [{"name": "Spark", "tag": "Effect"}]})");
    content.Write("templates/Effects/Double.json",
                  R"({"objects": [{"name": "Double", "tag": "Effect"}]})");
    auto registry = std::make_unique<ComponentRegistry>();
    RegisterEngineComponents(*registry);
    service = &world.AddService(
        std::make_unique<ContentService>(world, std::move(registry), content.Root()));
  }
  TemplateRef Template(const char* name) {
    return TemplateRef(service->Library().LoadTemplate(name));
  }
  // Names come in the order FindObjectsWithTag returns them, and the vector comparisons below
  // depend on that order as well as on the names.
  std::vector<std::string> Effects() const {
    std::vector<std::string> names;
    for (SceneObject* o : world.FindObjectsWithTag("Effect")) names.push_back(o->Name());
    return names;
  }

  TempContent content;
  ContentService* service = nullptr;
};

TEST_F(HitReceiverTest, ImpactEffectsAtThePointAndTheDoubleHitFromTheSecondHitOn) {
  RecordingReceiver* wall = Target("Wall", {0, 1, 20}, kDefaultLayer);
  // The number beside a template is how long its effect lives, in game seconds; the 0 on the
  // double-hit effect means it is never timed out.
  wall->effects.push_back({Template("Effects/Spark"), 0.5f});
  wall->doubleHitEffect = {Template("Effects/Double"), 0};

  Bullet* first = Fire({0, 1, 0});
  RunUntil(1, [&] { return Landed(first); });
  ASSERT_EQ(Effects(), (std::vector<std::string>{"Spark"}));
  // This reference is good only while the spark exists, so all reads through it come before the
  // frames that remove it.
  const Transform& spark = world.FindWithTag("Effect")->GetTransform();
  // The wall's centre is at z = 20 and the bullet flies along +z, so it meets the near face one
  // unit earlier, at z = 19.
  EXPECT_TRUE(Approximately(spark.Position(), {0, 1, 19}, 1e-3f));
  EXPECT_TRUE(Approximately(spark.Forward(), Vec3::Back(), 1e-3f));  // out of the surface
  EXPECT_EQ(spark.Object().Parent(), nullptr);

  // Removed after its 0.5 s of game time.
  Frames(32);
  EXPECT_TRUE(Effects().empty());

  Bullet* second = Fire({0, 1, 0});
  RunUntil(1, [&] { return Landed(second); });
  EXPECT_EQ(wall->HitCount(), 2);
  // The second hit adds the double-hit effect to the ordinary one instead of replacing it.
  EXPECT_EQ(Effects(), (std::vector<std::string>{"Spark", "Double"}));
  Frames(60);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"Double"}));  // 0: kept
}

// A bullet passing through the ground (no receiver) raises dust there, once,
// in the ground's colour, and flies on to strike what it struck before;
// unseen colliders raise none, nor does a surface behind what it strikes.
TEST_F(HitReceiverTest, TheGroundAShotPassesThroughRaisesDustAndTheShotStrikesAsBefore) {
  content.Write("templates/Effects/Dust.json", R"({"objects": [{"name": "Dust", "tag": "Effect",
    "components": [{"type": "ParticleEffect", "fields": {"settings": {
      "startColor": [1, 1, 1, 0.8], "endColor": [1, 1, 1, 0]}}}]}]})");
  auto* environment = world.CreateObject("Environment")->AddComponent<BulletTimeEnvironment>();
  // With lifetime 0 the dust is still there to inspect when the bullet lands much further on.
  environment->surfaceStrike = {Template("Effects/Dust"), 0};
  environment->surfaceTint = 0.5f;
  SceneObject* ground = world.CreateObject("Ground");
  ground->GetTransform().SetPosition({0, -0.5f, 30});
  ground->AddComponent<BoxCollider>()->SetSize({10, 1, 40});
  auto sand = std::make_shared<Material>("Sand");
  sand->color = {0.8f, 0.6f, 0.4f, 1};
  ground->AddComponent<MeshRenderer>(PrimitiveShape::Box, Vec3{10, 1, 40})->SetMaterial(sand);
  // The shot does cross this box: at its near face, z = 7, the bullet is at y = 1.3 and the box
  // spans 0.6 to 2.6. It has no MeshRenderer, which is what makes it unseen.
  SceneObject* unseen = world.CreateObject("Unseen");
  unseen->GetTransform().SetPosition({0, 1.6f, 8});
  unseen->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
  RecordingReceiver* buried = Target("Buried", {0, -3, 50}, kDefaultLayer);

  Bullet* bullet = Fire({0, 2, 0});
  // The path drops 1 unit per 10 forward from y = 2, so it crosses the ground's top (y = 0) at z =
  // 20 and reaches Buried's centre, y = -3, at z = 50.
  bullet->GetTransform().SetRotation(Quat::LookRotation(Vec3{0, -5, 50}));
  RunUntil(2, [&] { return Landed(bullet); });
  ASSERT_EQ(buried->points.size(), 1u) << "the ground does not stop the shot";
  ASSERT_EQ(Effects(), (std::vector<std::string>{"Dust"}));
  SceneObject* dust = world.FindObjectsWithTag("Effect").front();
  const Vec3 at = dust->GetTransform().Position();
  EXPECT_NEAR(at.y, 0.0f, 1e-3f) << "on the ground's top";
  EXPECT_NEAR(at.z, 20.0f, 0.05f);
  EXPECT_TRUE(Approximately(dust->GetTransform().Forward(), Vec3::Up(), 1e-3f));
  const ParticleEffectSettings& tinted = dust->GetComponent<ParticleEffect>()->settings;
  // A tint of 0.5 goes halfway from the effect's white to the sand: red 1 to 0.8 gives 0.9, blue 1
  // to 0.4 gives 0.7. Alpha is left out of the blend, or it would be 0.9.
  EXPECT_NEAR(tinted.startColor.r, 0.9f, 1e-5f);
  EXPECT_NEAR(tinted.startColor.b, 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(tinted.startColor.a, 0.8f) << "the effect's own opacity";

  // A receiver in front of the ground takes the shot, and the ground behind
  // raises nothing.
  world.Destroy(dust);
  world.StepFrame(1.0 / 60.0);
  RecordingReceiver* wall = Target("Wall", {0, 0.5f, 6}, kDefaultLayer);
  Bullet* second = Fire({0, 1, 0});
  second->GetTransform().SetRotation(Quat::LookRotation(Vec3{0, -1, 10}));
  RunUntil(2, [&] { return Landed(second); });
  EXPECT_EQ(wall->points.size(), 1u);
  // The first dust was destroyed above, so an empty list speaks for the second shot alone.
  EXPECT_TRUE(Effects().empty());
}

class HitSoundTest : public BulletTimeFixture {
 protected:
  HitSoundTest() {
    AudioSettings settings;
    settings.forceSilent = true;
    audio = &world.AddService(std::make_unique<AudioSystem>(settings));
    environment = world.CreateObject("Environment")->AddComponent<BulletTimeEnvironment>();
    auto thud = std::make_shared<AudioClip>();
    thud->name = "Thud";
    thud->sampleRate = 8000;
    thud->samples.assign(2400, 1000);  // 0.3 s
    // The lambda holds its own shared_ptr, which keeps the clip alive after this constructor
    // returns. Names other than Thud give null, so entry 1 of hitSounds is a valid index with no
    // clip behind it.
    environment->SetClipFinder(
        [thud](std::string_view name) { return name == "Thud" ? thud : nullptr; });
    receiver = Target("Soldier", {0, 0, 10});
    receiver->hitSounds = {"Thud", "Nope"};
  }

  AudioSystem* audio = nullptr;
  BulletTimeEnvironment* environment = nullptr;
  RecordingReceiver* receiver = nullptr;
};

TEST_F(HitSoundTest, PlaysTheNamedClipOnceAtThePointAndTidiesUpOnRealTime) {
  std::vector<Vec3> started;
  environment->hitSoundStarted.Add([&](AudioSource& source) {
    started.push_back(source.GetTransform().Position());
    source.mute = true;  // the game's mute control gets its say before it plays
  });
  world.StepFrame(1.0 / 60.0);
  receiver->PlayHitSound(0, {3, 1, 9});
  ASSERT_EQ(started, (std::vector<Vec3>{{3, 1, 9}}));
  // Muting in the callback does not cancel the sound: it still counts as played.
  EXPECT_EQ(audio->PlayCount("Thud"), 1u);
  ASSERT_NE(world.Find("HitSound"), nullptr);
  AudioSource* source = world.Find("HitSound")->GetComponent<AudioSource>();
  EXPECT_EQ(source->spatialBlend, 1.0f);
  EXPECT_TRUE(source->mute);

  // Paused game, sound still ends and its object goes.
  world.GetTime().SetPauseFactor(0);
  // Game time stands still here, so only real time can end the sound. The two checks bracket the
  // removal: present after 20 frames, gone after 30.
  Frames(20);
  EXPECT_NE(world.Find("HitSound"), nullptr);
  Frames(10);
  EXPECT_EQ(world.Find("HitSound"), nullptr);
}

TEST_F(HitSoundTest, UnknownClipsAndIndicesAreWarningsAndNoSoundsIsSilence) {
  LogCapture capture;
  receiver->PlayHitSound(1, {});
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no clip named 'Nope'"));
  // Two entries make 0 and 1 the valid indices, so 2 is the first one past the end.
  receiver->PlayHitSound(2, {});
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "hit sound 2 asked for; it has 2"));
  receiver->PlayHitSound(-1, {});
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
  receiver->hitSounds.clear();
  // Index 0 is out of range for an empty list too, yet the count stays at 3: having no sounds is a
  // normal setup, not a mistake.
  receiver->PlayHitSound(0, {});
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
  environment->SetClipFinder(nullptr);
  receiver->hitSounds = {"Thud"};
  // Thud is listed again, but without a finder no name can be resolved, which adds the fourth
  // warning.
  receiver->PlayHitSound(0, {});
  EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
  EXPECT_EQ(audio->PlayCount("Thud"), 0u);
  EXPECT_EQ(world.Find("HitSound"), nullptr);
}

}  // namespace
}  // namespace engine::testing
