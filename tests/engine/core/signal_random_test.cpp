/*
 * Checks how signals tie listeners to owners, and how seeded random numbers behave. One static
 * signal is emitted before and after an owner is destroyed, then the scene is cleared. The random
 * tests draw from fixed seeds, so each run sees the same values.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/signal.h"

namespace {

class Listener : public engine::Component {};

TEST(Signal, ListenersEndWithTheirOwnerAndRunInConnectionOrder) {
  static engine::Signal<int> changed;  // static, like the game's data events
  engine::Scene scene;
  auto* a = scene.CreateObject("a")->AddComponent<Listener>();
  auto* b = scene.CreateObject("b")->AddComponent<Listener>();
  std::vector<std::string> heard;
  changed.Connect(a, [&](int v) { heard.push_back(fmt::format("a{}", v)); });
  changed.Connect(b, [&](int v) { heard.push_back(fmt::format("b{}", v)); });
  changed.Emit(1);
  // Destroyed at once, without a tick, so the listener is gone before the next Emit.
  scene.DestroyImmediate(&a->Obj());
  changed.Emit(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
  scene.ClearForReload();
  EXPECT_EQ(changed.ListenerCount(), 0u);
}

TEST(Random, RangesFollowTheirRules) {
  engine::Random random(42);
  EXPECT_EQ(random.Range(3, 3), 3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is left out for integers, while floats may reach both ends. All four values
    // must turn up in the 2000 draws.
    int v = random.Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    seen.insert(v);
    float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    int backwards = random.Range(5, 2);  // (2, 5]
    ASSERT_GT(backwards, 2);
    ASSERT_LE(backwards, 5);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST(Random, SameSeedSameStreamAndNeighbouringSeedsDiffer) {
  engine::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t va = a.NextUint();
    ASSERT_EQ(va, b.NextUint());
    // One differing draw is enough; neighbouring seeds may still agree now and then.
    differs |= va != c.NextUint();
  }
  EXPECT_TRUE(differs);
  // The stream itself is part of what makes a seed mean the same battle everywhere.
  engine::Random pinned(1);
  EXPECT_EQ(pinned.Range(0, 1000000), engine::Random(1).Range(0, 1000000));
}

}  // namespace
