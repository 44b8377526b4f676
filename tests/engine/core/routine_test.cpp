// Routines: they run at once to their first wait, resume in start order, and end with their owner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::Scene;

class Host : public Component {};

struct RoutineTest : ::testing::Test {
  Scene scene;
  // Members are built in declaration order, so the scene has to stand above the host it creates.
  Host* host = scene.CreateObject("host")->AddComponent<Host>();
  std::vector<std::string> log;

  // The name is taken by value because the body outlives the call; a reference to the caller's
  // temporary would dangle by the time the routine resumes. The call alone logs nothing: the body
  // begins when StartRoutine runs it.
  Routine Steps(std::string name, float seconds) {
    log.push_back(name + ".begin");
    co_await engine::Seconds(seconds);
    log.push_back(name + ".end");
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) scene.Tick();
  }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenResumesAfterGameSeconds) {
  host->StartRoutine(Steps("a", 0.5f));
  EXPECT_EQ(log, (std::vector<std::string>{"a.begin"}));
  // A tick is a sixtieth of a second here, so a wait of 0.5 falls due on tick 30, not 29.
  Ticks(29);
  EXPECT_EQ(log.size(), 1u);
  Ticks(1);
  EXPECT_EQ(log.back(), "a.end");
}

TEST_F(RoutineTest, OverlappingRoutinesResumeInStartOrder) {
  host->StartRoutine(Steps("a", 0.1f));
  host->StartRoutine(Steps("b", 0.1f));
  Ticks(10);
  EXPECT_EQ(log, (std::vector<std::string>{"a.begin", "b.begin", "a.end", "b.end"}));
}

TEST_F(RoutineTest, StopByHandleAndEndWithOwnerDeactivation) {
  auto a = host->StartRoutine(Steps("a", 0.1f));
  host->StartRoutine(Steps("b", 0.1f));
  host->StopRoutine(a);
  EXPECT_FALSE(host->IsRunning(a));
  // This one needs about 60 ticks and has had 10 when its owner goes inactive. The 120 ticks after
  // reactivation would be ample had it only been paused, so the absent "c.end" shows that it ended
  // for good.
  host->StartRoutine(Steps("c", 1.0f));
  Ticks(10);
  host->Obj().SetActive(false);
  host->Obj().SetActive(true);
  Ticks(120);
  EXPECT_EQ(log, (std::vector<std::string>{"a.begin", "b.begin", "c.begin", "b.end"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  host->Obj().SetActive(false);
  auto h = host->StartRoutine(Steps("a", 0.1f));
  EXPECT_FALSE(h);
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, EndsWhenOwnerIsDestroyed) {
  host->StartRoutine(Steps("a", 0.5f));
  scene.Destroy(&host->Obj());
  Ticks(60);
  EXPECT_EQ(log, (std::vector<std::string>{"a.begin"}));
}

TEST_F(RoutineTest, RealSecondsGoOnAtTimeScaleZeroGameSecondsDoNot) {
  // The lambda stays in a named variable because its coroutine reaches the captures through it, so
  // it must live for as long as the routine may resume.
  auto real = [&]() -> Routine {
    co_await engine::RealSeconds(0.25f);
    log.push_back("real");
  };
  host->StartRoutine(real());
  host->StartRoutine(Steps("game", 0.25f));
  scene.SetTimeScale(0.0f);
  Ticks(30);
  EXPECT_EQ(log, (std::vector<std::string>{"game.begin", "real"}));
}

TEST_F(RoutineTest, AwaitsAnotherRoutineAndWaitsForFramesStepsAndConditions) {
  int flag = 0;
  auto inner = [&]() -> Routine {
    log.push_back("inner");
    co_await engine::NextFrame();
    log.push_back("inner.frame");
  };
  auto outer = [&]() -> Routine {
    co_await inner();
    log.push_back("after inner");
    co_await engine::NextStep();
    log.push_back("step");
    co_await engine::Until([&] { return flag == 1; });
    log.push_back("flag");
    co_await engine::EndOfFrame();
    log.push_back("end of frame");
  };
  host->StartRoutine(outer());
  EXPECT_EQ(log, (std::vector<std::string>{"inner"}));
  // One tick resumes the inner routine and, once that finishes, carries straight on into the outer
  // one up to its wait for a step.
  Ticks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner.frame", "after inner"}));
  Ticks(3);
  EXPECT_EQ(log.back(), "step");
  flag = 1;
  Ticks(1);
  EXPECT_EQ(log.back(), "end of frame");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndsAlone) {
  engine::Log::ExpectErrors(true);
  engine::Log::ResetCounts();
  auto failing = [&]() -> Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
  };
  host->StartRoutine(failing());
  host->StartRoutine(Steps("ok", 0.05f));
  Ticks(10);
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_EQ(log.back(), "ok.end");
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartOthers) {
  // The body reads this by reference, since the handle is assigned only when StartRoutine returns.
  // By then the body has already run to its first wait, so it must not use the handle before that.
  engine::RoutineHandle self;
  auto selfStopping = [&]() -> Routine {
    co_await engine::NextFrame();
    host->StartRoutine(Steps("spawned", 0.0f));
    host->StopRoutine(self);
    co_await engine::NextFrame();
    log.push_back("never");
  };
  self = host->StartRoutine(selfStopping());
  Ticks(5);
  EXPECT_EQ(log, (std::vector<std::string>{"spawned.begin", "spawned.end"}));
}

}  // namespace
