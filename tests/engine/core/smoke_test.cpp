/*
 * Ticks a scene three times and checks that a component's frame handler ran once for each tick.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace {

class Counter : public engine::Component {
 public:
  void OnFrame() override { ++frames; }
  int frames = 0;
};

TEST(SceneSmoke, FrameHandlersRun) {
  engine::Scene scene;
  auto* counter = scene.CreateObject("a")->AddComponent<Counter>();
  for (int i = 0; i < 3; ++i) scene.Tick();
  EXPECT_EQ(counter->frames, 3);
}

}  // namespace
