#include "engine/content/TemplateRef.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

const std::string& TemplateRef::Name() const {
  static const std::string empty;
  return template_ ? template_->Name() : empty;
}

SceneObject* TemplateRef::Instantiate(World& world, SceneObject* parent) const {
  if (!template_) {
    Log::Errorf("[Content]: no template to copy");
    return nullptr;
  }
  return template_->Instantiate(world, parent);
}

SceneObject* TemplateRef::Instantiate(SceneObject& parent) const {
  return Instantiate(parent.GetWorld(), &parent);
}

bool FieldTraits<TemplateRef>::Decode(const Json& value, TemplateRef& out,
                                      PrepareContext& context) {
  if (value.is_null()) {
    out = TemplateRef();
    return true;
  }
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    content_detail::Expected(context, "a template name", value);
    return false;
  }
  auto t = context.ResolveTemplate(value.get_ref<const std::string&>());
  if (t == nullptr) return false;
  out = TemplateRef(std::move(t));
  return true;
}

}  // namespace engine
