// Trigger and collision hooks: who receives them, when, and for which pairs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/log/Log.h"
#include "engine/physics/Collision.h"

namespace engine::testing {
namespace {

// Notes every contact hook as "object:hook:other".
class Listener : public Component {
 public:
  // The journal is held by reference, so several listeners write into one list and a test can
  // check the order of hooks across objects.
  explicit Listener(std::vector<std::string>& journal) : journal_(journal) {}
  // Copy of the latest collision, kept so a test can look at the contact data after the steps have
  // run. Each new collision overwrites it.
  Collision last;

 protected:
  void OnTriggerEntered(Collider& other) override { Note("entered", other); }
  void OnTriggerLeft(Collider& other) override { Note("left", other); }
  void OnCollisionEntered(const Collision& c) override {
    last = c;
    Note("collision", *c.collider);
  }

 private:
  // Object() is the object this listener sits on, which need not be the one holding the touching
  // collider. The last part names the object of the collider passed to the hook.
  void Note(const char* what, Collider& other) {
    journal_.push_back(Object().Name() + ":" + what + ":" + other.Object().Name());
  }
  std::vector<std::string>& journal_;
};

class ContactTest : public PhysicsFixture {
 protected:
  std::vector<std::string> journal;
  using J = std::vector<std::string>;
};

// Both sides listen, and the expected journal also fixes the order: the zone hears before the
// ball, on entering and on leaving.
TEST_F(ContactTest, BodyFallingThroughATriggerEntersAndLeaves) {
  SceneObject* zone = Box("Zone", {0, 0, 0}, {4, 1, 4}, 0, true);
  zone->AddComponent<Listener>(journal);
  Rigidbody* ball = Ball("Ball", {0, 3, 0}, 0.25f);
  ball->Object().AddComponent<Listener>(journal);
  Steps(38);  // touches the top after about 0.68 s
  EXPECT_EQ(journal, (J{"Zone:entered:Ball", "Ball:entered:Zone"}));
  // The ball is clear once its centre is below -0.75, a fall of 3.75 m that takes about 0.87 s.
  // That is near step 44, well within the 68 steps run by now.
  Steps(30);
  EXPECT_EQ(journal,
            (J{"Zone:entered:Ball", "Ball:entered:Zone", "Zone:left:Ball", "Ball:left:Zone"}));
}

// An end line crossed by an object moved by code, with no body at all.
TEST_F(ContactTest, ColliderMovedByItsTransformEntersATrigger) {
  SceneObject* line = Box("EndLine", {0, 0, 10}, {20, 4, 0.5f}, 0, true);
  line->AddComponent<Listener>(journal);
  SceneObject* truck = Box("Truck", {0, 0, 0}, {2, 2, 4});
  // The truck's front is 2 ahead of its centre and the line's near face is at 9.75, so they meet
  // at step 16 with the truck at z = 8. The loop ends at z = 10, still inside.
  for (int i = 0; i < 20; ++i) {
    truck->GetTransform().Translate({0, 0, 0.5f});
    Steps(1);
  }
  EXPECT_EQ(journal, (J{"EndLine:entered:Truck"}));
  // The rear passes the far face at 10.25 once the centre is beyond 12.25, which is the fifth step
  // of this loop.
  for (int i = 0; i < 20; ++i) {
    truck->GetTransform().Translate({0, 0, 0.5f});
    Steps(1);
  }
  EXPECT_EQ(journal, (J{"EndLine:entered:Truck", "EndLine:left:Truck"}));
}

TEST_F(ContactTest, CollidersThatStandStillReportNothing) {
  SceneObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  zone->AddComponent<Listener>(journal);
  SceneObject* rock = Box("Rock", {0, 0, 0}, {1, 1, 1});
  rock->AddComponent<Listener>(journal);
  Steps(1);  // the rock was just placed: that counts as moving once
  journal.clear();
  Steps(20);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ContactTest, LandingReportsOneCollisionToBothSidesWithContactData) {
  SceneObject* ground = Ground();
  ground->AddComponent<Listener>(journal);
  Rigidbody* ball = Ball("Ball", {0, 2, 0});
  auto* listener = ball->Object().AddComponent<Listener>(journal);
  // The ball drops 1.5 m in about 0.55 s and then rests for the other steps. The single entry per
  // side shows that lasting contact is not reported again.
  Steps(100);
  EXPECT_EQ(journal, (J{"Ground:collision:Ball", "Ball:collision:Ground"}));
  EXPECT_EQ(listener->last.collider, ground->GetComponent<BoxCollider>());
  EXPECT_EQ(listener->last.thisCollider, ball->Object().GetComponent<SphereCollider>());
  // The ground has a collider but no body, so the ball's side sees a null rigidbody.
  EXPECT_EQ(listener->last.rigidbody, nullptr);
  // Seen from the ball, the normal points up, out of the ground.
  EXPECT_TRUE(Approximately(listener->last.normal, {0, 1, 0}, 1e-2f));
  EXPECT_NEAR(listener->last.point.y, 0.0f, 0.05f);
  // A fall of 1.5 m ends at about 5.4 m/s, so this is the speed from before the contact stopped
  // the ball.
  EXPECT_LT(listener->last.relativeVelocity.y, -3.0f);
}

TEST_F(ContactTest, HooksReachEveryActiveComponentOfBothObjectsAndTheBodyObject) {
  SceneObject* zone = Box("Zone", {0, 0, 0}, {4, 1, 4}, 0, true);
  zone->AddComponent<Listener>(journal);
  // The disabled listener sits between two enabled ones, so the two zone entries prove it is
  // skipped without ending the delivery.
  zone->AddComponent<Listener>(journal)->SetEnabled(false);
  zone->AddComponent<Listener>(journal);
  // A body whose collider sits on a child: the body's object hears too.
  SceneObject* crate = world.CreateObject("Crate");
  crate->GetTransform().SetPosition({0, 3, 0});
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<Listener>(journal);
  SceneObject* side = world.CreateObject("Side", crate);
  side->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  Steps(40);
  // The zone is told of Side, the object with the collider, and not of Crate, which has the body.
  // After 40 steps (0.8 s) the box has entered but not yet left.
  EXPECT_EQ(journal, (J{"Zone:entered:Side", "Zone:entered:Side", "Crate:entered:Zone"}));
}

class Thrower : public Component {
 protected:
  void OnTriggerEntered(Collider&) override { throw std::runtime_error("boom"); }
};
class Destroyer : public Component {
 protected:
  void OnTriggerEntered(Collider& other) override { GetWorld().Destroy(&other.Object()); }
};

TEST_F(ContactTest, AFailingHookIsLoggedAndADestroyedOtherEndsDelivery) {
  SceneObject* zone = Box("Zone", {0, 0, 0}, {4, 1, 4}, 0, true);
  zone->AddComponent<Thrower>();
  // The order matters: the thrower runs first to show that its exception does not keep the
  // destroyer from being called, and the listener comes last to show that nothing is delivered
  // after the ball is destroyed.
  zone->AddComponent<Destroyer>();
  zone->AddComponent<Listener>(journal);
  Rigidbody* ball = Ball("Ball", {0, 2, 0}, 0.25f);
  ball->Object().AddComponent<Listener>(journal);
  LogCapture log;
  Steps(40);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Zone (Thrower)]: OnTriggerEntered failed: boom"));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(physics.DefaultScene().BodyCount(), 0u);
}

TEST_F(ContactTest, DisabledColliderLeavesSilentlyAndReentersWhenEnabled) {
  SceneObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  zone->AddComponent<Listener>(journal);
  Rigidbody* ball = Ball("Ball", {0, 0, 0});
  // Without gravity the ball rests in the middle of the zone, so only the enabled flag can change
  // the overlap.
  ball->SetUseGravity(false);
  Steps(2);
  EXPECT_EQ(journal, (J{"Zone:entered:Ball"}));
  ball->Object().GetComponent<SphereCollider>()->SetEnabled(false);
  Steps(2);
  // Still one entry: disabling the collider produces no "left" hook. Code that counts entries and
  // exits must allow for this.
  EXPECT_EQ(journal.size(), 1u);
  ball->Object().GetComponent<SphereCollider>()->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(journal, (J{"Zone:entered:Ball", "Zone:entered:Ball"}));
}

}  // namespace
}  // namespace engine::testing
