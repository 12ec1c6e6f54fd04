#pragma once
// The content service: the world's way to its content. It owns the
// component registry and the content library (in that order, so the
// library's files never outlive the types they point into) and loads scenes
// by name.
//
// Scene loading is single-mode and asynchronous: LoadSceneAsync only queues
// the request; at the start of the next frame (the service's BeginFrame)
// the scene file is checked, and if it has no errors a new scene of that
// name is created and made active with the file's objects, every other
// loaded scene is unloaded (its objects destroyed, except those marked to
// survive scene loads, which live in the world's persistent scene), and
// `activeSceneChanged` is raised with the previous and the new active
// scene. A scene file with errors is reported and changes nothing: the old
// scene stays. Requests queued in one frame are carried out one a frame, in
// order.
//
// Installed by the app (and tests) with
//   world.AddService(std::make_unique<ContentService>(world, std::move(registry), root));
// Main thread only.

#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoad.h"
#include "engine/core/Callback.h"
#include "engine/core/WorldService.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Scene;
class World;

class ContentService final : public WorldService {
 public:
  ContentService(World& world, std::unique_ptr<ComponentRegistry> registry,
                 std::filesystem::path contentRoot);
  ~ContentService() override;

  // Before the other services' BeginFrame: scene objects made here get
  // their first calls in this frame.
  int Order() const override { return -100; }

  ComponentRegistry& Registry() { return *registry_; }
  ContentLibrary& Library() { return *library_; }

  // A copy of the template of that name ("LevelPrefabs/" + name), or
  // nullptr (errors logged).
  SceneObject* Instantiate(std::string_view templateName, SceneObject* parent = nullptr);

  // --- Scenes ---------------------------------------------------------------
  // Queues loading the scene file scenes/<name>.json (see above).
  SceneLoad LoadSceneAsync(std::string name);
  // Queues loading the active scene's file again.
  SceneLoad ReloadCurrent();
  // Raised after a load made a new scene active: (previous active scene,
  // which is unloaded and gone at the end of the frame, or nullptr; the new one).
  CallbackList<Scene*, Scene*> activeSceneChanged;

  void BeginFrame(World& world) override;

 private:
  bool LoadNow(const std::string& name);

  World& world_;
  std::unique_ptr<ComponentRegistry> registry_;
  std::unique_ptr<ContentLibrary> library_;
  std::deque<SceneLoad> pending_;
};

// Sends a message by name to the components of `object` through the world's
// content service (ComponentRegistry::SendMessage). Without a content
// service, logs an error and calls nothing.
int SendMessage(SceneObject& object, std::string_view message,
                const OperationArgument& argument = {},
                MessageReceiver receiver = MessageReceiver::Required);

}  // namespace engine
