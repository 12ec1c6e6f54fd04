#pragma once
// A designer-set reference to an object template by name (a field of kind
// "template": "LevelPrefabs/Soldier" in a content file). The named template
// is checked when the file that names it is loaded; an unknown name is an
// error of that file.
//
// Holds the template it names (shared with the library's cache), so copying
// a TemplateRef is cheap and it stays usable as long as it exists.

#include "engine/content/FieldTraits.h"

#include <memory>
#include <string>

namespace engine {

class ObjectTemplate;
class SceneObject;
class World;

class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::shared_ptr<const ObjectTemplate> objectTemplate)
      : template_(std::move(objectTemplate)) {}

  bool IsSet() const { return template_ != nullptr; }
  // The template's name; empty when unset.
  const std::string& Name() const;
  const ObjectTemplate* Get() const { return template_.get(); }

  // A copy of the template (ObjectTemplate::Instantiate). Logs an error and
  // returns nullptr when unset.
  SceneObject* Instantiate(World& world, SceneObject* parent = nullptr) const;
  SceneObject* Instantiate(SceneObject& parent) const;

  friend bool operator==(const TemplateRef& a, const TemplateRef& b) {
    return a.template_ == b.template_;
  }

 private:
  std::shared_ptr<const ObjectTemplate> template_;
};

template <>
struct FieldTraits<TemplateRef> : PlainFieldTraits<TemplateRef> {
  // A template name, or null for none.
  static bool Decode(const Json& value, TemplateRef& out, PrepareContext& context);
};

}  // namespace engine
