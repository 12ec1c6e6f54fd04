#pragma once
// A designer-set reference to an object template by name (a field of kind
// "template": "LevelPrefabs/Soldier" in a content file). The named template
// is checked when the file that names it is loaded; an unknown name is an
// error of that file.
//
// Holds the template it names (shared with the library's cache), so copying
// a TemplateRef is cheap and it stays usable as long as it exists. (The
// template points into its component registry, which must outlive it.)

#include "engine/reflect/FieldTraits.h"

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

// A checked file links to the templates it names only weakly, since files
// may name each other (a spawner naming its own template); the library's
// cache keeps them. The TemplateRef written into a copy holds its template.
class TemplateRefPrepared final : public Prepared<TemplateRef> {
 public:
  explicit TemplateRefPrepared(std::weak_ptr<const ObjectTemplate> objectTemplate)
      : template_(std::move(objectTemplate)) {}
  void Apply(TemplateRef& target, const ApplyContext&) const override {
    target = TemplateRef(template_.lock());
  }

 private:
  std::weak_ptr<const ObjectTemplate> template_;
};

template <>
struct FieldTraits<TemplateRef> {
  static constexpr bool kPlain = false;
  // A template name, or null for none.
  static std::unique_ptr<Prepared<TemplateRef>> Prepare(const Json& value, PrepareContext& context);
};

}  // namespace engine
