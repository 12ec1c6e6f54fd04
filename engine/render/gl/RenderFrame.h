#pragma once
// Everything the renderer draws in one frame, as plain data: the scene side
// (cameras, lights, mesh renderers, particles, lines, outlines) fills it, the
// GL side draws it. Nothing here refers to scene objects, so the GL code
// knows nothing of components and the frame can be built and checked
// headless.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/gl/ColorGrade.h"

namespace engine::gl {

// Meshes the renderer always has; custom meshes (height fields) are added
// through SceneRenderer::AddMesh and get ids from kFirstCustomMesh on.
enum class BuiltinMesh : std::uint32_t { Box = 0, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr std::uint32_t kFirstCustomMesh = 16;

// 0 means "no texture" (plain colour).
using TextureId = std::uint32_t;

struct MeshInstance {
  std::uint32_t mesh = 0;
  TextureId texture = 0;
  Mat4 model;
  Color color = Color::White();
  Vec2 uvOffset{};
  Vec2 uvScale{1, 1};
  float heat = 0;        // 0 cold .. 1 hot: how it glows in thermal view
  bool unlit = false;    // emissive: ignores the light (muzzle flashes, fire)
  int order = 0;         // draw order among transparent instances
  bool transparent = false;
  bool castsShadow = true;  // ground meshes only receive
  bool ground = false;      // the ground's look: patches, grain, rock on slopes
};

struct OutlineInstance {
  std::uint32_t mesh = 0;
  Mat4 model;
  Color color = Color::Red();
  float width = 0.03f;  // metres the outline stands out from the surface
};

struct ParticleInstance {
  Vec3 position;
  float size = 0.1f;
  Color color = Color::White();
  bool additive = false;
  float heat = 0;
};

struct LineStrip {
  std::vector<Vec3> points;
  float width = 0.05f;
  Color color = Color::White();
};

enum class ImageEffect { None, Thermal, NightVision };

// A point light the scene shader adds to the sun: its colour × intensity
// falls to nothing at `range` as (1 - d / range)².
struct PointLight {
  Vec3 position{};
  float range = 10.0f;
  Color color = Color::White();  // times the intensity
};
// The most point lights a frame lights its surfaces with (the nearest that
// can reach what the camera sees).
inline constexpr std::size_t kMaxPointLights = 4;

// A stop of the thermal palette: the colour at `heat`.
struct HeatStop {
  float heat = 0;
  Color color;
};
// The most palette stops a frame hands over.
inline constexpr std::size_t kHeatStops = 7;

// The sun's shadow map for this frame: an orthographic view along the light
// over the area the camera looks at (wide for the view from the cover,
// narrow and sharp through the scope).
struct ShadowView {
  bool enabled = false;
  Mat4 lightViewProjection;  // world to the map's clip space
  int mapSize = 1024;        // texels a side
  bool filtered = false;     // four lookups a pixel for softer edges, else one
  float bias = 0.002f;       // depth bias in the map's 0..1 range
};

struct RenderFrame {
  // Camera.
  Mat4 view;
  Mat4 projection;
  Vec3 cameraPosition{};
  Rect viewport{0, 0, 1, 1};  // normalised
  Color clearColor{0.5f, 0.6f, 0.7f, 1};

  // Light.
  Vec3 lightDirection{0.3f, -1, 0.4f};  // the way the light travels
  Color lightColor = Color::White();
  float lightIntensity = 1;
  Color ambient{0.35f, 0.38f, 0.42f, 1};

  // Fog (linear in distance).
  bool fog = true;
  Color fogColor{0.62f, 0.68f, 0.75f, 1};
  float fogStart = 60;
  float fogEnd = 450;

  // Sky dome around the camera; its texture offset picks day or night.
  bool sky = true;
  TextureId skyTexture = 0;
  Vec2 skyOffset{0.1f, 1};
  Color skyTint = Color::White();

  // At most kMaxPointLights, nearest first.
  std::vector<PointLight> pointLights;

  ShadowView shadow;
  // 0 low: flat surfaces and the plain sky; from 1 (medium) on surface
  // grain, sun, clouds, moon and stars (the shadow is the ShadowView's).
  int quality = 1;

  // The picture: the share of the window's size the scene is drawn at
  // (FramePipeline), and its colour grading (the scene's shaders).
  float renderScale = 1;
  ColorGrade grade;

  ImageEffect effect = ImageEffect::None;
  // The thermal look: kHeatStops stops from cold to hot (fewer repeat the
  // last), the contrast about the middle heat and the grain.
  std::vector<HeatStop> thermalPalette;
  float thermalContrast = 1;
  float thermalNoise = 0.03f;
  float nightGain = 2.5f;
  float nightGrain = 0.08f;
  float time = 0;  // seconds, animates the grain

  std::vector<MeshInstance> meshes;
  std::vector<OutlineInstance> outlines;
  std::vector<ParticleInstance> particles;
  std::vector<LineStrip> lines;

  void Clear() {
    meshes.clear();
    outlines.clear();
    particles.clear();
    lines.clear();
  }
};

}  // namespace engine::gl
