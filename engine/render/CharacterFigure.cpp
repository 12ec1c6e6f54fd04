#include "engine/render/CharacterFigure.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace engine {
namespace {

// The layer is taken from the parent at this moment, so a parent must have its own layer set
// before parts are made under it. Each part gets a Material of its own, so recolouring one leaves
// the others as they are.
SceneObject* MakePart(World& world, SceneObject& parent, const char* name, PrimitiveShape shape,
                      Vec3 size, Color color, float heat) {
  SceneObject* part = world.CreateObject(name, &parent);
  part->SetLayer(parent.Layer());
  auto* renderer = part->AddComponent<MeshRenderer>(shape, size);
  auto material = std::make_shared<Material>(std::string(name));
  material->color = color;
  material->heat = heat;
  renderer->SetMaterial(std::move(material));
  return part;
}

// A part drawn as `model` in place of a primitive, tinted white with the
// part's heat.
SceneObject* MakeModelPart(World& world, SceneObject& parent, const char* name,
                           const ModelRef& model, float heat) {
  SceneObject* part = world.CreateObject(name, &parent);
  part->SetLayer(parent.Layer());
  auto* renderer = part->AddComponent<ModelRenderer>();
  renderer->model = model;
  auto material = std::make_shared<Material>(std::string(name));
  material->heat = heat;
  renderer->SetMaterial(std::move(material));
  return part;
}

// Turns a limb hanging from `pivot` (its top) by `pitch` degrees about x
// (positive swings it forward), as a capsule of `length` centred below it.
// Lying dead: the figure turned onto its back, resting at ground height.
constexpr float kDeadTilt = 90.0f;
constexpr Vec3 kDeadOffset{0, 0.14f, -0.9f};

// Turns a limb hanging from `pivot` (its top) by `pitch` degrees about x
// (positive swings it forward), as a capsule of `length` centred below it.
void Hang(SceneObject* limb, Vec3 pivot, float length, float pitch, float roll = 0) {
  if (limb == nullptr) return;
  // The pitch is negated because a positive turn about x tips the up axis forward and so would
  // swing a hanging limb backward. With length 0.62 and pitch 90 the centre lands 0.31 in front of
  // the pivot, and the top end stays on it.
  Quat r = Quat::Euler(-pitch, 0, roll);
  limb->GetTransform().SetLocalPositionAndRotation(pivot + r * Vec3{0, -length * 0.5f, 0}, r);
}

}  // namespace

void CharacterFigure::Describe(ComponentType<CharacterFigure>& type) {
  type.Field("uniformColor", &CharacterFigure::uniformColor)
      .Field("skinColor", &CharacterFigure::skinColor)
      .Field("headgearColor", &CharacterFigure::headgearColor)
      .Field("rifleColor", &CharacterFigure::rifleColor)
      .Field("withRifle", &CharacterFigure::withRifle)
      .Field("swing", &CharacterFigure::swing)
      .Field("helmetModel", &CharacterFigure::helmetModel)
      .Field("vestModel", &CharacterFigure::vestModel)
      .Field("rifleModel", &CharacterFigure::rifleModel)
      .Field("headModel", &CharacterFigure::headModel)
      .Field("torsoModel", &CharacterFigure::torsoModel)
      .Field("armModel", &CharacterFigure::armModel)
      .Field("legModel", &CharacterFigure::legModel);
}

// Searches under the "Figure" child, not the owner, so other children of the owner are not found
// here; gives nullptr while there is no figure.
SceneObject* CharacterFigure::Part(std::string_view name) const {
  return figure_ ? figure_->FindChild(name) : nullptr;
}

void CharacterFigure::OnCreated() { Build(); }

void CharacterFigure::Build() {
  World& world = GetWorld();
  SceneObject* figure = world.CreateObject("Figure", &Object());
  figure->SetLayer(Object().Layer());
  figure_ = figure;
  const float body = heat_level::kBody;
  // In the thermal view the bare face is hottest and the limbs, farther
  // from the core, a little cooler than the chest.
  const float face = body * 1.12f;
  const float limbs = body * 0.92f;
  // A body part: `model` when one is set, else the primitive.
  auto bodyPart = [&](const char* name, const ModelRef& model, PrimitiveShape shape, Vec3 size,
                      Color color, float heat) {
    return model.model != nullptr ? MakeModelPart(world, *figure, name, model, heat)
                                  : MakePart(world, *figure, name, shape, size, color, heat);
  };
  torso_ =
      bodyPart("Torso", torsoModel, PrimitiveShape::Box, {0.44f, 0.62f, 0.26f}, uniformColor, body);
  head_ =
      bodyPart("Head", headModel, PrimitiveShape::Sphere, {0.24f, 0.27f, 0.26f}, skinColor, face);
  SceneObject* helmet =
      helmetModel.model != nullptr
          ? MakeModelPart(world, *head_, "Helmet", helmetModel, body * 0.8f)
          : MakePart(world, *head_, "Helmet", PrimitiveShape::Sphere, {0.29f, 0.17f, 0.30f},
                     headgearColor, body * 0.8f);
  helmet->GetTransform().SetLocalPosition({0, 0.07f, -0.01f});
  if (vestModel.model != nullptr) MakeModelPart(world, *torso_, "Vest", vestModel, body * 0.9f);
  const Vec3 arm{0.12f, 0.62f, 0.12f};
  const Vec3 leg{0.16f, 0.86f, 0.16f};
  leftArm_ = bodyPart("LeftArm", armModel, PrimitiveShape::Capsule, arm, uniformColor, limbs);
  rightArm_ = bodyPart("RightArm", armModel, PrimitiveShape::Capsule, arm, uniformColor, limbs);
  leftLeg_ =
      bodyPart("LeftLeg", legModel, PrimitiveShape::Capsule, leg, uniformColor * 0.8f, limbs);
  rightLeg_ =
      bodyPart("RightLeg", legModel, PrimitiveShape::Capsule, leg, uniformColor * 0.8f, limbs);
  if (withRifle) {
    rifle_ = rifleModel.model != nullptr
                 ? MakeModelPart(world, *figure, "Rifle", rifleModel, heat_level::kScenery)
                 : MakePart(world, *figure, "Rifle", PrimitiveShape::Box, {0.06f, 0.09f, 0.95f},
                            rifleColor, heat_level::kScenery);
  }
  Place(0);
}

void CharacterFigure::AfterFrame() { Place(GetWorld().GetTime().DeltaTime()); }

void CharacterFigure::Place(float seconds) {
  if (!figure_) return;
  Pose pose;
  if (const Animator* animator = Object().GetComponentInParent<Animator>()) pose = animator->GetPose();
  idleTime_ += seconds;
  const float cycle = std::sin(pose.phase * 2 * kPi);
  float hip = 0.92f;      // height of the hips
  float lean = 0;         // torso pitch, forward positive
  float legSwing = 0, armSwing = 0, kneel = 0;
  float armPitchL = 0, armPitchR = 0;
  bool aiming = false;
  float dropped = 0;  // 0..1: the rifle let go as the figure falls
  Quat figureTurn = Quat::Identity();
  Vec3 figureOffset{};

  switch (pose.kind) {
    case PoseKind::Walk:
      legSwing = 25 * swing * cycle;
      armSwing = 18 * swing * cycle;
      break;
    case PoseKind::Run:
      legSwing = 42 * swing * cycle;
      armSwing = 35 * swing * cycle;
      lean = 12;
      hip += 0.03f * std::abs(cycle);
      break;
    case PoseKind::Crouch:
      hip = 0.55f;
      kneel = 70;
      lean = 15;
      aiming = true;
      break;
    case PoseKind::Fire:
      aiming = true;
      lean = 4;
      break;
    case PoseKind::Reload:
      armPitchL = 60;
      armPitchR = 35;
      lean = 8;
      break;
    case PoseKind::Crawl:
      // Lying on its front, resting at ground height.
      figureTurn = Quat::Euler(90.0f, 0, 0);
      figureOffset = {0, 0.14f, 0.9f};
      legSwing = 20 * cycle;
      armSwing = 30 * cycle;
      armPitchL = armPitchR = 150;
      break;
    case PoseKind::Dead: {
      // The fall, over the first half of the state: the figure topples back
      // from its feet, gathering speed as a falling body does, knees
      // buckling and arms thrown up; then it lies on its back as it landed.
      const float p = Clamp01(pose.phase * 2.0f);
      const float fall = p * p;
      const float midway = std::sin(p * kPi);
      figureTurn = Quat::Euler(-kDeadTilt * fall, 0, 0);
      figureOffset = kDeadOffset * fall;
      hip -= 0.2f * midway;
      kneel = 55 * midway;
      armPitchL = 10 + 120 * midway;
      armPitchR = 10 + 85 * midway;
      dropped = fall;
      break;
    }
    case PoseKind::Jump:
    case PoseKind::Vault:
      hip += 0.25f * std::sin(pose.phase * kPi);
      legSwing = 30;
      armPitchL = armPitchR = 45;
      break;
    default:  // idle and the rest: standing, breathing
      armSwing = 3 * std::sin(idleTime_ * 1.7f);
      break;
  }
  figure_->GetTransform().SetLocalPositionAndRotation(figureOffset, figureTurn);

  const Quat leanRotation = Quat::Euler(lean, 0, 0);
  const Vec3 hips{0, hip, 0};
  torso_->GetTransform().SetLocalPositionAndRotation(hips + leanRotation * Vec3{0, 0.33f, 0},
                                                     leanRotation);
  const Vec3 neck = hips + leanRotation * Vec3{0, 0.66f, 0};
  head_->GetTransform().SetLocalPositionAndRotation(neck + leanRotation * Vec3{0, 0.15f, 0},
                                                    leanRotation);
  const Vec3 leftShoulder = hips + leanRotation * Vec3{-0.29f, 0.6f, 0};
  const Vec3 rightShoulder = hips + leanRotation * Vec3{0.29f, 0.6f, 0};
  if (aiming) {
    // Both arms forward onto the rifle, held at the shoulder.
    Hang(leftArm_.Get(), leftShoulder, 0.62f, 80 + lean, 25);
    Hang(rightArm_.Get(), rightShoulder, 0.62f, 65 + lean, -10);
  } else {
    Hang(leftArm_.Get(), leftShoulder, 0.62f, armSwing + armPitchL + lean * 0.5f, -6);
    Hang(rightArm_.Get(), rightShoulder, 0.62f, -armSwing + armPitchR + lean * 0.5f, 6);
  }
  Hang(leftLeg_.Get(), hips + Vec3{-0.12f, 0, 0}, 0.86f, -legSwing + kneel);
  Hang(rightLeg_.Get(), hips + Vec3{0.12f, 0, 0}, 0.86f, legSwing + kneel * 0.3f);
  if (rifle_) {
    if (aiming) {
      rifle_->GetTransform().SetLocalPositionAndRotation(
          rightShoulder + Vec3{-0.12f, 0.02f, 0.42f}, Quat::Identity());
    } else if (dropped > 0) {
      // Let go: it comes to lie flat on the ground at the body's side.
      rifle_->GetTransform().SetLocalPositionAndRotation(
          Lerp(hips + Vec3{0, 0.38f, 0.2f}, hips + Vec3{0.42f, -0.1f, 0.14f}, dropped),
          Slerp(Quat::Euler(-35, 0, 60), Quat::Euler(kDeadTilt, 0, 10), dropped));
    } else {
      // Carried across the chest.
      rifle_->GetTransform().SetLocalPositionAndRotation(
          hips + leanRotation * Vec3{0, 0.38f, 0.2f}, leanRotation * Quat::Euler(-35, 0, 60));
    }
  }
}

}  // namespace engine
