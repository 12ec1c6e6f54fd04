/*
 * Tests four small behaviours one by one: the camera shake, a timed effect, a sky and marker
 * selector, and a walker on a round planet. Only the shake uses the player block itself; the
 * others build their own objects in the same world. The shake's settings belong to the class and
 * not to an instance, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "startup/AppEnvironment.h"
#include "persistence/stash/PassPhraseSetting.h"

#include <memory>

#include "PlayerBlockWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "gameplay/player/AnimationEvent.h"
#include "gameplay/player/CameraShake.h"
#include "gameplay/player/Click.h"
#include "gameplay/player/Move.h"

namespace {

using Controller::CameraShake;

class SmallComponents : public player_testing::PlayerBlockWorld {
 protected:
  void TearDown() override {
    // Static values outlive the world, so a shake left running here would carry over into the next
    // test of the same process.
    CameraShake::shakeDuration = 0.0f;
    CameraShake::shakeAmount = 0.7f;
  }
};

TEST_F(SmallComponents, AShakeJittersTheCameraUntilItsAmountIsSpentThenRests) {
  engine::SceneObject* camera = block->FindChild("TpsCamera/Main Camera");
  const engine::Vec3 rest = camera->GetTransform().LocalPosition();
  CameraShake::shakeDuration = 0.5f;
  CameraShake::shakeAmount = 0.3f;
  bool moved = false;
  // 24 frames are 0.2 s. The offset may be tiny in a single frame, so one visible move among them
  // is enough, but none may exceed the starting amount of 0.3.
  for (int i = 0; i < 24; ++i) {
    Step();
    const float off = engine::Distance(camera->GetTransform().LocalPosition(), rest);
    EXPECT_LE(off, 0.3f + 1e-4f);
    moved = moved || off > 1e-4f;
  }
  EXPECT_TRUE(moved);
  // This makes 0.4 s in all, less than the 0.5 s duration that was set: the shake ends once its
  // amount has run out, and the duration is then zero as well.
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(CameraShake::shakeAmount, 0.0f);
  EXPECT_FLOAT_EQ(CameraShake::shakeDuration, 0.0f);
  EXPECT_EQ(camera->GetTransform().LocalPosition(), rest);
}

TEST_F(SmallComponents, TheMortarEffectAppearsUnderItsObjectForTwoSeconds) {
  engine::SceneObject* crew = world.CreateObject("Crew");
  engine::SceneObject* place = world.CreateObject("Place");
  place->GetTransform().SetPosition({3, 1, 2});
  auto* events = crew->AddComponent<Behaviours::AnimationEvent>();
  // The rifle bullet's template serves as the effect; the test looks only at where the copy
  // appears and how long it lives.
  events->mortarFx = engine::TemplateRef(content->Library().LoadTemplate("Player/RifleBullet"));
  events->mortarFxPos = place;
  events->MortarAnimFX();
  ASSERT_EQ(crew->ChildCount(), 1u);
  engine::SceneObject* fx = crew->Child(0);
  EXPECT_EQ(fx->GetTransform().Position(), (engine::Vec3{3, 1, 2}));
  // The reference turns false when the object is destroyed, whereas the plain pointer must not be
  // used after that.
  const engine::Ref<engine::SceneObject> ref(fx);
  StepSeconds(1.9);
  EXPECT_TRUE(ref);
  StepSeconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(SmallComponents, TheSelectorSetsSkiesAndLightsMarkersInsideItsTenSlots) {
  engine::SceneObject* root = world.CreateObject("Selector");
  // Inactive until the markers and skies are in place, because the component collects its images
  // when it starts.
  root->SetActive(false);
  // Two more markers than slots, so the limit of ten can be seen.
  for (int i = 0; i < 12; ++i)
    world.CreateObject("Marker", root)->AddComponent<engine::ui::Image>();
  auto* click = root->AddComponent<Behaviours::Click>();
  auto sky = std::make_shared<engine::Material>();
  // Slot 0 holds no sky and slot 1 the only one, so indices 5 and -1 lie outside the list.
  click->skies = {nullptr, sky};
  root->SetActive(true);
  ASSERT_EQ(click->images.size(), 10u);
  click->SetSky(1);
  EXPECT_EQ(engine::RenderSettings::In(world).skybox, sky);
  click->SetSky(5);  // no sky there
  click->SetSky(-1);
  EXPECT_EQ(engine::RenderSettings::In(world).skybox, sky);
  click->LightOff(3);
  EXPECT_FLOAT_EQ(click->images[3]->color.a, 0.5f);
  click->LightUp(3);
  EXPECT_FLOAT_EQ(click->images[3]->color.a, 1.0f);
  click->LightOff(10);  // outside the slots: the eleventh child is not taken
  EXPECT_FLOAT_EQ(root->Child(10)->GetComponent<engine::ui::Image>()->color.a, 1.0f);
}

TEST_F(SmallComponents, ThePlanetWalkerTurnsWalksAndStandsOnTheSurface) {
  engine::SceneObject* planet = world.CreateObject("Planet");
  engine::SceneObject* walker = world.CreateObject("Walker");
  walker->GetTransform().SetPosition({0, 12, 0});
  auto* move = walker->AddComponent<Behaviours::Move>();
  move->planet = planet;
  Step();
  EXPECT_NEAR(engine::Length(walker->GetTransform().Position()), 12.0f, 1e-3f) << "above: falls";
  EXPECT_TRUE(move->jump);
  // Placed 9 units from the centre, below the surface at 11, the walker is lifted onto it in one
  // frame.
  walker->GetTransform().SetPosition({0, 9, 0});
  Step();
  EXPECT_NEAR(engine::Length(walker->GetTransform().Position()), 11.0f, 1e-4f) << "on the surface";
  EXPECT_FALSE(move->jump);

  // The keys are development keys: without them switched on nothing turns.
  input->Push(engine::InputEvent::KeyDown(engine::Key::Right));
  StepSeconds(0.5);
  EXPECT_NEAR(walker->GetTransform().Forward().z, 1.0f, 1e-4f) << "keys off: no turn";
  input->Push(engine::InputEvent::KeyUp(engine::Key::Right));
  Step();
  // Added only after the first key press has been shown to do nothing, since this service holds
  // the switch for the development keys.
  auto& environment = world.AddService(std::make_unique<Managers::AppEnvironment>(
      Persistence::StashContext(std::filesystem::temp_directory_path(),
                                *Persistence::PassPhraseSetting::Resolve("")),
      nullptr));
  environment.SetDevelopmentKeys(true);

  input->Push(engine::InputEvent::KeyDown(engine::Key::Right));
  // One second at 30 degrees a second; the tolerance of 1.5 degrees equals six frames of turning.
  StepSeconds(1.0);
  input->Push(engine::InputEvent::KeyUp(engine::Key::Right));
  Step();
  const engine::Vec3 forward = walker->GetTransform().Forward();
  EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180 / 3.14159265f, 30.0f, 1.5f)
      << "30 degrees a second about the up axis";
  input->Push(engine::InputEvent::KeyDown(engine::Key::Up));
  StepSeconds(0.5);
  // Walking on leaves the surface a little; without a body nothing pulls it back.
  EXPECT_NEAR(engine::Length(walker->GetTransform().Position()), 11.0f, 0.05f);
  // More than 2 units in half a second, so the walk is faster than 4 units a second.
  EXPECT_GT(engine::Distance(walker->GetTransform().Position(), {0, 11, 0}), 2.0f) << "walked";
}

}  // namespace
