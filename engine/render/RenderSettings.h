#pragma once
// RenderSettings: the scene-wide look the renderer applies — ambient light,
// fog and the sky material. Plain values that game code changes at run time
// (a level's vision mode scrolls the sky texture; a selector swaps skies).

#include <memory>
#include <optional>

#include "engine/core/WorldService.h"
#include "engine/math/Color.h"
#include "engine/render/gl/ColorGrade.h"

namespace engine {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// How much the renderer spends on a frame: shadow map size and filtering,
// and the passes only the higher levels draw.
enum class RenderQuality { Low, Medium, High };

struct Fog {
  bool enabled = false;
  FogMode mode = FogMode::ExponentialSquared;
  Color color{0.5f, 0.5f, 0.5f, 1.0f};
  // Exponential modes.
  float density = 0.01f;
  // Linear mode: no fog before start, only fog from end on.
  float start = 0.0f;
  float end = 300.0f;

  // How much of a surface `distance` units away still shows through: 1 with
  // fog off or at distance 0, falling toward 0 with distance.
  float Visibility(float distance) const;
};

// The render scale (gl/RenderScale.h) of each quality.
float DefaultRenderScale(RenderQuality quality);

class RenderSettings final : public WorldService {
 public:
  // The world's settings, added with these defaults when it has none.
  static RenderSettings& In(World& world);

  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  float ambientIntensity = 1.0f;
  Fog fog;
  // Drawn behind everything when a camera clears with the sky; may be empty.
  std::shared_ptr<Material> skybox;
  RenderQuality quality = RenderQuality::Medium;
  // Set for a run (--render-scale): replaces the quality's render scale.
  std::optional<float> renderScaleOverride;
  // The picture's colour grading (the level's theme sets it).
  gl::ColorGrade grade;

  // The override when set, else the quality's scale.
  float RenderScale() const {
    return renderScaleOverride ? *renderScaleOverride : DefaultRenderScale(quality);
  }
};

}  // namespace engine
