// What a player hears in a mission, read from the silent device's play log
// in the game's own world (as the headless game builds it): the bot plays
// three missions from a fresh data folder, through the level map to the next
// level each time. The missions play their ambience and music, the player's
// footsteps, shots (the player's and a soldier's), the bullet's hits and
// flight, and the bot's taps on the screens' buttons; the map has its own
// music. (The bot is quicker than the soldiers, so one is made to fire.)
// With sound muted in the stored settings, every one of those starts muted.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Autoplay.h"
#include "PersonPlay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "persistence/PlayerData.h"

namespace {

struct Heard {
  std::set<std::string> clips;    // every clip started
  std::set<std::string> audible;  // those started on an unmuted source
};

// Plays `missions` missions; `muted`: the player has muted sound.
Heard PlayMissions(int missions, bool muted) {
  person::Game game;
  game.options.seed = 1;
  if (!game.Start()) return {};
  engine::World* world = &game.World();
  Managers::PlayerData::SetSoundEnabled(!muted);
  auto& bot = world->AddService(std::make_unique<app::Autoplay>(*world, missions, 1));
  auto& audio = *world->GetService<engine::AudioSystem>();
  Heard heard;
  // The log keeps the latest records only: read it every frame.
  bool soldierFired = false;
  for (int frame = 0; frame < 120 * 600 && !bot.Finished(); ++frame) {
    world->StepFrame();
    // The bot wins before an alarmed soldier gets a shot off: one soldier
    // fires a harmless shot into the air once the first level is in play
    // (game time: the start-up before it takes none).
    if (!soldierFired && world->GetTime().GameTime() > 2.0) {
      if (auto* soldier = world->FindFirstObjectOfType<Controller::EnemyAdvanced>()) {
        soldier->ShootTarget(soldier->GetTransform().Position() + engine::Vec3{0, 2, 0},
                             engine::Vec3{0, 1, 0});
        soldierFired = true;
      }
    }
    for (const engine::AudioPlayRecord& record : audio.PlayLog()) {
      heard.clips.insert(record.clipName);
      if (!record.muted) heard.audible.insert(record.clipName);
    }
    audio.ClearPlayLog();
  }
  EXPECT_TRUE(soldierFired);
  EXPECT_TRUE(bot.Finished());
  EXPECT_EQ(bot.ExitStatus(), 0) << bot.Failure();
  game.Stop();
  return heard;
}

bool AnyStartingWith(const std::set<std::string>& clips, const std::string& prefix) {
  for (const std::string& clip : clips)
    if (clip.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST(PlayLog, AMissionSoundsLikeOneAndMutingInTheSettingsSilencesAllOfIt) {
  const Heard loud = PlayMissions(3, /*muted=*/false);
  for (const char* clip : {"MusicMission", "MusicMap", "Footsteps", "RifleShot", "EnemyShot",
                           "BulletFly", "ImpactBody"}) {
    EXPECT_TRUE(loud.audible.count(clip)) << clip;
  }
  EXPECT_TRUE(AnyStartingWith(loud.audible, "Ambience")) << "the level's ambience";
  EXPECT_TRUE(AnyStartingWith(loud.audible, "ButtonTap")) << "a tap on a button";

  const Heard quiet = PlayMissions(3, /*muted=*/true);
  EXPECT_TRUE(quiet.clips.count("RifleShot")) << "the mission still ran its sounds";
  EXPECT_TRUE(AnyStartingWith(quiet.clips, "ButtonTap"));
  EXPECT_EQ(quiet.audible, std::set<std::string>{}) << "nothing is heard";
}

}  // namespace
