/*
 * Drives a view's open and closed states around the show and hide operations that derived kinds
 * supply. The public Open and Close set the animating flag and hand the kind a completion; that
 * completion settles the state and then releases the stored callback. ToggleView skips the
 * completion path, so it does not itself run a callback stored by OnOpened or OnClosed.
 */
#include "ui/framework/View.h"

#include <utility>

#include "engine/reflect/ComponentRegistry.h"

namespace Veldmark::Core {

void View::Describe(engine::ComponentType<View>& type) {
  // The cast picks the public overload without parameters; Open and Close each also have a
  // protected one that takes a completion, so the bare name would be ambiguous.
  type.Operation("Open", static_cast<void (View::*)()>(&View::Open));
  type.Operation("Close", static_cast<void (View::*)()>(&View::Close));
  type.Operation("ToggleView", &View::ToggleView);
}

void View::Open() {
  if (!CanOpen()) return;
  // Set before the kind's Open, which may call its completion at once; set afterwards, the flag
  // would stay true and block every later request.
  isOpeningOrClosing = true;
  // The completion is bound to this view: a view destroyed mid-animation is
  // never touched again.
  Open(engine::Callback<>::Owned(this, [this] {
    // Both flags are settled before Opened(), so a callback that calls Close() at once passes
    // CanClose.
    isOpeningOrClosing = false;
    isOpened = true;
    Opened();
  }));
}

void View::Close() {
  if (!CanClose()) return;
  isOpeningOrClosing = true;
  Close(engine::Callback<>::Owned(this, [this] {
    isOpeningOrClosing = false;
    isOpened = false;
    Closed();
  }));
}

void View::ToggleView(bool state) {
  if (isOpeningOrClosing) return;
  ToggleImmediate(state);
  isOpened = state;
}

void View::OnOpened(engine::Callback<> callback) {
  onOpened = std::move(callback);
  if (onOpened && isOpened && !isOpeningOrClosing) onOpened.Invoke();
}

void View::OnClosed(engine::Callback<> callback) {
  onClosed = std::move(callback);
  if (onClosed && !isOpened && !isOpeningOrClosing) onClosed.Invoke();
}

void View::Opened() {
  // The member is emptied before the call, so a callback that stores a new one through OnOpened
  // does not have it wiped afterwards.
  engine::Callback<> callback = std::exchange(onOpened, {});
  callback.Invoke();
}

void View::Closed() {
  engine::Callback<> callback = std::exchange(onClosed, {});
  callback.Invoke();
}

}  // namespace Veldmark::Core
