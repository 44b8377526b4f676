// The result screens: what they pay, when their buttons answer, and the rewarded-ad bonuses.

#include "battle_screens_fixture.h"
#include "data/player/game_res.h"
#include "engine/ui/selectable.h"
#include "screens/battle/ui_end_boss_fight.h"
#include "screens/battle/ui_end_survival.h"
#include "screens/battle/ui_lose.h"
#include "screens/battle/ui_revive.h"
#include "screens/battle/ui_win.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

// The fixture wipes the stored values before each test, so both purses start from the default of
// 0.
int Gold() { return GameRes::getRes(RES_type::GOLD, 0); }
int Gems() { return GameRes::getRes(RES_type::CRYSTAL, 0); }

class ResultScreensTest : public BattleScreensTest {
 protected:
  ResultScreensTest() {
    win = Place<UIWin>("UI/Battle/UIWin");
    lose = Place<UILose>("UI/Battle/UILose");
    revive = Place<UIRevive>("UI/Battle/UIRevive");
    survival = Place<UIEndSurvival>("UI/Battle/UIEndSurvival");
    boss = Place<UIEndBossFight>("UI/Battle/UIEndBossFight");
    // The screens are placed before Start so that they wake together with the managers and are
    // already listed when ShowUI looks for them.
    Start();
  }
  UIWin* win = nullptr;
  UILose* lose = nullptr;
  UIRevive* revive = nullptr;
  UIEndSurvival* survival = nullptr;
  UIEndBossFight* boss = nullptr;
};

TEST_F(ResultScreensTest, WinPaysAllOrATwentiethAndCountsUp) {
  ui->ShowUI(UIName::WIN);
  // A replay pays a twentieth of the gold, 1000 / 20 = 50, and no gems or cards, so those rows are
  // hidden. The ad offer is four times what was really paid: 50 * 4 = 200.
  win->SetCoinEarn(1000, 15, 3, false);  // a replay of a cleared difficulty
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(GameRes::getRes(RewardType::EVOLUTION_CARD_TANK, 0), 0);
  EXPECT_FALSE(win->gemTxt->Obj().Parent()->ActiveSelf());
  EXPECT_FALSE(win->cardEvoTxt->Obj().Parent()->ActiveSelf());
  EXPECT_EQ(TextOf(win->x2CoinTxt), "200");
  EXPECT_EQ(TextOf(win->coinTxt), "0");  // counts up from nothing
  Run(1.5f);
  EXPECT_EQ(TextOf(win->coinTxt), "50");

  // The screen is reused for the second win, so its hidden gem row has to come back. The full 1000
  // lands on top of the earlier 50.
  win->Hide(false);
  ui->ShowUI(UIName::WIN);
  win->SetCoinEarn(1000, 15, 3, true);
  EXPECT_EQ(Gold(), 1050);
  EXPECT_EQ(Gems(), 15);
  EXPECT_TRUE(win->gemTxt->Obj().Parent()->ActiveSelf());
  Run(1.5f);
  EXPECT_EQ(TextOf(win->gemTxt), "15");
}

TEST_F(ResultScreensTest, WinButtonsWaitForTheScreenToSettle) {
  ui->ShowUI(UIName::WIN);
  // A state other than MENU is set first, so the change at the end can only come from the accepted
  // click.
  game->gameState = GameState::GAMEOVER;
  win->ClickHome();
  EXPECT_TRUE(win->Obj().ActiveSelf());  // too early: ignored
  // isActive gates the buttons and turns on some time after the show, within these 0.8 s.
  Run(0.8f);
  EXPECT_TRUE(win->isActive);
  win->ClickHome();
  EXPECT_FALSE(win->Obj().ActiveSelf());
  EXPECT_EQ(game->gameState, GameState::MENU);
}

TEST_F(ResultScreensTest, AdBonusPaysFourTimesOnlyWhenTheAdPaysAndWhileTheDayAllows) {
  ui->ShowUI(UIName::WIN);
  win->SetCoinEarn(300, 0, 0, true);
  // Taken after SetCoinEarn has paid the 300, so the difference below is the bonus alone.
  const int before = Gold();
  const int allowance = DataManager::CountX4WinInDay();
  // The click only asks for the ad; gold and allowance change when the network's answer is
  // delivered.
  win->ClickX2Coin();
  AdsAnswer(AD_State::AD_REWARD_FAIL);  // skipped
  EXPECT_EQ(Gold(), before);
  EXPECT_EQ(DataManager::CountX4WinInDay(), allowance);
  win->ClickX2Coin();
  AdsAnswer(AD_State::AD_REWARD_OK);
  // The bonus is 300 * 4 = 1200 on top of the 300 already paid, so the win brings 1500 in all.
  EXPECT_EQ(Gold(), before + 1200);
  EXPECT_EQ(DataManager::CountX4WinInDay(), allowance - 1);
  // The button locks after a paid ad, so one win cannot be multiplied twice; the skipped ad above
  // left it usable.
  EXPECT_FALSE(win->x2Coin->IsInteractable());

  // The survival screen spends from the same daily allowance; at 0 no ad is asked for.
  DataManager::SetCountX4WinInDay(0);
  // Comparing the number of ads shown proves that the click stopped before the network, not merely
  // that nothing was paid.
  const int shows = network->giftShows;
  ui->ShowUI(UIName::ENDSURVIVAl);
  survival->ClickX2Coin();
  EXPECT_EQ(network->giftShows, shows);
  // The boss fight's bonus has no daily limit.
  ui->ShowUI(UIName::BOSSMODE);
  boss->SetCoinEarn(100, 0);
  // The base 100 is already in the purse here, so the ad adds 100 * 4 = 400.
  const int beforeBoss = Gold();
  boss->ClickX2Coin();
  AdsAnswer(AD_State::AD_REWARD_OK);
  EXPECT_EQ(Gold(), beforeBoss + 400);
}

TEST_F(ResultScreensTest, LoseOffersNoAdForNothingAndCountsLossesInARow) {
  ui->ShowUI(UIName::LOSE);
  // No coins have been earned yet, and four times nothing is no offer, so the button is hidden
  // until SetCoinEarn brings an amount.
  EXPECT_FALSE(lose->x2Coin->Obj().ActiveSelf());
  EXPECT_EQ(levels->countLose, 1);
  lose->Hide(false);
  // The count rises with each show of the screen, so showing it twice for one defeat would count
  // two losses.
  ui->ShowUI(UIName::LOSE);
  EXPECT_EQ(levels->countLose, 2);
  // A loss pays its 100 in full and offers 100 * 4 = 400 for an ad.
  lose->SetCoinEarn(100);
  EXPECT_TRUE(lose->x2Coin->Obj().ActiveSelf());
  EXPECT_EQ(TextOf(lose->x2CoinTxt), "400");
  EXPECT_EQ(Gold(), 100);
  // Showing the win screen is what breaks the run of losses.
  ui->ShowUI(UIName::WIN);
  EXPECT_EQ(levels->countLose, 0);
}

class ReviveTest : public ResultScreensTest {
 protected:
  // Puts the game in the state the offer expects: paused, with a revive still available. The tick
  // lets the screen run its first frame before a test reads the count.
  void Offer() {
    game->gameState = GameState::PAUSE;
    battle->isRevive = true;
    ui->ShowUI(UIName::SECOND_CHANCE);
    scene.Tick();
  }
};

TEST_F(ReviveTest, TheCountdownLosesTheBattleAfterThreeSeconds) {
  Offer();
  EXPECT_EQ(TextOf(revive->time), "3");
  Run(1.1f);
  EXPECT_EQ(TextOf(revive->time), "2");
  // 2.1 s have passed, so the battle must still be waiting; the next second takes it to 3.1 s and
  // past the end.
  Run(1.0f);
  EXPECT_EQ(game->gameState, GameState::PAUSE);
  Run(1.0f);
  EXPECT_EQ(game->gameState, GameState::GAMEOVER);
  EXPECT_FALSE(revive->Obj().ActiveSelf());
}

TEST_F(ReviveTest, GemsReviveAtTheirPriceOnly) {
  // The price is 8 gems: 7 are refused without being spent and the offer stays open, and one more
  // makes the same click succeed and empties the purse.
  hub->AddGem(7, 0.0f, "test", false);
  Offer();
  revive->ClickGemRevive();
  EXPECT_EQ(game->gameState, GameState::PAUSE);
  EXPECT_EQ(Gems(), 7);
  hub->AddGem(1, 0.0f, "test", false);
  revive->ClickGemRevive();
  EXPECT_EQ(game->gameState, GameState::PLAYING);
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(revive->Obj().ActiveSelf());
}

TEST_F(ReviveTest, TheCountdownHoldsUnderTheAdAndALateRewardRevivesNothing) {
  Offer();
  revive->ClickRevive();
  // Longer than the whole three-second count, so the offer would be lost here if the ad did not
  // hold it.
  Run(5.0f);  // the ad plays: the offer waits
  EXPECT_EQ(game->gameState, GameState::PAUSE);
  AdsAnswer(AD_State::AD_REWARD_FAIL);  // closed early: no revive, the count goes on
  // 3.1 s outlasts even a full count, so the battle ends however much was left when the ad closed.
  Run(3.1f);
  EXPECT_EQ(game->gameState, GameState::GAMEOVER);
  // Sent straight through the network, without the show and close of a normal ad; the finished
  // battle must ignore it.
  network->AnswerGift({AD_State::AD_REWARD_OK});  // a reward that arrives after the end
  scene.Tick();
  EXPECT_EQ(game->gameState, GameState::GAMEOVER);

  // An ad that pays in time revives.
  battle->isRevive = true;
  Offer();
  revive->ClickRevive();
  AdsAnswer(AD_State::AD_REWARD_OK);
  EXPECT_EQ(game->gameState, GameState::PLAYING);
}

TEST_F(ResultScreensTest, SurvivalStoresTheBestBeforeShowingIt) {
  // The old best of 5 is below the 12 kills, so the label can read 12 only if the new record is
  // stored before the texts are written.
  DataManager::SetSurvivalHighScore(5);
  battle->enemyKill = 12;
  ui->ShowUI(UIName::ENDSURVIVAl);
  EXPECT_EQ(DataManager::SurvivalHighScore(), 12);
  EXPECT_EQ(TextOf(survival->highScoreText), "Best: 12");
  EXPECT_EQ(TextOf(survival->scoreText), "Score: 12");
  // A reward of no gems hides the gem row instead of showing a zero.
  survival->SetCoinEarn(800, 0);
  EXPECT_FALSE(survival->gemTxt->Obj().Parent()->ActiveSelf());
  EXPECT_EQ(Gold(), 800);
}

TEST_F(ResultScreensTest, BossFightShowsTheTimeFoughtAndKeepsTheBestDamage) {
  // The level keeps the time left, so the screen has to subtract it from the fight's 90 s: 90 - 0
  // reads 01:30.
  levels->timePlayBoss = 0.0f;
  // No best damage is stored at the start, so any damage dealt becomes the record.
  levels->damageBossMode = 5400;
  ui->ShowUI(UIName::BOSSMODE);
  EXPECT_EQ(TextOf(boss->timeText), "01:30");
  EXPECT_EQ(TextOf(boss->totalDameText), "5400");
  EXPECT_EQ(DataManager::BossModeHighScore(), 5400);
  EXPECT_FALSE(boss->replay->Obj().Parent()->ActiveSelf());
}

}  // namespace
