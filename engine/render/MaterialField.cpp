/*
 * Decodes a content file's material once into a prototype, then gives each target its own copy of
 * it, so decoding errors surface in Prepare and Apply has nothing left to check.
 */
#include "engine/render/MaterialField.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// Makes a fresh material from the checked one for every copy.
class MaterialPrepared final : public Prepared<std::shared_ptr<Material>> {
 public:
  // Null: no material.
  explicit MaterialPrepared(std::shared_ptr<const Material> prototype)
      : prototype_(std::move(prototype)) {}
  void Apply(std::shared_ptr<Material>& target, const ApplyContext&) const override {
    // Copies the whole Material, texture slots included; sharing the prototype would let one
    // object's tint show on the others.
    target = prototype_ ? std::make_shared<Material>(*prototype_) : nullptr;
  }

 private:
  std::shared_ptr<const Material> prototype_;
};

}  // namespace

std::unique_ptr<Prepared<std::shared_ptr<Material>>>
FieldTraits<std::shared_ptr<Material>>::Prepare(const Json& value, PrepareContext& context) {
  // A JSON null is valid and yields a prepared value holding no material, whereas returning
  // nullptr means decoding failed.
  if (value.is_null()) return std::make_unique<MaterialPrepared>(nullptr);
  auto material = std::make_shared<Material>();
  if (!content_detail::DecodeRecordOnto(value, *material, context)) return nullptr;
  return std::make_unique<MaterialPrepared>(std::move(material));
}

}  // namespace engine
