#pragma once
// A scene object's placement: local position, rotation and scale relative to
// its parent, and the world placement derived from them. The hierarchy itself
// (parent, children, sibling order) lives on SceneObject, which owns its
// children; a Transform is always embedded in exactly one SceneObject.
//
// World values are cached and recomputed lazily: changing a local value marks
// this transform and its descendants dirty.

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Object() const { return *owner_; }

  // Local placement (relative to the parent; world placement for a root).
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const;
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalEulerAngles(Vec3 degrees);
  void SetLocalPositionAndRotation(Vec3 p, Quat q);

  // World placement.
  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 EulerAngles() const;
  // The world scale, ignoring any shear that rotated, non-uniformly scaled
  // parents introduce.
  Vec3 LossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 degrees);
  void SetPositionAndRotation(Vec3 p, Quat q);

  // The object's axes in world space.
  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Directions are rotated only; vectors are rotated and scaled.
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
  Vec3 TransformVector(Vec3 local) const;

  // Turns the object so that its forward axis points at `target` (world),
  // keeping `up` as close to its up axis as possible. Does nothing when the
  // target is where the object stands.
  void LookAt(Vec3 target, Vec3 up = Vec3::Up());
  // Moves by `delta`, in world space or (relativeToSelf) along the object's axes.
  void Translate(Vec3 delta, bool relativeToSelf = false);
  // Rotates by Euler angles, about the object's own axes or (inWorld) the world's.
  void Rotate(Vec3 eulerDegrees, bool inWorld = false);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

 private:
  friend class SceneObject;
  void MarkDirty();
  void Update() const;
  const Transform* ParentTransform() const;

  SceneObject* owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};

  // Cache of the world placement; valid when !dirty_. A dirty transform's
  // descendants are always dirty too, which lets MarkDirty stop early.
  mutable bool dirty_ = true;
  mutable Mat4 localToWorld_ = Mat4::Identity();
  mutable Vec3 worldPosition_{};
  mutable Quat worldRotation_{};
};

}  // namespace engine
