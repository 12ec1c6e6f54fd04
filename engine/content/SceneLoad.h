#pragma once
// The progress of one asynchronous scene load (ContentService::LoadSceneAsync).
// A cheap shared handle: copies see the same load. A routine waits for it
// with `const auto done = [load] { return load.IsDone(); };` and then
// `co_await WaitUntil{done};` (see Routine.h on naming it first).

#include <memory>
#include <string>

namespace engine {

class SceneLoad {
 public:
  enum class Status { Pending, Loaded, Failed };

  SceneLoad() = default;
  explicit SceneLoad(std::string sceneName)
      : state_(std::make_shared<State>(State{std::move(sceneName), Status::Pending})) {}

  // The name of the scene being loaded; empty for an empty handle.
  const std::string& SceneName() const;
  Status GetStatus() const { return state_ ? state_->status : Status::Failed; }
  bool IsDone() const { return GetStatus() != Status::Pending; }
  bool Succeeded() const { return GetStatus() == Status::Loaded; }

  // Set by the loader.
  void Finish(bool loaded) const {
    if (state_) state_->status = loaded ? Status::Loaded : Status::Failed;
  }

 private:
  struct State {
    std::string sceneName;
    Status status;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
