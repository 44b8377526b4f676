/*
 * Covers quest progress, claims and milestones from the stored keys up to the achievement row that
 * shows them. QuestManager's static methods write counters and claim flags to the preference
 * store, while the quests object holds the table rows and does the resets and the checks for
 * something to claim. The first fixture adds a day roll-over to the shared game data, and the
 * second adds a row component that reads the same state, so a claim made through a row can be
 * checked in the store, in the table and on a new row.
 */
#include "data/quests/quest_manager.h"

#include <gtest/gtest.h>

#include "../tables/game_data_fixture.h"
#include "data/quests/achievement_obj.h"
#include "data/quests/table_screen_requests.h"
#include "data/store/player_prefs_base.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::PlayerPrefsBase;
using mygame::sdk::RES_type;

class QuestManagerTest : public GameDataTest {
 protected:
  // The home screen's day roll-over, as far as the quests go.
  void NewDay() {
    // The reset must come first: it sets the daily counters to 0 and would wipe the login that the
    // new day has just earned.
    quests->ResetDailyAllQuestProgress();
    QuestManager::AddDailyQuestProgress(DailyQuestType::LOGIN, 1);
    QuestManager::AddAchievementProgress(AchievementType::LOGIN, 1, true);
  }
};

TEST_F(QuestManagerTest, ProgressAndClaimsLieUnderTheirKeys) {
  QuestManager::AddDailyQuestProgress(DailyQuestType::KILLENEMY, 3);
  QuestManager::AddDailyQuestProgress(DailyQuestType::KILLENEMY, 4);
  EXPECT_EQ(PlayerPrefsBase::Instance().getInt("daily_quest_KILLENEMY", 0), 7);
  // True means that the claim is still open; setting the state stores 1 and closes it. The other
  // claim getters here, and IsClaim, read the same way round.
  EXPECT_TRUE(QuestManager::GetDailyClaimState(DailyQuestType::KILLENEMY));
  QuestManager::SetDailyClaimState(DailyQuestType::KILLENEMY);
  EXPECT_EQ(PlayerPrefsBase::Instance().getInt("daily_quest_Claim_KILLENEMY", 0), 1);
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::PASSCAMPAIN, 2);
  EXPECT_EQ(PlayerPrefsBase::Instance().getInt("weekly_quest_PASSCAMPAIN", 0), 2);
  QuestManager::SetAchievementClaimState(AchievementType::DAILIQUEST, 2);
  EXPECT_EQ(PlayerPrefsBase::Instance().getInt("achievement_quest_Claim_DAILIQUEST_2", 0), 1);
  QuestManager::AddAchievementProgress(AchievementType::UNLOCKTANK, 9, true);
  // The last argument chooses between adding (true) and replacing (false), so the 9 is overwritten
  // and 5 remains, not 14.
  QuestManager::AddAchievementProgress(AchievementType::UNLOCKTANK, 5, false);
  EXPECT_EQ(QuestManager::GetAchievementProgress(AchievementType::UNLOCKTANK), 5);
}

TEST_F(QuestManagerTest, AClaimFillsTheMilestoneBar) {
  const auto& kill = quests->dailyQuestData[1];
  const auto& boss = quests->dailyQuestData[2];
  // The sums below rest on these two table rows being worth 40 points together, so a changed table
  // stops the test here.
  ASSERT_EQ(kill.milestonePoint + boss.milestonePoint, 40);
  QuestManager::AddDailyQuestProgress(DailyQuestType::KILLENEMY, kill.require);
  EXPECT_TRUE(kill.IsComplete());
  EXPECT_TRUE(quests->HasDailyQuestActive());
  kill.Claim();
  // The boss quest has had no progress, yet its points count: Claim does not test for completion
  // itself. With the 10 added by hand the bar reaches 40 + 10 = 50.
  boss.Claim();
  QuestManager::SetDailyMilestone(QuestManager::dailyMilestone() + 10);
  EXPECT_EQ(QuestManager::dailyMilestone(), 50);
  EXPECT_FALSE(kill.IsClaim());
  // Milestones 1 and 2 are reached and unclaimed.
  EXPECT_TRUE(quests->HasDailyQuestActive());
  QuestManager::SetDailyMilestoneClaimState(1);
  QuestManager::SetDailyMilestoneClaimState(2);
  // Milestones 3 and 4 are still unclaimed, but 50 points do not reach them, so nothing is left to
  // collect.
  EXPECT_FALSE(quests->HasDailyQuestActive());
}

TEST_F(QuestManagerTest, TheDayRollOverOpensEveryDailyClaimAgain) {
  for (int k = 1; k <= 4; ++k) QuestManager::SetDailyMilestoneClaimState(k);
  QuestManager::SetDailyMilestone(100);
  QuestManager::AddDailyQuestProgress(DailyQuestType::WATCH3ADS, 3);
  QuestManager::SetDailyClaimState(DailyQuestType::WATCH3ADS);
  NewDay();
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(QuestManager::GetDailyMilestoneClaimState(k)) << k;
  EXPECT_EQ(QuestManager::dailyMilestone(), 0);
  EXPECT_EQ(QuestManager::GetDailyQuestProgress(DailyQuestType::WATCH3ADS), 0);
  EXPECT_TRUE(QuestManager::GetDailyClaimState(DailyQuestType::WATCH3ADS));
  // The login survives as 1 because NewDay counts it after the reset.
  EXPECT_EQ(QuestManager::GetDailyQuestProgress(DailyQuestType::LOGIN), 1);
}

TEST_F(QuestManagerTest, WeeklyAndMonthlyResets) {
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::KILLENEMY, 40);
  QuestManager::SetWeeklyMilestoneClaimState(4);
  QuestManager::SetWeeklyMilestone(60);
  quests->ResetAllWeeklyQuestProgress();
  EXPECT_EQ(QuestManager::GetWeeklyQuestProgress(WeeklyQuestType::KILLENEMY), 0);
  EXPECT_TRUE(QuestManager::GetWeeklyMilestoneClaimState(4));
  EXPECT_EQ(QuestManager::weeklyMilestone(), 0);

  QuestManager::ClaimMonlyMilestoneGift(0);
  QuestManager::ClaimMonlyMilestoneGift(27);
  // The monthly bar counts claimed gifts, whatever their index: gifts 0 and 27 make 2.
  EXPECT_EQ(QuestManager::monthlyMilestone(), 2);
  EXPECT_FALSE(QuestManager::GetMonlyMilestoneClaimState(27));
  // This getter has the opposite sense to the claim state above: true here means that the gift is
  // taken.
  EXPECT_TRUE(Tables().IsMonthlyGiftClaimed(27));
  quests->ResetAllMonthlyGift();
  EXPECT_TRUE(QuestManager::GetMonlyMilestoneClaimState(27));
  EXPECT_EQ(QuestManager::monthlyMilestone(), 0);
}

TEST_F(QuestManagerTest, TiersTakeTheirGroupsTextAndKind) {
  for (const auto& group : quests->achievementDataGroup) {
    for (size_t i = 0; i < group.achievementData.size(); ++i) {
      EXPECT_EQ(group.achievementData[i].ID, static_cast<int>(i));
      EXPECT_EQ(group.achievementData[i].description, group.description);
      EXPECT_EQ(group.achievementData[i].questType, group.questType);
    }
  }
}

TEST_F(QuestManagerTest, SpendingGoldAdvancesItsAchievement) {
  // Only spending counts: the gain of 500 leaves the achievement alone, and the change of -120
  // adds 120.
  hub->AddCoin(500, 0, "test", false);
  hub->AddCoin(-120, 0, "test", false);
  EXPECT_EQ(QuestManager::GetAchievementProgress(AchievementType::SPENDGOLD), 120);
}

TEST_F(QuestManagerTest, ACountNearTheStoresLimitSaturates) {
  QuestManager::AddAchievementProgress(AchievementType::KILLENEMY, 2147483000, false);
  // The first call sets the count and the second adds to it; 4294966000 would not fit in a signed
  // 32-bit integer, so the count stops at the store's maximum.
  QuestManager::AddAchievementProgress(AchievementType::KILLENEMY, 2147483000, true);
  EXPECT_EQ(QuestManager::GetAchievementProgress(AchievementType::KILLENEMY), PlayerPrefsBase::kMaxInt);
}

class AchievementObjTest : public QuestManagerTest {
 protected:
  AchievementObjTest() {
    row = scene.CreateObject("Row")->AddComponent<AchievementObj>();
    // The row's texts, such as its description, come from the language resources, so these are
    // loaded before a row is filled.
    MutilLanguage::Instance()->initRes();
  }
  // Finds the tier by its kind, so the order of the groups in the table does not matter. It
  // returns a reference and has no empty result, hence the throw.
  const QuestManager::AchievementData& FirstSpinTier() {
    for (const auto& group : quests->achievementDataGroup) {
      if (group.questType == AchievementType::SPIN) return group.achievementData[0];
    }
    throw std::logic_error("no spin achievement");
  }
  AchievementObj* row = nullptr;
};

TEST_F(AchievementObjTest, AnIncompleteTierShowsItsProgress) {
  const auto& tier = FirstSpinTier();
  QuestManager::AddAchievementProgress(AchievementType::SPIN, 4, true);
  row->Initialized(tier);
  EXPECT_EQ(row->description, "Spin the wheel 10 times");
  EXPECT_EQ(row->progressText, "4/10");
  EXPECT_FLOAT_EQ(row->progressFill, 0.4f);
  EXPECT_TRUE(row->claimButtonShown);
  EXPECT_EQ(row->claimButtonFace, AchievementObj::kButtonNormal);
  EXPECT_FALSE(row->notificationShown);
  const int gems = GameRes::getRes(RES_type::CRYSTAL, 0);
  // The button is shown but has its normal face; a click on it pays nothing and leaves the claim
  // open.
  row->ClickClaim();
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), gems);
  EXPECT_TRUE(tier.IsClaim());
}

TEST_F(AchievementObjTest, ACompleteTierIsClaimedOnce) {
  const auto& tier = FirstSpinTier();
  // 25 of 10 is well past the goal, yet the fill stops at 1.0 and the text changes from numbers to
  // "Complete".
  QuestManager::AddAchievementProgress(AchievementType::SPIN, 25, true);
  row->Initialized(tier);
  EXPECT_EQ(row->progressText, "Complete");
  EXPECT_FLOAT_EQ(row->progressFill, 1.0f);
  EXPECT_EQ(row->claimButtonFace, AchievementObj::kButtonClaimable);
  EXPECT_TRUE(row->notificationShown);
  EXPECT_TRUE(quests->HasAchievementActive());
  int refreshed = 0;
  // The sum tells both the number of calls and their argument: 1 can only mean a single call with
  // false.
  UIQuest::onInitialized.Connect(row, [&](bool fill) { refreshed += fill ? 10 : 1; });
  row->ClickClaim();
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), tier.giftData[0].amount);
  EXPECT_FALSE(tier.IsClaim());
  EXPECT_TRUE(row->doneMarkShown);
  EXPECT_FALSE(row->claimButtonShown);
  EXPECT_EQ(refreshed, 1);

  // A row of a tier claimed earlier shows the done mark and no claim button.
  AchievementObj* again = scene.CreateObject("Again")->AddComponent<AchievementObj>();
  // The second row has seen no click, so what it shows must come from the stored claim.
  again->Initialized(tier);
  EXPECT_TRUE(again->doneMarkShown);
  EXPECT_TRUE(again->rewardCoverShown);
  EXPECT_FALSE(again->claimButtonShown);
}

}  // namespace
