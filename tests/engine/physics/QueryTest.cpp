// Ray casts, overlaps and bounds: masks, triggers, ordering, and seeing the
// scene as it stands now.

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace engine::testing {
namespace {

using QueryTest = PhysicsFixture;

TEST_F(QueryTest, ClosestHitReportsPointNormalDistanceAndCollider) {
  Ground();
  SceneObject* target = Box("Target", {0, 1, 10}, {2, 2, 2}, kTargetLayer);
  Box("Behind", {0, 1, 20}, {2, 2, 2});
  RaycastHit hit;
  // The ray runs 1 above the ground's top face and meets the target's near face at 10 - 1 = 9. The
  // box behind would give 19 if the closest hit were not chosen.
  ASSERT_TRUE(physics.Raycast(Ray({0, 1, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.Object(), target);
  EXPECT_EQ(hit.GetCollider(), target->GetComponent<BoxCollider>());
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  EXPECT_TRUE(Approximately(hit.point, {0, 1, 9}, 1e-3f));
  EXPECT_TRUE(Approximately(hit.normal, {0, 0, -1}, 1e-3f));
  EXPECT_EQ(hit.GetRigidbody(), nullptr);
}

TEST_F(QueryTest, MaxDistanceAndEmptyRays) {
  Box("Target", {0, 0, 10}, {2, 2, 2});
  RaycastHit hit;
  // The near face is at 9, so the two limits lie just short of it and just past it.
  EXPECT_FALSE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 8.9f));
  EXPECT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 9.1f));
  // A zero length and a zero direction both count as a miss, not as an error. The last ray is
  // valid but points away from the box.
  EXPECT_FALSE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 0.0f));
  EXPECT_FALSE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit));
  EXPECT_FALSE(physics.Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit));
}

// The rifle's aim ray looks for targets only; the default mask skips the
// helper-trigger layer; triggers are hit unless told otherwise.
TEST_F(QueryTest, LayerMasksAndTriggers) {
  Box("Helper", {0, 0, 5}, {4, 4, 1}, kIgnoreQueriesLayer, /*trigger=*/true);
  SceneObject* zone = Box("Zone", {0, 0, 8}, {4, 4, 1}, 0, /*trigger=*/true);
  SceneObject* target = Box("Target", {0, 0, 12}, {2, 2, 2}, kTargetLayer);
  const Ray ray({0, 0, 0}, {0, 0, 1});
  struct Case {
    LayerMask mask;
    QueryTriggers triggers;
    // Name of the object that must be hit first, or null when the ray must miss.
    const char* expected;
  };
  // Along the ray stand Helper at 4.5, Zone at 7.5 and Target at 11. Each row filters out some of
  // them, and the nearest one left must win. In the last row the mask leaves just the helper, and
  // ignoring triggers removes that too.
  const Case cases[] = {
      {kDefaultQueryLayers, QueryTriggers::Collide, "Zone"},
      {kDefaultQueryLayers, QueryTriggers::Ignore, "Target"},
      {LayerMask::Everything(), QueryTriggers::Collide, "Helper"},
      {LayerMask::Of(kTargetLayer), QueryTriggers::Collide, "Target"},
      {LayerMask::Of(kIgnoreQueriesLayer), QueryTriggers::Ignore, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = physics.Raycast(ray, hit, 2000, c.mask, c.triggers);
    if (c.expected == nullptr) {
      EXPECT_FALSE(got) << c.mask.bits;
    } else {
      ASSERT_TRUE(got) << c.expected;
      EXPECT_EQ(hit.Object()->Name(), c.expected);
    }
  }
  (void)zone;
  (void)target;
  // The layer is read from the object when the query runs.
  target->SetLayer(5);
  RaycastHit hit;
  EXPECT_FALSE(physics.Raycast(ray, hit, 2000, LayerMask::Of(kTargetLayer)));
}

TEST_F(QueryTest, RaycastAllIsSortedOnePerColliderWithinDistance) {
  // Made far to near, so the sort is not the order of entry.
  Box("C", {0, 0, 30}, {2, 2, 2});
  Box("B", {0, 0, 20}, {2, 2, 2}, kTargetLayer);
  Box("Helper", {0, 0, 15}, {2, 2, 2}, kIgnoreQueriesLayer, true);
  Box("A", {0, 0, 10}, {2, 2, 2}, 0, true);
  auto mesh = std::make_shared<TriangleMesh>();
  // A closed tetrahedron-like wall: the ray crosses two of its triangles.
  mesh->vertices = {{-5, -5, 0}, {5, -5, 0}, {0, 5, 0}, {-5, -5, 1}, {5, -5, 1}, {0, 5, 1}};
  // One triangle lies at local z = 0 and the other at z = 1, so the ray crosses the wall at 24 and
  // at 25. The wall must still give a single hit, the nearer one, on triangle 0.
  mesh->indices = {0, 1, 2, 3, 5, 4};
  SceneObject* wall = world.CreateObject("Wall");
  wall->GetTransform().SetPosition({0, 0, 24});
  wall->AddComponent<MeshCollider>()->SetMesh(mesh);

  const Ray ray({0, 0, 0}, {0, 0, 1});
  std::vector<RaycastHit> hits = physics.RaycastAll(ray, 2000);
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.Object()->Name());
  // Helper is missing because the default mask leaves out its layer. A is a trigger and is still
  // listed.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "Wall", "C"}));
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
  EXPECT_NEAR(hits[2].distance, 24.0f, 1e-3f);
  EXPECT_EQ(hits[2].triangleIndex, 0);

  // The hits lie at 9, 19, 24 and 29, so a limit of 21 keeps A and B.
  EXPECT_EQ(physics.RaycastAll(ray, 21).size(), 2u);
  // B is the one box on the target layer.
  EXPECT_EQ(physics.RaycastAll(ray, 2000, LayerMask::Of(kTargetLayer)).size(), 1u);
  // Ignoring triggers drops A and leaves B, Wall and C.
  EXPECT_EQ(physics.RaycastAll(ray, 2000, kDefaultQueryLayers, QueryTriggers::Ignore).size(), 3u);
}

TEST_F(QueryTest, RayStartingInsideAColliderDoesNotHitIt) {
  // This trigger would count as a hit under the default settings, so it is passed over just
  // because the ray starts within it.
  Box("Around", {0, 0, 0}, {4, 4, 4}, 0, true);
  SceneObject* ahead = Box("Ahead", {0, 0, 10}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.Object(), ahead);
}

TEST_F(QueryTest, SeesObjectsCreatedMovedScaledAndDisabledThisFrame) {
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  // At x = 5 the box is off the ray. No frame is stepped until the end of the test, so each later
  // query must pick up the change made just before it.
  SceneObject* box = Box("Box", {5, 0, 10}, {1, 1, 1});
  EXPECT_FALSE(physics.Raycast(ray, hit));
  box->GetTransform().SetPosition({0, 0, 10});
  ASSERT_TRUE(physics.Raycast(ray, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  box->GetTransform().SetLocalScale({4, 4, 4});
  ASSERT_TRUE(physics.Raycast(ray, hit));
  // Scaled by 4, the box reaches 2 from its centre, so its near face moves from 9.5 to 8.
  EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
  // Moved with its parent.
  SceneObject* parent = world.CreateObject("Parent");
  box->SetParent(parent);
  parent->GetTransform().SetPosition({0, 0, 5});
  ASSERT_TRUE(physics.Raycast(ray, hit));
  // The parent moves by 5 and takes the box from z = 10 to 15. Less the half size of 2, that gives
  // 13.
  EXPECT_NEAR(hit.distance, 13.0f, 1e-3f);

  box->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(physics.Raycast(ray, hit));
  box->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_TRUE(physics.Raycast(ray, hit));
  // Switching off the parent must hide the child's collider as well, though the child itself is
  // not touched.
  parent->SetActive(false);
  EXPECT_FALSE(physics.Raycast(ray, hit));
  parent->SetActive(true);
  EXPECT_TRUE(physics.Raycast(ray, hit));
  world.Destroy(parent);
  // The destroyed box is gone from queries and from the collider count at once, before the next
  // frame.
  EXPECT_FALSE(physics.Raycast(ray, hit));
  EXPECT_EQ(physics.DefaultScene().ColliderCount(), 0u);
  world.StepFrame(0.02);
  EXPECT_FALSE(hit.collider);  // the kept hit reads as empty once the collider is gone
}

TEST_F(QueryTest, ShapesAndBodyPartsReportTheirOwnCollider) {
  SceneObject* body = world.CreateObject("Soldier");
  body->GetTransform().SetPosition({0, 0, 10});
  auto* rb = body->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  auto* torso = body->AddComponent<CapsuleCollider>();
  torso->SetHeight(2);
  torso->SetRadius(0.4f);
  SceneObject* head = world.CreateObject("Head", body);
  head->GetTransform().SetLocalPosition({0, 1.3f, 0});
  head->SetLayer(kTargetLayer);
  head->AddComponent<SphereCollider>()->SetRadius(0.25f);

  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  // The ray at height 0 meets the capsule's side at 10 - 0.4 = 9.6.
  EXPECT_EQ(hit.GetCollider(), torso);
  EXPECT_EQ(hit.GetRigidbody(), rb);
  EXPECT_NEAR(hit.distance, 9.6f, 1e-3f);
  // The capsule ends at y = 1, so a ray at 1.3 passes above it and can meet the head alone, at 10
  // - 0.25 = 9.75.
  ASSERT_TRUE(physics.Raycast(Ray({0, 1.3f, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.Object(), head);
  // The head has no body of its own and reports the one on its parent.
  EXPECT_EQ(hit.GetRigidbody(), rb);
  EXPECT_NEAR(hit.distance, 9.75f, 1e-3f);
  // The head's layer filters the head alone, not the whole body.
  EXPECT_FALSE(physics.Raycast(Ray({0, 1.3f, 0}, {0, 0, 1}), hit, 100, LayerMask::Of(0)));
  // Height 0.5 is below the head, whose lowest point is 1.05, so this ray tests the torso's own
  // layer.
  ASSERT_TRUE(physics.Raycast(Ray({0, 0.5f, 0}, {0, 0, 1}), hit, 100, LayerMask::Of(0)));
  EXPECT_EQ(hit.GetCollider(), torso);
  EXPECT_FALSE(
      physics.Raycast(Ray({0, 0.5f, 0}, {0, 0, 1}), hit, 100, LayerMask::Of(kTargetLayer)));
  // The body moves and its parts with it.
  body->GetTransform().SetPosition({0, 0, 20});
  ASSERT_TRUE(physics.Raycast(Ray({0, 1.3f, 0}, {0, 0, 1}), hit, 100, LayerMask::Of(kTargetLayer)));
  // 20 - 0.25: the child's collider follows the body's object with no frame stepped in between.
  EXPECT_NEAR(hit.distance, 19.75f, 1e-3f);
}

TEST_F(QueryTest, OverlapSphereFindsTouchingCollidersByMask) {
  Box("Near", {2, 0, 0}, {1, 1, 1});
  // Its near face is at 3.4 - 0.5 = 2.9, just within the sphere of radius 3, though its centre is
  // outside.
  Box("Touching", {0, 0, 3.4f}, {1, 1, 1}, kTargetLayer);
  Box("Far", {10, 0, 0}, {1, 1, 1});
  Box("Helper", {0, 2, 0}, {1, 1, 1}, kIgnoreQueriesLayer, true);
  // Lies wholly within the sphere, so it shows that a collider need not cross the surface to be
  // found.
  Box("Inside", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 0, true);
  // Sorts the names, so the checks do not depend on the order in which the overlap returns
  // colliders.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->Object().Name());
    std::sort(out.begin(), out.end());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names(physics.OverlapSphere({0, 0, 0}, 3)), (V{"Inside", "Near", "Touching"}));
  EXPECT_EQ(names(physics.OverlapSphere({0, 0, 0}, 3, LayerMask::Of(kTargetLayer))),
            (V{"Touching"}));
  EXPECT_EQ(names(physics.OverlapSphere({0, 0, 0}, 3, kDefaultQueryLayers, QueryTriggers::Ignore)),
            (V{"Near", "Touching"}));
  EXPECT_EQ(names(physics.OverlapSphere({0, 0, 0}, 3, LayerMask::Everything())),
            (V{"Helper", "Inside", "Near", "Touching"}));
  // With radius 1 just Inside is left, as Near begins at 1.5.
  EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 1).size() == 1u);
}

TEST_F(QueryTest, BoundsFollowTheObjectAndAreZeroWhenDisabled) {
  SceneObject* box = Box("Box", {1, 2, 3}, {2, 4, 6});
  auto* collider = box->GetComponent<BoxCollider>();
  Bounds b = collider->GetBounds();
  EXPECT_TRUE(Approximately(b.center, {1, 2, 3}, 1e-3f));
  // Extents are half sizes. The wide tolerance lets the bounds be slightly larger than the box.
  EXPECT_TRUE(Approximately(b.extents, {1, 2, 3}, 0.05f));
  box->GetTransform().SetEulerAngles({0, 90, 0});
  b = collider->GetBounds();
  // A quarter turn about y swaps the x and z extents, so the bounds are those of the turned box
  // along the world axes.
  EXPECT_TRUE(Approximately(b.extents, {3, 2, 1}, 0.05f));
  collider->SetEnabled(false);
  // A disabled collider gives default bounds, not its last ones, so callers must not take them for
  // a real box at the origin.
  EXPECT_EQ(collider->GetBounds(), Bounds{});
}

TEST_F(QueryTest, MeshWithBadIndicesIsLeftOutWithAWarning) {
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
  mesh->indices = {0, 1, 7};
  // Must exist before SetMesh, which is where the warning is logged.
  LogCapture log;
  world.CreateObject("Broken")->AddComponent<MeshCollider>()->SetMesh(mesh);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "past its 2 vertices"));
  RaycastHit hit;
  // The ray crosses the edge between the two valid vertices, and the rejected mesh must give no
  // hit.
  EXPECT_FALSE(physics.Raycast(Ray({0.5f, 1, 0}, {0, -1, 0}), hit));
}

}  // namespace
}  // namespace engine::testing
