// The achievement row and the evolution panel as their layouts draw them: texts, marks and the
// buttons a finger can reach.

#include <gtest/gtest.h>

#include "data/quests/achievement_obj.h"
#include "data/roster/player_tank.h"
#include "data/roster/tank_evolution.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/widgets/achievement_row_view.h"
#include "screens/widgets/reward_list_ui.h"
#include "screens/widgets/tank_evolution_view.h"
#include "screens_fixture.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

class WidgetLayoutsTest : public ScreensTest {
 protected:
  // A failed load is recorded as a test failure and answered with null, so callers assert the
  // result before using it. EXPECT is needed here because a gtest ASSERT can only return from a
  // void function. The tick gives the new copy its first frame before anything is read from it.
  engine::Object* Place(const char* path) {
    auto widget = engine::Assets::Load<engine::Template>(path);
    EXPECT_TRUE(widget) << path;
    if (!widget) return nullptr;
    engine::Object* copy = engine::Instantiate(*widget, canvas);
    Tick();
    return copy;
  }
  // A missing object and an object without a Text both give "?", so a wrong path shows up as a
  // failed comparison and not as a crash.
  static std::string TextAt(engine::Object* root, std::string_view path) {
    engine::Object* found = root->Find(path);
    return found && found->GetComponent<engine::Text>() ? found->GetComponent<engine::Text>()->GetText() : "?";
  }
  // A missing object reads as hidden, just like an inactive one. That is why the marks expected to
  // be hidden at first are also expected to be shown later on the same path.
  static bool ShownAt(engine::Object* root, std::string_view path) {
    engine::Object* found = root->Find(path);
    return found && found->ActiveInHierarchy();
  }
};

TEST_F(WidgetLayoutsTest, AnAchievementRowOffersItsClaimOnceComplete) {
  Start();
  engine::Object* row = Place("UI/Widgets/AchievementRow");
  ASSERT_TRUE(row);
  // A copy of the first tier of the first group, so require and questType stay fixed while
  // progress is added.
  QuestManager::AchievementData tier = QuestManager::Instance()->achievementDataGroup.front().achievementData.front();
  auto* achievement = row->GetComponent<AchievementObj>();
  achievement->Initialized(tier);
  row->GetComponent<AchievementRowView>()->Refresh();
  Tick();
  EXPECT_EQ(TextAt(row, "Progress/Value"), "0/" + std::to_string(tier.require));
  EXPECT_TRUE(ShownAt(row, "Claim"));
  // The claim button is visible from the start; the dot is what tells a complete tier from an
  // unfinished one.
  EXPECT_FALSE(ShownAt(row, "Claim/Dot"));
  EXPECT_FALSE(ShownAt(row, "Done"));
  const RewardListUI* rewards = row->GetComponent<AchievementRowView>()->rewardList.Get();
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->allItems.size(), tier.giftData.size());
  EXPECT_TRUE(rewards->allItems[0]->Obj().ActiveInHierarchy());

  // Adds exactly the required amount, the smallest progress that completes the tier. The row is
  // then initialized and refreshed again before the dot is checked.
  QuestManager::AddAchievementProgress(tier.questType, tier.require, true);
  achievement->Initialized(tier);
  row->GetComponent<AchievementRowView>()->Refresh();
  EXPECT_TRUE(ShownAt(row, "Claim/Dot"));
  ASSERT_TRUE(Tap("Claim"));
  // No Refresh() stands between the tap and these checks, so the claim itself has to redraw the
  // row.
  EXPECT_FALSE(ShownAt(row, "Claim"));
  EXPECT_TRUE(ShownAt(row, "Done"));
  EXPECT_TRUE(ShownAt(row, "Rewards/Cover"));
}

TEST_F(WidgetLayoutsTest, TheEvolutionPanelShowsBothLooksAndEvolvesFromItsButton) {
  Start();
  engine::Object* root = Place("UI/Widgets/EvolutionPanel");
  ASSERT_TRUE(root);
  // 30 cards against a price of 20 give the text "30/20" and leave enough to evolve. They are
  // granted before Initialized() so that the panel finds them in the store.
  GameRes::AddRes(PlayerTank::GetEvoCardType(0), 30, "test");
  auto* panel = root->GetComponent<TankEvolution>();
  panel->Initialized(0);
  root->GetComponent<TankEvolutionView>()->Refresh();
  Tick();
  EXPECT_EQ(TextAt(root, "Unlocked/Evolve/Price"), "30/20");
  EXPECT_EQ(TextAt(root, "Cards/Own/Count"), "30");
  EXPECT_TRUE(ShownAt(root, "Unlocked"));
  EXPECT_FALSE(ShownAt(root, "Locked"));
  EXPECT_FALSE(ShownAt(root, "Result"));

  ASSERT_TRUE(Tap("Unlocked/Evolve"));
  EXPECT_EQ(PlayerTank::Hub().playerTank[0].evolveLevel(), 2);
  EXPECT_TRUE(ShownAt(root, "Result"));
  EXPECT_FALSE(ShownAt(root, "Result/Done"));
  // The result is already on screen, but its Done part waits for kResultSeconds. The extra 0.1 s
  // keeps the check clear of the last frame.
  Run(TankEvolution::kResultSeconds + 0.1f);
  EXPECT_TRUE(ShownAt(root, "Result/Done"));
}

}  // namespace
