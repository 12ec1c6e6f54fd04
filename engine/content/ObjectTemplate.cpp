/*
 * Copies a checked description into a world in two passes and leaves activating the roots to the
 * caller. Build first creates the objects and records each under its number in the description,
 * then applies the component fields against that list, so a reference can point at an object later
 * in the file. A nested template goes through Build again with a list of its own, so its
 * references stay inside the nested copy. The Instantiate functions destroy the recorded roots if
 * Build throws a standard exception, and otherwise set each root's active flag last.
 */
#include "engine/content/ObjectTemplate.h"

#include "engine/content/FileDescription.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <exception>

// Making a copy: every object is created (roots inactive, so no component
// hook runs), every component is created and attached, then every field is
// written and every reference resolved, and only then are the roots
// activated. Components therefore see a complete copy in OnCreated.

namespace engine {

using content_detail::FileDescription;
using content_detail::ObjectDescription;

namespace {

// Resolves the file's object and component numbers to one copy's objects. Object numbers must be
// in range, while a component number past the end gives null.
class CopyContext final : public ApplyContext {
 public:
  explicit CopyContext(const std::vector<SceneObject*>& made) : made_(made) {}
  SceneObject* Object(int index) const override { return made_[static_cast<std::size_t>(index)]; }
  Component* ComponentOf(int object, int component) const override {
    SceneObject* o = made_[static_cast<std::size_t>(object)];
    const auto& components = o->Components();
    const auto i = static_cast<std::size_t>(component);
    return i < components.size() ? components[i].get() : nullptr;
  }

 private:
  // Refers to Build's local list, so the context must not outlive that call.
  const std::vector<SceneObject*>& made_;
};

void ApplyPlacement(SceneObject& o, const ObjectDescription& d) {
  if (d.hasTag) o.SetTag(d.tag);
  if (d.hasLayer) o.SetLayer(d.layer);
  Transform& t = o.GetTransform();
  if (d.hasPosition || d.hasRotation) {
    // The setter takes both values, so the one the file leaves out is read back from the transform
    // and written unchanged.
    t.SetLocalPositionAndRotation(d.hasPosition ? d.position : t.LocalPosition(),
                                  d.hasRotation ? d.rotation : t.LocalRotation());
  }
  if (d.hasScale) t.SetLocalScale(d.scale);
}

}  // namespace

ObjectTemplate::ObjectTemplate(std::string name, std::string file)
    : name_(std::move(name)), file_(std::move(file)) {}

// Defined here because destroying the description needs the complete FileDescription, which the
// header only declares.
ObjectTemplate::~ObjectTemplate() = default;

std::size_t ObjectTemplate::RootCount() const {
  return description_ ? description_->roots.size() : 0;
}

std::size_t ObjectTemplate::ObjectCount() const {
  return description_ ? description_->objects.size() : 0;
}

void ObjectTemplate::Build(World& world, SceneObject* parent,
                           std::vector<std::pair<SceneObject*, bool>>& roots) const {
  if (!description_) {
    Log::Errorf("[Content]: template '{}' is not loaded", name_);
    return;
  }
  // Roots go into `roots` as soon as they exist, so that a caller can
  // destroy a copy that failed half-way.
  const std::vector<ObjectDescription>& objects = description_->objects;
  std::vector<SceneObject*> made(objects.size(), nullptr);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const ObjectDescription& d = objects[i];
    const bool isRoot = d.parent < 0;
    // The parent's entry is already filled, since parents come before their children in the
    // description.
    SceneObject* p = isRoot ? parent : made[static_cast<std::size_t>(d.parent)];
    SceneObject* o = nullptr;
    if (d.instanceOf != nullptr) {
      std::vector<std::pair<SceneObject*, bool>> inner;
      // A root instance goes straight into the caller's list, so what it made can be destroyed if
      // the nested Build throws. A child instance hangs under a root already recorded, so a
      // scratch list is enough.
      std::vector<std::pair<SceneObject*, bool>>& out = isRoot ? roots : inner;
      // The caller's list may hold earlier roots: with two there, first is 2 and the instance is
      // out[2].
      const std::size_t first = out.size();
      d.instanceOf->Build(world, p, out);
      bool active = d.active;
      if (out.size() > first) {
        o = out[first].first;
        o->SetName(d.name);
        // Without a flag in this file, the one from the template's own root applies.
        if (!d.hasActive) active = out[first].second;
        // The instance is this one object: only the template's first root.
        for (std::size_t k = first + 1; k < out.size(); ++k) world.Destroy(out[k].first);
        // The destroyed extras must leave the list, or the caller would activate them later.
        out.resize(first + 1);
        out[first].second = active;
      } else {
        // The nested template gave no root, for example because it is not loaded. An empty object
        // takes its place, so that the entry in made is not null.
        o = world.CreateObject(d.name, p);
        o->SetActive(false);
        if (isRoot) roots.emplace_back(o, active);
      }
      if (!isRoot) o->SetActive(active);  // under an inactive parent: no hooks yet
    } else {
      o = world.CreateObject(d.name, p);
      if (isRoot) {
        o->SetActive(false);  // no hooks until the whole copy is set
        roots.emplace_back(o, d.active);
      } else if (!d.active) {
        o->SetActive(false);
      }
      for (const auto& c : d.components) {
        // Only attached here; the fields wait for the second pass, because objects they refer to
        // may not exist yet.
        Component* component = o->AttachComponent(c.type->create());
        if (!c.enabled) component->SetEnabled(false);
      }
    }
    // Runs after a nested Build, so values set in this file win over the template's.
    ApplyPlacement(*o, d);
    made[i] = o;
  }
  CopyContext context(made);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const ObjectDescription& d = objects[i];
    // The nested Build has already applied these components' fields.
    if (d.instanceOf != nullptr) continue;
    const auto& components = made[i]->Components();
    for (std::size_t k = 0; k < d.components.size(); ++k) {
      const auto& c = d.components[k];
      // Pairing by k relies on the object holding its components in the order they were attached
      // above.
      if (c.fields) c.fields->Apply(c.type->self(*components[k]), context);
    }
  }
}

std::vector<SceneObject*> ObjectTemplate::InstantiateAll(World& world, SceneObject* parent) const {
  std::vector<std::pair<SceneObject*, bool>> roots;
  try {
    Build(world, parent, roots);
  } catch (const std::exception& e) {
    Log::Errorf("[Content]: copying template '{}' failed: {}", name_, e.what());
    for (auto& [root, active] : roots) world.Destroy(root);
    return {};
  }
  std::vector<SceneObject*> out;
  out.reserve(roots.size());
  for (auto& [root, active] : roots) {
    // Roots are activated in file order, so hooks of the first can run while later ones are still
    // inactive.
    root->SetActive(active);
    out.push_back(root);
  }
  return out;
}

SceneObject* ObjectTemplate::Instantiate(World& world, SceneObject* parent) const {
  std::vector<SceneObject*> roots = InstantiateAll(world, parent);
  return roots.empty() ? nullptr : roots.front();
}

// Calls Build itself rather than InstantiateAll, because the placement has to come before
// SetActive for hooks to see the final position. Every root gets the same position and rotation.
SceneObject* ObjectTemplate::Instantiate(World& world, Vec3 position, Quat rotation,
                                         SceneObject* parent) const {
  std::vector<std::pair<SceneObject*, bool>> roots;
  try {
    Build(world, parent, roots);
  } catch (const std::exception& e) {
    Log::Errorf("[Content]: copying template '{}' failed: {}", name_, e.what());
    for (auto& [root, active] : roots) world.Destroy(root);
    return nullptr;
  }
  if (roots.empty()) return nullptr;
  for (auto& [root, active] : roots) {
    root->GetTransform().SetPositionAndRotation(position, rotation);
    root->SetActive(active);
  }
  return roots.front().first;
}

}  // namespace engine
