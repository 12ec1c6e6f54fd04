#pragma once
// A screen's view: the scene component that owns a screen's objects and
// knows how to show and hide them, with or without an animation.
//
// States: closed, opening, open, closing. isOpeningOrClosing is true while
// an open or close animation runs; isOpened is true once the view is shown.
// A request that arrives while the view animates, or that asks for the
// state it already has, is dropped (not queued):
//   Open()          only when CanOpen: runs the kind's Open(onComplete);
//                   its completion marks the view open and runs Opened().
//   Close()         only when CanClose: the same with Close(onComplete).
//   ToggleView(s)   shows or hides at once; ignored while animating.
// OnOpened / OnClosed store a callback run (and cleared) by the next
// Opened() / Closed(); one stored while the view already is in that state
// also runs at once (and stays stored).
//
// Derived kinds (AnimatedView, SimpleView) supply the three protected
// virtual operations. Main thread only.

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Veldmark::Core {

class View : public engine::Component {
 public:
  static void Describe(engine::ComponentType<View>& type);

  bool CanOpen() const { return !isOpeningOrClosing && !isOpened; }
  bool CanClose() const { return isOpened && !isOpeningOrClosing; }
  bool IsActive() const { return isOpened || isOpeningOrClosing; }
  bool IsOpened() const { return isOpened; }
  bool IsOpeningOrClosing() const { return isOpeningOrClosing; }

  void Open();
  void Close();
  void ToggleView(bool state);
  void OnOpened(engine::Callback<> callback);
  void OnClosed(engine::Callback<> callback);

 protected:
  // Show, then call onComplete (at once or when an animation ends).
  virtual void Open(engine::Callback<> onComplete) = 0;
  // Hide, then call onComplete.
  virtual void Close(engine::Callback<> onComplete) = 0;
  // Show or hide at once.
  virtual void ToggleImmediate(bool state) = 0;
  // Run and clear onOpened / onClosed.
  virtual void Opened();
  virtual void Closed();

  bool isOpeningOrClosing = false;
  bool isOpened = false;
  engine::Callback<> onOpened;
  engine::Callback<> onClosed;
};

}  // namespace Veldmark::Core
