#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "engine/tween/tween.h"

namespace {

using engine::EaseKind;
using engine::Tweens;

class Host : public engine::Component {};

struct TweenTest : ::testing::Test {
  engine::Scene scene;
  Host* host = scene.CreateObject("host")->AddComponent<Host>();
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) scene.Tick();
  }
};

TEST_F(TweenTest, DelayThenLinearValueThenCompleteOnce) {
  float value = -1.0f;
  int completed = 0;
  Tweens::Float(host, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
      .Ease(EaseKind::Linear)
      .Delay(0.25f)
      .OnComplete([&] { ++completed; });
  Ticks(15);  // 0.25 s of delay
  EXPECT_FLOAT_EQ(value, -1.0f);
  Ticks(30);
  EXPECT_NEAR(value, 5.0f, 0.2f);
  Ticks(40);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillStopsAndKillWithCompleteJumpsToTheEnd) {
  float a = 0.0f, b = 0.0f;
  engine::TweenHandle ta = Tweens::Float(host, 0.0f, 1.0f, 1.0f, [&](float v) { a = v; });
  engine::TweenHandle tb = Tweens::Float(host, 0.0f, 1.0f, 1.0f, [&](float v) { b = v; });
  Ticks(6);
  const float frozen = a;
  Tweens::Kill(ta);
  Tweens::Kill(tb, true);
  Ticks(30);
  EXPECT_FLOAT_EQ(a, frozen);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
}

TEST_F(TweenTest, EndsWithItsOwner) {
  float value = 0.0f;
  auto handle = Tweens::Float(host, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).Handle();
  Ticks(3);
  scene.Destroy(&host->Obj());
  Ticks(3);
  const float frozen = value;
  Ticks(60);
  EXPECT_FLOAT_EQ(value, frozen);
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, RealTimeTweensRunDuringAPause) {
  float game = 0.0f, real = 0.0f;
  Tweens::Float(host, 0.0f, 1.0f, 0.5f, [&](float v) { game = v; });
  Tweens::Float(host, 0.0f, 1.0f, 0.5f, [&](float v) { real = v; }).RealTime();
  scene.SetTimeScale(0.0f);
  Ticks(40);
  EXPECT_FLOAT_EQ(game, 0.0f);
  EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndIncrementalLoopsAddUp) {
  float yoyo = 0.0f, steps = 0.0f;
  Tweens::Float(host, 0.0f, 1.0f, 0.5f, [&](float v) { yoyo = v; })
      .Ease(EaseKind::Linear)
      .Loops(2, engine::LoopType::Yoyo);
  Tweens::Float(host, 0.0f, 1.0f, 0.5f, [&](float v) { steps = v; })
      .Ease(EaseKind::Linear)
      .Loops(3, engine::LoopType::Incremental);
  Ticks(30);
  EXPECT_NEAR(yoyo, 1.0f, 1e-4f);
  Ticks(30);
  EXPECT_NEAR(yoyo, 0.0f, 1e-4f);
  Ticks(40);
  EXPECT_NEAR(steps, 3.0f, 1e-4f);
}

TEST_F(TweenTest, SequencePlaysPartsInOrderWithCallbacks) {
  std::vector<std::string> log;
  engine::Object* box = &host->Obj();
  auto sequence = Tweens::Sequence(host);
  sequence.Append(Tweens::MoveLocalX(box, 2.0f, 0.5f).Ease(EaseKind::Linear))
      .AppendCallback([&] { log.push_back("moved"); })
      .Append(Tweens::Scale(box, glm::vec3(2.0f), 0.5f))
      .AppendCallback([&] { log.push_back("scaled"); });
  sequence.Play().OnComplete([&] { log.push_back("done"); });
  Ticks(15);
  EXPECT_NEAR(box->LocalPosition().x, 1.0f, 0.05f);
  EXPECT_FLOAT_EQ(box->LocalScale().x, 1.0f);
  Ticks(60);
  EXPECT_FLOAT_EQ(box->LocalPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(box->LocalScale().x, 2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "scaled", "done"}));
}

TEST_F(TweenTest, ShakeReturnsToItsStartAndJumpLands) {
  engine::Object* o = &host->Obj();
  o->SetLocalPosition(glm::vec3(3.0f, 4.0f, 0.0f));
  Tweens::ShakePosition(o, 0.25f, 0.5f);
  Ticks(5);
  EXPECT_NE(o->LocalPosition().x, 3.0f);
  Ticks(20);
  EXPECT_FLOAT_EQ(o->LocalPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(o->LocalPosition().y, 4.0f);
  Tweens::Jump(o, glm::vec3(6.0f, 4.0f, 0.0f), 2.0f, 1, 0.5f);
  Ticks(15);
  EXPECT_GT(o->Position().y, 5.5f);
  Ticks(30);
  EXPECT_FLOAT_EQ(o->Position().x, 6.0f);
  EXPECT_FLOAT_EQ(o->Position().y, 4.0f);
}

}  // namespace
