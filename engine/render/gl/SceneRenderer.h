#pragma once
// Draws a RenderFrame with OpenGL: the sky dome, opaque meshes (instanced:
// one draw call per mesh and texture), outlines, transparent meshes,
// particles and line strips, with one directional light and its shadow map,
// ambient light from the sky, linear fog, the picture's colour grade, and the thermal and
// night-vision looks applied in the shaders.
//
// Needs a current GL 3.3 context for its whole life (create it after the
// window, destroy it before). Main thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/ColorGrade.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MeshData.h"
#include "engine/render/gl/RenderFrame.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // False when a shader failed to build (logged); drawing then does nothing.
  bool Ready() const { return ready_; }

  // Uploads a mesh; returns its id for MeshInstance::mesh.
  std::uint32_t AddMesh(const MeshData& mesh);
  // Uploads an RGBA8 image (rows from the bottom up, as GL stores them:
  // texture coordinate v = 0 is the first row); returns its id. `repeat`
  // wraps texture coordinates, else they clamp.
  TextureId AddTexture(int width, int height, const std::uint8_t* rgba, bool repeat = true,
                       bool smooth = true);
  void UpdateTexture(TextureId id, int width, int height, const std::uint8_t* rgba);
  // The GL texture name of a texture id (0 when unknown), for the interface
  // renderer, which shares the textures.
  GLuint GlTexture(TextureId id) const {
    auto it = textures_.find(id);
    return it != textures_.end() ? it->second.id : 0;
  }
  // The day/night sky strip made at start-up.
  TextureId SkyTexture() const { return skyTexture_; }

  // Draws into the current framebuffer, of `width` × `height` pixels.
  void Draw(const RenderFrame& frame, int width, int height);

  // Draw calls issued by the last Draw (for the frame-time figures).
  int LastDrawCalls() const { return drawCalls_; }

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  struct Texture {
    GLuint id = 0;
  };

  enum class Pass { Lit, ShadowDepth };

  void BuildShaders();
  // The depth texture and framebuffer of the sun's shadow map, `size` texels
  // a side (remade when the size changes); false when GL refuses it.
  bool EnsureShadowMap(int size);
  void ReleaseShadowMap();
  void DrawShadowMap(const RenderFrame& f, const std::vector<const MeshInstance*>& opaque);
  void SetCommonUniforms(ShaderProgram& p, const RenderFrame& f);
  // The thermal palette's strip (uploaded when it changes) and settings.
  void SetThermalUniforms(ShaderProgram& p, const RenderFrame& f);
  // This frame's grade and viewport (set at the start of Draw).
  void SetGradeUniforms(ShaderProgram& p);
  void DrawSky(const RenderFrame& f);
  void DrawMeshes(const RenderFrame& f, const std::vector<const MeshInstance*>& items, Pass pass);
  void DrawOutlines(const RenderFrame& f);
  void DrawParticles(const RenderFrame& f);
  void DrawLines(const RenderFrame& f);
  // Copies scratch_ (count instances) into the instance buffer, growing it.
  void UploadInstances(std::size_t count);
  void BindInstanceAttributes(GLuint vao, std::size_t firstInstance);

  bool ready_ = false;
  std::unordered_map<std::uint32_t, Mesh> meshes_;
  std::uint32_t nextMesh_ = kFirstCustomMesh;
  std::unordered_map<TextureId, Texture> textures_;
  TextureId nextTexture_ = 1;
  TextureId skyTexture_ = 0;
  std::uint32_t skyMesh_ = 0;

  // The lit program's variants: flat surfaces (low quality), surface grain
  // without and with the sun's shadow (one filtered lookup, or four with a
  // finer grain).
  enum LitVariant { kLitPlain, kLitDetail, kLitShadow, kLitSoftShadow, kLitVariants };
  // The point lights a variant adds up, the nearest first.
  static std::size_t PointLightsOf(int variant);
  // Each of the scene's shaders once per image effect (none, thermal, night
  // vision), indexed by ImageEffect.
  static constexpr int kEffects = 3;
  // The last index: without (0) and with (1) the point lights.
  ShaderProgram lit_[kEffects][kLitVariants][2];
  ShaderProgram skies_[kEffects][3];  // the plain strip; with sun and clouds; with moon and stars
  ShaderProgram particle_[kEffects];
  ShaderProgram outline_, line_, depth_;
  GLuint shadowFramebuffer_ = 0, shadowTexture_ = 0;
  int shadowSize_ = 0;
  bool shadowActive_ = false;  // this frame's map is drawn
  GLuint surfaceTexture_ = 0;  // MakeSurfaceNoise, mipmapped
  // The thermal palette as a strip of kPaletteTexels colours, made when a
  // thermal frame is first drawn and again when its palette changes.
  static constexpr std::size_t kPaletteTexels = 64;
  GLuint paletteTexture_ = 0;
  std::vector<std::uint8_t> paletteStrip_;
  GLuint instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  GLuint particleVao_ = 0, particleBuffer_ = 0;
  GLuint lineVao_ = 0, lineBuffer_ = 0;
  std::vector<float> scratch_;
  int drawCalls_ = 0;
  GradeTerms grade_;
  Vec4 viewportPixels_{0, 0, 1, 1};
};

// The sky strip: a 64 × 32 RGBA image whose columns hold day colours for
// u in [0, 0.25] and night colours for u in [0.3, 0.6], each a gradient from
// the horizon (first row) to the zenith (last row).
std::vector<std::uint8_t> MakeSkyStrip(int& width, int& height);

}  // namespace engine::gl
