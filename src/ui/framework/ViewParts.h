#pragma once
// The designer-set parts of a view (objects, buttons, labels), any of which
// may be absent, a configuration error the screen lives with: declared here,
// so that a view's header holds them by handle without their own headers;
// shown, hidden and reached without a null check at each use. Main thread
// only.

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <typename T>
class ComponentType;
namespace ui {
class Button;
class Image;
class OpacityGroup;
class PageSnap;
class ScrollArea;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace Veldmark::Views {

// The part's object, or null when the part is absent.
template <typename T>
engine::SceneObject* ObjectOf(const engine::Ref<T>& part) {
  T* p = part.Get();
  return p != nullptr ? &p->Object() : nullptr;
}
inline engine::SceneObject* ObjectOf(const engine::Ref<engine::SceneObject>& part) {
  return part.Get();
}

// Shows or hides `object`; nothing when it is null.
inline void SetShown(engine::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
// Shows or hides the part's object; nothing when the part is absent.
template <typename T>
void SetShown(const engine::Ref<T>& part, bool shown) {
  SetShown(ObjectOf(part), shown);
}

}  // namespace Veldmark::Views
