#pragma once
// ModelRenderer: draws a model (engine/model/Model.h) at its object's
// placement: every node that has a mesh (but the collision node and what
// lies below it), each mesh part with its own material colour. The renderer's first material, when
// it has one, tints every part (its colour multiplies the part's) and gives the look (unlit,
// transparent, heat); without one the parts draw lit and opaque.
//
// `nodes` names model nodes that become child objects of the renderer's
// object, placed where the node is (a muzzle point, a hit zone): a child of
// that name that the object already has (from its template, with its own
// components) is moved there; otherwise an empty one is made. This happens
// once, when the renderer is first activated.
//
// Content: the renderer's fields and "model", either the model's path under
// the content folder or an object with the path and the nodes:
//   {"type": "ModelRenderer", "model": "models/Crate.glb"}
//   {"type": "ModelRenderer",
//    "model": {"path": "models/Rifle.glb", "nodes": ["Muzzle"]}}
// The model is read when the file is checked (ContentLibrary keeps one copy
// per path); a missing file, one that cannot be read or a node the model does
// not have is an error of the file naming it.
//
// A model whose box lies wholly beyond the camera's far plane, or beyond
// "cullDistance" metres from the camera when that is positive, is not drawn.

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/FieldTraits.h"
#include "engine/render/Renderer.h"

namespace engine {

template <typename T>
class ComponentType;
struct Model;

struct ModelRef {
  std::shared_ptr<const Model> model;
  std::vector<std::string> nodes;
};

template <>
struct FieldTraits<ModelRef> {
  static constexpr bool kPlain = true;
  static bool Decode(const Json& value, ModelRef& out, PrepareContext& context);
  static std::unique_ptr<Prepared<ModelRef>> Prepare(const Json& value, PrepareContext& context);
};

class ModelRenderer : public Renderer {
 public:
  ModelRef model;
  // Not drawn farther than this from the camera (metres; 0: up to the far
  // plane).
  float cullDistance = 0.0f;

  static void Describe(ComponentType<ModelRenderer>& type);

  // Places (or makes) the node objects.
  void OnCreated() override;

  // The model's box; an empty box at the origin without a model.
  Bounds LocalBounds() const override;
};

}  // namespace engine
