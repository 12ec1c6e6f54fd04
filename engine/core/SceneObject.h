#pragma once
// A scene object: a named node of a scene with a transform, a tag, a physics
// layer, an active flag, components and children. It owns its components and
// its children; its scene (or its parent) owns it. Everyone else refers to it
// through Ref<SceneObject>.
//
// Lifecycle of its components (see Component.h for the hooks):
// - An object is active in the hierarchy when it and all its parents are
//   active; inactive objects get no calls.
// - Destroy() hides the object at once (inactive, skipped by finds, empty to
//   every Ref) and frees it, with its children, at the end of the frame.

#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;
class World;

class SceneObject final : public EngineObject {
 public:
  // Made by World::CreateObject; never directly.
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& GetWorld() const { return *world_; }
  // The scene whose tree this object is in.
  Scene* GetScene() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  // Layers outside 0..31 are refused with a warning.
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  // --- Components -------------------------------------------------------
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  // Adds a component made elsewhere (the content loader). Returns it.
  Component* AttachComponent(std::unique_ptr<Component> component);

  // The first live component of type T on this object, or nullptr.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && IsLiveComponent(*c)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && IsLiveComponent(*c)) out.push_back(t);
    }
    return out;
  }
  // Searches this object and then its descendants depth-first, in sibling
  // order; inactive objects only when includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  // This object first, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // --- Hierarchy --------------------------------------------------------
  SceneObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  // The first live direct child of that name, or a path "a/b/c" of them.
  SceneObject* FindChild(std::string_view nameOrPath) const;
  // Whether `other` is this object or one of its ancestors.
  bool IsChildOf(const SceneObject& other) const;

  // Moves the object under `parent` (nullptr: the root of its scene), as its
  // last child. keepWorldPlacement keeps where it stands in the world;
  // otherwise its local values stay and it moves with the new parent. Moving
  // an object under itself or a descendant is refused with a warning.
  void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Creation order: a world-wide sequence number.
  std::uint64_t CreationOrder() const { return creationOrder_; }

 private:
  friend class World;
  friend class Scene;
  friend class Component;
  static bool IsLiveComponent(const Component& c);
  std::vector<std::unique_ptr<SceneObject>>& SiblingList();
  void RefreshActive(bool parentActive);

  World* world_;
  Scene* scene_ = nullptr;  // set for roots; children ask their root
  SceneObject* parent_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool freed_ = false;  // being freed at the end of this frame
  std::uint64_t creationOrder_ = 0;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace engine
