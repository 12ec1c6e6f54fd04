#pragma once
// An object template: a checked content file, ready to be copied into a
// world any number of times. Templates ("LevelPrefabs/Level1", screen
// layouts) have one root object; scene files may have several.
//
// A template is parsed and checked once (ContentLoader) and its description
// never changes afterwards: every copy is made from it, fresh. Making a copy
// deep-copies the tree, writes every component's fields from the file, and
// points references inside the file at the copy's own objects. The copy's
// components get OnCreated/OnEnabled only after every field and reference of
// the whole copy is set (when it lands active).
//
// Shared by the ContentLibrary's cache and every TemplateRef that names it
// (std::shared_ptr). It points into the ComponentRegistry it was checked
// with, which must outlive it.

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;
class World;

namespace content_detail {
struct FileDescription;
}  // namespace content_detail

class ObjectTemplate {
 public:
  // An empty template named `name`, from `file` (relative to the content
  // root); the loader fills it.
  ObjectTemplate(std::string name, std::string file);
  ~ObjectTemplate();
  ObjectTemplate(const ObjectTemplate&) = delete;
  ObjectTemplate& operator=(const ObjectTemplate&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& File() const { return file_; }
  // False until checked without errors (and for good when it had errors).
  bool IsLoaded() const { return description_ != nullptr; }
  std::size_t RootCount() const;
  std::size_t ObjectCount() const;

  // A copy of the first root object's tree, the last child of `parent` or a
  // root of the world's active scene. Logs an error and returns nullptr when
  // the template is not loaded.
  SceneObject* Instantiate(World& world, SceneObject* parent = nullptr) const;
  // The same, placed at a world position and rotation before its components
  // are created.
  SceneObject* Instantiate(World& world, Vec3 position, Quat rotation,
                           SceneObject* parent = nullptr) const;
  // Copies of every root, in file order (scene files).
  std::vector<SceneObject*> InstantiateAll(World& world, SceneObject* parent = nullptr) const;

  // For nested copies (template instances inside a file): makes copies of
  // every root, left inactive, and gives each with the active flag its file
  // sets. The caller activates them once everything around them is set.
  void Build(World& world, SceneObject* parent,
             std::vector<std::pair<SceneObject*, bool>>& roots) const;
  // The checked description (the content module's own; null until loaded).
  const content_detail::FileDescription* Description() const { return description_.get(); }

 private:
  friend class ContentLoader;
  std::string name_;
  std::string file_;
  std::unique_ptr<const content_detail::FileDescription> description_;
};

}  // namespace engine
