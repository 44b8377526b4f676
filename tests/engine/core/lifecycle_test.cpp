// Lifecycle order, handler order, activation and destruction: the rules that game code leans on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene.h"

namespace {

using engine::Component;
using engine::Object;
using engine::Scene;

// Shared by all Recorders of a test, so the order of its lines is the order in which the handlers
// ran, across objects.
std::vector<std::string> journal;

// Overrides each handler the tests follow and writes "label.event" to the journal, so whole
// sequences can be compared at once.
class Recorder : public Component {
 public:
  explicit Recorder(std::string label = "r") : label(std::move(label)) {}
  void OnCreate() override { journal.push_back(label + ".create"); }
  void OnEnable() override { journal.push_back(label + ".enable"); }
  void OnStart() override { journal.push_back(label + ".start"); }
  void OnStep() override { journal.push_back(label + ".step"); }
  void OnFrame() override { journal.push_back(label + ".frame"); }
  void OnLateFrame() override { journal.push_back(label + ".late"); }
  void OnDisable() override { journal.push_back(label + ".disable"); }
  void OnDestroy() override { journal.push_back(label + ".destroy"); }
  std::string label;
};

// Overrides no handler; it serves tests that need just a component to hang delayed calls or
// messages on.
class Silent : public Component {};

class LifecycleTest : public ::testing::Test {
 protected:
  // The scene is new for each test because the fixture is, but the journal is global and would
  // carry over the lines of the test before.
  void SetUp() override { journal.clear(); }
  Scene scene;
};

TEST_F(LifecycleTest, CreateAndEnableAtOnceStartLaterThenStepFrameLate) {
  Object* a = scene.CreateObject("a");
  a->AddComponent<Recorder>("a");
  // The maker can set the component up before its start.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable"}));
  // At normal time scale one tick runs one step and one frame, and the start comes ahead of both.
  scene.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.step", "a.frame", "a.late"}));
}

TEST_F(LifecycleTest, HandlersRunInCreationOrderWhateverTheHierarchy) {
  Object* root = scene.CreateObject("root");
  Object* late = scene.CreateObject("late");
  Object* child = scene.CreateObject("child", root);
  // The components are added in an order that differs both from the hierarchy and from the order
  // in which their objects were made, so only the components' own creation order gives the
  // expected result.
  late->AddComponent<Recorder>("late");
  child->AddComponent<Recorder>("child");
  root->AddComponent<Recorder>("root");
  journal.clear();
  scene.Tick();
  std::vector<std::string> frames;
  for (const auto& line : journal) {
    if (line.ends_with(".frame")) frames.push_back(line);
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"late.frame", "child.frame", "root.frame"}));
}

TEST_F(LifecycleTest, DeactivationThroughParentDisablesAndReactivationEnablesWithoutSecondStart) {
  Object* root = scene.CreateObject("root");
  Object* child = scene.CreateObject("child", root);
  child->AddComponent<Recorder>("c");
  scene.Tick();
  journal.clear();
  root->SetActive(false);
  // This tick adds no line, since a component under an inactive root gets neither step nor frame.
  scene.Tick();
  root->SetActive(true);
  scene.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.disable", "c.enable", "c.step", "c.frame", "c.late"}));
}

TEST_F(LifecycleTest, InactiveObjectIsNotCreatedUntilFirstActivated) {
  Object* root = scene.CreateObject("root");
  root->SetActive(false);
  root->AddComponent<Recorder>("r");
  scene.Tick();
  EXPECT_TRUE(journal.empty());
  // Activation itself creates and enables the component; no tick is needed, and the start is left
  // for the next one.
  root->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.create", "r.enable"}));
}

TEST_F(LifecycleTest, DestructionWaitsForEndOfFrameTakesChildrenAndDisablesBeforeDestroy) {
  Object* root = scene.CreateObject("root");
  Object* child = scene.CreateObject("child", root);
  root->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  scene.Tick();
  engine::Ref<Object> childRef(child);
  journal.clear();
  // Only asks for the destruction: both objects still go through the whole next tick. At its end
  // disabling goes from parent to child, and destroying from child to parent, so a parent still
  // exists while its children are destroyed.
  scene.Destroy(root);
  EXPECT_TRUE(childRef);  // still there until the end of the frame
  scene.Tick();
  EXPECT_FALSE(childRef);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.step", "c.step", "p.frame", "c.frame", "p.late", "c.late",
                                               "p.disable", "c.disable", "c.destroy", "p.destroy"}));
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestructionEarliestRequestWins) {
  Object* a = scene.CreateObject("a");
  engine::Ref<Object> ref(a);
  scene.Destroy(a, 1.0f);
  scene.Destroy(a, 0.5f);
  // A later request can't put off an earlier one: the 0.5 s deadline stands against both 1 s and 2
  // s.
  scene.Destroy(a, 2.0f);
  // A tick is 1/60 s, so 29 ticks make about 0.483 s, just short of the deadline.
  for (int i = 0; i < 29; ++i) scene.Tick();
  EXPECT_TRUE(ref);
  scene.Tick();  // 30 ticks = 0.5 s
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentWithoutHandlersLeavesTheListsAfterOneTick) {
  for (int i = 0; i < 100; ++i) scene.CreateObject("x")->AddComponent<Silent>();
  scene.Tick();
  scene.Tick();
  // Nothing observable but cost; the handler lists are private, so check behaviour stays correct.
  auto* r = scene.CreateObject("r")->AddComponent<Recorder>("r");
  // Adding the component has already written r.create and r.enable; clearing leaves only what the
  // tick itself runs.
  journal.clear();
  scene.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.start", "r.step", "r.frame", "r.late"}));
  (void)r;
}

TEST_F(LifecycleTest, TimeScaleZeroRunsFramesWithoutStepsOrGameTime) {
  auto* r = scene.CreateObject("a")->AddComponent<Recorder>("a");
  scene.Tick();
  scene.SetTimeScale(0.0f);
  // Taken after a first tick, so that the start and the normal step are over. Five ticks at scale
  // 0 must then leave the time exactly equal, not merely close.
  const double before = scene.GetTime().time;
  journal.clear();
  for (int i = 0; i < 5; ++i) scene.Tick();
  EXPECT_EQ(scene.GetTime().time, before);
  EXPECT_FLOAT_EQ(scene.GetTime().deltaTime, 0.0f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.step"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.frame"), 5);
  // At half scale each tick brings half a step's worth of game time, so four ticks give two steps.
  scene.SetTimeScale(0.5f);
  journal.clear();
  for (int i = 0; i < 4; ++i) scene.Tick();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.step"), 2);  // one step every other tick
  (void)r;
}

// Fails in its frame handler by going through a reference that was never given a target, which
// throws before SetActive is reached.
class Thrower : public Component {
 public:
  void OnFrame() override {
    engine::Ref<Object> gone;
    gone->SetActive(false);  // a dead reference
  }
};

TEST_F(LifecycleTest, DeadReferenceInHandlerIsLoggedWithPathAndGameGoesOn) {
  engine::Log::ExpectErrors(true);
  Object* root = scene.CreateObject("Map");
  scene.CreateObject("Tank", root)->AddComponent<Thrower>();
  // Added after the Thrower, so its frame handler comes later in the same walk; b.frame in the
  // journal shows that the exception ended one handler and not the phase.
  auto* r = scene.CreateObject("b")->AddComponent<Recorder>("b");
  // Starts the count afresh just before the tick, so that the one error and its text can only come
  // from it.
  engine::Log::ResetCounts();
  scene.Tick();
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_NE(engine::Log::FirstError().find("Map/Tank"), std::string::npos);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "b.frame"), journal.end());
  (void)r;
}

TEST_F(LifecycleTest, RefReadsNullOnceTargetIsGoneAndThrowsOnUse) {
  Object* a = scene.CreateObject("a");
  auto* r = a->AddComponent<Recorder>("a");
  engine::Ref<Recorder> ref(r);
  engine::Ref<Component> base(ref);
  EXPECT_EQ(ref.Get(), r);
  // Takes effect within the call, without waiting for the end of a frame. From here on the raw
  // pointers a and r dangle, and only the references may be asked.
  scene.DestroyImmediate(a);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_FALSE(base);
  // The arrow operator throws before label is touched, so no freed memory is read.
  EXPECT_THROW(ref->label.size(), engine::DeadReference);
  // A new object in the same slot must not revive old references.
  Object* b = scene.CreateObject("b");
  b->AddComponent<Recorder>("b");
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DelayedCallsByNameAreCancelledByName) {
  auto* r = scene.CreateObject("a")->AddComponent<Silent>();
  int idle = 0, other = 0;
  r->Invoke("OnIdle", 0.5f, [&] { ++idle; });
  r->Invoke("Other", 0.5f, [&] { ++other; });
  EXPECT_TRUE(r->IsInvoking("OnIdle"));
  r->CancelInvoke("OnIdle");
  // 40 ticks are about 0.67 s, well past the 0.5 s of both calls, so a zero for idle means
  // cancelled and not merely pending.
  for (int i = 0; i < 40; ++i) scene.Tick();
  EXPECT_EQ(idle, 0);
  EXPECT_EQ(other, 1);
  // A call that has fired no longer counts as pending under its name.
  EXPECT_FALSE(r->IsInvoking("Other"));
}

TEST_F(LifecycleTest, ResetGameTimeKeepsPendingWaitsTheSameDistanceAway) {
  auto* r = scene.CreateObject("a")->AddComponent<Silent>();
  int fired = 0;
  r->Invoke("Later", 1.0f, [&] { ++fired; });
  for (int i = 0; i < 30; ++i) scene.Tick();
  // Half of the 1 s wait is over when the clock jumps to 1000. A deadline kept as an absolute time
  // would be long past and fire on the next tick; moved along with the clock, it still needs 30
  // ticks, so 29 aren't enough.
  scene.ResetGameTime(1000.0);
  for (int i = 0; i < 29; ++i) scene.Tick();
  EXPECT_EQ(fired, 0);
  scene.Tick();
  EXPECT_EQ(fired, 1);
}

TEST_F(LifecycleTest, MessagesReachHandlersOfTheNamedObject) {
  auto* r = scene.CreateObject("AdsBridge")->AddComponent<Silent>();
  std::string got;
  // The handler runs inside SendMessage, so the argument is there without a tick. The result tells
  // whether the message found its receiver.
  r->OnMessage("OnReward", [&](const std::string& arg) { got = arg; });
  EXPECT_TRUE(scene.SendMessage("AdsBridge", "OnReward", "7"));
  EXPECT_FALSE(scene.SendMessage("Nobody", "OnReward", "7"));
  EXPECT_EQ(got, "7");
}

// Systems made from inside a phase (an effect spawned by a tween's callback makes the drawing
// system) must not upset the walk over the systems; they join from the next phase.
template <int N>
struct CountingSystem : engine::SceneSystem {
  // Frame phases seen so far. N does nothing but make each instance a type of its own, since the
  // scene finds systems by type.
  int frames = 0;
  void Frame() override { ++frames; }
};

struct EarlySystem : CountingSystem<0> {
  int Order() const override { return -5; }
};

struct SpawningSystem : CountingSystem<1> {
  void Frame() override {
    CountingSystem<1>::Frame();
    // Asks for the new system while the walk over the systems is under way, and only in the first
    // frame.
    if (frames == 1) scene->System<EarlySystem>();  // sorts in before this one
  }
};

TEST_F(LifecycleTest, SystemsMadeDuringAPhaseJoinFromTheNextPhase) {
  auto& spawner = scene.System<SpawningSystem>();
  scene.System<CountingSystem<2>>();
  scene.System<CountingSystem<3>>();
  scene.Tick();
  ASSERT_NE(scene.FindSystem<EarlySystem>(), nullptr);
  // EarlySystem sorts in ahead of the spawner and pushes it one place on. A walk by plain index
  // over the changed list would meet the spawner again and count 2.
  EXPECT_EQ(spawner.frames, 1);
  EXPECT_EQ(scene.FindSystem<EarlySystem>()->frames, 0);
  EXPECT_EQ(scene.FindSystem<CountingSystem<3>>()->frames, 1);
  scene.Tick();
  EXPECT_EQ(spawner.frames, 2);
  EXPECT_EQ(scene.FindSystem<EarlySystem>()->frames, 1);
}

}  // namespace

namespace {

TEST(LifetimeAtExitTest, ASceneKeptUntilExitEndsAfterTheExitHandlers) {
  // A tool keeps its scene in static storage; the exit handlers destroy it after this test has
  // passed, and its objects must still find the lifetime table then (the sanitizer build checks).
  static engine::Scene kept;
  // Statics are destroyed in the reverse order of their construction, so one first built during
  // this call, after the scene was complete, would end before the scene does.
  engine::Object* object = kept.CreateObject("kept");
  object->AddComponent<Silent>();
  EXPECT_TRUE(object->IsAlive());
}

}  // namespace
