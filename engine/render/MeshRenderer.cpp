/*
 * Describes a primitive or height-field renderer to content files, names its shapes and computes
 * its local box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/physics/HeightFieldField.h"
#include "engine/math/Mathf.h"

namespace engine {

void MeshRenderer::Describe(ComponentType<MeshRenderer>& type) {
  type.Inherit<Renderer>();
  type.Field("shape", &MeshRenderer::shape)
      .Field("size", &MeshRenderer::size)
      .Field("center", &MeshRenderer::center)
      .Field("heightField", &MeshRenderer::heightField);
}

std::string_view ToString(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Box:
      return "Box";
    case PrimitiveShape::Sphere:
      return "Sphere";
    case PrimitiveShape::Capsule:
      return "Capsule";
    case PrimitiveShape::Cylinder:
      return "Cylinder";
    case PrimitiveShape::Plane:
      return "Plane";
    case PrimitiveShape::HeightField:
      return "HeightField";
  }
  // Covers a value cast from outside the enum; the switch has no default.
  return "?";
}

Bounds MeshRenderer::LocalBounds() const {
  // The height field brings its own box, so size and center must not be applied to it.
  if (shape == PrimitiveShape::HeightField) return heightField.LocalBounds();
  // A box stores half sizes, and a negative size still needs positive ones: (2, -4, 6) gives (1,
  // 2, 3).
  const Vec3 extents{Abs(size.x) * 0.5f, Abs(size.y) * 0.5f, Abs(size.z) * 0.5f};
  // A plane is flat, so size.y is ignored.
  if (shape == PrimitiveShape::Plane) return {center, {extents.x, 0.0f, extents.z}};
  return {center, extents};
}

}  // namespace engine
