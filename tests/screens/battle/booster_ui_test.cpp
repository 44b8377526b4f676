#include "screens/battle/booster_ui.h"

#include "battle_screens_fixture.h"
#include "core/boosters/b_booster.h"
#include "data/player/game_res.h"
#include "engine/ui/image.h"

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
    slot->chooseBoosterImage = scene.CreateObject("Chosen", slotObject);
    slot->icBuyBooster = scene.CreateObject("Buy", slotObject);
    slot->boosterText = scene.CreateObject("Count", slotObject)->AddComponent<engine::Text>();
    Start();
  }
  const data::item::booster::BaseBoosterData& Shield() const {
    return *BoosterDataSO::Hub().Find(EBoosterType::SHIELD);
  }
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
  slot->onChooseBooster();
  EXPECT_FALSE(Chosen());
  EXPECT_EQ(slot->boosterText->text, "1");
  slot->onChooseBooster();
  EXPECT_TRUE(Chosen());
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
  shield->SetUseBooster(nullptr);
  shield->Active();
  game->gameState = GameState::PLAYING;
  Run(1.0f);
  game->gameState = GameState::PAUSE;
  Run(3.0f);  // paused time does not count
  EXPECT_TRUE(shield->CheckCanTakeDamage(0));
  game->gameState = GameState::PLAYING;
  Run(1.1f);
  EXPECT_FALSE(shield->CheckCanTakeDamage(0));

  shield->Obj().SetActive(true);
  shield->SetUseBooster(nullptr);
  shield->Active();
  shield->TakeDamage(60, {}, 0.0f);
  EXPECT_TRUE(shield->isActive);
  shield->TakeDamage(40, {}, 0.0f);
  EXPECT_FALSE(shield->isActive);
}

}  // namespace
