#pragma once
// ProjectilePredictor: the trajectory preview of a launched body, drawn in
// the world as a dotted arc of small red spheres.
//
// While it is enabled it steps the game's physics itself (the engine's
// automatic stepping off: one step of the physics step's time each step) and
// keeps a preview scene, "ScenePredicitonPhysics", with a physics scene of
// its own, made once and found again by name. On a press, ShootBall(): a
// ball at this object's place, pushed by the impulse applyForce (in this
// object's frame, so the preview turns with a gun it sits on), is stepped
// 500 times in the preview scene, and a marker (a trigger sphere of scale
// 0.8) is left at each predicted place; the previous press's markers go
// first. Every kDotEvery-th marker, from the first, is drawn as a small red
// dot (kDotSize of the marker), so the arc reads as dots with gaps between
// them rather than as one solid tube of overlapping spheres. When it is
// disabled or destroyed it removes its markers and gives the engine's
// automatic stepping back as it found it. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
class PhysicsScene;
class Scene;
class SceneObject;
}  // namespace engine

namespace Behaviours {

class ProjectilePredictor : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ProjectilePredictor>& type);

  static constexpr const char* kPreviewSceneName = "ScenePredicitonPhysics";
  static constexpr int kPredictedSteps = 500;
  static constexpr float kMarkerScale = 0.8f;
  static constexpr int kDotEvery = 4;
  static constexpr float kDotSize = 0.3f;

  engine::Vec3 applyForce{0.0f, 20.0f, 15.0f};
  float ballMass = 1.0f;  // the previewed body's mass

  void ShootBall();

  const std::vector<engine::Ref<engine::SceneObject>>& Markers() const { return markers_; }
  // The preview scene, or null before the predictor is enabled.
  engine::Scene* PreviewScene() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void EachPhysicsStep() override;
  void EachFrame() override;

 private:
  engine::PhysicsScene* PreviewPhysics() const;
  void RemoveMarkers();

  bool stepping_ = false;            // this predictor turned the automatic stepping off
  bool foundAutoSimulation_ = true;  // as it found it
  std::vector<engine::Ref<engine::SceneObject>> markers_;
};

}  // namespace Behaviours
