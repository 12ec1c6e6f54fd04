/*
 * Resolves designer-set template names into references and instantiates through them, reporting an
 * unset reference instead of dereferencing it.
 */
#include "engine/content/TemplateRef.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

const std::string& TemplateRef::Name() const {
  // Static, so the reference returned for an unset TemplateRef stays valid after the call.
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

std::unique_ptr<Prepared<TemplateRef>> FieldTraits<TemplateRef>::Prepare(const Json& value,
                                                                         PrepareContext& context) {
  // Null is a valid value: the empty weak pointer locks to nothing, so Apply clears the target. An
  // empty string is rejected below.
  if (value.is_null())
    return std::make_unique<TemplateRefPrepared>(std::weak_ptr<const ObjectTemplate>());
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    content_detail::Expected(context, "a template name", value);
    return nullptr;
  }
  auto t = context.ResolveTemplate(value.get_ref<const std::string&>());
  if (t == nullptr) return nullptr;
  // Only a weak link is kept, so Apply leaves the target unset if the template is gone by then.
  return std::make_unique<TemplateRefPrepared>(t);
}

}  // namespace engine
