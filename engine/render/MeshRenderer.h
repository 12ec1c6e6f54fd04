#pragma once
// MeshRenderer: draws a primitive shape (or a height-field ground) with its
// materials at its object's placement.
//
// `size` is the shape's full extent along each local axis, centred on
// `center`: a box of that size; a sphere (an ellipsoid when the sizes
// differ); a capsule or cylinder standing along local y with diameter
// size.x (and size.z) and height size.y; a plane in the x-z plane of size.x
// by size.z, facing up. A HeightField shape draws `heightField` instead,
// from its own origin; `size` and `center` are not used for it.

#include <string_view>

#include "engine/model/HeightField.h"
#include "engine/render/Renderer.h"

namespace engine {

template <typename T>
class ComponentType;

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, HeightField };

std::string_view ToString(PrimitiveShape shape);

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(PrimitiveShape primitive, Vec3 primitiveSize)
      : shape(primitive), size(primitiveSize) {}

  PrimitiveShape shape = PrimitiveShape::Box;
  Vec3 size{1.0f, 1.0f, 1.0f};
  Vec3 center{};
  engine::HeightField heightField;

  // Content: the renderer's fields, "shape" (PrimitiveShape's names),
  // "size", "center", "heightField" (HeightFieldField.h).
  static void Describe(ComponentType<MeshRenderer>& type);

  Bounds LocalBounds() const override;
};

}  // namespace engine
