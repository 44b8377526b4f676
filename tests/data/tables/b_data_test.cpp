/*
 * Checks the keyed, weighted tables: rows in a group, groups in a controller, and the same pair
 * built from scene components. Setup has to run before lookups, since it builds the key index and
 * sorts by the change value. A lookup by key returns the first row listed with that key, while the
 * weighted pick walks the sorted thresholds. A key that is not found gives some entry instead of
 * null, so null means that the table is empty.
 */
#include "data/tables/basedata/b_data.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "framework/random_utils.h"

namespace {

using master::generic::data::basedata::BData;
using master::generic::data::basedata::BDataCtrl;
using master::generic::data::basedata::BDataGroup;

// The key dataType and the threshold change come from the base; the label only tells rows apart in
// the checks.
struct Row : BData<int> {
  std::string label;
};
using Group = BDataGroup<Row, int, int>;
using Ctrl = BDataCtrl<Group, Row, int, int>;

Row MakeRow(int key, float change, std::string label) {
  Row row;
  row.dataType = key;
  row.change = change;
  row.label = std::move(label);
  return row;
}

Group MakeGroup(int key, float change, std::vector<Row> rows) {
  Group group;
  group.groupType = key;
  group.change = change;
  group.initDataGroup = std::move(rows);
  return group;
}

TEST(BDataTest, TheFirstRowOfAKeyWinsThroughTheSort) {
  // Sorting by change puts the row with 20 ahead of the one with 80, yet key 7 must still give the
  // row listed first. The two rows sharing key 7 count once in the length, and the default is the
  // row with the lowest change, 10.
  Group group = MakeGroup(0, 0, {MakeRow(7, 80, "first"), MakeRow(3, 10, "other"), MakeRow(7, 20, "second")});
  group.Setup();
  EXPECT_EQ(group.GetData(7)->label, "first");
  EXPECT_EQ(group.GetLength(), 2);
  EXPECT_EQ(group.GetDataDefault()->label, "other");
  EXPECT_FLOAT_EQ(group.InitDataGroup().back().change, 80);
}

TEST(BDataTest, AMissingKeyGivesSomeRowAndAnEmptyGroupNone) {
  Group group = MakeGroup(0, 0, {MakeRow(1, 50, "a"), MakeRow(2, 100, "b")});
  group.Setup();
  for (int i = 0; i < 20; ++i) {
    const Row* row = group.GetData(99);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->label == "a" || row->label == "b");
  }
  Group empty;
  empty.Setup();
  EXPECT_EQ(empty.GetData(1), nullptr);
  EXPECT_EQ(empty.GetDataChange(0), nullptr);
  EXPECT_EQ(empty.GetDataDefault(), nullptr);
}

TEST(BDataTest, WeightsAreCumulativeThresholds) {
  // Listed out of order on purpose. Once sorted, the thresholds are 30, 70 and 100, and a roll
  // takes the first row whose threshold is greater than it: 29.9 gives "first", 30.0 already
  // "second". The chances are thus 30, 40 and 30 percent.
  Group group = MakeGroup(0, 0, {MakeRow(3, 100, "third"), MakeRow(1, 30, "first"), MakeRow(2, 70, "second")});
  group.Setup();
  const std::pair<float, const char*> rolls[] = {{0.0f, "first"},    {29.9f, "first"}, {30.0f, "second"},
                                                 {69.99f, "second"}, {70.0f, "third"}, {99.9f, "third"}};
  for (auto [roll, label] : rolls) EXPECT_EQ(group.PickByRoll(roll)->label, label) << roll;

  Group low = MakeGroup(0, 0, {MakeRow(1, 40, "small"), MakeRow(2, 60, "large")});
  low.Setup();
  // A roll of 75 passes the last threshold, 60, and falls back to the first row, not the last.
  EXPECT_EQ(low.PickByRoll(75.0f)->label, "small");
}

TEST(BDataTest, TheWeightedPickDrawsOneRealFromTheBattleGenerator) {
  Group group = MakeGroup(0, 0, {MakeRow(1, 30, "first"), MakeRow(2, 70, "second"), MakeRow(3, 100, "third")});
  group.Setup();
  engine::Random& random = Master::Random::S_RandomU::Generator();
  random.Seed(42);
  // The copy is taken after seeding and before the pick, so it can replay the same draw. Equal
  // rows and equal state afterwards show that the pick used one draw from this shared generator;
  // another draw would shift later random results.
  engine::Random copy = random;
  const Row* picked = group.GetDataChange(0);
  EXPECT_EQ(picked, group.PickByRoll(copy.Range(0.0f, 100.0f)));
  EXPECT_EQ(random.GetState().s[0], copy.GetState().s[0]);
}

TEST(BDataTest, TheSortIsTheFrameworksQuicksortAndNotStable) {
  // Three rows of one weight: the partition with "≤" swaps each with itself and then the pivot
  // past them, so the last row listed comes first.
  Group group = MakeGroup(0, 0, {MakeRow(1, 50, "a"), MakeRow(2, 50, "b"), MakeRow(3, 50, "c")});
  group.Setup();
  std::vector<std::string> order;
  for (const Row& row : group.InitDataGroup()) order.push_back(row.label);
  std::vector<Row> plain = {MakeRow(1, 50, "a"), MakeRow(2, 50, "b"), MakeRow(3, 50, "c")};
  // The expected order comes from the framework's own sort instead of being spelled out. The
  // comparison uses <=, which is not a strict ordering, so std::sort must not be given it.
  master::sort::SortCtrl::Sort<Row>(
      plain, [](const Row& x, const Row& y) { return x.change <= y.change; },
      master::sort::SortCtrl::ESortType::QuickSort);
  std::vector<std::string> expected;
  for (const Row& row : plain) expected.push_back(row.label);
  EXPECT_EQ(order, expected);
  // Lookups by key still find the right rows after equal weights have changed places.
  EXPECT_EQ(group.GetData(1)->label, "a");
  EXPECT_EQ(group.GetData(3)->label, "c");
}

TEST(BDataTest, ControllersIndexSetUpAndSortTheirGroups) {
  Ctrl ctrl;
  // Two groups share key 5. The key leads to the one listed first, but the other stays in the list
  // and, with the lowest change of 5, becomes the default.
  ctrl.initListGroup = {MakeGroup(5, 90, {MakeRow(1, 100, "five")}), MakeGroup(6, 10, {MakeRow(1, 100, "six")}),
                        MakeGroup(5, 5, {MakeRow(1, 100, "duplicate")})};
  // Also sets up each group, which is why the row lookups below work without calling Setup on the
  // groups.
  ctrl.Setup();
  EXPECT_EQ(ctrl.GetDataGroup(5)->GetData(1)->label, "five");
  EXPECT_EQ(ctrl.GetDataGroup(6)->GetData(1)->label, "six");
  EXPECT_EQ(ctrl.GetDataDefault()->GetData(1)->label, "duplicate");
  EXPECT_TRUE(ctrl.HasGroup(6));
  EXPECT_FALSE(ctrl.HasGroup(7));
  // As with rows, an unknown key gives some group, so HasGroup is the way to ask whether a key
  // exists.
  EXPECT_NE(ctrl.GetDataGroup(7), nullptr);
  Ctrl empty;
  EXPECT_EQ(empty.GetDataGroup(1), nullptr);
}

}  // namespace

namespace {

using master::generic::data::basedata::BDataCtrlMono;
using master::generic::data::basedata::BDataGroupMono;
using master::generic::data::basedata::BDataMono;

// Component rows are created on scene objects, so the group refers to them instead of holding them
// by value.
class ButtonRow : public BDataMono<int> {};
class ButtonGroup : public BDataGroupMono<ButtonRow, int, int> {};
using ButtonCtrl = BDataCtrlMono<ButtonGroup, ButtonRow, int, int>;

TEST(BDataMonoTest, ComponentRowsAreIndexedAndSortedByTheirGroup) {
  engine::Scene scene;
  scene.MakeCurrent();
  ButtonGroup* group = scene.CreateObject("Group")->AddComponent<ButtonGroup>();
  // Key 2 appears twice, with its second row having the lowest change, so index and sort order
  // must disagree about it.
  const std::pair<int, float> rows[] = {{2, 70}, {1, 30}, {2, 10}};
  std::vector<ButtonRow*> made;
  for (auto [key, change] : rows) {
    ButtonRow* row = scene.CreateObject("Row")->AddComponent<ButtonRow>();
    row->dataType = key;
    row->change = change;
    group->initDataGroup.emplace_back(row);
    // Keeps the rows in creation order, which the group's sort does not touch.
    made.push_back(row);
  }
  group->Setup();
  EXPECT_EQ(group->GetData(2), made[0]);
  EXPECT_EQ(group->GetData(1), made[1]);
  // The third row made leads the sorted list with change 10, although key 2 still leads to the
  // first row made.
  EXPECT_EQ(group->InitDataGroup().front().Get(), made[2]);
  EXPECT_NE(group->GetData(9), nullptr);

  ButtonCtrl ctrl;
  // Set before the controller's Setup, which indexes groups by this key.
  group->groupType = 4;
  ctrl.initListGroup.emplace_back(group);
  ctrl.Setup();
  EXPECT_EQ(ctrl.GetDataGroup(4), group);
  // The controller of component groups leaves the groups' own set-up to them.
  EXPECT_EQ(ctrl.GetDataDefault(), group);
}

}  // namespace
