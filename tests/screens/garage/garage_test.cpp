// The garage over the shipped canvas: paging through the roster, the prices it shows and charges,
// unlocking and choosing a tank, the tutorials that a win starts, the evolution tab, the skins panel
// and the texts in the three languages.

#include "screens/garage/upgrade_ui.h"

#include <gtest/gtest.h>

#include "../../ads/scripted_adapter.h"
#include "../screens_fixture.h"
#include "../text_check.h"
#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "data/config/config_stats.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "data/store/player_prefs_base.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/small_components.h"
#include "screens/garage/ui_skins_slt.h"
#include "screens/home/main_ui.h"
#include "screens/widgets/skeleton_graphic.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

constexpr int kPebble = 0;
constexpr int kMule = 7;     // gold, rarity C
constexpr int kHornet = 8;   // gems, rarity B
constexpr int kWarden = 3;   // sold in the store
constexpr int kBramble = 1;  // won on the lucky spin
constexpr int kRampart = 9;  // rarity SSS
constexpr int kMagpie = 10;  // rewarded ads

class GarageTest : public ScreensTest {
 protected:
  UpgradeUI& Garage() { return *Screen<UpgradeUI>(UIName::UPGRADE); }
  Tank& TankAt(int i) { return PlayerTank::Hub().playerTank[static_cast<size_t>(i)]; }
  void Open() {
    Manager().ShowUI(UIName::UPGRADE);
    Tick(2);
  }
  /// Opens the garage on a roster page, as the home screen's locked-tank button does.
  void OpenOn(int index) {
    Open();
    Garage().OnSetSelectTank(index);
    Tick();
  }
  static void Gold(int amount) { GameRes::AddRes(RES_type::GOLD, amount - GameRes::getRes(RES_type::GOLD, 0), "test"); }
  static void Gems(int amount) {
    GameRes::AddRes(RES_type::CRYSTAL, amount - GameRes::getRes(RES_type::CRYSTAL, 0), "test");
  }
  std::string Text(const engine::Ref<engine::Text>& label) { return label.Get() ? label->PlainText() : "?"; }
  static bool On(const engine::Object* object) { return object && object->ActiveInHierarchy(); }
  template <class T>
  static bool On(const engine::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, engine::Object>)
      return On(ref.Get());
    else
      return ref.Get() && ref->Obj().ActiveInHierarchy();
  }
  std::string CurrentTank() { return hub->CurrentTank(); }
};

TEST_F(GarageTest, OpensOnTheBattleTankAndPagesThroughTheWholeRoster) {
  Start();
  hub->SetCurrentTank("Tank_1");
  Open();
  ASSERT_TRUE(Shown(UIName::UPGRADE));
  EXPECT_EQ(Garage().listTank.size(), PlayerTank::Hub().playerTank.size());
  EXPECT_EQ(Garage().tankIndex, kPebble);
  EXPECT_EQ(Text(Garage().tankName), "Pebble");
  EXPECT_FALSE(On(Garage().backTank));
  EXPECT_TRUE(On(Garage().userText));
  ASSERT_TRUE(Tap("Stage/nextTank"));
  EXPECT_EQ(Garage().tankIndex, 1);
  EXPECT_EQ(Text(Garage().tankName), "Bramble");
  EXPECT_FALSE(On(Garage().userText));
  for (int i = 0; i < 30; ++i) Tap("Stage/nextTank");
  EXPECT_EQ(Garage().tankIndex, static_cast<int>(PlayerTank::Hub().playerTank.size()) - 1);
  EXPECT_FALSE(On(Garage().nextTank));

  // Each page shows its own model's skeleton.
  const auto& pages = Garage().listTank;
  EXPECT_NE(pages[0]->skeleton.path, pages[4]->skeleton.path);

  // Closed, the carousel is gone, and the next opening builds it again on the battle tank.
  Garage().Hide(false);
  Tick();
  EXPECT_TRUE(Garage().listTank.empty());
  Open();
  EXPECT_EQ(Garage().tankIndex, kPebble);
}

TEST_F(GarageTest, TheHomeScreensLockedTankOpensTheGarageOnThatTank) {
  Start();
  MainUI& home = *Screen<MainUI>(UIName::MAIN);
  for (int i = 0; i < kMule; ++i) home.NextTankClick();
  Run(0.5f);
  ASSERT_TRUE(Tap("Home/Home/lockOb"));
  Tick(2);
  ASSERT_TRUE(Shown(UIName::UPGRADE));
  EXPECT_EQ(Garage().tankIndex, kMule);
  EXPECT_EQ(Text(Garage().tankName), "Mule");
  // The next plain opening is on the battle tank again.
  Garage().Hide(false);
  Tick();
  Open();
  EXPECT_EQ(Garage().tankIndex, kPebble);
}

TEST_F(GarageTest, TheUpgradeCostsGoldButGemsEveryFifthLevelAndStopsAtTheRarityCap) {
  Start();
  Open();
  Tank& pebble = TankAt(kPebble);
  const Rality r = pebble.rality;
  struct Case {
    int level;
    bool gems;
    int price;
  };
  for (const Case& c :
       {Case{1, false, ConfigStats::GetTankUpgradeGold(1, r)}, Case{4, true, ConfigStats::GetTankUpgradeGem(5, r)},
        Case{5, false, ConfigStats::GetTankUpgradeGold(5, r)}, Case{9, true, ConfigStats::GetTankUpgradeGem(10, r)}}) {
    pebble.SetLevel(c.level);
    Garage().SelectTank(kPebble);
    Tick();
    EXPECT_EQ(On(Garage().upgradeGem), c.gems) << c.level;
    // The price shown is the price charged.
    const std::string shown = c.gems ? Text(Garage().gemUpgrade) : Text(Garage().goldUpgrade);
    EXPECT_EQ(shown, std::to_string(c.price)) << c.level;
    Gold(c.price + 7);
    Gems(c.price + 3);
    ASSERT_TRUE(Tap("Panel/upgrade")) << c.level;
    EXPECT_EQ(pebble.level(), c.level + 1);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), c.gems ? c.price + 7 : 7) << c.level;
    EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), c.gems ? 3 : c.price + 3) << c.level;
    EXPECT_EQ(Text(Garage().level), "Level " + std::to_string(c.level + 1));
  }

  // Too little gold changes nothing.
  pebble.SetLevel(6);
  Garage().SelectTank(kPebble);
  Gold(ConfigStats::GetTankUpgradeGold(6, r) - 1);
  Tap("Panel/upgrade");
  EXPECT_EQ(pebble.level(), 6);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), ConfigStats::GetTankUpgradeGold(6, r) - 1);

  // At the cap the mark shows and an upgrade does nothing; SSS stops at 100.
  const int cap = ConfigStats::GetMaxLevelUpgrade(r);
  pebble.SetLevel(cap);
  Gold(1000000);
  Garage().SelectTank(kPebble);
  EXPECT_TRUE(On(Garage().maxOb));
  Garage().UpgradeClick();
  EXPECT_EQ(pebble.level(), cap);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 1000000);
  EXPECT_EQ(ConfigStats::GetMaxLevelUpgrade(TankAt(kRampart).rality), 100);
}

TEST_F(GarageTest, UnlockingForGoldOrGemsMakesTheModelTheBattleTank) {
  Start();
  hub->SetCurrentTank("Tank_1");
  struct Case {
    int index;
    RES_type currency;
  };
  for (const Case& c : {Case{kMule, RES_type::GOLD}, Case{kHornet, RES_type::CRYSTAL}}) {
    OpenOn(c.index);
    Tank& model = TankAt(c.index);
    ASSERT_FALSE(model.isUnlock());
    EXPECT_TRUE(On(Garage().unlock));
    EXPECT_FALSE(On(Garage().select));
    EXPECT_EQ(Text(Garage().priceUnlock), std::to_string(model.price));

    // Short by one: nothing is bought, and the shop opens over the garage.
    GameRes::AddRes(c.currency, model.price - 1, "test");
    ASSERT_TRUE(Tap("Panel/unlock"));
    EXPECT_FALSE(model.isUnlock());
    if (UIBase* shop = Screen<UIBase>(UIName::SHOP); shop && shop->Obj().ActiveInHierarchy()) shop->Hide(false);
    Tick();
    GameRes::AddRes(c.currency, 1, "test");
    ASSERT_TRUE(Tap("Panel/unlock"));
    EXPECT_TRUE(model.isUnlock());
    EXPECT_EQ(GameRes::getRes(c.currency, 0), 0);
    EXPECT_EQ(CurrentTank(), model.keyData);
    EXPECT_FALSE(On(Garage().unlock));
    EXPECT_TRUE(On(Garage().upgrade));
    EXPECT_TRUE(On(Garage().userText));
    EXPECT_EQ(Text(Garage().level), "Level 1");
    Garage().Hide(false);
    Tick();
  }
}

// A model unlocked by rewarded ads counts the paid-out views against its price, across days; each
// paid-out view spends one of the day's allowance, and an ad that does not pay out changes nothing.
TEST_F(GarageTest, AnAdTankUnlocksAtItsLastPaidOutView) {
  engine::Object* adsHolder = scene.CreateObject("Ads");
  adsHolder->SetActive(false);
  scene.CreateObject("AdsProcessCB", adsHolder)->AddComponent<AdsProcessCB>();
  engine::Object* adsObject = scene.CreateObject("AdsHelper", adsHolder);
  auto* network = scene.CreateObject("Network", adsObject)->AddComponent<ScriptedAdapter>();
  adsObject->AddComponent<AdsHelper>()->adsIron = network;
  adsHolder->SetActive(true);
  Start();
  Tank& magpie = TankAt(kMagpie);
  magpie.price = 3;
  DataManager::SetCountAdsWatchTankInDay(2);
  OpenOn(kMagpie);
  EXPECT_EQ(Text(Garage().priceUnlock), "0/3");
  const auto watch = [&](bool paysOut) {
    ASSERT_TRUE(Tap("Panel/unlock"));
    if (paysOut)
      network->WatchGift();
    else
      network->AnswerGift({AD_State::AD_SHOW, AD_State::AD_CLOSE});
    Tick(3);
  };
  watch(false);
  EXPECT_EQ(magpie.NumberOfAdsView(), 0);
  EXPECT_EQ(DataManager::CountAdsWatchTankInDay(), 2);
  watch(true);
  watch(true);
  EXPECT_EQ(magpie.NumberOfAdsView(), 2);
  EXPECT_EQ(Text(Garage().priceUnlock), "2/3");
  EXPECT_EQ(DataManager::CountAdsWatchTankInDay(), 0);
  // None left today: the button asks for no ad.
  const int shows = network->giftShows;
  Garage().UnLockClick();
  EXPECT_EQ(network->giftShows, shows);
  EXPECT_FALSE(magpie.isUnlock());
  // The next day's allowance brings the third view, and the tank.
  DataManager::SetCountAdsWatchTankInDay(5);
  watch(true);
  EXPECT_TRUE(magpie.isUnlock());
  EXPECT_EQ(CurrentTank(), magpie.keyData);
  EXPECT_TRUE(On(Garage().upgrade));
  EXPECT_EQ(DataManager::CountAdsWatchTankInDay(), 4);
}

TEST_F(GarageTest, ModelsWonElsewhereSayWhereAndCannotBeBoughtHere) {
  Start();
  for (auto [index, note] : {std::pair{kBramble, "Win it on the lucky spin"}, std::pair{kWarden, "Sold in the shop"},
                             std::pair{11, "A login gift"}, std::pair{14, "Win it in commander events"}}) {
    OpenOn(index);
    EXPECT_TRUE(On(Garage().notBuyOb)) << index;
    EXPECT_EQ(Text(Garage().otherUnlock), note);
    EXPECT_FALSE(On(Garage().unlock)) << index;
    Gold(1000000);
    Gems(1000000);
    Garage().UnLockClick();
    EXPECT_FALSE(TankAt(index).isUnlock()) << index;
    Garage().Hide(false);
    Tick();
  }
}

TEST_F(GarageTest, ChoosingAnOwnedTankMakesItTheBattleTank) {
  Start();
  hub->SetCurrentTank("Tank_1");
  TankAt(kMule).UnLock();
  OpenOn(kMule);
  ASSERT_TRUE(On(Garage().select));
  EXPECT_FALSE(On(Garage().userText));
  ASSERT_TRUE(Tap("Panel/select"));
  EXPECT_EQ(CurrentTank(), "Tank_8");
  EXPECT_TRUE(On(Garage().userText));
}

TEST_F(GarageTest, TheUpgradeTutorialPinsThePageUntilTheUpgrade) {
  Start();
  DataManager::SetTutorialUpgrade(1);
  Gold(99);
  Open();
  // Too poor for the first upgrade: no tutorial yet.
  EXPECT_FALSE(On(Garage().upgradeTutorial));
  EXPECT_EQ(DataManager::TutorialUpgrade(), 1);
  Garage().Hide(false);
  Tick();

  Gold(500);
  Open();
  EXPECT_EQ(DataManager::TutorialUpgrade(), 2);
  EXPECT_TRUE(On(Garage().upgradeTutorial));
  EXPECT_TRUE(Garage().LockUpgradeAction());
  Garage().NextTankClick();
  EXPECT_EQ(Garage().tankIndex, kPebble);
  ASSERT_TRUE(Tap("Panel/upgrade"));
  EXPECT_EQ(TankAt(kPebble).level(), 2);
  EXPECT_FALSE(Garage().LockUpgradeAction());
  EXPECT_FALSE(On(Garage().upgradeTutorial));
  ASSERT_TRUE(Tap("Stage/nextTank"));
  EXPECT_EQ(Garage().tankIndex, 1);
}

TEST_F(GarageTest, TheEvolveTutorialGrantsOnlyTheShortfallOfCards) {
  Start();
  const int cost = TankAt(kPebble).EvolveCost(1);
  for (int held : {0, cost - 5, cost + 4}) {
    DataManager::SetTutorialEvolve(1);
    PlayerTank::AddEvoCard(kPebble, held - PlayerTank::GetEvoCard(kPebble), "test");
    hub->SetCurrentTank("Tank_8");
    Open();
    EXPECT_EQ(PlayerTank::GetEvoCard(kPebble), std::max(held, cost)) << held;
    EXPECT_EQ(DataManager::TutorialEvolve(), 2);
    EXPECT_EQ(CurrentTank(), "Tank_1");
    EXPECT_TRUE(On(Garage().evolveTutorial));
    EXPECT_TRUE(Garage().LockUpgradeAction());
    Garage().Hide(false);
    Tick();
  }
}

TEST_F(GarageTest, TheEvolutionTabEvolvesAndClosingFromItReturnsToTheUpgradeTab) {
  Start();
  PlayerTank::AddEvoCard(kPebble, 30, "test");
  Open();
  ASSERT_TRUE(Tap("elvoveBtn"));
  EXPECT_TRUE(On(Garage().tankElvove));
  EXPECT_FALSE(On(Garage().tankUpgrade));
  ASSERT_TRUE(Tap("Evolution/Unlocked/Evolve"));
  EXPECT_EQ(TankAt(kPebble).evolveLevel(), 2);
  Run(1.0f);
  ASSERT_TRUE(Tap("Evolution/Result/Done"));
  Tick();

  // Closing from the evolution tab only leaves the tab.
  Garage().OnClickEvoTab();
  Garage().Hide(false);
  Tick();
  EXPECT_TRUE(Shown(UIName::UPGRADE));
  EXPECT_FALSE(On(Garage().tankElvove));
  EXPECT_TRUE(On(Garage().tankUpgrade));
  // The evolved first tank shows its second skeleton.
  EXPECT_EQ(Garage().listTank[0]->skeleton.path, TankAt(kPebble).skeletonDataVer2);
}

TEST_F(GarageTest, TheSkinsPanelPreviewsChoosesAndClosesWithTheGarage) {
  Start();
  Tank& pebble = TankAt(kPebble);
  pebble.SetEvolveLevel(2);
  Open();
  EXPECT_FALSE(On(Garage().buttonSkins));  // no extra skin owned yet
  Garage().Hide(false);
  Tick();
  GameRes::AddRes(RewardType::SKIN_TANK_1_0, 1, "test");
  Open();
  ASSERT_TRUE(On(Garage().buttonSkins));
  ASSERT_TRUE(Tap("Stage/buttonSkins"));
  UISkinsSlt& skins = *Garage().iSkinsSlt.Get();
  ASSERT_TRUE(skins.Obj().ActiveInHierarchy());
  ASSERT_EQ(skins.listSkins.size(), 2u);
  SkeletonGraphic& page = *Garage().listTank[0].Get();
  const std::string extra = page.SkinName(2);

  // A preview changes the page, not the save; closing puts the chosen look back.
  skins.listSkins[1]->PreviewSkin();
  EXPECT_EQ(page.skin, extra);
  EXPECT_EQ(pebble.skinSelected(), -1);
  ASSERT_TRUE(Tap("Skins/buttonBack"));
  EXPECT_EQ(page.skin, "Level_2");
  EXPECT_EQ(pebble.skinSelected(), -1);
  EXPECT_TRUE(On(Garage().tankUpgrade));

  // Chosen, it is saved and shown; the evolution look again stores -1.
  ASSERT_TRUE(Tap("Stage/buttonSkins"));
  skins.listSkins[1]->PreviewSkin();
  ASSERT_TRUE(Tap("Skins/buttonSelect"));
  EXPECT_EQ(pebble.skinSelected(), 0);
  EXPECT_EQ(skins.listSkins[1]->imgBoder->color.g, SkinObj::kChosen.g);
  skins.listSkins[0]->PreviewSkin();
  skins.ClickSelect();
  EXPECT_EQ(pebble.skinSelected(), -1);
  skins.listSkins[1]->PreviewSkin();
  skins.ClickSelect();

  // Closing the garage with the panel open closes the panel too, and the page it held is gone.
  Garage().Hide(false);
  Tick();
  EXPECT_FALSE(skins.Obj().ActiveSelf());
  Open();
  EXPECT_EQ(Garage().listTank[0]->skin, extra);
}

TEST_F(GarageTest, TheStarRowWrapsIntoUpgradedStarsPastFive) {
  // D at evolution 1: one star; SSS at evolution 1 (six): the first upgraded, the rest full.
  EXPECT_EQ(UpgradeUI::StarStates(5, 0, 1, 3), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(UpgradeUI::StarStates(5, 5, 1, 6), (std::vector<int>{2, 1, 1, 1, 1}));
  EXPECT_EQ(UpgradeUI::StarStates(5, 4, 3, 5), (std::vector<int>{2, 2, 1, 1, 1}));
  // With the star claim on, a model shows no more stars than it can earn.
  mygame::sdk::PlayerPrefsBase::Instance().setInt("is_claim_tank_star", 0);
  EXPECT_EQ(UpgradeUI::StarStates(5, 0, 1, 3), (std::vector<int>{1, 0, 0, -1, -1}));
}

// Every text of the garage reads whole in every language and screen shape.
class GarageTexts : public GarageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GarageTexts, NothingIsClippedOrTooSmall) {
  Start(GetParam());
  PlayerTank::Hub().playerTank[kPebble].SetEvolveLevel(2);
  GameRes::AddRes(RewardType::SKIN_TANK_1_0, 1, "test");
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        for (int page : {kPebble, kMule, kBramble, kWarden, 10, 14}) {
          OpenOn(page);
          check("page " + std::to_string(page));
        }
        OpenOn(kPebble);
        Garage().OnClickSkins();
        check("skins");
        Garage().iSkinsSlt->HideUI();
        Garage().OnClickEvoTab();
        check("evolution");
        Garage().OnClickUpgradeTab();
        Garage().Hide(false);
        Tick();
      });
}

INSTANTIATE_TEST_SUITE_P(Languages, GarageTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
