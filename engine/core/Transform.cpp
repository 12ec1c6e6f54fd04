/*
 * Turns local position, rotation and scale into a world placement on demand, and world-space
 * requests back into local values. Setters store local values and end in MarkDirty, which flags
 * the whole subtree; reading a world value runs Update, which asks the parent first, so a chain is
 * recomputed from the top down. SetPosition and SetRotation convert through the parent and then
 * use the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
  SceneObject* parent = owner_->Parent();
  return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::MarkDirty() {
  // Counted before the early return, so a second change to an already dirty transform still shows
  // in the world's count.
  ++owner_->GetWorld().transformChanges_;
  if (dirty_) return;  // descendants of a dirty transform are already dirty
  dirty_ = true;
  for (std::size_t i = 0; i < owner_->ChildCount(); ++i) {
    owner_->Child(i)->GetTransform().MarkDirty();
  }
}

void Transform::Update() const {
  if (!dirty_) return;
  Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
  if (const Transform* parent = ParentTransform()) {
    // LocalToWorld and Rotation refresh the parent before returning, so its cache is current here.
    localToWorld_ = parent->LocalToWorld() * local;
    worldRotation_ = Normalized(parent->Rotation() * localRotation_);
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  worldPosition_ = GetPosition(localToWorld_);
  dirty_ = false;
}

Vec3 Transform::LocalEulerAngles() const { return ::engine::EulerAngles(localRotation_); }

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
  localRotation_ = Normalized(q);
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}
void Transform::SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
void Transform::SetLocalPositionAndRotation(Vec3 p, Quat q) {
  localPosition_ = p;
  localRotation_ = Normalized(q);
  MarkDirty();
}

Vec3 Transform::Position() const {
  Update();
  return worldPosition_;
}
Quat Transform::Rotation() const {
  Update();
  return worldRotation_;
}
Vec3 Transform::EulerAngles() const { return ::engine::EulerAngles(Rotation()); }

Vec3 Transform::LossyScale() const {
  Vec3 s = localScale_;
  // Multiplies local scales up the chain without the cache: (1,2,1) under (2,2,2) gives (2,4,2).
  for (const Transform* p = ParentTransform(); p != nullptr; p = p->ParentTransform()) {
    s = Scale(s, p->localScale_);
  }
  return s;
}

void Transform::SetPosition(Vec3 p) {
  const Transform* parent = ParentTransform();
  // With an unrotated parent at (10,0,0) scaled by 2, world (14,0,0) is stored as local (2,0,0).
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(p) : p);
}
void Transform::SetRotation(Quat q) {
  const Transform* parent = ParentTransform();
  // World rotation is parent * local, so the parent's share is removed from the left.
  SetLocalRotation(parent != nullptr ? Inverse(parent->Rotation()) * q : q);
}
void Transform::SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

const Mat4& Transform::LocalToWorld() const {
  Update();
  return localToWorld_;
}
Mat4 Transform::WorldToLocal() const { return Inverse(LocalToWorld()); }
Vec3 Transform::TransformPoint(Vec3 local) const {
  return MultiplyPoint3x4(LocalToWorld(), local);
}
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return MultiplyPoint3x4(WorldToLocal(), world);
}
Vec3 Transform::TransformVector(Vec3 local) const {
  return MultiplyVector(LocalToWorld(), local);
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  Vec3 forward = target - Position();
  // The length is squared, so this limit is a distance of one millionth.
  if (SqrLength(forward) < 1e-12f) return;
  SetRotation(Quat::LookRotation(forward, up));
}

void Transform::Translate(Vec3 delta, bool relativeToSelf) {
  SetPosition(Position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vec3 eulerDegrees, bool inWorld) {
  Quat r = Quat::Euler(eulerDegrees);
  // The left factor acts last: r on the left turns about world axes, r on the right about the
  // object's own.
  if (inWorld) {
    SetRotation(r * Rotation());
  } else {
    SetLocalRotation(localRotation_ * r);
  }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat r = Quat::AngleAxis(degrees, axis);
  // Rotates the offset from the point: from (2,0,0), half a turn about Y around (1,0,0) ends at
  // the origin.
  SetPosition(point + r * (Position() - point));
  SetRotation(r * Rotation());
}

}  // namespace engine
