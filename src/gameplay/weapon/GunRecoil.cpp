/*
 * Keeps a recoil point that shots push away and physics steps pull back, and places the kicking
 * part from it. Fire only changes CurrentRecoil; the part itself moves in the next
 * EachPhysicsStep.
 */
#include "gameplay/weapon/GunRecoil.h"

#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace Weapons {

namespace {

// Spherical interpolation of two points seen from the origin: the direction
// turns, the length moves linearly.
engine::Vec3 SlerpPoint(engine::Vec3 a, engine::Vec3 b, float t) {
  // The fraction is limited to 0 to 1, so the result cannot pass b. For (1,0,0) and (0,3,0) at 0.5
  // the length is 2 and the direction halfway, about (1.41, 1.41, 0).
  t = engine::Clamp01(t);
  const float la = engine::Length(a);
  const float lb = engine::Length(b);
  // A point at the origin has no direction to turn, and dividing by its length would fail, so a
  // straight line is used.
  if (la < 1e-6f || lb < 1e-6f) return engine::Lerp(a, b, t);
  const engine::Vec3 da = a / la;
  const engine::Vec3 db = b / lb;
  // Rounding can push the dot product just past 1, where acos gives NaN.
  const float cosine = engine::Clamp(engine::Dot(da, db), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  const float length = engine::Lerp(la, lb, t);
  // For nearly equal directions the sine below approaches zero, so the division is avoided.
  if (angle < 1e-4f) return engine::Normalized(engine::Lerp(da, db, t)) * length;
  const float s = std::sin(angle);
  const engine::Vec3 dir = da * (std::sin((1.0f - t) * angle) / s) + db * (std::sin(t * angle) / s);
  return dir * length;
}

}  // namespace

void GunRecoil::Describe(engine::ComponentType<GunRecoil>& type) {
  type.Field("RecoilPositionTranform", &GunRecoil::RecoilPositionTranform);
  type.Field("RecoilRotationTranform", &GunRecoil::RecoilRotationTranform);
  type.Field("PositionDampTime", &GunRecoil::PositionDampTime);
  type.Field("RotationDampTime", &GunRecoil::RotationDampTime);
  type.Field("Recoil", &GunRecoil::Recoil);
  type.Field("RecoilRotation", &GunRecoil::RecoilRotation);
  type.Field("RecoilKickBack", &GunRecoil::RecoilKickBack);
  type.Field("CurrentRecoil1", &GunRecoil::CurrentRecoil1);
  type.Operation("Fire", &GunRecoil::Fire);
}

void GunRecoil::OnCreated() {
  recoil = this;
}

// Kicks add up: two shots before any easing put z at -0.2 with the default RecoilKickBack.
void GunRecoil::Fire() {
  engine::Random& random = GetWorld().GetRandom();
  CurrentRecoil.x += random.Range(-RecoilKickBack.x, RecoilKickBack.x);
  CurrentRecoil.y += random.Range(-RecoilKickBack.y, RecoilKickBack.y);
  CurrentRecoil.z += RecoilKickBack.z;
}

void GunRecoil::EachPhysicsStep() {
  const engine::Time& time = GetWorld().GetTime();
  // With Recoil 5 and a delta of 0.02 a tenth of the gap closes, taking z from -0.1 to -0.09. This
  // runs before the part is checked, so the point settles even without one.
  CurrentRecoil =
      engine::Lerp(CurrentRecoil, CurrentRecoil1, engine::Clamp01(Recoil * time.DeltaTime()));
  engine::SceneObject* part = RecoilPositionTranform.Get();
  // The blend starts from this object's own local position, not from where the part is now, so the
  // fraction does not build up over steps.
  if (part == nullptr) return;
  part->GetTransform().SetLocalPosition(SlerpPoint(GetTransform().LocalPosition(), CurrentRecoil,
                                                   PositionDampTime * time.PhysicsStep()));
}

}  // namespace Weapons
