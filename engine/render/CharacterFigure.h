#pragma once
// A person built from primitives or models — torso, head, arms, legs and a
// rifle — whose stance follows the pose of the Animator on its object (or a
// parent):
// standing, walking and running with the limbs swinging, crouching, aiming
// and firing, reloading, crawling, and dying: over the first half of the
// dead pose's phase the figure falls back from its feet (knees buckling,
// arms thrown up), then lies on its back.
//
// On creation it makes a child "Figure" with one child per part, named
// "Torso", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg" and "Rifle",
// each with a MeshRenderer or, for the models below, a ModelRenderer
// (so hit zones and outlines can be hung on them by name). After every frame
// the parts are placed for the current pose; the owner object's own
// transform is never touched, so an agent or a mover can carry it.
//
// Sizes are for a 1.8 m person whose feet stand at the owner's origin,
// facing its forward (+z) axis.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ModelRenderer.h"

#include <memory>

namespace engine {

class Material;
class SceneObject;
template <typename T>
class ComponentType;

class CharacterFigure : public Component {
 public:
  Color uniformColor{0.33f, 0.38f, 0.24f, 1};
  Color skinColor{0.80f, 0.63f, 0.50f, 1};
  Color headgearColor{0.25f, 0.28f, 0.20f, 1};
  Color rifleColor{0.12f, 0.12f, 0.12f, 1};
  bool withRifle = true;
  // Extra swing of the limbs (1 = the standard gait).
  float swing = 1.0f;
  // Models worn in place of the primitive helmet and rifle, and a vest over
  // the torso (a "Vest" part under "Torso"); each left empty keeps the
  // primitive (no vest). Each is drawn centred where that part is, facing
  // the figure's forward, with the part's heat.
  ModelRef helmetModel;
  ModelRef vestModel;
  ModelRef rifleModel;
  // Models drawn in place of the body's primitives, each sized and centred
  // as the part it replaces (the left and right limbs share one): the head,
  // the torso, an arm, a leg. Each left empty keeps the primitive in the
  // figure's colours; the hit zones hung on the parts stay as they are.
  ModelRef headModel;
  ModelRef torsoModel;
  ModelRef armModel;
  ModelRef legModel;

  // Content: every field above by its name (read when the figure is built,
  // on creation); the models as a ModelRenderer's "model" (ModelRenderer.h).
  static void Describe(ComponentType<CharacterFigure>& type);

  // The part of that name ("Head", "Torso", ...), or nullptr.
  SceneObject* Part(std::string_view name) const;

 protected:
  void OnCreated() override;
  void AfterFrame() override;

 private:
  void Build();
  void Place(float seconds);

  Ref<SceneObject> figure_;
  Ref<SceneObject> torso_, head_, leftArm_, rightArm_, leftLeg_, rightLeg_, rifle_;
  float idleTime_ = 0;
};

}  // namespace engine
