/*
 * Reads a model reference from content, checks it against the loaded model, and later turns its
 * named nodes into child objects. Decode accepts a bare path or an object with path and nodes, and
 * writes its result only once everything has passed. OnCreated then poses one child per named
 * node, reusing a child that already has the name. The model is shared and read-only; the children
 * belong to the renderer's object.
 */
#include "engine/render/ModelRenderer.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/model/Model.h"
#include "engine/reflect/ComponentRegistry.h"

namespace engine {

bool FieldTraits<ModelRef>::Decode(const Json& value, ModelRef& out, PrepareContext& context) {
  using namespace content_detail;
  if (IsNull(value)) {
    out = ModelRef{};
    return true;
  }
  const Json* path = &value;
  std::vector<std::string> nodes;
  if (IsObject(value)) {
    bool ok = true;
    // Cleared so that an object without a "path" key can be told apart from a bare path.
    path = nullptr;
    ForEachMember(value, [&](const std::string& key, const Json& member) {
      if (key == "path") {
        path = &member;
      } else if (key == "nodes") {
        // Errors raised while decoding the list are reported under "nodes"; the push and pop must
        // stay paired.
        context.PushPath("nodes");
        // Decode stands left of && so it still runs, and reports its errors, after an earlier key
        // has failed.
        ok = FieldTraits<std::vector<std::string>>::Decode(member, nodes, context) && ok;
        context.PopPath();
      } else {
        context.Error(fmt::format("unknown key '{}' (expected path, nodes)", key));
        ok = false;
      }
    });
    if (path == nullptr) {
      context.Error("a model needs a \"path\"");
      return false;
    }
    // Waits until all keys have been visited, so one pass reports every bad key.
    if (!ok) return false;
  }
  if (!IsString(*path)) {
    Expected(context, "a model path (\"models/<name>.glb\")", *path);
    return false;
  }
  std::shared_ptr<const Model> model = context.ResolveModel(StringOf(*path));
  if (model == nullptr) return false;
  bool ok = true;
  // Goes on after a missing node so that each one gets its own error.
  for (const std::string& node : nodes) {
    if (model->FindNode(node) < 0) {
      context.Error(fmt::format("model '{}' has no node '{}'", model->file, node));
      ok = false;
    }
  }
  if (!ok) return false;
  // Assigned last: a failed decode leaves the caller's value untouched.
  out.model = std::move(model);
  out.nodes = std::move(nodes);
  return true;
}

std::unique_ptr<Prepared<ModelRef>> FieldTraits<ModelRef>::Prepare(const Json& value,
                                                                   PrepareContext& context) {
  ModelRef ref;
  if (!Decode(value, ref, context)) return nullptr;
  return std::make_unique<PlainPrepared<ModelRef>>(std::move(ref));
}

void ModelRenderer::Describe(ComponentType<ModelRenderer>& type) {
  type.Inherit<Renderer>();
  type.Field("model", &ModelRenderer::model);
  type.Field("cullDistance", &ModelRenderer::cullDistance);
}

void ModelRenderer::OnCreated() {
  if (model.model == nullptr) return;
  SceneObject& self = Object();
  for (const std::string& name : model.nodes) {
    const int node = model.model->FindNode(name);
    if (node < 0) {
      // A reference set from code has not been through Decode, so a node can still be missing
      // here; it is skipped and the rest are placed.
      Log::Warningf("[ModelRenderer]: {} has no node '{}'", model.model->file, name);
      continue;
    }
    SceneObject* child = nullptr;
    // Looks at direct children only and takes the first match; a deeper object of that name is not
    // found.
    for (std::size_t i = 0; i < self.ChildCount() && child == nullptr; ++i) {
      if (self.Child(i)->Name() == name) child = self.Child(i);
    }
    if (child == nullptr) child = self.GetWorld().CreateObject(name, &self);
    Vec3 position, scale;
    Quat rotation;
    model.model->NodePose(node, position, rotation, scale);
    // The node's pose becomes the child's local pose, replacing the one its template gave it.
    child->GetTransform().SetLocalPositionAndRotation(position, rotation);
    child->GetTransform().SetLocalScale(scale);
  }
}

Bounds ModelRenderer::LocalBounds() const {
  return model.model != nullptr ? model.model->bounds : Bounds{};
}

}  // namespace engine
