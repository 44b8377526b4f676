/*
 * Checks the battle HUD, first its pure rules for counters, clock and chest sprites, then the
 * placed screen in each battle mode. ShowIn sets the mode before it shows the HUD, because the
 * layout is chosen on show. After that, frames carry values from the battle and level managers
 * into the texts, while boss health and collected items are pushed in by direct calls. The boss
 * clock works the other way as well: when it runs out, the HUD ends the battle.
 */
#include "screens/battle/gameplay_ui.h"

#include "battle_screens_fixture.h"
#include "data/config/config_stats.h"
#include "engine/ui/image.h"
#include "events/event_manager.h"
#include "screens/battle/booster_ui.h"
#include "screens/widgets/reward_list_ui.h"

namespace {

TEST(GameplayUIRules, CountersClockAndChestSprites) {
  EXPECT_EQ(GameplayUI::KillCounterText(true, 12, 30), "12");
  EXPECT_EQ(GameplayUI::KillCounterText(false, 12, 30), "12/30");
  EXPECT_EQ(GameplayUI::ClockText(90.0f), "01:30");
  // Part seconds are cut, not rounded, so 59.9 never reads as a minute.
  EXPECT_EQ(GameplayUI::ClockText(59.9f), "00:59");
  EXPECT_EQ(GameplayUI::ClockText(0.0f), "00:00");
  // The cases fit (chests - 1) / 3 held between 0 and the last sprite: 4 chests give 1, and 40
  // give 13, cut to 2. With no sprites the answer is -1, which must not be used as an index.
  const struct {
    int chests, sprites, index;
  } cases[] = {{0, 3, 0}, {3, 3, 0}, {4, 3, 1}, {9, 3, 2}, {9, 2, 1}, {40, 3, 2}, {1, 0, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(GameplayUI::ChestSpriteIndex(c.chests, c.sprites), c.index) << c.chests << " of " << c.sprites;
}

class GameplayUITest : public BattleScreensTest {
 protected:
  GameplayUITest() {
    hud = Place<GameplayUI>("UI/Battle/GameplayUI");
    Start();
  }
  void ShowIn(GameMode mode) {
    game->gameMode = mode;
    game->gameState = GameState::PLAYING;
    ui->ShowUI(UIName::GAMEPLAY, false);
    // Clears a boss bar left from an earlier show, so a test that wants the bar turns it on after
    // ShowIn.
    hud->ActiveHpBoss(false);
    scene.Tick();
  }
  // An active object under a hidden parent does not count as shown, and neither does an empty
  // reference.
  bool Shown(const engine::Ref<engine::Object>& object) const { return object.Get() && object->ActiveInHierarchy(); }

  GameplayUI* hud = nullptr;
};

TEST_F(GameplayUITest, ModesLayOutTheHud) {
  levels->levelIndex = 7;
  hub->listUseBooster = {EBoosterType::SHIELD};
  ShowIn(GameMode::ADVENTURE);
  EXPECT_TRUE(Shown(hud->infoLevel));
  EXPECT_EQ(TextOf(hud->txtLevel), "Level 7");
  EXPECT_TRUE(Shown(hud->inputObj));
  for (const auto& button : hud->boosterButton)
    EXPECT_EQ(button->Obj().ActiveSelf(), button->boosterType == EBoosterType::SHIELD);

  // The kill counter is refreshed by the frame, not by a call, hence the tick before it is read.
  battle->enemyKill = 12;
  battle->enemyCount = 30;
  scene.Tick();
  EXPECT_EQ(TextOf(hud->txtEnemyKill), "12/30");

  ShowIn(GameMode::BOSSFIGHT);
  EXPECT_FALSE(Shown(hud->infoLevel));
  EXPECT_EQ(TextOf(hud->txtLevel), "");
  for (const auto& button : hud->boosterButton) EXPECT_FALSE(button->Obj().ActiveSelf());

  // The 12 kills of 30 set above still stand; survival just leaves out the total.
  ShowIn(GameMode::SURVIVAL);
  EXPECT_EQ(TextOf(hud->txtEnemyKill), "12");

  // The config switch outranks the player's choice: the shield is still chosen, but its button
  // goes away at the next show.
  ConfigStats::SetCfEnableBooster(false);
  ShowIn(GameMode::ADVENTURE);
  for (const auto& button : hud->boosterButton) EXPECT_FALSE(button->Obj().ActiveSelf());
}

TEST_F(GameplayUITest, BossBarShowsHealthLeftOrDamageDealt) {
  ShowIn(GameMode::ADVENTURE);
  hud->ActiveHpBoss(true);
  EXPECT_TRUE(Shown(hud->hpBoss));
  EXPECT_FALSE(hud->healthText->Obj().ActiveSelf());  // the numbers are a boss fight's
  // Outside a boss fight the bar shows health left: 300 / 1000 = 0.3.
  hud->UpdateHpBoss(false, 300, 1000);
  EXPECT_FLOAT_EQ(hud->hpBossFill->fillAmount, 0.3f);

  ShowIn(GameMode::BOSSFIGHT);
  hud->ActiveHpBoss(true);
  EXPECT_TRUE(hud->healthText->Obj().ActiveSelf());
  hud->UpdateHpBoss(false, 1400, 1400);  // a boss that just came back: nothing dealt yet
  EXPECT_FLOAT_EQ(hud->hpBossFill->fillAmount, 0.0f);
  EXPECT_EQ(TextOf(hud->healthText), "0/1400");
  // In a boss fight the bar fills with damage dealt: 1400 - 1050 = 350, and 350 / 1400 = 0.25. The
  // first argument picks the delayed update over the immediate one.
  hud->UpdateHpBoss(true, 1050, 1400);  // a hit follows after a short delay
  EXPECT_FLOAT_EQ(hud->hpBossFill->fillAmount, 0.0f);
  Run(0.7f);
  EXPECT_FLOAT_EQ(hud->hpBossFill->fillAmount, 0.25f);
  EXPECT_EQ(TextOf(hud->healthText), "350/1400");
}

TEST_F(GameplayUITest, BossFightEndsWhenItsClockRunsOutAndNotWhilePaused) {
  ShowIn(GameMode::BOSSFIGHT);
  hud->ActiveHpBoss(true);
  levels->timePlayBoss = 1.0f;
  // Frames still run at scale 0 but carry no game time, so the clock must count scaled time to
  // hold here.
  scene.SetTimeScale(0.0f);
  Run(2.0f);
  EXPECT_FLOAT_EQ(levels->timePlayBoss, 1.0f);
  scene.SetTimeScale(1.0f);
  // Half a second is left, which the clock text cuts to 00:00; the battle must end on the real
  // value, not on the text.
  Run(0.5f);
  EXPECT_EQ(TextOf(hud->timeText), "00:00");
  EXPECT_EQ(game->gameState, GameState::PLAYING);
  // 1.1 s have now run against 1.0 s, and the time left is held at 0 instead of going negative.
  Run(0.6f);
  EXPECT_EQ(game->gameState, GameState::GAMEOVER);
  EXPECT_FLOAT_EQ(levels->timePlayBoss, 0.0f);
}

TEST_F(GameplayUITest, OneCounterPerCollectionItem) {
  events->cache = EventGame{};
  events->cache->listEvent.push_back({});
  // The first two events collect the same item and share one counter, and the commander's item
  // gets none, so three events make one cell.
  events->eventGameCache.listEvent = {
      {1, EEventStatus::ACTION_EVENT, EEventName::EVENT_FILL, RewardType::EVENT_COLLECTION_FILL, 0},
      {2, EEventStatus::ACTION_EVENT, EEventName::EVENT_TANKPASS, RewardType::EVENT_COLLECTION_FILL, 0},
      {3, EEventStatus::ACTION_EVENT, EEventName::EVENT_COMMANDER, RewardType::EVENT_COLLECTION_COMMANDER, 0}};
  ShowIn(GameMode::ADVENTURE);
  ASSERT_EQ(hud->dicIconCollection.size(), 1u);
  GiftDataMonoUI* cell = hud->dicIconCollection.at(RewardType::EVENT_COLLECTION_FILL).Get();
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->Obj().ActiveSelf());
  hud->SetTextCollection(RewardType::EVENT_COLLECTION_FILL, 3);
  EXPECT_EQ(cell->amountText->text, "x3");
  // Amounts are added to the running total, not set: 3 + 5 = 8.
  hud->SetTextCollection(RewardType::EVENT_COLLECTION_FILL, 5);
  EXPECT_EQ(cell->amountText->text, "x8");
  hud->SetTextCollection(RewardType::EVENT_COLLECTION_EXCHANGE, 5);  // no counter: ignored
  EXPECT_FALSE(hud->dicValueCollection.contains(RewardType::EVENT_COLLECTION_EXCHANGE));

  ShowIn(GameMode::ADVENTURE);  // the next battle starts from zero with the same cell
  EXPECT_EQ(hud->dicIconCollection.at(RewardType::EVENT_COLLECTION_FILL).Get(), cell);
  EXPECT_EQ(cell->amountText->text, "x0");
}

TEST_F(GameplayUITest, PauseStopsTimeAndOpensNothingOnceTheBattleIsOver) {
  ShowIn(GameMode::ADVENTURE);
  // A pause after the end would freeze time behind the result screen, so the click has to leave
  // the scale at 1.
  game->gameState = GameState::GAMEOVER;
  hud->ClickButtonPause();
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 1.0f);
  engine::Log::ExpectErrors(true);  // no pause screen is placed here
  game->gameState = GameState::PLAYING;
  hud->ClickButtonPause();
  EXPECT_EQ(game->gameState, GameState::PAUSE);
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 0.0f);
}

}  // namespace
