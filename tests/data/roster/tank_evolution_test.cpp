/*
 * Tests the panel that evolves a tank: the level it asks for, the cards it takes, what it shows
 * and how the result screen closes. The fixture puts a TankEvolution component into the scene,
 * sets card balances directly and collects the notices that the panel sends. A test shows a tank
 * with Initialized, presses the button through OnClickEvolve and then reads the tank and the
 * stores. The result screen also needs scene time to pass, and a separate test at the end covers
 * the older card store without the fixture.
 */
#include "data/roster/tank_evolution.h"

#include <gtest/gtest.h>

#include "../tables/game_data_fixture.h"
#include "data/hub/hub_screen_requests.h"
#include "data/quests/table_screen_requests.h"
#include "data/roster/card_evolution.h"
#include "data/roster/player_tank.h"
#include "data/store/player_prefs_base.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

class TankEvolutionTest : public GameDataTest {
 protected:
  TankEvolutionTest() {
    panel = scene.CreateObject("Evolution")->AddComponent<TankEvolution>();
    NotificationRequests::onShow.Connect(
        panel, [this](std::string, std::string text, std::function<void()>) { notices.push_back(text); });
    MutilLanguage::Instance()->initRes();
  }

  void Cards(int id, int own, int generic) {
    // Balances are set by adding the difference to the target, so Cards can be called again in
    // mid-test: with 80 own cards and a target of 50 it adds -30.
    GameRes::AddRes(PlayerTank::GetEvoCardType(id), own - PlayerTank::GetEvoCard(id), "test");
    GameRes::AddRes(RES_type::EVOLUTION_CARD_TANK, generic - GameRes::getRes(RES_type::EVOLUTION_CARD_TANK, 0), "test");
  }
  int Generic() { return GameRes::getRes(RES_type::EVOLUTION_CARD_TANK, 0); }

  TankEvolution* panel = nullptr;
  std::vector<std::string> notices;
};

TEST_F(TankEvolutionTest, TheFirstTanksFirstStepNeedsNoLevel) {
  Cards(0, 100, 0);
  panel->Initialized(0);
  panel->OnClickEvolve();
  EXPECT_EQ(TankAt(0).evolveLevel(), 2);
  // The step costs 20 of the 100 cards, and the refused second step below takes none.
  EXPECT_EQ(PlayerTank::GetEvoCard(0), 80);
  EXPECT_TRUE(notices.empty());

  panel->OnClickEvolve();  // 2 → 3 needs level 40
  EXPECT_EQ(TankAt(0).evolveLevel(), 2);
  EXPECT_EQ(PlayerTank::GetEvoCard(0), 80);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "Reach level 40 to evolve this tank.");
  TankAt(0).SetLevel(40);
  panel->OnClickEvolve();
  EXPECT_EQ(TankAt(0).evolveLevel(), 3);
}

TEST_F(TankEvolutionTest, AnyOtherModelNeedsLevelTwentyForItsFirstStep) {
  Tank& bramble = TankAt(1);
  // A locked model is refused whatever its level, so it is unlocked first to leave the level as
  // the only obstacle.
  bramble.UnLock();
  Cards(1, 100, 0);
  panel->Initialized(1);
  bramble.SetLevel(19);
  panel->OnClickEvolve();
  EXPECT_EQ(bramble.evolveLevel(), 1);
  bramble.SetLevel(20);
  panel->OnClickEvolve();
  EXPECT_EQ(bramble.evolveLevel(), 2);
}

TEST_F(TankEvolutionTest, OwnCardsPayFirstAndGenericCardsTheRest) {
  Tank& pebble = TankAt(0);
  // The prices stand in the order of the steps: 5 cards for 1 to 2, 5 for 2 to 3, and the last
  // level has no step to pay for.
  pebble.evolveResource = {5, 5, 0};
  pebble.SetLevel(50);
  Cards(0, 3, 10);
  panel->Initialized(0);
  panel->OnClickEvolve();
  EXPECT_EQ(PlayerTank::GetEvoCard(0), 0);
  // The 3 own cards are used up first and the missing 5 - 3 = 2 come from the generic ones,
  // leaving 10 - 2 = 8.
  EXPECT_EQ(Generic(), 8);
  EXPECT_EQ(pebble.evolveLevel(), 2);

  Cards(0, 7, 0);
  panel->OnClickEvolve();
  // Own cards cover the whole price this time: 7 - 5 = 2.
  EXPECT_EQ(PlayerTank::GetEvoCard(0), 2);
  EXPECT_EQ(Generic(), 0);
  EXPECT_EQ(pebble.evolveLevel(), 3);

  // Too few cards, a locked model, or the last level: nothing changes.
  Cards(0, 50, 50);
  panel->OnClickEvolve();
  EXPECT_EQ(pebble.evolveLevel(), 3);
  EXPECT_EQ(PlayerTank::GetEvoCard(0), 50);
  panel->Initialized(1);
  panel->OnClickEvolve();
  EXPECT_EQ(TankAt(1).evolveLevel(), 1);
}

TEST_F(TankEvolutionTest, ASavedLevelPastTheModelsLastHasNoStep) {
  Tank& pebble = TankAt(0);
  // Saved levels outside the model's range, above it or at 0, must neither take cards nor be
  // corrected by a click.
  pebble.SetEvolveLevel(7);  // a record from elsewhere
  Cards(0, 500, 500);
  panel->Initialized(0);
  panel->OnClickEvolve();
  EXPECT_EQ(pebble.evolveLevel(), 7);
  EXPECT_EQ(PlayerTank::GetEvoCard(0), 500);
  pebble.SetEvolveLevel(0);
  panel->OnClickEvolve();
  EXPECT_EQ(pebble.evolveLevel(), 0);
}

TEST_F(TankEvolutionTest, ThePanelShowsNumbersCardsAndStars) {
  Cards(0, 4, 9);
  panel->Initialized(0);
  EXPECT_TRUE(panel->noLockObShown);
  EXPECT_FALSE(panel->lockObShown);
  // The panel shows own and generic cards together against the price: 4 + 9 = 13 of 20.
  EXPECT_EQ(panel->priceEvolve, "13/20");
  EXPECT_EQ(panel->priceEvolveCard, "9");
  EXPECT_EQ(panel->priceTankEvolveCard, "4");
  EXPECT_EQ(panel->damage[0], "100");
  EXPECT_EQ(panel->damage[1], "100 + 100");
  EXPECT_EQ(panel->speed[0], "1.0");
  EXPECT_EQ(panel->iconTankEvoCard, "ui_icons/card");
  // Pebble's second skeleton takes over from its second level on.
  EXPECT_EQ(panel->curTank.skin, "default");
  EXPECT_EQ(panel->nextTank.skin, "Level_2");

  // At the last level only the card counts and the icon change.
  TankAt(0).SetEvolveLevel(3);
  Cards(0, 6, 9);
  panel->Initialized(0);
  // The new balances add up to 15, but the price line is left as it was; only the count beneath it
  // moves to 6.
  EXPECT_EQ(panel->priceEvolve, "13/20");
  EXPECT_EQ(panel->priceTankEvolveCard, "6");
}

TEST_F(TankEvolutionTest, StarRows) {
  // Rarity S at evolution level 3: n = 7, two upgraded stars, five full ones.
  const auto row = TankEvolution::StarRow(7, 4, 5);
  // In a row, 2 is an upgraded star, 1 a full one and 0 an empty place: 2 + 5 = 7 stars are lit
  // and three places stay empty.
  const std::array<int, TankEvolution::kStarCount> expected = {2, 2, 1, 1, 1, 1, 1, 0, 0, 0};
  EXPECT_EQ(row, expected);
  EXPECT_EQ(TankEvolution::StarRow(3, 0, 3), (std::array<int, 10>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  mygame::sdk::PlayerPrefsBase::Instance().setInt("is_claim_tank_star", 0);
  // With the stored flag at 0 the empty places turn to -1, while the lit stars stay the same.
  EXPECT_EQ(TankEvolution::StarRow(3, 0, 3), (std::array<int, 10>{1, 1, 1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(TankEvolutionTest, TheResultShowsTheNextLookAfterItsTime) {
  int evolutions = 0, tabs = 0;
  GarageRequests::onEvolution.Connect(panel, [&] { ++evolutions; });
  GarageRequests::onEvoTab.Connect(panel, [&] { ++tabs; });
  Cards(0, 100, 0);
  panel->Initialized(0);
  panel->OnClickEvolve();
  EXPECT_TRUE(panel->evoPanelShown);
  EXPECT_FALSE(panel->evolveCompleteBtnShown);
  EXPECT_EQ(panel->evoTankPreview.skin, "default");
  EXPECT_EQ(DataManager::TutorialEvolve(), 4);
  Run(0.5f);
  EXPECT_FALSE(panel->evolveCompleteBtnShown);
  // The button and the new look are due between 0.5 s and 0.5 + 0.4 = 0.9 s after the click.
  Run(0.4f);
  EXPECT_TRUE(panel->evolveCompleteBtnShown);
  EXPECT_EQ(panel->evoTankPreview.skin, "Level_2");
  // At level 2 of 3 closing the result leads back to the evolution tab; at the last level it
  // raises onEvolution instead.
  panel->OnClickEvoComplete();
  EXPECT_EQ(tabs, 1);  // a step remains
  EXPECT_FALSE(panel->evoPanelShown);
  TankAt(0).SetEvolveLevel(3);
  panel->OnClickEvoComplete();
  EXPECT_EQ(evolutions, 1);
}

}  // namespace

namespace {

TEST(CardEvolutionTest, TheOlderCardStoreClampsAndMatches) {
  engine::Prefs().DeleteAll();
  EXPECT_FALSE(CardEvolutionGroup::HasCard(ECardEvolutionType::GENERAL));
  // A negative count is stored as 0, so the store never holds a debt from this call.
  CardEvolutionGroup::SetCard(ECardEvolutionType::GENERAL, -5);
  EXPECT_EQ(CardEvolutionGroup::GetPlayerEvolutionCard(ECardEvolutionType::GENERAL), 0);
  CardEvolutionGroup::SetCard(ECardEvolutionType::GENERAL, 12);
  EXPECT_TRUE(CardEvolutionGroup::HasCard(ECardEvolutionType::GENERAL));
  EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("card_evolution_GENERAL", 0), 12);
  CardEvolutionData row;
  row.dataType = ECardEvolutionType::NONE;
  // A NONE row accepts both kinds tested, but this does not hold in reverse: a GENERAL row rejects
  // NONE.
  EXPECT_TRUE(row.IsCard(ECardEvolutionType::GENERAL));
  EXPECT_TRUE(row.IsCard(ECardEvolutionType::NONE));
  row.dataType = ECardEvolutionType::GENERAL;
  EXPECT_FALSE(row.IsCard(ECardEvolutionType::NONE));
  engine::Prefs().DeleteAll();
}

}  // namespace
