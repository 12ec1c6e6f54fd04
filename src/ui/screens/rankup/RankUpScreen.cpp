// The rank-up screen: its model, view and view model, and RankView.
#include <algorithm>
#include <cctype>

#include "core/EngineExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/PlayerData.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/rankup/RankManager.h"
#include "ui/screens/rankup/RankUpViewModel.h"
#include "ui/screens/rankup/RankView.h"

namespace Models {

// Hands CloseAction to the module instead of invoking it, so the action waits for the screen's
// closing.
void RankUpModel::Close() {
  Veldmark::Core::UIModule::CloseScreen<ViewModels::RankUpViewModel>(CloseAction);
}

}  // namespace Models

namespace Views {

void RankView::Describe(engine::ComponentType<RankView>& type) {
  type.Field("_icon", &RankView::_icon);
  type.Field("_text", &RankView::_text);
}

void RankView::SetRank(const Models::RankItem& rank) {
  if (_icon) _icon->picture = rank.thumbnail;
  if (_text) {
    // Works on a copy, so the rank keeps its name as written.
    std::string upper = rank.itemName;
    // Culture-independent: ASCII letters only change.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
      // For 'b' (98) this gives 98 - 97 + 65 = 66, 'B'. Bytes outside a to z, among them those of
      // multi-byte UTF-8 characters, pass unchanged.
      return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    _text->text = upper;
  }
}

void RankUpView::Describe(engine::ComponentType<RankUpView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("_closeButton", &RankUpView::_closeButton);
  type.Field("_oldRankContainer", &RankUpView::_oldRankContainer);
  type.Field("_newRankContainer", &RankUpView::_newRankContainer);
  type.Field("oldRankRestX", &RankUpView::oldRankRestX);
  type.Field("newRankRestX", &RankUpView::newRankRestX);
}

}  // namespace Views

namespace ViewModels {

namespace {

// Null when the container is unset or its object has no UiRect, so callers test the result before
// use.
engine::ui::UiRect* RectOf(const engine::Ref<Views::RankView>& view) {
  return view ? view->Object().GetComponent<engine::ui::UiRect>() : nullptr;
}

}  // namespace

void RankUpViewModel::Describe(engine::ComponentType<RankUpViewModel>& type) {
  type.Field("view", &RankUpViewModel::view);
}

void RankUpViewModel::Bind() {
  Views::RankUpView* v = view.Get();
  if (v == nullptr) return;
  // Recorded before any slide moves the containers; Unbind needs these values to undo the slide.
  if (engine::ui::UiRect* rect = RectOf(v->_oldRankContainer)) _oldRankPosition = rect->position;
  if (engine::ui::UiRect* rect = RectOf(v->_newRankContainer)) _newRankPosition = rect->position;
  OnClick(v->_closeButton, [this] { Model().Close(); });
  // Stays hidden while the ranks slide; the completion callback in C_Slide shows it.
  Veldmark::Views::SetShown(v->_closeButton, false);
  const Models::RankItem* previous = nullptr;
  const Models::RankItem* next = nullptr;
  Managers::RankManager* ranks = Managers::RankManager::Instance();
  // Both pointers are read only after this call has returned true; until then they may still be
  // null.
  if (ranks != nullptr &&
      ranks->TryGetRankProgress(Managers::PlayerData::LastPlayedLevel(), previous, next)) {
    Extensions::EngineExtensions::Log(*this, previous->itemName + " to " + next->itemName);
    if (v->_oldRankContainer) v->_oldRankContainer->SetRank(*previous);
    if (v->_newRankContainer) v->_newRankContainer->SetRank(*next);
    StartRoutine(C_Slide());
    return;
  }
  // No new rank: nothing to show.
  engine::Callback<> action = Model().CloseAction;
  // The action was copied to a local first, so the call below does not depend on what closing does
  // to the model. Closing comes before it, so the action runs with the screen already out of the
  // way.
  CloseImmediate();
  action.Invoke();
}

// Moves only the container's x, from wherever it stands to the given x; y is left alone. With
// OutQuad a slide from 400 to 0 is at 100 after half its time, as 75% of the way is done. Without
// a UiRect it starts nothing and returns an empty handle.
engine::TweenHandle RankUpViewModel::Slide(const engine::Ref<Views::RankView>& container, float x) {
  engine::ui::UiRect* rect = RectOf(container);
  if (rect == nullptr) return engine::TweenHandle{};
  // The tween's lambdas hold this handle and test it at each call, so a rect destroyed during the
  // slide is neither read nor written.
  engine::Ref<engine::ui::UiRect> target(rect);
  // The container's object is set as the tween's target because Unbind finds the tween by that
  // same object.
  return engine::Tweens(GetWorld())
      .TweenFloat([target] { return target ? target->position.x : 0.0f; },
                  [target](float value) {
                    if (target) target->position.x = value;
                  },
                  x, kSlideTime)
      .SetTarget(&rect->Object())
      .SetEase(engine::Ease::OutQuad)
      .UseRealTime();
}

engine::Routine RankUpViewModel::C_Slide() {
  co_await engine::WaitRealSeconds{kSlideDelay};
  // The view is looked up after the wait, not before: the screen may have been unbound meanwhile,
  // and a slide started then would move containers that Unbind has already put back.
  Views::RankUpView* v = view.Get();
  if (v == nullptr || !IsBound()) co_return;
  Slide(v->_oldRankContainer, v->oldRankRestX);
  // The callback gets its own handle to the button, so it needs neither this view model nor the
  // view when the slide ends.
  engine::Ref<engine::ui::Button> close = v->_closeButton;
  // Both slides start together, and only this one carries the callback: the button shows about 0.5
  // + 0.5 = 1 second after Bind.
  Slide(v->_newRankContainer, v->newRankRestX).OnComplete(engine::Callback<>([close] {
    if (close) close->Object().SetActive(true);
  }));
}

void RankUpViewModel::Unbind() {
  Views::RankUpView* v = view.Get();
  if (v == nullptr) return;
  for (auto [container, position] : {std::pair{v->_oldRankContainer, _oldRankPosition},
                                     std::pair{v->_newRankContainer, _newRankPosition}}) {
    if (engine::ui::UiRect* rect = RectOf(container)) {
      // The tween must be stopped before the position is restored, or its next step would
      // overwrite x. With the position back, the next Bind records the starting layout and not the
      // end of a slide.
      engine::Tweens(GetWorld()).KillByTarget(&rect->Object());
      rect->position = position;
    }
  }
}

}  // namespace ViewModels
