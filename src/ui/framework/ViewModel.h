#pragma once
// View models: the component that binds a screen's model to its view while
// the screen is open, opens and closes the view, and announces every screen
// that opens or closes.
//
// Three levels, one name:
//   ViewModel<>               the base every screen shares (what the
//                             interface manager and the modules hold), with
//                             the class-wide Activated / Deactivated lists;
//   ViewModel<TModel>         a view model whose model is a TModel, whatever
//                             its view (how callers reach a screen's model
//                             by the model's type alone);
//   ViewModel<TView, TModel>  what concrete screens derive from: the view
//                             (designer-set) and the model (created by
//                             Initialize), and the open and close flow.
//
// Open and close (ViewModel<TView, TModel>):
//   Open(cb)         only when view->CanOpen(): raise Activated(this);
//                    view->OnOpened(cb); view->Open(); Bind(). cb runs when
//                    the open animation has finished.
//   Close(cb)        only when view->CanClose(): view->Close(); when the
//                    close animation has finished: Unbind(), raise
//                    Deactivated(this), then cb.
//   OpenImmediate()  only when CanOpen: Bind(), Activated, ToggleView(true).
//   CloseImmediate() only when CanClose: Unbind(), ToggleView(false),
//                    Deactivated.
// Every unbind also drops the subscriptions made through Track (see below),
// after the screen's own Unbind, and so does the view model's destruction:
// a closed or destroyed screen never receives a model callback.
//
// Subscriptions: screens subscribe in Bind with Watch (a Subject) and
// Listen (a callback list of a component or scene object; or of a
// designer-set part of the view, a slider's or a switch's, skipped when the
// part is absent), OnClick (a designer-set button's clicks, the same), or
// keep any scoped handle of Subscription.h with Track; they need not remove
// them in Unbind. Watch, Listen and OnClick bind the callback to the view
// model, so it is dead from the moment the view model is destroyed, before
// the end-of-frame tear-down drops the handles. A popup's Bind is, at its
// simplest, a line per part (the no-internet popup's):
//   if (Views::NoInternetConnectionView* v = view.Get()) {
//     OnClick(v->_closebutton, [this] { Model().Close(); });
//   }
//
// Main thread only.

#include <memory>
#include <type_traits>
#include <utility>

#include "core/Subject.h"
#include "core/Subscription.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/framework/IGameplay.h"
#include "ui/framework/View.h"

namespace Veldmark::Core {

template <typename... Ts>
class ViewModel;

// The base of every view model.
template <>
class ViewModel<> : public engine::Component {
 public:
  // Raised with the view model concerned when a screen starts opening
  // (Open, OpenImmediate) and when it has finished closing.
  static inline engine::CallbackList<ViewModel<>&> Activated;
  static inline engine::CallbackList<ViewModel<>&> Deactivated;

  virtual void Initialize() = 0;
  virtual void Bind() = 0;
  virtual void Unbind() = 0;
  virtual void Open(engine::Callback<> callback) = 0;
  virtual void Close(engine::Callback<> callback) = 0;
  // Applies the lighting of the current level's vision mode.
  virtual void VisionActive(engine::Callback<> callback) = 0;
  virtual void ShootDeactive(engine::Callback<> callback) = 0;
  virtual void OpenImmediate() = 0;
  virtual void CloseImmediate() = 0;

  // The screen's view (may be absent: a configuration error).
  virtual View* GetView() const = 0;
  // Gives a popup the action its model runs when the player is done with
  // it (the interface manager's popup operations). Screens whose model
  // keeps one override it; others ignore it.
  virtual void SetCloseAction(engine::Callback<> action) { (void)action; }
  // Whether the screen is bound (from open to the end of close).
  bool IsBound() const { return bound_; }

 protected:
  // Keeps a subscription until the screen unbinds or is destroyed.
  void Track(Subscription subscription) { bindings_.Add(std::move(subscription)); }
  // Subscribes fn(init, value) to `subject` until the screen unbinds.
  template <typename T, typename F>
  void Watch(Subject<T>& subject, F&& fn) {
    Track(subject.Connect(Subject<T>::SubscriptionCallback::Owned(this, std::forward<F>(fn))));
  }
  // Adds fn to `list`, a member of `owner`, until the screen unbinds.
  template <typename... Args, typename F>
  void Listen(const engine::EngineObject& owner, engine::CallbackList<Args...>& list, F&& fn) {
    Track(
        Subscription::To(owner, list, engine::Callback<Args...>::Owned(this, std::forward<F>(fn))));
  }
  // Adds fn to the `list` of `part`, a designer-set part of the view (a
  // slider's onValueChanged, a switch's StateChanged), until the screen
  // unbinds; nothing when the part is absent.
  template <typename T, typename TOwner, typename... Args, typename F>
  void Listen(const engine::Ref<T>& part, engine::CallbackList<Args...> TOwner::*list, F&& fn) {
    if (T* p = part.Get()) Listen(*p, p->*list, std::forward<F>(fn));
  }
  // Runs fn on each click of the designer-set `button` until the screen
  // unbinds; nothing when the button is absent.
  template <typename F>
  void OnClick(const engine::Ref<engine::ui::Button>& button, F&& fn) {
    Listen(button, &engine::ui::Button::onClick, std::forward<F>(fn));
  }
  // Runs Bind and marks the screen bound.
  void DoBind();
  // Runs Unbind, drops every tracked subscription and marks it unbound.
  void DoUnbind();
  void OnDestroyed() override { bindings_.Clear(); }

  SubscriptionSet bindings_;

 private:
  bool bound_ = false;
};

// A view model with a model of type TModel.
template <typename TModel>
class ViewModel<TModel> : public ViewModel<> {
 public:
  TModel& Model() { return *model_; }
  const TModel& Model() const { return *model_; }
  // Replaces the model (Initialize makes a new one).
  void SetModel(std::unique_ptr<TModel> model) {
    if (model) model_ = std::move(model);
  }

 protected:
  // There is always a model, so callers never meet an empty one before
  // the module has initialized the screen.
  std::unique_ptr<TModel> model_ = std::make_unique<TModel>();
};

// What concrete screens derive from.
template <typename TView, typename TModel>
class ViewModel<TView, TModel> : public ViewModel<TModel> {
  static_assert(std::is_base_of_v<View, TView>, "TView must be a View");
  static_assert(std::is_default_constructible_v<TModel>, "TModel needs a default constructor");

 public:
  // Designer-set.
  engine::Ref<TView> view;

  TView* GetView() const override { return view.Get(); }

  void Initialize() override {
    this->model_ = std::make_unique<TModel>();
    if (TView* v = RequireView()) v->ToggleView(false);
  }

  void Open(engine::Callback<> callback) override {
    TView* v = RequireView();
    if (v == nullptr || !v->CanOpen()) return;
    ViewModel<>::Activated.Invoke(*this);
    v->OnOpened(std::move(callback));
    v->Open();
    this->DoBind();
  }

  void Close(engine::Callback<> callback) override {
    TView* v = RequireView();
    if (v == nullptr || !v->CanClose()) return;
    v->OnClosed(engine::Callback<>::Owned(this, [this, callback] {
      this->DoUnbind();
      ViewModel<>::Deactivated.Invoke(*this);
      callback.Invoke();
    }));
    v->Close();
  }

  void OpenImmediate() override {
    TView* v = RequireView();
    if (v == nullptr || !v->CanOpen()) return;
    this->DoBind();
    ViewModel<>::Activated.Invoke(*this);
    v->ToggleView(true);
  }

  void CloseImmediate() override {
    TView* v = RequireView();
    if (v == nullptr || !v->CanClose()) return;
    this->DoUnbind();
    v->ToggleView(false);
    ViewModel<>::Deactivated.Invoke(*this);
  }

  void VisionActive(engine::Callback<> callback) override;
  void ShootDeactive(engine::Callback<> callback) override { (void)callback; }

 protected:
  // The view, or null with an error line naming the screen.
  TView* RequireView() const {
    TView* v = view.Get();
    if (v == nullptr) ReportMissingView(*this);
    return v;
  }
};

// Logs "[ObjectName (Type)]: has no view" (once per call).
void ReportMissingView(const engine::Component& viewModel);

template <typename TView, typename TModel>
void ViewModel<TView, TModel>::VisionActive(engine::Callback<> callback) {
  (void)callback;
  Managers::Gameplay().ApplyVisionLighting();
}

}  // namespace Veldmark::Core
