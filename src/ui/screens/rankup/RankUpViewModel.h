#pragma once
// The rank-up screen's view model. Bind records the two containers'
// positions, connects the close button to RankUpModel::Close and hides it,
// and asks the rank ladder for the progress of PlayerData::LastPlayedLevel:
// - a new rank: logs "<old> to <new>", shows the old rank in the old
//   container and the new in the new one; after 0.5 real seconds both slide
//   to the view's rest positions (by default the old one to x = -1500, out of
//   sight, and the new one to x = 0; 0.5 s each, real time) and the close
//   button shows when the new one arrives;
// - no new rank: the screen closes at once and CloseAction runs.
// Unbind puts both containers back where they were.

#include "engine/math/Vec2.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/rankup/RankUpModel.h"
#include "ui/screens/rankup/RankUpView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class RankUpViewModel final
    : public Veldmark::Core::ViewModel<Views::RankUpView, Models::RankUpModel> {
 public:
  static void Describe(engine::ComponentType<RankUpViewModel>& type);

  static constexpr float kSlideDelay = 0.5f;
  static constexpr float kSlideTime = 0.5f;

  engine::Vec2 _oldRankPosition;
  engine::Vec2 _newRankPosition;

  void Bind() override;
  void Unbind() override;
  void SetCloseAction(engine::Callback<> action) override {
    Model().CloseAction = std::move(action);
  }

 private:
  engine::Routine C_Slide();
  engine::TweenHandle Slide(const engine::Ref<Views::RankView>& container, float x);
};

}  // namespace ViewModels
