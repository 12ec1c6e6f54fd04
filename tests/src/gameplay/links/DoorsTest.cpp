/*
 * Checks that the rifle and the player reach the screens through one replaceable set of links, and
 * that the mission record follows the player, the level and the outcome. The recording links turn
 * calls into lines of text in a list shared with the fixture; a test acts on the rifle or player
 * and then searches that list. The fixture gives the links away when it installs them and keeps a
 * plain pointer, through which a test changes their answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlayerBlockWorld.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/mission/MissionRecord.h"
#include "links/FakeInterfaceLinks.h"

namespace {

using Managers::PlayerData;

// Links that write down what gameplay tells the screens, and answer as a
// scene whose defeat popup sold a continue.
class RecordingLinks final : public links_testing::FakeInterfaceLinks {
 public:
  void SetClip(std::int32_t bullets) override { Note("clip " + std::to_string(bullets)); }
  void ShowMoney(std::int32_t coins) override { Note("money " + std::to_string(coins)); }
  void SetSettingsButton(bool shown) override { Note(shown ? "settings on" : "settings off"); }
  void AddHeadMoney(std::int32_t amount) override { Note("head " + std::to_string(amount)); }
  void AddExMoney(std::int32_t amount) override { Note("explosion " + std::to_string(amount)); }
  void ClearVictoryCounters() override { Note("counters cleared"); }
  void SetCrossHairShown(bool shown) override { Note(shown ? "crosshair on" : "crosshair off"); }
  void ShowHeadDistance(const std::string& text) override { Note("distance " + text); }
  bool ContinueBought() override { return continueBought; }
  // Clearing flips the same flag that ContinueBought reads, so a continue is reported only until
  // gameplay clears it.
  void ClearContinue() override { continueBought = false; }
  bool AnyPopupActive() override { return popupOpen; }
  void ItemVisionOnLevel(Enumerations::Visions vision) override {
    // The vision is written as its enum number, so an expected line must use the number too.
    Note("vision " + std::to_string(static_cast<int>(vision)));
  }
  void UnlockAndSelect(Enumerations::ShopItemCategory, std::string_view id) override {
    Note("select " + std::string(id));
  }
  void SetScopePicture(const std::string& picture) override { Note("scope " + picture); }

  // Lines are only appended, so a search can also match one written earlier in the same test.
  void Note(std::string line) { lines->push_back(std::move(line)); }
  // Ownership is shared so that the fixture can still read the list if the links are destroyed
  // first.
  std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
  bool continueBought = true;
  bool popupOpen = false;
};

class Doors : public player_testing::PlayerBlockWorld {
 protected:
  Doors() {
    // The pointer and the list are taken before the move, because afterwards recording is null.
    auto recording = std::make_unique<RecordingLinks>();
    links = recording.get();
    lines = recording->lines;
    Links::Install(world, std::move(recording));
  }
  // Matches a whole line exactly and ignores order and repeats.
  bool Saw(const std::string& line) const {
    return std::find(lines->begin(), lines->end(), line) != lines->end();
  }

  RecordingLinks* links = nullptr;
  std::shared_ptr<std::vector<std::string>> lines;
};

TEST_F(Doors, TheRifleAndThePlayerTalkToTheScreensOnlyThroughTheInstalledLinks) {
  PlayerData::SetGunAmmo(6);
  rifle->GunReset();
  // 6 rounds of stored ammo plus 3 for the continue give 9.
  EXPECT_EQ(rifle->Clip, 9) << "the continue the links report adds three shots";
  EXPECT_TRUE(Saw("clip 9"));
  EXPECT_EQ(topBar->Model().Bullet.Value(), 0) << "the scene's own top bar is not reached";

  // Set by hand, so the second reset does not depend on whether the first one cleared the
  // continue.
  links->continueBought = false;
  rifle->GunReset();
  EXPECT_EQ(rifle->Clip, 6);
  EXPECT_TRUE(Saw("clip 6"));

  // Shown first, so that finding it still shown afterwards proves the hide request went to the
  // links alone.
  crossHair->SetActive(true);
  player->MoveForwardFront();
  EXPECT_TRUE(Saw("crosshair off"));
  EXPECT_TRUE(crossHair->ActiveSelf()) << "nor the scene's crosshair";
}

TEST_F(Doors, TheMissionRecordFollowsTheLevelAndThePlayerAndTheOutcome) {
  EXPECT_EQ(Mission::Record::Player(), static_cast<Mission::IPlayer*>(player));
  EXPECT_EQ(Mission::Record::PlayerObject(), &player->Object());
  // With no level built the record answers with plain defaults, so callers need no level to ask.
  EXPECT_EQ(Mission::Record::Level(), nullptr);
  EXPECT_EQ(Mission::Record::LevelVision(), Enumerations::Visions::Default);

  BuildLevel(1);
  // Both fields change after the level is built, so the record must read the live level and not
  // values copied at the start.
  level->levelVision = Enumerations::Visions::TrijiconThermal;
  level->isBonus = true;
  EXPECT_EQ(Mission::Record::LevelRoot(), &level->Object());
  EXPECT_EQ(Mission::Record::LevelVision(), Enumerations::Visions::TrijiconThermal);
  EXPECT_TRUE(Mission::Record::LevelIsBonus());
  EXPECT_EQ(Mission::Record::MissionOutcome(), Mission::Outcome::InPlay);

  Mission::Record::Level()->Complete(false);
  // Exactly one entry: the defeat is reported once.
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
  EXPECT_EQ(Mission::Record::MissionOutcome(), Mission::Outcome::Lost);

  world.Destroy(&level->Object());
  Step();
  EXPECT_EQ(Mission::Record::Level(), nullptr) << "gone with the level";
  // The level's flag was true, so false here is the no-level default and not a leftover.
  EXPECT_FALSE(Mission::Record::LevelIsBonus());
}

}  // namespace
