#pragma once
// The checked description of one content file, shared by the loader (which
// fills it) and ObjectTemplate (which copies it). Internal to the content
// module.

#include "engine/reflect/ComponentType.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ObjectTemplate;

namespace content_detail {

struct ComponentDescription {
  const ComponentTypeInfo* type = nullptr;
  bool enabled = true;
  std::unique_ptr<PreparedField> fields;  // nullptr: every field keeps its default
};

struct ObjectDescription {
  std::string name;
  std::string path;  // from the file's roots, for error texts
  int parent = -1;   // number of the parent object in the file; -1 for a root
  std::vector<int> children;
  // Which of the values below the file sets (a template instance keeps the
  // template's own for the others).
  bool hasTag = false, hasLayer = false, hasActive = false;
  bool hasPosition = false, hasRotation = false, hasScale = false;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position{};
  Quat rotation = Quat::Identity();
  Vec3 scale = Vec3::One();
  // A copy of this template instead of components and children of its own.
  std::shared_ptr<const ObjectTemplate> instanceOf;
  std::vector<ComponentDescription> components;
};

struct FileDescription {
  std::vector<ObjectDescription> objects;  // parents before their children
  std::vector<int> roots;
};

}  // namespace content_detail
}  // namespace engine
