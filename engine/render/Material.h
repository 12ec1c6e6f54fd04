#pragma once
// Material: how a surface looks — a shading kind, a colour, textures with
// offsets and scales per texture property ("_MainTex" is the main one), an
// emission colour, a heat value for the thermal view, and a render queue.
//
// A material is a shared asset: renderers, the sky and content lists hold
// it through std::shared_ptr, so a change (a scrolled sky texture, a tinted
// chest) shows on everything that uses it.
//
// In content files a material is written out where it is used (a
// renderer's "materials"; MaterialField.h): an object of the fields that
// Describe lists, e.g. {"color": "#808080", "texture": "textures/crate",
// "textureOffset": [0.5, 0]}.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

template <typename T>
class RecordType;

// Drawing order bands: lower queues draw first.
namespace render_queue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
// Queues above this draw back to front (see DrawList.h).
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace render_queue

// Heat values for the thermal view (0 coldest, 1 hottest): what people,
// engines and fires are given so they glow against the scenery.
namespace heat_level {
inline constexpr float kSky = 0.0f;
inline constexpr float kScenery = 0.25f;
inline constexpr float kBody = 0.8f;
inline constexpr float kEngine = 0.9f;
inline constexpr float kFire = 1.0f;
}  // namespace heat_level

enum class MaterialShading {
  Lit,          // lights and fog apply
  Unlit,        // colour and texture as they are
  Transparent,  // lit, blended by alpha
  Additive,     // unlit, added to what is behind (flashes, fire)
  Sky,          // drawn behind everything, around the camera
};

inline constexpr std::string_view kMainTexture = "_MainTex";

class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName,
                    MaterialShading materialShading = MaterialShading::Lit)
      : name(std::move(materialName)), shading(materialShading) {}

  std::string name;
  MaterialShading shading = MaterialShading::Lit;
  Color color = Color::White();
  Color emissionColor = Color::Black();
  // 0..1, see heat_level above; values outside are clamped by Heat().
  float heat = heat_level::kScenery;
  // -1: the shading's own band (Sky: background; Transparent and Additive:
  // transparent; others: geometry).
  int renderQueue = -1;

  // The main texture's name (content path); empty for none.
  std::string_view MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::string texture) { SetTexture(kMainTexture, std::move(texture)); }
  void SetMainTextureOffset(Vec2 offset) { SetTextureOffset(kMainTexture, offset); }
  void SetMainTextureScale(Vec2 scale) { SetTextureScale(kMainTexture, scale); }

  // Texture properties are made on first write; reading one that was never
  // written gives no texture, offset (0, 0) and scale (1, 1).
  void SetTexture(std::string_view property, std::string texture);
  std::string_view GetTexture(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vec2 offset);
  Vec2 GetTextureOffset(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vec2 scale);
  Vec2 GetTextureScale(std::string_view property) const;

  int RenderQueue() const;
  float Heat() const;

  // Content fields: "name", "shading" (MaterialShading's names), "color",
  // "emissionColor", "heat", "renderQueue", and the main texture's
  // "texture", "textureOffset" and "textureScale".
  static void Describe(RecordType<Material>& type);

 private:
  struct TextureSlot {
    std::string property;
    std::string texture;
    Vec2 offset{0.0f, 0.0f};
    Vec2 scale{1.0f, 1.0f};
  };
  TextureSlot& Slot(std::string_view property);
  const TextureSlot* FindSlot(std::string_view property) const;

  std::vector<TextureSlot> textures_;
};

}  // namespace engine
