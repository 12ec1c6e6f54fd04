// The vehicles' templates as other code uses them: each moving part is an
// object of a plain name under the vehicle, drawing its own model, and the
// model is built round its pivot, so turning the object turns the part in
// place: wheels on their axles, the turret and the guns about their mounts,
// the rotors about their hubs, the doors on their hinges.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/model/Model.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/ModelRenderer.h"

namespace {

using engine::Bounds;
using engine::ModelRenderer;
using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

// Loads the real vehicle templates into a world and checks the geometry of their moving parts.
// Vehicle places a template and runs one frame; a test then finds a part by name, measures it with
// Drawn or PointOf, rotates it with Turn and measures again. A part whose pivot is in the right
// place keeps its centre, or its distance from the mount, through the turn. Vehicles made in one
// test share that test's world.
const std::filesystem::path kContent = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";

class VehiclePartsTest : public ::testing::Test {
 protected:
  // The library receives the registry while it is still empty; the types are registered in the
  // body, before any template is instantiated.
  VehiclePartsTest() : library(registry, kContent) { engine::RegisterEngineComponents(registry); }

  // Returns null when the template cannot be made, so callers check the result before using it.
  SceneObject* Vehicle(const std::string& name) {
    SceneObject* vehicle = library.Instantiate("Vehicles/" + name, world);
    if (vehicle != nullptr) world.StepFrame(1.0 / 60);
    return vehicle;
  }
  // Falls back to default bounds when the part has no renderer or no model, so a missing model
  // shows up as a failed measurement and not as a crash.
  static Bounds Drawn(const SceneObject& part) {
    const auto* renderer = part.GetComponent<ModelRenderer>();
    return renderer != nullptr && renderer->model.model != nullptr ? renderer->WorldBounds()
                                                                   : Bounds{};
  }
  // A point node of the part's own model, in the world.
  static Vec3 PointOf(const SceneObject& part, std::string_view node) {
    // The part must have a renderer with a model, and the model must have the node. NodePose
    // answers in the model's space; the part's transform then carries the point into the world, so
    // the result follows Turn.
    const auto& model = *part.GetComponent<ModelRenderer>()->model.model;
    Vec3 position, scale;
    Quat rotation;
    model.NodePose(model.FindNode(node), position, rotation, scale);
    return part.GetTransform().TransformPoint(position);
  }
  // The new rotation is multiplied on the left, so the axis is the parent's and not the part's
  // already turned one. Calls add up: 30 and then 45 degrees leave the part at 75.
  static void Turn(SceneObject& part, float degrees, Vec3 axis) {
    part.GetTransform().SetLocalRotation(Quat::AngleAxis(degrees, axis) *
                                         part.GetTransform().LocalRotation());
  }

  // The library is built from the registry, so the registry must be declared before it.
  // Destruction runs the other way, and the world with its vehicles goes first.
  engine::ComponentRegistry registry;
  engine::ContentLibrary library;
  engine::World world;
};

// Distance seen from above, ignoring height: offsets of 3 in x and 4 in z give 5.
float Horizontal(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_F(VehiclePartsTest, EveryPartIsAnObjectOfItsNameDrawingAModelOfItsOwn) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> vehicles = {
      {"Jeep",
       {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight", "DoorLeft",
        "DoorRight"}},
      {"Truck",
       {"WheelFrontLeft", "WheelFrontRight", "WheelMiddleLeft", "WheelMiddleRight", "WheelRearLeft",
        "WheelRearRight", "DoorLeft", "DoorRight"}},
      {"Tank", {"Turret"}},
      {"Helicopter", {"Rotor", "TailRotor", "DoorLeft", "DoorRight"}},
      {"PatrolBoat", {"Motor", "Gun"}},
  };
  for (const auto& [name, parts] : vehicles) {
    SceneObject* vehicle = Vehicle(name);
    ASSERT_NE(vehicle, nullptr) << name;
    const auto* body = vehicle->GetComponent<ModelRenderer>()->model.model.get();
    for (const std::string& part : parts) {
      SceneObject* object = vehicle->FindChild(part);
      ASSERT_NE(object, nullptr) << name << " " << part;
      const auto* renderer = object->GetComponent<ModelRenderer>();
      ASSERT_NE(renderer, nullptr) << name << " " << part;
      // Sharing the body's model would draw the whole vehicle again at the part's place.
      EXPECT_NE(renderer->model.model.get(), body) << name << " " << part;
      // The body's node is a pivot only: it draws nothing there itself.
      EXPECT_EQ(body->nodes[body->FindNode(part)].mesh, -1) << name << " " << part;
    }
  }
}

TEST_F(VehiclePartsTest, WheelsCarryTheBodyAndTurnOnTheirAxles) {
  for (const char* name : {"Jeep", "Truck"}) {
    SceneObject* vehicle = Vehicle(name);
    ASSERT_NE(vehicle, nullptr) << name;
    // These bounds cover the body's own model without the wheels, which reach down to the ground
    // at 0.
    EXPECT_GT(vehicle->GetComponent<ModelRenderer>()->WorldBounds().Min().y, 0.3f)
        << name << ": the body stands on its wheels";
    int wheels = 0;
    for (std::size_t i = 0; i < vehicle->ChildCount(); ++i) {
      SceneObject& wheel = *vehicle->Child(i);
      // Searching backwards from position 0 can only match at the start of the name, so this skips
      // the doors and other children.
      if (wheel.Name().rfind("Wheel", 0) != 0) continue;
      ++wheels;
      const Bounds before = Drawn(wheel);
      EXPECT_NEAR(before.Min().y, 0.0f, 0.03f) << name << " " << wheel.Name() << " on the ground";
      // An off-centre pivot shows at once: one 0.1 away from the axle would move the centre by
      // about 0.14 in a quarter turn, far over the 0.01 allowed.
      Turn(wheel, 90, Vec3::Right());
      const Bounds after = Drawn(wheel);
      EXPECT_TRUE(engine::Approximately(after.center, before.center, 0.01f))
          << name << " " << wheel.Name() << " turns about its axle";
      EXPECT_NEAR(after.Min().y, 0.0f, 0.03f) << name << " " << wheel.Name();
    }
    // Without this count the test would pass when no child is named as a wheel.
    EXPECT_GE(wheels, 4) << name;
  }
}

TEST_F(VehiclePartsTest, TheTurretAndTheBoatsGunSwingTheirMuzzlesAboutTheirMounts) {
  for (const auto& [name, part] : {std::pair{"Tank", "Turret"}, std::pair{"PatrolBoat", "Gun"}}) {
    SceneObject* vehicle = Vehicle(name);
    ASSERT_NE(vehicle, nullptr) << name;
    SceneObject& gun = *vehicle->FindChild(part);
    const Vec3 mount = gun.GetTransform().Position();
    const Vec3 ahead = PointOf(gun, "Muzzle");
    EXPECT_LT(ahead.z, mount.z - 1.0f) << name << ": the muzzle points forward (-z)";
    // A quarter turn about y takes a point 2 ahead of the mount, at z -2, to x -2, which is why
    // the checks below look for the muzzle on the negative x side.
    Turn(gun, 90, Vec3::Up());
    const Vec3 aside = PointOf(gun, "Muzzle");
    EXPECT_NEAR(aside.y, ahead.y, 1e-3f) << name;
    EXPECT_NEAR(Horizontal(aside, mount), Horizontal(ahead, mount), 1e-3f) << name;
    // Looser than the distance check, since a muzzle slightly to one side of the mount ends up
    // that much off in z.
    EXPECT_NEAR(aside.z, mount.z, 0.05f) << name << ": a quarter turn points it to the side";
    EXPECT_LT(aside.x, mount.x - 1.0f) << name;
  }
}

TEST_F(VehiclePartsTest, RotorsSpinAboutTheirHubs) {
  SceneObject* helicopter = Vehicle("Helicopter");
  ASSERT_NE(helicopter, nullptr);
  for (const auto& [part, axis] :
       {std::pair{"Rotor", Vec3::Up()}, std::pair{"TailRotor", Vec3::Right()}}) {
    SceneObject& rotor = *helicopter->FindChild(part);
    const Vec3 hub = rotor.GetTransform().Position();
    EXPECT_TRUE(engine::Approximately(Drawn(rotor).center, hub, 0.3f)) << part;
    // The turns build on each other, so the rotor is checked at 30, 75 and 165 degrees.
    for (float degrees : {30.0f, 45.0f, 90.0f}) {
      Turn(rotor, degrees, axis);
      EXPECT_TRUE(engine::Approximately(Drawn(rotor).center, hub, 0.3f)) << part << " " << degrees;
    }
  }
  const Bounds body = helicopter->GetComponent<ModelRenderer>()->WorldBounds();
  EXPECT_GT(Drawn(*helicopter->FindChild("Rotor")).extents.x, 2 * body.extents.x)
      << "the main rotor reaches past the cabin";
}

TEST_F(VehiclePartsTest, DoorsSwingOutwardOnTheirFrontHinges) {
  for (const char* name : {"Jeep", "Truck"}) {
    SceneObject* vehicle = Vehicle(name);
    ASSERT_NE(vehicle, nullptr) << name;
    const Bounds body = vehicle->GetComponent<ModelRenderer>()->WorldBounds();
    // The sign serves twice: it picks the direction of the turn and the side on which the reach is
    // measured.
    for (const auto& [part, side] : {std::pair{"DoorLeft", -1.0f}, std::pair{"DoorRight", 1.0f}}) {
      SceneObject& door = *vehicle->FindChild(part);
      const Vec3 hinge = door.GetTransform().Position();
      const Bounds shut = Drawn(door);
      // A shut door runs along the vehicle, so its centre has almost the same x as its hinge.
      EXPECT_LT(std::abs(shut.center.x - hinge.x), 0.1f) << name << " " << part << " lies flat";
      EXPECT_GT(shut.center.z, hinge.z) << name << " " << part << " reaches back from its hinge";
      // Outward: the back edge swings away from the body's middle.
      Turn(door, side * 80, Vec3::Up());
      Bounds open = Drawn(door);
      // Positive when the door passes the body on its own side: a right door reaching x 1.9 beside
      // a body ending at 1.0 gives 0.9.
      const float reach = side > 0 ? open.Max().x - body.Max().x : body.Min().x - open.Min().x;
      EXPECT_GT(reach, 0.5f) << name << " " << part << " swings out";
      // The hinge lies at the door's edge, so the box is widened a little before asking whether it
      // still holds that point.
      open.Expand(0.2f);
      EXPECT_TRUE(open.Contains(hinge)) << name << " " << part << " keeps its hinge";
    }
  }
}

}  // namespace
