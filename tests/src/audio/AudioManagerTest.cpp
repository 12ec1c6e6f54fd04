/*
 * Runs the audio manager, button taps, music and vibration in a small world with an audio system
 * and a haptics recorder, so that what was played or pulsed can be read back. The player's
 * settings live in an in-memory store for the length of a test. Calls on the manager or a button
 * act on the sources, and several tests step a short frame before they look at the mixer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "audio/ButtonAudio.h"
#include "audio/MusicSettings.h"
#include "audio/VibrationManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "persistence/PlayerData.h"
#include "gameplay/links/GameplayCalls.h"

namespace {

using Managers::AudioManager;
using Managers::PlayerData;

class AudioManagerTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the store installed here already exists although
  // it is declared last.
  AudioManagerTest()
      : audio(world.AddService(std::make_unique<engine::AudioSystem>(engine::AudioSettings{true}))),
        haptics(world.AddService(std::make_unique<engine::RecordingHaptics>())) {
    PlayerData::Install(store);
  }
  // Runs before the members are destroyed, so PlayerData lets go of the store while it is still
  // alive.
  ~AudioManagerTest() override { PlayerData::Uninstall(); }

  engine::AudioSource* Source(const std::string& name) {
    auto* source = world.CreateObject(name)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
  }
  std::size_t TapsPlayed() const {
    std::size_t n = 0;
    // rfind with position 0 tests for a prefix, so the numbered tap clips count alike; the
    // comparison adds 1 or 0. The play log still holds clips that have been cut off since.
    for (const auto& record : audio.PlayLog()) n += record.clipName.rfind("ButtonTap", 0) == 0;
    return n;
  }

  // The world must stay declared before the two references: members are built in declaration
  // order, and both refer to services added to it.
  engine::World world;
  engine::AudioSystem& audio;
  engine::RecordingHaptics& haptics;
  engine::MemoryPreferenceStore store;
};

TEST_F(AudioManagerTest, AMutedSettingMutesSourcesRegisteredLater) {
  AudioManager* manager = AudioManager::Instance();
  manager->SetMuted(true);
  EXPECT_FALSE(PlayerData::SoundEnabled()) << "the setting is stored";
  engine::AudioSource* later = Source("Explosive");
  // Registered after the mute was set, so Register itself has to apply it. The second call must
  // not list the source again.
  manager->Register(later);
  manager->Register(later);
  EXPECT_TRUE(later->mute);
  EXPECT_EQ(manager->SourceCount(), 3u) << "its own two sources and this one, listed once";

  manager->SetMuted(false);
  EXPECT_FALSE(later->mute);
  manager->Unregister(later);
  manager->SetMuted(true);
  EXPECT_FALSE(later->mute) << "no longer under the manager's control";
}

TEST_F(AudioManagerTest, PauseMutingRestoresThePlayersOwnSetting) {
  AudioManager* manager = AudioManager::Instance();
  engine::AudioSource* player = Source("Player");
  manager->Register(player);
  Managers::GameplayCalls::Instance();
  Managers::IGameplay* game = &Managers::Gameplay();

  for (bool playerMuted : {false, true}) {
    manager->SetMuted(playerMuted);
    game->SetPaused(true);
    EXPECT_TRUE(player->mute);
    EXPECT_EQ(AudioManager::Muted(), playerMuted) << "pausing does not touch the setting";
    game->SetPaused(false);
    // The second pass is the telling one: resuming must not unmute a player who had muted the
    // sound before the pause.
    EXPECT_EQ(player->mute, playerMuted);
  }
}

TEST_F(AudioManagerTest, DestroyedSourcesAreDroppedAtTheNextMute) {
  AudioManager* manager = AudioManager::Instance();
  engine::AudioSource* source = Source("Barrel");
  manager->Register(source);
  world.Destroy(&source->Object());
  world.StepFrame(1.0 / 60.0);
  manager->SetMuteStatus(true);
  EXPECT_EQ(manager->SourceCount(), 2u);
}

TEST_F(AudioManagerTest, TwoQuickTapsPlayTwoClipsTheSecondCuttingOffTheFirst) {
  engine::SceneObject* object = world.CreateObject("Button");
  auto* button = object->AddComponent<engine::ui::Button>();
  object->AddComponent<Behaviours::ButtonAudio>();
  button->onClick.Invoke();
  world.StepFrame(0.01);
  button->onClick.Invoke();
  world.StepFrame(0.01);
  EXPECT_EQ(TapsPlayed(), 2u);
  EXPECT_EQ(audio.GetMixer().ActiveCount(), 1u) << "one short sound at a time";
  EXPECT_EQ(haptics.Count(engine::HapticKind::Selection), 2u);

  // The vision button's tap is the scope-mode switch, and cuts off a tap too.
  object->GetComponent<Behaviours::ButtonAudio>()->visionButton = true;
  button->onClick.Invoke();
  world.StepFrame(0.01);
  EXPECT_TRUE(audio.IsClipPlaying("VisionSwitch"));
  EXPECT_EQ(audio.GetMixer().ActiveCount(), 1u);
}

TEST_F(AudioManagerTest, ShortSoundsDoNotInterruptTheAmbience) {
  AudioManager* manager = AudioManager::Instance();
  manager->GameSounds(1);
  EXPECT_EQ(manager->sound, 1);
  manager->ExplosionSound(0);
  // Called with no frame after the explosion, it replaces that sound but leaves the ambience
  // running, so the two kinds do not cut each other off.
  manager->BulletFlySound();
  world.StepFrame(0.01);
  EXPECT_TRUE(audio.IsClipPlaying("AmbienceNight"));
  EXPECT_TRUE(audio.IsClipPlaying("BulletFly"));
  EXPECT_FALSE(audio.IsClipPlaying("Explosion1"));
}

TEST_F(AudioManagerTest, NoHapticsWithVibrationOffButTheSoundsStillPlay) {
  PlayerData::SetVibrationEnabled(false);
  engine::SceneObject* object = world.CreateObject("Button");
  auto* button = object->AddComponent<engine::ui::Button>();
  object->AddComponent<Behaviours::ButtonAudio>();
  button->onClick.Invoke();
  Managers::VibrationManager::Vibrate(engine::HapticKind::Success);
  Managers::VibrationManager::Vibrate(engine::HapticKind::MediumImpact);
  EXPECT_TRUE(haptics.Pulses().empty());
  EXPECT_EQ(TapsPlayed(), 1u);

  PlayerData::SetVibrationEnabled(true);
  Managers::VibrationManager::Vibrate(engine::HapticKind::MediumImpact);
  // A count of 1 shows that the pulse asked for while vibration was off was dropped, not held back
  // until it was on again.
  EXPECT_EQ(haptics.Count(engine::HapticKind::MediumImpact), 1u);
}

TEST_F(AudioManagerTest, MusicPlaysUnderTheMuteSetting) {
  AudioManager::Instance()->SetMuted(true);
  engine::AudioSource* source = Source("Music");
  source->clip = AudioManager::Instance()->_gameLevelSounds.at(0);
  source->loop = true;
  auto* music = source->Object().AddComponent<Behaviours::MusicSettings>();
  world.StepFrame(0.01);
  EXPECT_TRUE(source->IsPlaying());
  // Muting silences the source without stopping it, so it plays on unheard.
  EXPECT_TRUE(source->mute);
  music->StopMusic();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioManagerTest, EveryButtonUnderARootGetsOneTap) {
  engine::SceneObject* root = world.CreateObject("Screen");
  engine::SceneObject* a = world.CreateObject("A", root);
  a->AddComponent<engine::ui::Button>();
  engine::SceneObject* b = world.CreateObject("B", root);
  // Hidden buttons count too: the inactive one still gets its tap, so the first call returns 2.
  b->SetActive(false);
  b->AddComponent<engine::ui::Button>();
  EXPECT_EQ(Behaviours::ButtonAudio::AttachToButtons(*root), 2);
  // A second call finds the taps in place and adds none; otherwise one click would play twice.
  EXPECT_EQ(Behaviours::ButtonAudio::AttachToButtons(*root), 0);
}

}  // namespace
