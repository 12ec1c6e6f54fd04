#pragma once
// Renderer: the base of every component the renderer draws (MeshRenderer,
// LineRenderer, ParticleEffect). It holds the materials, the drawing order
// within a render queue, shadow flags and an optional heat of its own; the
// kinds describe their geometry through their bounds.
//
// Enabled and on an active object means drawn (DrawList.h builds the order).
// Headless runs keep all of it as data.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class Material;
template <typename T>
class ComponentType;

class Renderer : public Component {
 public:
  // Shared assets; material i is drawn on sub-part i of the geometry (a
  // primitive shape has one part).
  std::vector<std::shared_ptr<Material>> materials;
  // Order within the same render queue: lower draws first.
  int sortingOrder = 0;
  bool castShadows = true;
  bool receiveShadows = true;
  // Overrides the material's heat in the thermal view (a hot engine block
  // sharing the truck's paint).
  std::optional<float> heat;

  // Content, for every kind: "materials" (a list of materials written out,
  // MaterialField.h), "sortingOrder", "castShadows", "receiveShadows",
  // "heat" (a number, or null for the material's).
  static void Describe(ComponentType<Renderer>& type);

  // The first material, or null.
  Material* GetMaterial() const;
  // Makes `material` the first material (adding one slot when there is none).
  void SetMaterial(std::shared_ptr<Material> material);

  // The first material's render queue; geometry without a material.
  int RenderQueue() const;
  // heat when set, else the first material's, else the scenery's; 0..1.
  virtual float Heat() const;

  // The geometry's box in the object's local space.
  virtual Bounds LocalBounds() const = 0;
  // A world-space box around the geometry.
  virtual Bounds WorldBounds() const;

 protected:
  // The box around the eight corners of `box`, each moved by `move`.
  template <typename F>
  static Bounds BoxAroundCorners(const Bounds& box, F&& move) {
    Bounds out{move(box.center), {}};
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{(i & 1) ? box.extents.x : -box.extents.x,
                        (i & 2) ? box.extents.y : -box.extents.y,
                        (i & 4) ? box.extents.z : -box.extents.z};
      out.Encapsulate(move(box.center + corner));
    }
    return out;
  }
};

}  // namespace engine
