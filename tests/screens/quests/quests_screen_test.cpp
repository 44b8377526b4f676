// The quests screen over the shipped canvas and quest table: the order of the lists, the rows'
// looks and claims, the milestone chests with their preview, the tabs, the reset countdowns, and
// every text in the three languages and shapes.

#include "screens/quests/ui_quest.h"

#include <gtest/gtest.h>

#include "../screens_fixture.h"
#include "../text_check.h"
#include "data/hub/hub_screen_requests.h"
#include "data/quests/achievement_obj.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/quests/quest_milestone_ui.h"
#include "screens/quests/quest_order.h"
#include "screens/quests/quest_row.h"
#include "screens/widgets/reward_list_ui.h"

namespace {

using mygame::sdk::GameRes;

// Begin starts the canvas and lets the day roll over, the test then sets quest progress, and Open
// shows the screen, which builds its rows from that progress. The order matters: progress set
// before Begin could be lost to the roll-over. Later steps tap by path or call a row or the bar
// directly, then compare widgets with QuestManager and the player's gold.
class QuestsScreenTest : public ScreensTest {
 protected:
  /// The canvas with the home screen's day roll-over done, so that progress set now stays.
  void Begin(std::string_view language = "default") {
    Start(language);
    Tick(2);
  }
  // Returns nothing because the ASSERT macros need a void function. A failed one leaves only Open,
  // and the test body carries on.
  void Open() {
    Manager().ShowUI(UIName::DAILY_QUEST);
    Tick(2);
    screen = Screen<ui::UIQuest>(UIName::DAILY_QUEST);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Shown(UIName::DAILY_QUEST));
  }
  /// Progress enough to complete the daily quest of this kind.
  void Complete(DailyQuestType type) {
    // Adds the whole requirement on top of progress already there, so the quest ends complete
    // whatever it started from.
    for (const auto& quest : quests->dailyQuestData)
      if (quest.questType == type) QuestManager::AddDailyQuestProgress(type, quest.require);
  }
  static int Gold() { return GameRes::getRes(RewardType::GOLD, 0); }
  QuestMilestoneUI& Bar() { return *screen->milestoneUI.Get(); }
  DailyQuestObj& DailyRow(size_t i) { return *screen->allDailyQuestObjs.at(i).Get(); }
  // Unlike ActiveSelf, this is false when a parent is hidden too, which is what tells one tab's
  // panel from another.
  static bool Active(const engine::Ref<engine::Object>& object) { return object.Get()->ActiveInHierarchy(); }

  ui::UIQuest* screen = nullptr;
};

// Turns the quest kinds into ints, so one expected list of numbers can state the order for any
// quest type with a questType.
template <class Quest>
std::vector<int> Kinds(const std::vector<Quest>& list) {
  std::vector<int> kinds;
  for (const Quest& quest : list) kinds.push_back(static_cast<int>(quest.questType));
  return kinds;
}

TEST_F(QuestsScreenTest, ClaimableQuestsComeFirstThenUnclaimedThenClaimedEachInTableOrder) {
  Begin();
  // LOGIN claimed, KILLBOSS and COMPLETE75HP claimable, the others still to do.
  for (DailyQuestType type : {DailyQuestType::LOGIN, DailyQuestType::KILLBOSS, DailyQuestType::COMPLETE75HP})
    Complete(type);
  QuestManager::SetDailyClaimState(DailyQuestType::LOGIN);
  // 2 and 3 are complete and unclaimed, 1, 4 and 5 are still to do, and 0 is the claimed LOGIN.
  // Inside each part the table's order stays.
  EXPECT_EQ(Kinds(ui::UIQuest::GetDailySortData()), (std::vector<int>{2, 3, 1, 4, 5, 0}));
}

TEST_F(QuestsScreenTest, AnAchievementGroupListsItsClaimedStepsAndTheCurrentOneAfterTheOthersAreOrdered) {
  Begin();
  const QuestManager::AchievementDataGroup& group = quests->achievementDataGroup.front();
  // Steps 0 and 1 get claimed and step 2 is the current one, so the group needs at least three.
  ASSERT_GE(group.achievementData.size(), 3u);
  // Progress stops exactly at the second step's requirement, which leaves the third incomplete.
  QuestManager::AddAchievementProgress(group.questType, group.achievementData[1].require, false);
  QuestManager::SetAchievementClaimState(group.questType, 0);
  QuestManager::SetAchievementClaimState(group.questType, 1);
  std::vector<int> steps;
  // The list mixes all groups; picking out one keeps the relative order of its steps. Steps after
  // the current one must not appear.
  for (const auto& step : quests::AchievementList(quests->achievementDataGroup))
    if (step.questType == group.questType) steps.push_back(step.ID);
  // The current step (incomplete, unclaimed) sorts before the two claimed ones.
  EXPECT_EQ(steps, (std::vector<int>{2, 0, 1}));
}

TEST(QuestCountdown, RunsToLocalMidnightAndToTheEndOfSunday) {
  constexpr int64_t kHour = 3'600'000, kDay = 24 * kHour;
  // The epoch's day 0 was a Thursday, so three days later is a Sunday.
  constexpr int64_t kSunday = 3 * kDay;  // 1970-01-04
  const struct {
    int64_t at;
    bool weekly;
    const char* shown;
  } cases[] = {
      {kSunday + 20 * kHour, true, "04:00:00"},             // under a day: hours, minutes, seconds
      {kSunday + kDay + 1000, true, "06:23:59"},            // Monday: days, hours, minutes
      {kSunday + 3 * kDay + 12 * kHour, true, "04:12:00"},  // Wednesday noon
      {kSunday + 23 * kHour + 1000, false, "00:59:59"},
      {kSunday + 9 * kHour + 30 * 60'000, false, "14:30:00"},
  };
  for (const auto& c : cases) {
    // Monday at 00:00:01 has 6 days 23:59:59 left until Sunday ends; from a day upward the seconds
    // are dropped, giving "06:23:59". Under a day the three fields shift to hours, minutes and
    // seconds.
    const quests::Countdown left = c.weekly ? quests::WeeklyReset(c.at) : quests::DailyReset(c.at);
    EXPECT_EQ(left.Text(), c.shown) << c.at;
  }
}

TEST_F(QuestsScreenTest, FortyPointsOpenTheFirstChestOnlyAndItsClaimPaysOnceInTheGiftPopup) {
  Begin();
  QuestManager::SetDailyMilestone(40);
  Open();
  // The bar is filled against 100 points, so 40 points give 0.4.
  EXPECT_FLOAT_EQ(Bar().progressBar.Get()->fillAmount, 0.4f);
  // Claimable, ChestGifts and ClickClaim number the chests from 1, while the object arrays start
  // at 0: chest 1 is activeObjs[0].
  EXPECT_TRUE(Bar().Claimable(1));
  EXPECT_FALSE(Bar().Claimable(2));
  EXPECT_TRUE(Bar().activeObjs[0].Get()->ActiveSelf());
  EXPECT_FALSE(Bar().activeObjs[1].Get()->ActiveSelf());
  EXPECT_FALSE(Bar().disableObjs[0].Get()->ActiveSelf());

  std::vector<GiftList> popups;
  // Records the gifts of each popup, so the number of entries is the number of payouts announced.
  UIGiftPopup::onShowGift.Connect(screen, [&](auto, bool, const GiftList& gifts) { popups.push_back(gifts); });
  const GiftList chest = Bar().ChestGifts(1);
  ASSERT_FALSE(chest.empty());
  // Taken before the tap, as the claim pays at once.
  const int gold = Gold();
  ASSERT_TRUE(Tap("chest1"));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].size(), chest.size());
  // False goes with a claimed chest here, so do not read this flag as "already claimed".
  EXPECT_FALSE(QuestManager::GetDailyMilestoneClaimState(1));
  EXPECT_FALSE(Bar().activeObjs[0].Get()->ActiveSelf());
  EXPECT_TRUE(Bar().disableObjs[0].Get()->ActiveSelf());
  EXPECT_EQ(Bar().chestImages[0].Get()->sprite.path, "chests/milestone_daily_1_open");
  int paid = 0;
  // A chest may hold other rewards as well; only its gold entries count toward the expected
  // balance.
  for (const GiftData& gift : chest) paid += gift.rewardType == RewardType::GOLD ? gift.amount : 0;
  EXPECT_EQ(Gold(), gold + paid);
  // Claims of a claimed chest and of one below its threshold change nothing.
  Bar().ClickClaim(1);
  Bar().ClickClaim(2);
  EXPECT_EQ(popups.size(), 1u);
  EXPECT_EQ(Gold(), gold + paid);
}

TEST_F(QuestsScreenTest, HoldingTheLastChestShowsItsRewardsEndingLeftOfIt) {
  Begin();
  Open();
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  // The tap points come from the layout, so it has to run before they are read.
  ui.Layout();
  const auto find = [&](std::string_view path) {
    for (const auto& control : ui.Controls())
      if (control.path.ends_with(path)) return control.tapPoint;
    // Marks the test failed without stopping it; the zero point only lets the lambda return.
    ADD_FAILURE() << path;
    return glm::vec2{};
  };
  const glm::vec2 at = find("chest4");
  // A Down with no Up is a hold. The release below uses the same pointer id, 1, so that it ends
  // this press.
  ui.PushPointer({1, at, engine::UiPointerPhase::Down, engine::UiPointerKind::Finger});
  Tick();
  RewardListUI* preview = Bar().rewardListUI.Get();
  ASSERT_TRUE(preview->Obj().ActiveInHierarchy());
  // The preview has only just been shown, so it is laid out again before its place and width are
  // compared.
  ui.Layout();
  const auto* place = preview->Obj().GetComponent<engine::RectTransform>();
  const auto* chest = Bar().claimButton[3].Get()->Obj().GetComponent<engine::RectTransform>();
  EXPECT_LT(place->AnchoredPosition().x + place->SizeDelta().x, chest->AnchoredPosition().x);
  // Position plus width is the preview's right edge. It must end 10 units before the chest's
  // position: for a chest at 300, at 290, give or take 0.5.
  EXPECT_NEAR(place->AnchoredPosition().x + place->SizeDelta().x, chest->AnchoredPosition().x - 10.0f, 0.5f);
  ui.PushPointer({1, at, engine::UiPointerPhase::Up, engine::UiPointerKind::Finger});
  Tick();
  EXPECT_FALSE(preview->Obj().ActiveInHierarchy());
}

TEST_F(QuestsScreenTest, ADailyClaimPaysAddsPointsAndCountsTowardTheAchievementOnce) {
  Begin();
  // Sends LOGIN to the end of the list, so that the completed KILLENEMY is the first row.
  QuestManager::SetDailyClaimState(DailyQuestType::LOGIN);
  QuestManager::AddDailyQuestProgress(DailyQuestType::KILLENEMY, 500);  // well past its requirement
  Open();
  DailyQuestObj& row = DailyRow(0);
  ASSERT_EQ(row.data.questType, DailyQuestType::KILLENEMY);
  // Progress beyond the requirement must not fill the bar past 1.
  EXPECT_FLOAT_EQ(row.progressBar.Get()->fillAmount, 1.0f);
  EXPECT_EQ(row.progress.Get()->text, "Complete");
  EXPECT_TRUE(row.noti.Get()->ActiveSelf());
  EXPECT_EQ(row.claimButton.Get()->Obj().GetComponent<engine::Image>()->sprite.path, "ui_kit/button_green");
  EXPECT_TRUE(screen->dailyNotification.Get()->ActiveSelf());
  // A quest still to do shows its count and the plain button.
  EXPECT_EQ(DailyRow(1).progress.Get()->text, "0/2");
  EXPECT_EQ(DailyRow(1).claimButton.Get()->Obj().GetComponent<engine::Image>()->sprite.path, "ui_kit/button_grey");

  // Gold, points and amount are copied before the tap, because the claim reorders the list and
  // this row may then show another quest.
  const int gold = Gold();
  const int points = row.data.milestonePoint;
  const int amount = row.data.amount;
  // Row names count from 1, so Row1 is DailyRow(0).
  ASSERT_TRUE(Tap("dailyQuest/Rows/Row1/claimButton"));
  EXPECT_EQ(Gold(), gold + amount);
  EXPECT_EQ(QuestManager::dailyMilestone(), points);
  // LOGIN was marked claimed directly and adds nothing here; only the claim through the row
  // counts.
  EXPECT_EQ(QuestManager::GetAchievementProgress(AchievementType::DAILIQUEST), 1);
  // The claimed quest moved to the end of the list with the done look.
  DailyQuestObj& last = DailyRow(screen->allDailyQuestObjs.size() - 1);
  EXPECT_EQ(last.data.questType, DailyQuestType::KILLENEMY);
  EXPECT_TRUE(last.completeObj.Get()->ActiveSelf());
  EXPECT_FALSE(last.claimButton.Get()->Obj().ActiveSelf());
  EXPECT_TRUE(last.disableReward.Get()->ActiveSelf());
  // The button is hidden by now, so the handler is called directly to prove that it refuses a
  // second claim by itself.
  last.ClickClaim();
  EXPECT_EQ(Gold(), gold + amount);
  EXPECT_EQ(QuestManager::dailyMilestone(), points);
}

TEST_F(QuestsScreenTest, TabsShowTheirOwnPanelBarAndCountdown) {
  Begin();
  // Enough to complete the quest, which lights the weekly badge while the daily tab is open and
  // later puts SPIN first in its list.
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::SPIN, 100);
  Open();
  EXPECT_TRUE(Active(screen->dailyQuest));
  EXPECT_FALSE(Active(screen->weeklyQuest));
  EXPECT_TRUE(Bar().Obj().ActiveInHierarchy());
  EXPECT_NE(screen->resetTime.Get()->text, "");
  EXPECT_TRUE(screen->weeklyNotification.Get()->ActiveSelf());
  EXPECT_EQ(screen->allDailyQuestObjs.size(), quests->dailyQuestData.size());

  ASSERT_TRUE(Tap("weeklyGiftButton"));
  EXPECT_TRUE(Active(screen->weeklyQuest));
  EXPECT_FALSE(Active(screen->dailyQuest));
  // Both tabs share one milestone bar, which switches its mode and its chest pictures.
  EXPECT_FALSE(Bar().isDailyQuest);
  EXPECT_EQ(Bar().chestImages[0].Get()->sprite.path, "chests/milestone_weekly_1");
  EXPECT_EQ(screen->allWeeklyQuestObjs.front().Get()->data.questType, WeeklyQuestType::SPIN);

  ASSERT_TRUE(Tap("achievementButton"));
  EXPECT_TRUE(Active(screen->achievement));
  // Achievements have neither milestones nor a reset, so the bar goes away and the countdown text
  // is emptied.
  EXPECT_FALSE(Bar().Obj().ActiveInHierarchy());
  EXPECT_EQ(screen->resetTime.Get()->text, "");
  EXPECT_EQ(screen->allAchievementObjs.size(), quests::AchievementList(quests->achievementDataGroup).size());

  // The tab stays chosen when the screen shows again.
  screen->Hide(false);
  Manager().ShowUI(UIName::DAILY_QUEST);
  Tick();
  // The choice lives in the screen object, and showing the screen again must not reset it to the
  // daily tab.
  EXPECT_EQ(screen->selectState, ui::UIQuest::kAchievements);
}

TEST_F(QuestsScreenTest, OpeningTheScreenSetsTheTankAchievementsFromTheRoster) {
  Begin();
  // A wrong value planted beforehand: opening must replace 9 with the roster's count of 1, not add
  // to it or keep the larger.
  QuestManager::AddAchievementProgress(AchievementType::UNLOCKTANK, 9, false);
  Open();
  // A new player owns the first tank only, at level 1.
  EXPECT_EQ(QuestManager::GetAchievementProgress(AchievementType::UNLOCKTANK), 1);
  EXPECT_EQ(QuestManager::GetAchievementProgress(AchievementType::UPGRADE1TANK), 1);
  EXPECT_EQ(QuestManager::GetAchievementProgress(AchievementType::UPGRADETANKLV10), 0);
}

class QuestsTexts : public QuestsScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuestsTexts, NothingIsClippedOrTooSmall) {
  Begin(GetParam());
  // Points and kills are set before opening, so the texts are checked with progress on the bar and
  // not only on an untouched screen.
  QuestManager::SetDailyMilestone(60);
  QuestManager::AddDailyQuestProgress(DailyQuestType::KILLENEMY, 12);
  Open();
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  // For each shape the callback opens a tab and checks it before moving on. The handlers are
  // called directly, so the tabs switch without depending on tap positions.
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        screen->OnClickDailyGift();
        check("daily quests");
        screen->OnClickWeeklyGift();
        check("weekly quests");
        screen->OnClickAchievement();
        check("achievements");
      });
}

// Each value is the language that Begin hands to Start, so every language runs as a test of its
// own.
INSTANTIATE_TEST_SUITE_P(Languages, QuestsTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
