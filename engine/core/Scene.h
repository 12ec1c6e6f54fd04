#pragma once
// A scene: a named set of root objects, loaded and unloaded as one. The world
// keeps every loaded scene plus one that is never unloaded, holding the
// objects marked to survive scene loads.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class World;

class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex)
      : world_(&world), name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  World& GetWorld() const { return *world_; }
  bool IsLoaded() const { return loaded_; }

  std::size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

 private:
  friend class World;
  friend class SceneObject;
  World* world_;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
