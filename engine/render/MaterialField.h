#pragma once
// The field kind of a renderer's material in a content file: an object of
// the material's fields (Material::Describe), each left out keeping its
// default:
//   "materials": [{"shading": "Unlit", "color": "#C08040", "heat": 0.9,
//                  "texture": "textures/crate", "textureOffset": [0.5, 0]}]
// or null for no material.
//
// The material is decoded once, when the file is checked; every copy made
// from the file gets a material of its own with those values, so game code
// that tints one copy's material (a chest lit up when aimed at) changes that
// copy only. Code that wants one material on many renderers shares it
// itself.

#include <memory>

#include "engine/reflect/FieldTraits.h"

namespace engine {

class Material;

template <>
struct FieldTraits<std::shared_ptr<Material>> {
  static constexpr bool kPlain = false;
  static std::unique_ptr<Prepared<std::shared_ptr<Material>>> Prepare(const Json& value,
                                                                      PrepareContext& context);
};

}  // namespace engine
