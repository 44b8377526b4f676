/*
 * Exercises boosters from purchase to use: a choice slot, the popup that sells for gems, the
 * shield's own limits and the HUD button that fires a skill. One fixture builds a slot by hand
 * beside the placed popup, and a click on the slot toggles the choice or opens the popup,
 * depending on what is owned. The other puts a player with helper skills behind the battle HUD.
 * Stock, gems and the chosen list are shared state, so tests set them before the slot or HUD is
 * filled from them.
 */
#include "screens/battle/booster_ui.h"

#include "battle_screens_fixture.h"
#include "core/boosters/b_booster.h"
#include "core/player/helper_skills.h"
#include "core/player/player_controller.h"
#include "data/player/game_res.h"
#include "engine/ui/image.h"
#include "screens/battle/gameplay_ui.h"

namespace {

using data::item::booster::BoosterDataSO;
using mygame::sdk::GameRes;
using ui::booster::BoosterObjectUI;
using ui::booster::BuyBoosterPopup;

class BoosterScreensTest : public BattleScreensTest {
 protected:
  BoosterScreensTest() {
    popup = Place<BuyBoosterPopup>("UI/Battle/BuyBoosterPopup");
    engine::Object* slotObject = scene.CreateObject("Slot", canvas);
    slot = slotObject->AddComponent<BoosterObjectUI>();
    // The canvas still hangs under the inactive holder, so the slot has all its references before
    // Start wakes it.
    slot->chooseBoosterImage = scene.CreateObject("Chosen", slotObject);
    slot->icBuyBooster = scene.CreateObject("Buy", slotObject);
    slot->boosterText = scene.CreateObject("Count", slotObject)->AddComponent<engine::Text>();
    Start();
  }
  const data::item::booster::BaseBoosterData& Shield() const {
    return *BoosterDataSO::Hub().Find(EBoosterType::SHIELD);
  }
  // Searches the text form of the choice, not hub->listUseBooster, so a toggle must reach that
  // text to count.
  bool Chosen() const { return DataManager::listUseBoosterData().find("SHIELD") != std::string::npos; }

  BuyBoosterPopup* popup = nullptr;
  BoosterObjectUI* slot = nullptr;
};

TEST_F(BoosterScreensTest, ASlotTogglesTheChoiceAndShowsWhatIsLeft) {
  Shield().AddBooster(1);
  hub->listUseBooster = {EBoosterType::SHIELD};
  slot->SetUpBoosterUI(Shield());
  EXPECT_TRUE(slot->chooseBoosterImage->ActiveSelf());
  EXPECT_FALSE(slot->boosterText->Obj().ActiveSelf());  // one owned, one chosen: none left to show
  // Dropping the choice frees the booster: 1 owned, 0 chosen, so the label reads 1.
  slot->onChooseBooster();
  EXPECT_FALSE(Chosen());
  EXPECT_EQ(slot->boosterText->text, "1");
  slot->onChooseBooster();
  EXPECT_TRUE(Chosen());
  // None is left over again, yet the buy mark stays off: it follows the number owned, not the
  // number left.
  EXPECT_FALSE(slot->icBuyBooster->ActiveSelf());
}

TEST_F(BoosterScreensTest, AnEmptySlotSellsTheBoosterAndChoosesWhatWasBought) {
  slot->SetUpBoosterUI(Shield());
  EXPECT_TRUE(slot->icBuyBooster->ActiveSelf());
  slot->onChooseBooster();
  ASSERT_TRUE(popup->Obj().ActiveSelf());
  scene.Tick();
  popup->BuyItemClick();  // no gems: nothing, the popup stays
  EXPECT_TRUE(popup->Obj().ActiveSelf());
  EXPECT_EQ(Shield().GetBooster(), 0);

  // The purse gets exactly the price, so a balance of 0 afterwards shows it was charged once and
  // in full.
  hub->AddGem(popup->priceItem, 0.0f, "test", false);
  popup->BuyItemClick();
  EXPECT_FALSE(popup->Obj().ActiveSelf());
  EXPECT_EQ(GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0), 0);
  EXPECT_EQ(Shield().GetBooster(), 1);
  EXPECT_TRUE(Chosen());  // closing the popup chose the slot
}

TEST_F(BoosterScreensTest, AShieldLastsItsTimeOfPlayOrItsAmountOfDamage) {
  auto* shield = scene.CreateObject("Shield")->AddComponent<data::item::booster::BoosterShield>();
  shield->initBoosterTime = 2.0f;
  shield->initBoosterAmount = 100;
  // Each use is armed by SetUseBooster and then Active, after the limits are set.
  shield->SetUseBooster(nullptr);
  shield->Active();
  game->gameState = GameState::PLAYING;
  Run(1.0f);
  game->gameState = GameState::PAUSE;
  Run(3.0f);  // paused time does not count
  EXPECT_TRUE(shield->CheckCanTakeDamage(0));
  game->gameState = GameState::PLAYING;
  // 1.0 s before the pause and 1.1 s now make 2.1 s of play, just past the limit of 2.
  Run(1.1f);
  EXPECT_FALSE(shield->CheckCanTakeDamage(0));

  shield->Obj().SetActive(true);
  shield->SetUseBooster(nullptr);
  shield->Active();
  // No frame runs between these hits, so only damage can end the shield: 100 - 60 leaves 40, and
  // the next 40 uses it up exactly.
  shield->TakeDamage(60, {}, 0.0f);
  EXPECT_TRUE(shield->isActive);
  shield->TakeDamage(40, {}, 0.0f);
  EXPECT_FALSE(shield->isActive);
}

}  // namespace

namespace {

class BoosterButtonTest : public BattleScreensTest {
 protected:
  BoosterButtonTest() {
    hud = Place<GameplayUI>("UI/Battle/GameplayUI");
    engine::Object* tank = scene.CreateObject("Tank");
    player = tank->AddComponent<PlayerController>();
    skills = scene.CreateObject("Skills", tank)->AddComponent<HelperSkills>();
    player->helperSkills = skills;
    Start();
    game->Player = player;
    game->gameMode = GameMode::ADVENTURE;
    // The mode and the choice must be set before ShowUI, since the HUD decides on show which
    // booster buttons appear.
    hub->listUseBooster = {EBoosterType::SHIELD};
    ui->ShowUI(UIName::GAMEPLAY, false);
    scene.Tick();
    // The pointer stays null if the layout has no shield button, so the test asserts it first.
    for (const auto& button : hud->boosterButton)
      if (button->boosterType == EBoosterType::SHIELD) shield = button.Get();
  }
  GameplayUI* hud = nullptr;
  PlayerController* player = nullptr;
  HelperSkills* skills = nullptr;
  ui::booster::BoosterButtonUI* shield = nullptr;
};

TEST_F(BoosterButtonTest, AButtonFiresItsSkillAndShowsTheCooldownUntilItIsReady) {
  ASSERT_NE(shield, nullptr);
  ASSERT_TRUE(shield->Obj().ActiveInHierarchy());
  EXPECT_FALSE(shield->fillBar->Obj().ActiveSelf());
  Run(1.0f);
  shield->OnClickBooster();
  EXPECT_TRUE(skills->isShieldActive);
  Run(0.1f);
  EXPECT_TRUE(shield->fillBar->Obj().ActiveSelf());
  EXPECT_GT(shield->fillBar->fillAmount, 0.9f);
  // The 0.1 s already run shifts the fill slightly below half, which the tolerance absorbs.
  Run(skills->cdShield * 0.5f);
  EXPECT_NEAR(shield->fillBar->fillAmount, 0.5f, 0.02f);
  Run(skills->cdShield * 0.5f);
  EXPECT_FALSE(shield->fillBar->Obj().ActiveSelf());
}

}  // namespace
