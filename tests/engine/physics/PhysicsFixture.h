/*
 * Gives physics tests a fresh world for each test, with its physics attached, and short helpers to
 * fill it. Objects are made in the world's active scene with their collider, and balls also get a
 * body. Nothing moves until a test steps the frames, so queries can be tried on a scene at rest.
 */
#pragma once
// A world with physics and helpers that place colliders and bodies.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() : physics(Physics(world)) {}

  SceneObject* Box(const char* name, Vec3 position, Vec3 size, int layer = 0, bool trigger = false,
                   SceneObject* parent = nullptr) {
    SceneObject* o = world.CreateObject(name, parent);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(position);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return o;
  }
  // The centre is half the thickness below zero, so the top face lies at y = 0.
  SceneObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
  Rigidbody* Ball(const char* name, Vec3 position, float radius = 0.5f, float mass = 1) {
    SceneObject* o = world.CreateObject(name);
    o->GetTransform().SetPosition(position);
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    auto* body = o->AddComponent<Rigidbody>();
    body->SetMass(mass);
    return body;
  }
  // Runs frames of 1/50 s: one physics step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.StepFrame(0.02);
  }

  // Must stay declared before physics: members are initialised in this order, and physics is
  // obtained from world.
  World world;
  PhysicsWorld& physics;
};

}  // namespace engine::testing
