// The leaderboard: its view, row and view model.
#include <fmt/format.h>

#include <cstdlib>

#include "core/EngineExtensions.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "persistence/DateTimeCode.h"
#include "ui/framework/DisplayFormat.h"
#include "ui/screens/common/ContentText.h"
#include "ui/screens/leaderboard/LeaderBoardViewModel.h"

namespace Views {

// Registers the leaderboard's components and carries the board from content file to screen.
// Initialize loads the leagues into the model, then Bind has the model order the board for the day
// and calls ShowRows, which copies the result into the view's rows. ShowRows also leaves the
// player's row index in playerRow_, which ShowWithAnim uses to set the fade lengths, so it belongs
// after Bind. Each fade tween carries its row's opacity group as target, and StopTweens finds the
// tweens by that target when CloseLeaderBoard runs.
void LeaderBoardItemElement::Describe(engine::ComponentType<LeaderBoardItemElement>& type) {
  type.Field("leaderBoardPosId", &LeaderBoardItemElement::leaderBoardPosId);
  type.Field("name", &LeaderBoardItemElement::name);
  type.Field("leaderBoardOrder", &LeaderBoardItemElement::leaderBoardOrder);
  type.Field("xpPoint", &LeaderBoardItemElement::xpPoint);
  type.Field("xpUpIndicator", &LeaderBoardItemElement::xpUpIndicator);
  type.Field("xpDownIndicator", &LeaderBoardItemElement::xpDownIndicator);
  type.Field("background", &LeaderBoardItemElement::background);
  type.Field("fade", &LeaderBoardItemElement::fade);
}

void LeaderBoardView::Describe(engine::ComponentType<LeaderBoardView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("closeButton", &LeaderBoardView::closeButton);
  type.Field("leaderBoardList", &LeaderBoardView::leaderBoardList);
  type.Field("rows", &LeaderBoardView::rows);
  type.Field("leagueText", &LeaderBoardView::leagueText);
  type.Field("leagueImage", &LeaderBoardView::leagueImage);
  type.Field("xpText", &LeaderBoardView::xpText);
}

}  // namespace Views

namespace ViewModels {

namespace {

const engine::Color kPlayerRow{0.62f, 0.45f, 0.06f, 0.95f};
const engine::Color kOpponentRow{0.12f, 0.15f, 0.2f, 0.88f};

}  // namespace

void LeaderBoardViewModel::Describe(engine::ComponentType<LeaderBoardViewModel>& type) {
  type.Field("view", &LeaderBoardViewModel::view);
  type.Field("leagues", &LeaderBoardViewModel::leagues);
}

void LeaderBoardViewModel::Initialize() {
  ViewModel::Initialize();
  auto* content = GetWorld().GetService<engine::ContentService>();
  // With no file named or no content service the load is skipped without a log line, and the model
  // is still initialized below.
  if (!leagues.empty() && content != nullptr) {
    const auto text = Utilities::ReadContentText(content->Library().Root() / leagues);
    if (!text) {
      Extensions::EngineExtensions::LogError(*this, leagues + ": file: cannot be read");
    } else {
      Models::LeagueTable table = Models::ParseLeagues(*text, leagues);
      // Errors don't cancel the load: entries that parsed well still go to the model, so a file
      // can give both log lines and leagues.
      for (const std::string& e : table.errors) Extensions::EngineExtensions::LogError(*this, e);
      Model().SetLeagues(std::move(table.leagues));
    }
  }
  Model().Initialize();
}

void LeaderBoardViewModel::Bind() {
  Views::LeaderBoardView* v = view.Get();
  if (v == nullptr) return;
  OnClick(v->closeButton, [this] { CloseLeaderBoard(); });
  const engine::WallTime now = GetWorld().GetClock().Now();
  // The division drops the time of day, so 09:00 and 23:00 of one local day give the same number
  // and the next midnight gives one more.
  Model().OrderBoard(Models::DateTimeCode::LocalNow(now).Ticks() /
                     Models::DateTimeCode::kTicksPerDay);
  ShowRows();
}

// Relies on Bind having checked the view, since it uses `v` without a test. The loop runs over the
// view's rows, so elements beyond the last row are not shown.
void LeaderBoardViewModel::ShowRows() {
  Views::LeaderBoardView* v = view.Get();
  const Models::LeaderBoardModel& model = Model();
  const auto& elements = model.Elements();
  std::size_t playerIndex = 0;
  for (std::size_t i = 0; i < v->rows.size(); ++i) {
    Views::LeaderBoardItemElement* row = v->rows[i].Get();
    if (row == nullptr) continue;
    const bool shown = i < elements.size();
    // Set both ways, so a row hidden for a short board comes back for a longer one. With 20 rows
    // and 15 elements, rows 15 to 19 are hidden.
    row->Object().SetActive(shown);
    if (!shown) continue;
    const Models::LeaderBoardRow& data = elements[i];
    // Stays 0 when no shown row is the player's, which leaves the list at the top.
    if (data.player) playerIndex = i;
    row->leaderBoardPosId = data.leaderBoardPosId;
    if (row->leaderBoardOrder)
      row->leaderBoardOrder->text = fmt::format("{}.", data.leaderBoardPosId);
    if (row->name) row->name->text = data.name;
    if (row->xpPoint) row->xpPoint->text = fmt::format("{}XP", data.xpPoint);
    if (row->xpUpIndicator) row->xpUpIndicator->Object().SetActive(data.xpUp);
    if (row->xpDownIndicator) row->xpDownIndicator->Object().SetActive(!data.xpUp);
    if (row->background) row->background->color = data.player ? kPlayerRow : kOpponentRow;
  }
  if (const Models::LeagueItem* league = model.CurrentLeague()) {
    if (v->leagueText) v->leagueText->text = league->leagueName;
    if (v->leagueImage) v->leagueImage->picture = league->leagueImage;
    if (v->xpText) {
      v->xpText->text =
          fmt::format("{} / {} XP", Utilities::DisplayFormat::Number(model.playerCurrentXp),
                      Utilities::DisplayFormat::Number(league->leagueTresholdXp));
    }
  }
  // At least two elements are needed because the share below divides by the size less one.
  if (engine::ui::ScrollArea* list = v->leaderBoardList.Get();
      list != nullptr && elements.size() > 1) {
    // The position is a share of the rows' height beyond the view, known
    // only once they have been laid out. Best place at the top (1).
    if (auto* canvas = GetWorld().GetService<engine::ui::CanvasSystem>()) canvas->Layout();
    // With 20 elements and the player at index 5 this is 5 / 19, about 0.26, so the list goes to
    // about 0.74. Index 0 gives 1 and the last index gives 0.
    const float at = static_cast<float>(playerIndex) / static_cast<float>(elements.size() - 1);
    list->SetNormalizedPosition(1.0f - at);
  }
  playerRow_ = playerIndex;
}

void LeaderBoardViewModel::ShowWithAnim() {
  Views::LeaderBoardView* v = view.Get();
  if (v == nullptr) return;
  for (std::size_t i = 0; i < v->rows.size(); ++i) {
    Views::LeaderBoardItemElement* row = v->rows[i].Get();
    if (row == nullptr || !row->fade) continue;
    // The lambdas capture their own copy of this handle instead of the raw `row` pointer, and test
    // it on each call.
    engine::Ref<engine::ui::OpacityGroup> fade = row->fade;
    fade->alpha = 0.0f;
    // The indices are unsigned, so the smaller is taken from the larger to keep the difference
    // from wrapping. With the player at 5, row 3 gets k = 2 and fades over 1.1 seconds.
    const auto k = static_cast<float>(i > playerRow_ ? i - playerRow_ : playerRow_ - i);
    engine::Tweens(GetWorld())
        .TweenOpacity([fade] { return fade ? fade->alpha : 1.0f; },
                      [fade](float a) {
                        // Once the group is gone the write is skipped, and the getter above
                        // answers 1, the tween's end value.
                        if (fade) fade->alpha = a;
                      },
                      1.0f, 0.1f + 0.5f * k)
        .SetTarget(fade.Get())
        .UseRealTime();
  }
}

void LeaderBoardViewModel::StopTweens() {
  Views::LeaderBoardView* v = view.Get();
  if (v == nullptr) return;
  for (const auto& row : v->rows) {
    // Uses the same pointer that ShowWithAnim passed to SetTarget; a different target would leave
    // the fade running.
    if (row && row->fade) engine::Tweens(GetWorld()).KillByTarget(row->fade.Get());
  }
}

void LeaderBoardViewModel::CloseLeaderBoard() {
  // The fades have to stop before the rows are made transparent, or a running one would raise the
  // alpha again.
  StopTweens();
  if (Views::LeaderBoardView* v = view.Get()) {
    for (const auto& row : v->rows) {
      if (row && row->fade) row->fade->alpha = 0.0f;
    }
  }
  Model().Close();
}

}  // namespace ViewModels
