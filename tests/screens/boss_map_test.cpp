// The boss-mode screen: today's bosses slot by slot, the fights left and the lock, the reward tiers,
// the ranking with the player's own row, and the time to the daily reset.

#include "screens/boss/boss_map_ui.h"

#include <gtest/gtest.h>

#include "data/boss/boss_data.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/boss/boss_ranking.h"
#include "screens/modes/mode_ui.h"
#include "screens/online/rank_scroll_view.h"
#include "screens/widgets/skeleton_graphic.h"
#include "screens_fixture.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

// Opens the boss screen through the mode screen, as a player would, and reads its public fields.
// The chosen slot, curBoss, is static and outlives any screen, so it is zeroed before and after
// each test; otherwise a test that ends on slot 1 would make the next one start there.
class BossMapTest : public ScreensTest {
 protected:
  BossMapTest() { ui::BossMapUI::curBoss = 0; }
  ~BossMapTest() override { ui::BossMapUI::curBoss = 0; }

  /// The game started, then today's bosses, the newest adventure level and the fights already
  /// made in slot 1 (after the start, whose new day draws the bosses and clears the counts), then
  /// a fresh screen.
  ui::BossMapUI* Open(std::vector<int32_t> bosses = {3, 7}, int newestLevel = 8, int fought = 0) {
    Start();
    DataManager::SetListBossActive(bosses);
    GameRes::SetLevel(Level_type::Normal, newestLevel);
    for (int i = 0; i < fought; ++i) DataManager::AddCountKillBossInDay(1);
    return OpenFromModes();
  }
  /// A fresh screen as the mode screen's boss-fight card makes one.
  ui::BossMapUI* OpenFromModes() {
    // Does not start the game, so a test can call it again after closing a screen and keep the
    // saved state. A null result means the mode screen did not open.
    ModeUI* modes = Manager().ShowUI<ModeUI>(UIName::MODE_SLT);
    if (!modes) return nullptr;
    modes->ClickButtonBossFight();
    Tick();
    return scene.FindComponent<ui::BossMapUI>();
  }
  static std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label.Get() ? label.Get()->text : std::string("<none>");
  }
  // Looks at the object's own switch and not at its parents, so a button under a hidden parent
  // still counts as shown.
  static bool ShownSelf(engine::Object* object) { return object && object->ActiveSelf(); }
  template <class T>
  static bool ShownSelf(const engine::Ref<T>& ref) {
    return ref.Get() && ref.Get()->Obj().ActiveSelf();
  }
  // The button's picture tells its state: btnSprite[0] while a fight can be made, btnSprite[1]
  // when the fights are spent or the slot is locked.
  static std::string AttackFace(ui::BossMapUI& screen) {
    return screen.attackBtn.Get()->Obj().GetComponent<engine::Image>()->sprite.path;
  }
  // Boss ids count from 1 and the table from 0, so id 3 reads bossDatas[2]. An id below 1 must not
  // be passed.
  static std::string BossName(int id) { return BossTank::Hub().bossDatas[static_cast<size_t>(id - 1)].name; }
};

// The label reads fights left over fights allowed. Without VIP the allowance is 2, so one fight
// made gives "1/2"; VIP 3 raises it to 4. The face changes only when nothing is left.
TEST_F(BossMapTest, FightsLeftCountDownToTheSpentFaceAndTheVipAddsItsOwn) {
  struct Case {
    int vip, fought;
    const char* count;
    int face;
  };
  Start();
  DataManager::SetListBossActive({3, 7});
  GameRes::SetLevel(Level_type::Normal, 8);
  for (const Case& c : {Case{0, 0, "2/2", 0}, Case{0, 1, "1/2", 0}, Case{0, 2, "0/2", 1}, Case{3, 0, "4/4", 0}}) {
    SCOPED_TRACE(c.count);
    // Counts add up across the cases; without this reset the last case would start with the three
    // fights of the two before it.
    DataManager::ResetCountKillBossInDay();
    DataManager::SetVip(c.vip);
    for (int i = 0; i < c.fought; ++i) DataManager::AddCountKillBossInDay(1);
    ui::BossMapUI* screen = OpenFromModes();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->count), c.count);
    EXPECT_EQ(AttackFace(*screen), screen->btnSprite[static_cast<size_t>(c.face)]);
    // Closes this copy so that the search in the next pass finds the new screen and not the old
    // one.
    screen->Hide(false);
    Tick();
  }
}

TEST_F(BossMapTest, AnAttackWithNoFightLeftIsRefusedAndTheScreenStays) {
  ui::BossMapUI* screen = Open({3, 7}, 8, 2);
  // The tap itself must land: the button is still there to press, and it is the press that gets
  // refused.
  ASSERT_TRUE(Tap("BossMapUI/Stage/attackBtn"));
  // Half a second gives a start that comes with a delay the time to show up in the checks below.
  Run(0.5f);
  EXPECT_EQ(game->gameMode, GameMode::ADVENTURE);
  EXPECT_EQ(game->gameState, GameState::MENU);
  EXPECT_TRUE(engine::Ref<ui::BossMapUI>(screen).Get());
}

TEST_F(BossMapTest, TheArrowsWalkTheSlotsAndASlotAboveTheLevelIsLocked) {
  ui::BossMapUI* screen = Open({3, 7});
  // A player below the second slot's level (the mode screen opens from level 8 on; the rule
  // stands on its own).
  GameRes::SetLevel(Level_type::Normal, 3);
  EXPECT_EQ(TextOf(screen->bossName), BossName(3));
  EXPECT_FALSE(ShownSelf(screen->leftBtn));
  // In whole numbers 3 / 4 is 0, which is not below slot 0, so the first slot stays open even at
  // this level.
  EXPECT_FALSE(ShownSelf(screen->lockObj.Get()));
  EXPECT_EQ(screen->skeletonGraphic.Get()->skeleton.path, BossTank::Hub().bossDatas[2].bossSkeletonDir);

  ASSERT_TRUE(Tap("BossMapUI/Stage/rightBtn"));
  // curBoss is a position in today's list and not a boss id: position 1 holds boss 7.
  EXPECT_EQ(ui::BossMapUI::curBoss, 1);
  EXPECT_EQ(TextOf(screen->bossName), BossName(7));
  EXPECT_TRUE(ShownSelf(screen->leftBtn));
  EXPECT_FALSE(ShownSelf(screen->rightBtn));
  // Newest level 3: 3 / 4 is below slot 1.
  EXPECT_TRUE(ShownSelf(screen->lockObj.Get()));
  // A locked slot shows no count at all, although no fight has been made.
  EXPECT_EQ(TextOf(screen->count), "");
  EXPECT_FALSE(screen->attackBtn.Get()->interactable);
  // The same face as for spent fights, here brought on by the lock alone.
  EXPECT_EQ(AttackFace(*screen), screen->btnSprite[1]);
  // Looks only for the digit, so the words around the level may change or be translated.
  EXPECT_NE(TextOf(screen->bossLevelPass).find('8'), std::string::npos);

  ASSERT_TRUE(Tap("BossMapUI/Stage/leftBtn"));
  EXPECT_EQ(ui::BossMapUI::curBoss, 0);
  EXPECT_TRUE(ShownSelf(screen->rightBtn));
  EXPECT_FALSE(ShownSelf(screen->leftBtn));
}

TEST_F(BossMapTest, TheChosenSlotOutlivesTheCopyThatClosesAndABossOffTheListShowsTheFirst) {
  ui::BossMapUI* screen = Open({2, 99});
  // Taken while the screen is alive; it reads null once the screen is destroyed, which a raw
  // pointer could not tell.
  engine::Ref<ui::BossMapUI> first(screen);
  ASSERT_TRUE(Tap("BossMapUI/Stage/rightBtn"));
  // Slot 1 holds id 99, which the boss table lacks, so the first boss stands in for it.
  EXPECT_EQ(TextOf(screen->bossName), BossName(1));
  ASSERT_TRUE(Tap("BossMapUI/closeBtn"));
  Tick();
  EXPECT_FALSE(first.Get());
  ui::BossMapUI* again = OpenFromModes();
  EXPECT_EQ(ui::BossMapUI::curBoss, 1);
  // bossID is a position in the boss table, so the fallback for 99 is 0, the entry that
  // BossName(1) reads.
  EXPECT_EQ(again->bossID, 0);
  EXPECT_TRUE(ShownSelf(again->leftBtn));
}

TEST_F(BossMapTest, ReachedTiersAreClaimedOnceAndTheBarCountsToTheNextTier) {
  DataManager::SetExpBossMode(12500);
  ui::BossMapUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  const std::vector<BossRewardData>& tiers = screen->rewardData;
  ASSERT_GE(tiers.size(), 4u);
  // The experience set above equals this requirement exactly, so the test also covers the edge: a
  // tier is reached at its figure and not only above it.
  ASSERT_EQ(tiers[2].requireExp, 12500);
  // Three tiers are reached, which makes the level 4, and the bar runs towards tiers[3], the first
  // one still out of reach.
  EXPECT_EQ(TextOf(screen->level), "Level 4");
  EXPECT_EQ(TextOf(screen->exp), fmt::format("12500/{}", tiers[3].requireExp));
  ASSERT_GE(screen->allBossRewardObs.size(), 4u);
  BossRewardOb* first = screen->allBossRewardObs[0].Get();
  BossRewardOb* fourth = screen->allBossRewardObs[3].Get();
  EXPECT_TRUE(first->claimButton.Get()->interactable);
  EXPECT_FALSE(fourth->claimButton.Get()->interactable);
  EXPECT_FALSE(ShownSelf(first->complete.Get()));

  const int gold = GameRes::getRes(mygame::sdk::RES_type::GOLD, 0);
  first->claimButton.Get()->onClick.Invoke();
  EXPECT_EQ(GameRes::getRes(mygame::sdk::RES_type::GOLD, 0), gold + tiers[0].allGift[0].amount);
  EXPECT_TRUE(ShownSelf(first->complete.Get()));
  EXPECT_FALSE(ShownSelf(first->claimButton));
  // The button is hidden by now, so the claim is called directly: the tier itself must refuse to
  // pay twice.
  first->ClaimGift();
  EXPECT_EQ(GameRes::getRes(mygame::sdk::RES_type::GOLD, 0), gold + tiers[0].allGift[0].amount);

  // A later visit finds the tier taken.
  ASSERT_TRUE(Tap("BossMapUI/closeBtn"));
  Tick();
  ui::BossMapUI* again = OpenFromModes();
  EXPECT_TRUE(ShownSelf(again->allBossRewardObs[0].Get()->complete.Get()));
}

TEST_F(BossMapTest, WithNoRankingToShowTheTabSaysSoAndTheOwnRowHasNoPlace) {
  ui::BossMapUI* screen = Open();
  ASSERT_TRUE(Tap("BossMapUI/Panel/Tabs/rankingBtn"));
  EXPECT_TRUE(ShownSelf(screen->rankingTab.Get()));
  EXPECT_FALSE(ShownSelf(screen->rewardTab.Get()));
  // Waits half a second past the time the tab gives the ranking to arrive, so the message has
  // replaced the loading screen.
  Run(ui::BossMapUI::kRankWaitSeconds + 0.5f);
  EXPECT_TRUE(ShownSelf(screen->notConnect.Get()));
  EXPECT_FALSE(Shown(UIName::LOADING));
  EXPECT_EQ(TextOf(screen->user.Get()->rankText), "--");
}

// PutOwnRow first drops all rows with the player's id, here leaving 900, 500 and 100, and then
// inserts the new row by score. A best of 1000 goes to index 0, 300 to 2 and 50 to 3. On a tie the
// player goes below: 500 lands at 2, under "b".
TEST(BossRanking, TheOwnRowGoesInOnceByItsBestAndBelowEveryRowItIsLast) {
  auto row = [](const char* id, int best) {
    PlayerDataRank::Infor infor;
    infor.userId = id;
    infor.highscore_boss = best;
    return infor;
  };
  struct Case {
    int best;
    int index;
  };
  for (const Case& c : {Case{1000, 0}, Case{500, 2}, Case{300, 2}, Case{50, 3}}) {
    PlayerDataRank board;
    board.data = {row("a", 900), row("me", 10), row("b", 500), row("me", 70), row("c", 100)};
    const int index = boss_ranking::PutOwnRow(board, row("me", c.best));
    EXPECT_EQ(index, c.index) << c.best;
    ASSERT_EQ(board.data.size(), 4u);
    EXPECT_EQ(board.data[static_cast<size_t>(index)].userId, "me");
    // A found index wins over the place passed as second argument, and places count from 1.
    EXPECT_EQ(boss_ranking::OwnPlace(index, 1), index + 1);
  }
  PlayerDataRank onlyMe;
  onlyMe.data = {row("me", 10)};
  // With nobody else on the board the player's row is removed and not put back; -1 says that there
  // is no index to use.
  EXPECT_EQ(boss_ranking::PutOwnRow(onlyMe, row("me", 20)), -1);
  EXPECT_TRUE(onlyMe.data.empty());
  EXPECT_EQ(boss_ranking::OwnPlace(-1, 37), 37);
  // Without an index the given place is used, held between 0 and kMaxPlace: 37 stays, 5000 is cut
  // down and -1 becomes 0.
  EXPECT_EQ(boss_ranking::OwnPlace(-1, 5000), boss_ranking::kMaxPlace);
  EXPECT_EQ(boss_ranking::OwnPlace(-1, -1), 0);
}

TEST(BossMapReset, TheCountdownRunsToASecondAfterLocalMidnight) {
  constexpr int64_t kHour = 3600 * 1000;
  // A whole number of days, so the hours added below are the time of day.
  const int64_t day = 20000 * 24 * kHour;
  EXPECT_EQ(ui::BossMapUI::ResetCountdown(day + 23 * kHour), "01:00:00");
  // A started second counts as a full one: at 12:34:56.5 there are 11:25:03.5 left, shown as
  // 11:25:04. An exact hour stays exact, and one millisecond before midnight still shows a second
  // instead of zero.
  EXPECT_EQ(ui::BossMapUI::ResetCountdown(day + 12 * kHour + 34 * 60000 + 56500), "11:25:04");
  EXPECT_EQ(ui::BossMapUI::ResetCountdown(day + 24 * kHour - 1), "00:00:01");
}

}  // namespace
