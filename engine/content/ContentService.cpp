/*
 * Queues scene requests and carries them out at the start of a frame, and passes template copies
 * and messages on to the library and the registry. LoadSceneAsync and ReloadCurrent only add to
 * pending_; BeginFrame takes one request and gives it to LoadNow, which swaps the scenes. The
 * request is finished with the result after the swap and its callbacks.
 */
#include "engine/content/ContentService.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

const std::string& SceneLoad::SceneName() const {
  static const std::string empty;
  return state_ ? state_->sceneName : empty;
}

// A null registry is replaced by a new default one. registry_ is declared before library_, so it
// exists when the library takes its reference.
ContentService::ContentService(World& world, std::unique_ptr<ComponentRegistry> registry,
                               std::filesystem::path contentRoot)
    : world_(world),
      registry_(registry ? std::move(registry) : std::make_unique<ComponentRegistry>()),
      library_(std::make_unique<ContentLibrary>(*registry_, std::move(contentRoot))) {}

ContentService::~ContentService() = default;

SceneObject* ContentService::Instantiate(std::string_view templateName, SceneObject* parent) {
  return library_->Instantiate(templateName, world_, parent);
}

SceneLoad ContentService::LoadSceneAsync(std::string name) {
  SceneLoad load(std::move(name));
  pending_.push_back(load);
  return load;
}

// The name is taken now: with B queued while A is active, the frames load B and then A.
SceneLoad ContentService::ReloadCurrent() {
  Scene* active = world_.ActiveScene();
  if (active == nullptr) {
    Log::Errorf("[ContentService]: there is no active scene to reload");
    SceneLoad failed("");
    failed.Finish(false);
    return failed;
  }
  return LoadSceneAsync(active->Name());
}

void ContentService::BeginFrame(World& world) {
  (void)world;
  if (pending_.empty()) return;
  // Removed before loading, so callbacks can queue further scenes; the local handle keeps the name
  // valid meanwhile.
  SceneLoad load = pending_.front();
  pending_.pop_front();
  load.Finish(LoadNow(load.SceneName()));
}

bool ContentService::LoadNow(const std::string& name) {
  std::shared_ptr<const ObjectTemplate> file = library_->LoadScene(name);
  if (file == nullptr) {
    Log::Errorf("[ContentService]: scene '{}' was not loaded", name);
    return false;
  }
  Scene* previous = world_.ActiveScene();
  // Listed before the new scene is created, so it is not among those unloaded below.
  std::vector<Scene*> old = world_.LoadedScenes();
  Scene& scene = world_.CreateScene(name, true);
  if (file->InstantiateAll(world_).size() != file->RootCount()) {
    // The copy failed (and is gone, logged): keep the old scene.
    world_.UnloadScene(scene);
    if (previous != nullptr) world_.SetActiveScene(*previous);
    Log::Errorf("[ContentService]: scene '{}' was not loaded", name);
    return false;
  }
  // Reached only after every root was copied, so a failure costs no old scene.
  for (Scene* s : old) {
    if (s != &world_.PersistentScene()) world_.UnloadScene(*s);
  }
  activeSceneChanged.Invoke(previous, &scene);
  return true;
}

int SendMessage(SceneObject& object, std::string_view message, const OperationArgument& argument,
                MessageReceiver receiver) {
  auto* content = object.GetWorld().GetService<ContentService>();
  if (content == nullptr) {
    Log::Errorf("[{}]: message '{}' cannot be sent without a content service", object.Name(),
                message);
    return 0;
  }
  return content->Registry().SendMessage(object, message, argument, receiver);
}

}  // namespace engine
