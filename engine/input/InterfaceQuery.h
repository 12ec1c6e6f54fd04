#pragma once
// What the input service asks the interface canvas: whether a screen point
// lies over an interface element that takes touches, and which element is
// selected. The canvas implements it; with no canvas the answers are "no"
// and "none".

#include "engine/core/Handle.h"
#include "engine/math/Vec2.h"

namespace engine {

class InterfaceQuery {
 public:
  virtual ~InterfaceQuery() = default;
  // `screenPoint` in pixels, origin at the bottom left of the screen.
  virtual bool IsOverInterface(Vec2 screenPoint) const = 0;
  // The selected element (a component), or an empty handle.
  virtual Handle SelectedElement() const = 0;
  // Forgets the selection (a touch that starts outside the interface, a
  // popup that closes).
  virtual void ClearSelection() = 0;
};

}  // namespace engine
