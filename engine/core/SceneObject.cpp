/*
 * Maintains the ownership tree of scene objects and spreads active state down through it. Each
 * object sits in one sibling list, either its parent's children or its scene's roots, and moving
 * it transfers the owning pointer between lists. Only roots store a scene, so other objects find
 * theirs by climbing. Attaching, reparenting and toggling all end in the world's Activate or
 * Deactivate calls, whose hooks may change the tree again while it is being walked.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  Register();
}

SceneObject::~SceneObject() = default;

Scene* SceneObject::GetScene() const {
  const SceneObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return root->scene_;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Warningf("[{}]: layer {} is outside 0..31", name_, layer);
    return;
  }
  layer_ = layer;
}

bool SceneObject::IsLiveComponent(const Component& c) { return !c.destroyed_; }

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (destroyed_) {
    Log::Warningf("[{}]: cannot add a component to a destroyed object", name_);
    return nullptr;
  }
  Component* raw = component.get();
  // The owner must be set before the world sees the component, because hooks run by Activate may
  // use GetWorld or GetTransform.
  raw->object_ = this;
  components_.push_back(std::move(component));
  world_->RegisterComponent(*raw);
  if (activeInHierarchy_) world_->Activate(*raw);
  return raw;
}

// Resolves one path segment per pass: "a/b" finds child "a", then searches its children for "b".
// The first live match at each level is final, so a second sibling named "a" is not tried if the
// first has no "b". An empty path gives nullptr rather than this object.
SceneObject* SceneObject::FindChild(std::string_view nameOrPath) const {
  const SceneObject* current = this;
  while (!nameOrPath.empty()) {
    std::size_t slash = nameOrPath.find('/');
    std::string_view part = nameOrPath.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (!child->destroyed_ && child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<SceneObject*>(current);
}

bool SceneObject::IsChildOf(const SceneObject& other) const {
  for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
    if (o == &other) return true;
  }
  return false;
}

// A parentless object must already have its scene set, since the root list is reached through it.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
  return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
  // A null parent with a scene set means the object is already a root, so there is nothing to
  // move.
  if (parent == parent_ && (parent != nullptr || scene_ != nullptr)) return;
  // IsChildOf counts the object itself, so this one test refuses both self-parenting and cycles.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Warningf("[{}]: cannot move an object under itself or its descendant", name_);
    return;
  }
  if (parent != nullptr && parent->destroyed_) {
    Log::Warningf("[{}]: cannot move an object under a destroyed one", name_);
    return;
  }
  // World placement and scene are read before relinking, because both depend on the old parent
  // chain.
  Vec3 position = transform_.Position();
  Quat rotation = transform_.Rotation();
  Vec3 scale = transform_.LossyScale();
  Scene* scene = GetScene();

  // Take ownership out of the old sibling list.
  auto& oldList = SiblingList();
  auto it = std::find_if(oldList.begin(), oldList.end(),
                         [this](const auto& p) { return p.get() == this; });
  // Ownership is moved out before the erase; erasing a slot that still owned the object would
  // delete it here.
  std::unique_ptr<SceneObject> self = std::move(*it);
  oldList.erase(it);

  if (parent != nullptr) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }
  transform_.dirty_ = false;  // force the mark below to reach the children
  transform_.MarkDirty();
  if (keepWorldPlacement) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    // Local scale is world scale divided by the new parent's: 6 under a parent scaled 2 becomes 3.
    // On an axis where the parent's scale is 0, the world value is used undivided.
    Vec3 parentScale = parent != nullptr ? parent->transform_.LossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale(
        {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
         safeDiv(scale.z, parentScale.z)});
  }
  // A root counts as having an active parent, so its own flag alone decides.
  bool parentActive = parent != nullptr ? parent->activeInHierarchy_ : true;
  if (!destroyed_) RefreshActive(parentActive);
}

std::size_t SceneObject::SiblingIndex() const {
  const auto& list = const_cast<SceneObject*>(this)->SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  auto& list = SiblingList();
  std::size_t from = SiblingIndex();
  // Any index past the end means last place.
  index = std::min(index, list.size() - 1);
  if (from == index) return;
  std::unique_ptr<SceneObject> self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index is the final position, counted after the removal: moving A to 2 in A, B, C, D leaves
  // B, C, D, then gives B, C, A, D.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(SiblingList().size() - 1); }

void SceneObject::SetActive(bool active) {
  if (destroyed_ || activeSelf_ == active) {
    // A destroyed object keeps its flag.
    activeSelf_ = destroyed_ ? activeSelf_ : active;
    return;
  }
  activeSelf_ = active;
  bool parentActive = parent_ != nullptr ? parent_->activeInHierarchy_ : true;
  RefreshActive(parentActive);
}

void SceneObject::RefreshActive(bool parentActive) {
  bool now = !destroyed_ && activeSelf_ && parentActive;
  // An unchanged result ends the walk here. A child that is switched off itself therefore stays
  // inactive when its parent activates, and its whole subtree is skipped.
  if (now == activeInHierarchy_) return;
  // Stored before any hook runs, so hooks see the new state and a nested SetActive can be detected
  // by the checks below.
  activeInHierarchy_ = now;
  // Hooks may change the hierarchy; walk a snapshot and stop as soon as this
  // object's state has been changed again by one of them.
  std::vector<Component*> components;
  components.reserve(components_.size());
  for (auto& c : components_) components.push_back(c.get());
  for (Component* c : components) {
    if (activeInHierarchy_ != now) return;
    if (now) {
      world_->Activate(*c);
    } else {
      world_->Deactivate(*c);
    }
  }
  std::vector<SceneObject*> children;
  children.reserve(children_.size());
  for (auto& child : children_) children.push_back(child.get());
  for (SceneObject* child : children) {
    if (activeInHierarchy_ != now) return;
    // A child that a hook has moved elsewhere is skipped, since SetParent has already refreshed it
    // against its new parent.
    if (child->parent_ == this) child->RefreshActive(now);
  }
}

}  // namespace engine
