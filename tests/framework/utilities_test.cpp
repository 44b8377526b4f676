/*
 * Checks the framework's small helpers: number parsing, shuffling, rounding, enum loops, layer
 * masks, list copies, tagged lookups and timers. The random tests copy the scene's generator and
 * replay the expected draws on the copy; an equal next number then shows that the code drew just
 * as often. The timing tests drive routines with scene ticks or feed seconds to Update directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/enum_loop.h"
#include "framework/helper.h"
#include "framework/list_utils.h"
#include "framework/master_helper.h"
#include "framework/mathf_utils.h"
#include "framework/parse_string.h"
#include "framework/random_utils.h"
#include "framework/timers.h"

namespace {

// The values are out of order, with a gap and a negative one, so the loop order cannot be mistaken
// for the declared order.
enum class Kind { NONE = -10, GOLD = 0, TANK_1 = 66, TANK_2 = 2 };

}  // namespace

// A specialization has to stand in a namespace that encloses the template, so the unnamed
// namespace closes before it and opens again after it.
template <>
struct Master::Enum::EnumMembers<Kind> {
  static constexpr Kind values[] = {Kind::NONE, Kind::GOLD, Kind::TANK_1, Kind::TANK_2};
};

namespace {

using Master::Random::S_RandomU;

TEST(ParseString, StopsAtTheFirstPartThatIsNotANumber) {
  using Master::StringUtils::S_ParseString;
  struct Case {
    const char* text;
    std::vector<int> numbers;
  };
  // Parsing keeps the numbers read so far and stops at the first bad part. 2147483648 is one more
  // than an int can hold, so it counts as bad and the 1 after it is not reached; 7.5 is bad as
  // well. Spaces around a number and a leading sign are accepted, and an empty part ends the list.
  const Case cases[] = {{"3,5,x,7", {3, 5}},  {"", {}},         {"4,", {4}},   {" 6 ,-2", {6, -2}}, {"1,,2", {1}},
                        {"2147483648,1", {}}, {"+8,9", {8, 9}}, {"7.5,1", {}}, {"12", {12}}};
  for (const Case& c : cases) EXPECT_EQ(S_ParseString::ParseStringToInt(c.text, ','), c.numbers) << c.text;
  EXPECT_EQ(S_ParseString::GetString("1,2,,3", ','), "123");
}

class RandomTest : public ::testing::Test {
 protected:
  RandomTest() {
    scene.MakeCurrent();
    scene.Rng().Seed(77);
  }
  engine::Scene scene;
};

TEST_F(RandomTest, ShuffleDrawsEveryPositionFromTheWholeRange) {
  std::vector<int> list = {0, 1, 2, 3, 4, 5};
  // This is a copy, so drawing from it leaves the scene's generator where it was.
  engine::Random expected = scene.Rng();
  std::vector<int> reference = list;
  // Six elements take five draws, each from all six positions, not just from those still ahead.
  // Narrowing the range would change the result for a given seed. The end of -1 stands for the
  // last index.
  for (int p = 0; p < 5; ++p)
    std::swap(reference[static_cast<size_t>(p)], reference[static_cast<size_t>(expected.Range(0, 6))]);
  S_RandomU::Shuffle(list, 0, -1);
  EXPECT_EQ(list, reference);
  EXPECT_EQ(scene.Rng().NextUint(), expected.NextUint());
}

TEST_F(RandomTest, ShuffleDrawCounts) {
  engine::Random before = scene.Rng();
  std::vector<int> one = {9};
  S_RandomU::Shuffle(one);
  EXPECT_EQ(scene.Rng().NextUint(), before.NextUint());  // nothing drawn

  before = scene.Rng();
  std::vector<int> two = {1, 2};
  S_RandomU::Shuffle(two);
  // The range ends before 2, so the single draw picks position 0 or 1.
  before.Range(0, 2);
  EXPECT_EQ(scene.Rng().NextUint(), before.NextUint());  // one draw

  // A negative start draws once and stops without swapping.
  before = scene.Rng();
  std::vector<int> three = {1, 2, 3};
  S_RandomU::Shuffle(three, -1, 2);
  // The end index 2 is inclusive and becomes the exclusive bound 3, while the start of -1 goes
  // into the draw as it is.
  before.Range(-1, 3);
  EXPECT_EQ(scene.Rng().NextUint(), before.NextUint());
  EXPECT_EQ(three, (std::vector<int>{1, 2, 3}));
}

TEST_F(RandomTest, RandomIgnoPicksOnlyWhatIsLeft) {
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(S_RandomU::RandomIgno(std::vector<int>{1, 2, 3}, std::vector<int>{1, 2}), 3);
    // Ignoring a single value removes all its occurrences. If one 2 were left, twenty rounds would
    // very likely pick it at least once.
    EXPECT_EQ(S_RandomU::RandomIgno(std::vector<int>{2, 2, 5}, 2), 5);
    // Only the first occurrence of an ignored value goes.
    EXPECT_EQ(S_RandomU::RandomIgno(std::vector<int>{4, 4}, std::vector<int>{4}), 4);
  }
  // Nothing is left to pick from, which throws instead of giving a default value.
  EXPECT_THROW(S_RandomU::RandomIgno(std::vector<int>{2}, 2), std::out_of_range);
}

TEST(Mathf, RoundsInSinglePrecisionWithHalvesToEven) {
  using Master::MathfUtils::S_Mathf;
  // In single precision 2.345f * 100 is exactly 234.5, a half, which goes to the even 234. In
  // double precision the product lies slightly above the half and would round up to 235.
  EXPECT_EQ(S_Mathf::Round(2.345f, 2), 2.34f);
  EXPECT_EQ(S_Mathf::Round(0.125f, 2), 0.12f);
  EXPECT_EQ(S_Mathf::Round(1.5f, 0), 2.0f);
  EXPECT_EQ(S_Mathf::Round(2.5f, 0), 2.0f);
  EXPECT_EQ(S_Mathf::Round(-2.5f, 0), -2.0f);
  // Floor takes 234.9 down to 234 and Ceil takes 234.1 up to 235 before the division by 100.
  EXPECT_EQ(S_Mathf::Floor(2.349f, 2), 2.34f);
  EXPECT_EQ(S_Mathf::Ceil(2.341f, 2), 2.35f);
}

TEST(EnumLoop, NegativeMembersComeLast) {
  std::vector<Kind> seen;
  Master::Enum::S_LoopU<Kind>::ForEnum([&](Kind k) { seen.push_back(k); });
  // The order is that of the values read as unsigned numbers: 0, 2, 66, and then -10, which
  // becomes a very large one. Code that loops over an enum must not expect declaration order.
  EXPECT_EQ(seen, (std::vector<Kind>{Kind::GOLD, Kind::TANK_2, Kind::TANK_1, Kind::NONE}));
  std::vector<int> numbers;
  Master::Enum::S_LoopU<Kind>::ForIntEnum([&](int k) { numbers.push_back(k); });
  EXPECT_EQ(numbers, (std::vector<int>{0, 2, 66, -10}));
  // An empty callback is accepted and does nothing.
  Master::Enum::S_LoopU<Kind>::ForEnum(nullptr);
}

TEST(MasterHelper, LayerTests) {
  using master::helper::MasterHelper;
  // The first argument is a mask here: 4 is binary 100 and lies within 110, but 2 is 010 and does
  // not hold it. HasLayerIdx takes a bit number instead, so index 2 means the value 4.
  EXPECT_TRUE(MasterHelper::HasLayerValue(4, 6));
  EXPECT_FALSE(MasterHelper::HasLayerValue(4, 2));
  EXPECT_TRUE(MasterHelper::HasLayerValue(5, 5));
  EXPECT_TRUE(MasterHelper::HasLayerIdx(33, 2));  // bit 33 mod 32 = 1
  EXPECT_FALSE(MasterHelper::HasLayerIdx(2, 2));
  EXPECT_TRUE(MasterHelper::HasLayer(engine::LayerMask{4}, engine::LayerMask{6}));
}

TEST(ListUtils, CloneCopiesTheRange) {
  std::vector<int> source = {1, 2, 3, 4};
  EXPECT_EQ(Master::list::T_ListUtils::GetClone(source, 0, 4), source);
  // The end is exclusive: 1 to 3 copies indices 1 and 2. Read as a count, 3 would also have
  // brought the 4.
  EXPECT_EQ(Master::extentions::ExtensionUtils::GetClone(source, 1, 3), (std::vector<int>{2, 3}));
}

class Runner : public engine::Component {};

TEST(Helper, WaitAndDoRunsOnRealTimeWhilePaused) {
  engine::Scene scene;
  scene.MakeCurrent();
  Runner* runner = scene.CreateObject("runner")->AddComponent<Runner>();
  int real = 0, game = 0;
  runner->StartRoutine(Master::S_Helper::WaitAndDoIE([&] { ++real; }, 0.5f, true));
  runner->StartRoutine(Master::S_Helper::WaitAndDoIE([&] { ++game; }, 0.5f, false));
  // Both waits of half a second start before the pause. Sixty ticks are one second of real time
  // but no game time, so the real-time action alone runs until the scale returns to 1.
  scene.SetTimeScale(0.0f);
  for (int i = 0; i < 60; ++i) scene.Tick();
  EXPECT_EQ(real, 1);
  EXPECT_EQ(game, 0);
  scene.SetTimeScale(1.0f);
  for (int i = 0; i < 60; ++i) scene.Tick();
  EXPECT_EQ(game, 1);

  // A deactivated owner ends the routine without acting.
  runner->StartRoutine(Master::S_Helper::WaitAndDoIE([&] { ++game; }, 0.1f, false));
  runner->Obj().SetActive(false);
  for (int i = 0; i < 30; ++i) scene.Tick();
  EXPECT_EQ(game, 1);
}

// Offers the member names that the trigger helpers use: triggers, eventID and callback.
struct FakeTrigger {
  struct Entry {
    int eventID = 0;
    std::vector<std::function<void()>> callback;
  };
  std::vector<Entry> triggers;
};

TEST(Helper, EventTriggerEntriesAreSharedPerEvent) {
  using Master::S_Helper;
  FakeTrigger trigger;
  S_Helper::AddEventTriggerListener(trigger, 1, std::function<void()>([] {}));
  S_Helper::AddEventTriggerListener(trigger, 1, std::function<void()>([] {}));
  S_Helper::AddEventTriggerListener(trigger, 2, std::function<void()>([] {}));
  ASSERT_EQ(trigger.triggers.size(), 2u);
  EXPECT_EQ(trigger.triggers[0].callback.size(), 2u);
  // The test matches both callbacks, yet a call removes just one. A predicate is needed because
  // two std::function objects cannot be compared with each other.
  S_Helper::RemoveEventTriggerListener(trigger, 1, [](const std::function<void()>&) { return true; });
  EXPECT_EQ(trigger.triggers[0].callback.size(), 1u);
  S_Helper::RemoveAllEventTriggerListener(trigger, 1);
  ASSERT_EQ(trigger.triggers.size(), 1u);
  EXPECT_EQ(trigger.triggers[0].eventID, 2);
}

TEST(Helper, TaggedChildren) {
  engine::Scene scene;
  scene.MakeCurrent();
  engine::Object* root = scene.CreateObject("root");
  engine::Object* a = scene.CreateObject("a", root);
  engine::Object* b = scene.CreateObject("b", a);
  b->SetTag("Enemy");
  a->AddComponent<Runner>();
  Runner* tagged = b->AddComponent<Runner>();
  // The component on a is left out because its object has no tag. Finding none gives an empty
  // result, as with TimerU below, while an empty tag throws.
  auto found = Master::S_Helper::FindComponentsInChildrenWithTag<Runner>(root, "Enemy", false);
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, std::vector<Runner*>{tagged});
  EXPECT_FALSE(Master::S_Helper::FindComponentsInChildrenWithTag<Master::Timer::TimerU>(root, "Enemy", false));
  EXPECT_THROW(Master::S_Helper::FindComponentsInChildrenWithTag<Runner>(root, "", false), std::invalid_argument);
  EXPECT_EQ(Master::S_Helper::FindComponentInChildWithTag<Runner>(*a, "Enemy"), tagged);
  std::vector<Runner*> list;
  // No root is passed, so the search covers the current scene.
  Master::S_Helper::AddGameObjectsWithTagIntoList(list, "Enemy");
  EXPECT_EQ(list, std::vector<Runner*>{tagged});
}

TEST(Timers, InvokeUtilsRunsEveryActionAgain) {
  Master::Timer::InvokeUtils invoke;
  int first = 0, second = 0;
  invoke.Invoke(0.1f, [&] { ++first; });
  // The wait goes from 0.1 to 0, but an update that uses up the wait does not act; the next one
  // does.
  invoke.Update(0.1f);  // the wait falls to zero
  EXPECT_EQ(first, 0);
  invoke.Update(0.1f);
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(invoke.IsInvoke());
  invoke.Invoke(0.0f, [&] { ++second; });
  invoke.Update(0.0f);
  // Actions stay registered after they run, so the second Invoke adds to the list and the first
  // action runs again with it.
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
}

TEST(Timers, TimerCallsBackOnceWhenItRunsOut) {
  engine::Scene scene;
  scene.MakeCurrent();
  auto* timer = scene.CreateObject("timer")->AddComponent<Master::Timer::TimerU>();
  int timeouts = 0;
  timer->OnTimeOut = [&] { ++timeouts; };
  timer->SetTimeValue(0.5f);
  timer->Active(nullptr);
  // Sixty ticks are twice the half second, long enough for a repeated callback to show.
  for (int i = 0; i < 60; ++i) scene.Tick();
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(timer->IsActived());
}

}  // namespace
