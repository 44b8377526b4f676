// What a scene keeps for itself: a second scene, made after the first or beside it, starts with
// none of the first's layer names, settings, input, kept values or listeners.

#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/core/per_scene.h"
#include "engine/core/scene.h"
#include "engine/core/signal.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"

namespace {

constexpr int kRenamed = 30;

TEST(SceneState, ASecondSceneStartsWithNoneOfTheFirstsState) {
  static engine::Signal<int> changed;  // static, like the game's own events
  static engine::PerScene<int> cached{-1};
  int heard = 0;
  {
    engine::Scene first;
    engine::Layers::Define(kRenamed, "FirstOnly");
    engine::Prefs().SetInt("coins", 5);
    engine::Input().Apply(engine::InputEvent::Key(engine::InputEventType::KeyDown, "Space"));
    changed.Connect(nullptr, [&](int value) { heard += value; });
    cached = 4;
    changed.Emit(1);
    ASSERT_EQ(heard, 1);
    ASSERT_EQ(engine::Layers::NameToLayer("FirstOnly"), kRenamed);

    // Beside the first: its own table, settings and input.
    engine::Scene beside;
    EXPECT_EQ(engine::Layers::NameToLayer("FirstOnly"), -1);
    EXPECT_FALSE(engine::Prefs().HasKey("coins"));
    EXPECT_FALSE(engine::Input().KeyHeld("Space"));
    EXPECT_EQ(cached, -1);
    first.MakeCurrent();
    EXPECT_EQ(engine::Prefs().GetInt("coins"), 5);
    EXPECT_EQ(cached, 4);
  }
  engine::Scene next;
  EXPECT_EQ(engine::Layers::NameToLayer("FirstOnly"), -1);
  EXPECT_EQ(next.LayerNames(), engine::Layers::Defaults());
  EXPECT_FALSE(engine::Prefs().HasKey("coins"));
  EXPECT_FALSE(engine::Input().KeyHeld("Space"));
  EXPECT_EQ(cached, -1);
  // The listener connected without an owner went with its scene.
  changed.Emit(1);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(changed.ListenerCount(), 0u);
}

}  // namespace
