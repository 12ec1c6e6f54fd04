#pragma once
// The leaderboard's view model. Initialize reads the league file named by
// `leagues` (content; its faults are logged) into the model. Bind connects
// the close button to CloseLeaderBoard, builds the board (OrderBoard for
// today's local calendar day) and shows it: each row its place ("12."),
// name, XP ("140XP") and arrow, the player's row highlighted, the league's
// name and picture, the player's XP of the threshold, the list scrolled to
// the player's row. ShowWithAnim fades the rows in, the player's row first
// and each row k places away from it over 0.1 + 0.5 k real seconds.
// CloseLeaderBoard stops this screen's own tweens, makes every row
// transparent and closes with the model's CloseAction.

#include <string>

#include "ui/framework/ViewModel.h"
#include "ui/screens/leaderboard/LeaderBoardModel.h"
#include "ui/screens/leaderboard/LeaderBoardView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class LeaderBoardViewModel final
    : public Veldmark::Core::ViewModel<Views::LeaderBoardView, Models::LeaderBoardModel> {
 public:
  static void Describe(engine::ComponentType<LeaderBoardViewModel>& type);

  // The league file under the content folder.
  std::string leagues;

  void Initialize() override;
  void Bind() override;
  void Unbind() override {}
  void SetCloseAction(engine::Callback<> action) override {
    Model().CloseAction = std::move(action);
  }

  void ShowWithAnim();
  void CloseLeaderBoard();

 private:
  void ShowRows();
  void StopTweens();

  std::size_t playerRow_ = 0;
};

}  // namespace ViewModels
