#pragma once
// SceneLook: a scene's ambient light, fog and sky, as content. When created
// it writes its values into the world's RenderSettings, so a scene file sets
// the look its camera clears to; game code may change RenderSettings later
// (a level's vision mode), and the next scene's SceneLook sets it again.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Material;
template <typename T>
class ComponentType;

class SceneLook : public Component {
 public:
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  float ambientIntensity = 1.0f;
  bool fogEnabled = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;  // exponential-squared fog
  // Drawn behind everything by cameras that clear with the sky; may be empty.
  std::shared_ptr<Material> sky;

  // Content: the fields above by their names; "sky" is a material object.
  static void Describe(ComponentType<SceneLook>& type);

  // Writes the values into RenderSettings::In(world).
  void Apply() const;

 protected:
  void OnCreated() override { Apply(); }
};

}  // namespace engine
