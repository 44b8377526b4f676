/*
 * Checks how the singleton bases find, register and drop their instance. Singleton falls back to a
 * search of the scene, T_Singleton relies on registration alone, T_SingletonDDOL keeps the first
 * copy across reloads, and TC_SingletonDDOL creates its instance on demand. The current scene
 * decides which instance is seen, so the fixture makes its scene current first. Objects are
 * destroyed and then ticked before the tests look again.
 */
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "framework/singleton_variants.h"

namespace {

class Manager : public Singleton<Manager> {};
class Framework : public Master::SingletonPattern::T_Singleton<Framework> {};
class Kept : public Master::SingletonPattern::T_SingletonDDOL<Kept> {};
class OnDemand : public Master::SingletonPattern::TC_SingletonDDOL<OnDemand> {};
class Marker : public engine::Component {
 public:
  // Lets a test tell a marker that was already there from a newly added one, whose id is 0.
  int id = 0;
};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() { scene.MakeCurrent(); }
  engine::Scene scene;
};

TEST_F(SingletonTest, LastCreatedIsRegisteredAndAnyDestructionFallsBackToTheSearch) {
  Manager* first = scene.CreateObject("first")->AddComponent<Manager>();
  Manager* second = scene.CreateObject("second")->AddComponent<Manager>();
  // Creation registers the newcomer over the earlier one, so second wins while first still lives.
  EXPECT_EQ(Manager::Instance(), second);

  scene.Destroy(&second->Obj());
  scene.Tick();
  // Destroying second empties the registration, and the search then finds first, the one Manager
  // left.
  EXPECT_EQ(Manager::Instance(), first);

  // Destroying the one that is not registered clears the registration all the same.
  Manager* third = scene.CreateObject("third")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), third);
  scene.Destroy(&first->Obj());
  scene.Tick();
  EXPECT_EQ(Manager::Instance(), third);
}

TEST_F(SingletonTest, MissingManagerLogsOnEveryRead) {
  engine::Log::ExpectErrors(true);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance(), nullptr);
  // Two reads give two errors: a failed lookup is not remembered, so each read searches and logs
  // again.
  EXPECT_EQ(engine::Log::ErrorCount(), 2);
  EXPECT_EQ(engine::Log::FirstError(), "Instance doesn't exist");
}

// Null is a normal answer for this base, before creation and after destruction, so callers must
// test for it themselves.
TEST_F(SingletonTest, FrameworkSingletonNeverSearchesNorLogs) {
  EXPECT_EQ(Framework::Instance(), nullptr);
  Framework* made = scene.CreateObject("framework")->AddComponent<Framework>();
  EXPECT_EQ(Framework::Instance(), made);
  scene.Destroy(&made->Obj());
  scene.Tick();
  EXPECT_EQ(Framework::Instance(), nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(SingletonTest, EachSceneHasItsOwnManagers) {
  Manager* first = scene.CreateObject("manager")->AddComponent<Manager>();
  Framework* framework = scene.CreateObject("framework")->AddComponent<Framework>();
  {
    // A second scene (a replay, the next test) starts with none, while the first still lives.
    engine::Scene second;
    second.MakeCurrent();
    EXPECT_EQ(Manager::TryInstance(), nullptr);
    EXPECT_EQ(Framework::Instance(), nullptr);
    Manager* own = second.CreateObject("manager")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), own);
    // Switching back while the second scene still lives must bring back the first scene's
    // instances, which a single global pointer could not do.
    scene.MakeCurrent();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(Framework::Instance(), framework);
  }
  // The second scene and its Manager are gone by now; their teardown must not clear what the first
  // scene registered.
  scene.MakeCurrent();
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(SingletonTest, TryInstanceIsQuietWithoutAManager) {
  EXPECT_EQ(Manager::TryInstance(), nullptr);
  EXPECT_EQ(Manager::TryInstance(), nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  Manager* made = scene.CreateObject("manager")->AddComponent<Manager>();
  EXPECT_EQ(Manager::TryInstance(), made);
}

// The later copy gives way and takes its whole object with it, so a kept singleton should not
// share an object with other components. The removal shows after the tick.
TEST_F(SingletonTest, SecondKeptCopyDestroysItsOwnObject) {
  engine::Object* firstHolder = scene.CreateObject("kept");
  Kept* first = firstHolder->AddComponent<Kept>();
  engine::Object* secondHolder = scene.CreateObject("kept again");
  secondHolder->AddComponent<Kept>();
  scene.Tick();
  EXPECT_EQ(Kept::Instance(), first);
  EXPECT_TRUE(firstHolder->KeepOnReload());
  EXPECT_EQ(scene.FindObject("kept again"), nullptr);
  scene.Destroy(firstHolder);
  scene.Tick();
}

TEST_F(SingletonTest, OnDemandManagerIsMadeOnceOnItsOwnObject) {
  OnDemand* made = OnDemand::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(OnDemand::Instance(), made);
  // The object's name is the type name followed by DDOL.
  EXPECT_EQ(made->Obj().Name(), "OnDemandDDOL");
  EXPECT_TRUE(made->Obj().KeepOnReload());
  // The scene began empty, so a count of one proves that the repeated read made no second object.
  EXPECT_EQ(scene.ObjectCount(), 1u);
  scene.Destroy(&made->Obj());
  scene.Tick();
}

// A child that already has the component keeps it with its id of 7 and gets no second one. The
// search stops at direct children, so the grandchild stays bare.
TEST_F(SingletonTest, HoldObjectEquipsOnlyDirectChildrenThatLackTheComponent) {
  engine::Object* holder = scene.CreateObject("holder");
  engine::Object* bare = scene.CreateObject("bare", holder);
  engine::Object* equipped = scene.CreateObject("equipped", holder);
  engine::Object* grandchild = scene.CreateObject("grandchild", bare);
  equipped->AddComponent<Marker>()->id = 7;
  holder->AddComponent<Master::ToolUtils::T_HoldObject<Marker>>()->SetComponentFromChild();
  EXPECT_NE(bare->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(equipped->GetComponents<Marker>().size(), 1u);
  EXPECT_EQ(equipped->GetComponent<Marker>()->id, 7);
  EXPECT_EQ(grandchild->GetComponent<Marker>(), nullptr);
}

}  // namespace
