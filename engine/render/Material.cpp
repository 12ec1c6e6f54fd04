/*
 * Keeps a material's textures in a small list of slots keyed by property name and settles its draw
 * queue and heat. Writers go through Slot, which adds a missing entry; readers go through
 * FindSlot, which adds nothing and lets them fall back to defaults. Content loading reaches the
 * main texture through the same setters as game code.
 */
#include "engine/render/Material.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {

void Material::Describe(RecordType<Material>& type) {
  type.Field("name", &Material::name)
      .Field("shading", &Material::shading)
      .Field("color", &Material::color)
      .Field("emissionColor", &Material::emissionColor)
      .Field("heat", &Material::heat)
      .Field("renderQueue", &Material::renderQueue)
      .Property("texture", &Material::SetMainTexture)
      .Property("textureOffset", &Material::SetMainTextureOffset)
      .Property("textureScale", &Material::SetMainTextureScale);
}

Material::TextureSlot& Material::Slot(std::string_view property) {
  for (TextureSlot& s : textures_) {
    if (s.property == property) return s;
  }
  // Growing the list can move every slot, so a Slot reference must not be kept across a call that
  // may add another property.
  TextureSlot& s = textures_.emplace_back();
  s.property = std::string(property);
  return s;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
  for (const TextureSlot& s : textures_) {
    if (s.property == property) return &s;
  }
  return nullptr;
}

void Material::SetTexture(std::string_view property, std::string texture) {
  Slot(property).texture = std::move(texture);
}
std::string_view Material::GetTexture(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  // The view points into the slot's own string: copy it before setting this texture again or
  // adding a property.
  return s ? std::string_view(s->texture) : std::string_view();
}
void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  Slot(property).offset = offset;
}
Vec2 Material::GetTextureOffset(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->offset : Vec2{0.0f, 0.0f};
}
void Material::SetTextureScale(std::string_view property, Vec2 scale) {
  Slot(property).scale = scale;
}
Vec2 Material::GetTextureScale(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->scale : Vec2{1.0f, 1.0f};
}

int Material::RenderQueue() const {
  // Zero counts as an explicit queue; only negative values fall through to the shading's band.
  if (renderQueue >= 0) return renderQueue;
  switch (shading) {
    case MaterialShading::Sky:
      return render_queue::kBackground;
    case MaterialShading::Transparent:
    case MaterialShading::Additive:
      // This band lies above kLastOpaque, which puts blended surfaces in the back-to-front part of
      // the order.
      return render_queue::kTransparent;
    case MaterialShading::Lit:
    case MaterialShading::Unlit:
      return render_queue::kGeometry;
  }
  // Reached only by a value outside the enum.
  return render_queue::kGeometry;
}

float Material::Heat() const {
  return Clamp01(heat);
}

}  // namespace engine
