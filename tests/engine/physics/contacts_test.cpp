#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "physics_test_util.h"

namespace {

using engine::Collider;
using engine::Collision;
using engine::Object;
using engine::Rigidbody2D;
using engine::Scene;
using physics_test::Crate;
using physics_test::Ground;
using physics_test::Steps;

/// Writes every contact event it gets as "Event:Other".
class Listener : public engine::Component {
 public:
  void OnTriggerEnter(Collider& other) override { Log("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Log("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Log("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Log("CollisionEnter", *c.collider);
    lastEnter = c;
  }
  void OnCollisionStay(const Collision& c) override { Log("CollisionStay", *c.collider); }
  void OnCollisionExit(const Collision& c) override { Log("CollisionExit", *c.collider); }

  /// Events that start with this text ("CollisionExit", or "CollisionExit:B" for one other).
  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) n += e.rfind(event, 0) == 0 ? 1 : 0;
    return n;
  }
  std::vector<std::string> events;
  Collision lastEnter;

 private:
  void Log(const char* what, Collider& other) { events.push_back(std::string(what) + ":" + other.Obj().Name()); }
};

TEST(Contacts, TriggerEntersStaysAndExitsOnceEach) {
  Scene scene;
  Object* zone = scene.CreateObject("Zone");
  zone->SetPosition(glm::vec2(0.0f, 0.0f));
  auto* area = zone->AddComponent<engine::BoxCollider2D>();
  area->SetSize({2.0f, 2.0f});
  area->SetTrigger(true);
  auto* zoneEars = zone->AddComponent<Listener>();

  Rigidbody2D* ball = Crate(scene, {-3.0f, 0.0f}, {0.5f, 0.5f}, "Ball");
  ball->SetGravityScale(0.0f);
  ball->SetVelocity({6.0f, 0.0f});  // crosses the 2.5 units of overlap in 25 steps
  auto* ballEars = ball->Obj().AddComponent<Listener>();
  Steps(scene, 90);

  for (Listener* ears : {zoneEars, ballEars}) {
    EXPECT_EQ(ears->Count("TriggerEnter"), 1);
    EXPECT_EQ(ears->Count("TriggerExit"), 1);
    EXPECT_GT(ears->Count("TriggerStay"), 15);
    EXPECT_EQ(ears->Count("Collision"), 0);
    EXPECT_EQ(ears->events.front().rfind("TriggerEnter:", 0), 0u);
    EXPECT_EQ(ears->events.back().rfind("TriggerExit:", 0), 0u);
  }
  EXPECT_EQ(zoneEars->events.front(), "TriggerEnter:Ball");
  EXPECT_EQ(ballEars->events.front(), "TriggerEnter:Zone");
  EXPECT_NEAR(ball->Velocity().x, 6.0f, 1e-5f) << "a trigger does not push";
}

TEST(Contacts, CollisionReachesBothObjectsAndTheBodysObject) {
  Scene scene;
  Object* ground = Ground(scene, {0.0f, -0.5f}, {10.0f, 1.0f});
  auto* groundEars = ground->AddComponent<Listener>();
  // A body whose collider sits on a child: the child's and the body's components both hear.
  Object* tank = scene.CreateObject("Tank");
  tank->SetPosition(glm::vec2(0.0f, 1.0f));
  tank->AddComponent<Rigidbody2D>();
  auto* tankEars = tank->AddComponent<Listener>();
  Object* hull = scene.CreateObject("Hull", tank);
  hull->SetLocalPosition(glm::vec2(0.0f, 0.0f));
  hull->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.5f});
  auto* hullEars = hull->AddComponent<Listener>();
  auto* deaf = hull->AddComponent<Listener>();
  deaf->SetEnabled(false);

  Steps(scene, 120);
  for (Listener* ears : {groundEars, tankEars, hullEars}) {
    EXPECT_EQ(ears->Count("CollisionEnter"), 1);
    EXPECT_GT(ears->Count("CollisionStay"), 30);
    EXPECT_EQ(ears->Count("CollisionExit"), 0);
  }
  EXPECT_TRUE(deaf->events.empty()) << "disabled components get no calls";
  EXPECT_EQ(groundEars->events.front(), "CollisionEnter:Hull");
  EXPECT_EQ(tankEars->events.front(), "CollisionEnter:Ground");

  // Seen from the tank: pushed up by the ground, which came at it from below.
  const Collision& hit = tankEars->lastEnter;
  EXPECT_EQ(hit.ownCollider, hull->GetComponent<engine::BoxCollider2D>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.ownRigidbody, tank->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_GT(hit.relativeVelocity.y, 1.0f) << "taken before the impact was resolved";
  EXPECT_EQ(hit.contactCount, 2);
  EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
  EXPECT_NEAR(groundEars->lastEnter.normal.y, -1.0f, 1e-4f);
  EXPECT_EQ(groundEars->lastEnter.rigidbody, tank->GetComponent<Rigidbody2D>());

  // Lifting the tank away ends the contact.
  tank->SetPosition(glm::vec2(0.0f, 5.0f));
  Steps(scene, 2);
  EXPECT_EQ(groundEars->Count("CollisionExit"), 1);
  EXPECT_EQ(tankEars->Count("CollisionExit"), 1);
}

/// Destroys its own object when it is hit.
class Fragile : public engine::Component {
 public:
  void OnCollisionEnter(const Collision&) override { GetScene().DestroyImmediate(&Obj()); }
};

/// Turns its collider off when hit, from inside the handler.
class Vanish : public engine::Component {
 public:
  void OnCollisionEnter(const Collision&) override { Obj().GetComponent<engine::BoxCollider2D>()->SetEnabled(false); }
};

TEST(Contacts, DestroyingOrDisablingInsideAHandlerIsSafe) {
  Scene scene;
  Object* ground = Ground(scene, {0.0f, -0.5f}, {20.0f, 1.0f});
  auto* groundEars = ground->AddComponent<Listener>();
  Rigidbody2D* a = Crate(scene, {-3.0f, 0.6f}, {1.0f, 1.0f}, "A");
  a->Obj().AddComponent<Fragile>();
  Rigidbody2D* b = Crate(scene, {3.0f, 0.6f}, {1.0f, 1.0f}, "B");
  b->Obj().AddComponent<Vanish>();
  auto* bEars = b->Obj().AddComponent<Listener>();
  Steps(scene, 60);
  EXPECT_EQ(scene.FindObject("A"), nullptr);
  EXPECT_EQ(groundEars->Count("CollisionEnter"), 2);
  // B's collider left while touching: both sides were told at once.
  EXPECT_EQ(groundEars->Count("CollisionExit:B"), 1);
  EXPECT_EQ(bEars->Count("CollisionExit"), 1);
  EXPECT_LT(b->Obj().Position().y, -1.0f) << "without a collider it falls through";
}

TEST(Contacts, LayerMatrixBlocksContactsAndLayerChangesApply) {
  engine::Layers::Define(8, "Ghost");
  engine::Layers::Define(9, "Wall");
  Scene scene;
  auto& world = scene.System<engine::PhysicsWorld>();
  world.IgnoreLayerCollision(8, 9);
  EXPECT_FALSE(world.GetLayerCollision(9, 8));
  EXPECT_FALSE(world.CollisionMask(8).Contains(9));
  Object* floor = Ground(scene, {0.0f, -0.5f}, {10.0f, 1.0f}, "Floor");
  floor->SetLayer(9);
  Rigidbody2D* ghost = Crate(scene, {0.0f, 1.0f}, {1.0f, 1.0f}, "Ghost");
  ghost->Obj().SetLayer(8);
  Rigidbody2D* solid = Crate(scene, {3.0f, 1.0f}, {1.0f, 1.0f}, "Solid");
  Steps(scene, 60);
  EXPECT_LT(ghost->Obj().Position().y, -1.0f) << "passes through the wall layer";
  EXPECT_NEAR(solid->Obj().Position().y, 0.5f, 0.03f);
  // Moving the resting crate to the ghost layer at run time drops it through too.
  solid->Obj().SetLayer(8);
  Steps(scene, 60);
  EXPECT_LT(solid->Obj().Position().y, -1.0f);
  world.SetLayerCollision(8, 9, true);
  ghost->Obj().SetPosition(glm::vec2(0.0f, 1.0f));
  Steps(scene, 60);
  EXPECT_NEAR(ghost->Obj().Position().y, 0.5f, 0.03f);
}

}  // namespace
