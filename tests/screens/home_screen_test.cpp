// The home screen over the shipped canvas: what a player can reach, the first start's roll-over and
// reset, the carousel and the texts in the three languages.

#include "screens/home/main_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/settings/military_rank_info.h"
#include "screens/settings/setting_ui.h"
#include "screens/ui_extention.h"
#include "screens/widgets/notification_popup.h"
#include "screens/widgets/skeleton_graphic.h"
#include "screens_fixture.h"
#include "text_check.h"

namespace {

using Strings = std::vector<std::string>;

class HomeScreenTest : public ScreensTest {
 protected:
  // The carousel pages through the models whose look the game has; these tests give that look to
  // the first model alone, and to others where they say so.
  HomeScreenTest() {
    auto& roster = data::tables::GameTables::Get().tanks.playerTank;
    for (size_t i = 1; i < roster.size(); ++i) roster[i].skeletonData.clear();
  }
  MainUI& Home() { return *Screen<MainUI>(UIName::MAIN); }
  engine::Object* Find(const char* path) { return canvas->Find(path); }
};

TEST_F(HomeScreenTest, OnlyTheButtonsWhoseScreensExistCanBeReached) {
  Start();
  EXPECT_TRUE(Shown(UIName::MAIN));
  EXPECT_TRUE(TopBarShown());
  // The free gems need no screen of their own: a rewarded ad pays them.
  EXPECT_EQ(Reachable(), (Strings{"MainCanvas/Home/Home/Profile/Avatar", "MainCanvas/Home/Home/Left/militaryButton",
                                  "MainCanvas/Home/Home/Left/techButton", "MainCanvas/Home/Home/Left/shopTbn",
                                  "MainCanvas/Home/Home/Left/dailyQuestBtn", "MainCanvas/Home/Home/Left/dailyGift",
                                  "MainCanvas/Home/Home/Right/settingTbn", "MainCanvas/Home/Home/Right/eventBtn",
                                  "MainCanvas/Home/Home/Right/getCoin", "MainCanvas/Home/Home/Right/removeAdsBtn",
                                  "MainCanvas/Home/Home/upgradeBtn", "MainCanvas/Home/Home/ModeEntry/modeBtn",
                                  "MainCanvas/Home/Home/playBtn",
                                  // Offered to every new player: the starter pack and the subscription.
                                  "MainCanvas/Home/Home/PromoButtons/Left/promoStarterPack",
                                  "MainCanvas/Home/Home/PromoButtons/Left/promoSubPack"}));
}

// The canvas lists slots only, and each holds the copy of its screen's template.
TEST_F(HomeScreenTest, EveryChildOfTheCanvasIsASlotHoldingItsScreen) {
  Start();
  for (engine::Object* child : canvas->Children()) {
    const ScreenSlot* slot = child->GetComponent<ScreenSlot>();
    ASSERT_NE(slot, nullptr) << child->Name();
    ASSERT_EQ(child->ChildCount(), 1u) << child->Name();
    EXPECT_EQ(child->Child(0)->Name(), slot->screen.substr(slot->screen.rfind('/') + 1));
  }
}

TEST_F(HomeScreenTest, SettingsOpenWithoutTheTopBarAndCloseBackToTheHome) {
  Start();
  ASSERT_TRUE(Tap("settingTbn"));
  EXPECT_TRUE(Shown(UIName::SETTING));
  EXPECT_FALSE(TopBarShown());
  // The settings popup covers the home screen: nothing under it takes a finger.
  EXPECT_EQ(Reachable(), (Strings{"MainCanvas/SettingMenu/SettingMenu/Panel/musicBtn",
                                  "MainCanvas/SettingMenu/SettingMenu/Panel/soundBtn",
                                  "MainCanvas/SettingMenu/SettingMenu/Panel/vibrateBtn",
                                  "MainCanvas/SettingMenu/SettingMenu/Panel/closeBtn"}));
  ASSERT_TRUE(Tap("SettingMenu/Panel/closeBtn"));
  EXPECT_FALSE(Shown(UIName::SETTING));
  EXPECT_TRUE(Shown(UIName::MAIN));
  EXPECT_TRUE(TopBarShown());
}

TEST_F(HomeScreenTest, TheFirstStartRollsTheDayOverOnce) {
  DataManager::SetCountFreeGemInDay(0);
  Start();
  EXPECT_FALSE(DataManager::firstLogin());
  EXPECT_EQ(DataManager::totalDayLogin(), 1);
  EXPECT_EQ(DataManager::CountFreeGemInDay(), MainUI::kFreeGemsADay);
  EXPECT_FALSE(DataManager::IsNewDay());
}

TEST_F(HomeScreenTest, AnInstallationFromAVeryOldBuildStartsOnAnEmptyStore) {
  engine::Prefs().SetInt(MainUI::kVersionKey, 6);
  engine::Prefs().SetInt("game_res_lv_normal", 9);
  Start();
  EXPECT_FALSE(engine::Prefs().HasKey("game_res_lv_normal"));
  EXPECT_FALSE(engine::Prefs().HasKey(MainUI::kVersionKey));
  // The roll-over then runs as on a new installation.
  EXPECT_EQ(DataManager::totalDayLogin(), 1);
}

// The player's name is shown as typed, tags and all, and a long one stops at its box instead of
// running under the currency bar.
TEST_F(HomeScreenTest, ThePlayersNameIsDrawnLiterallyAndCutToItsBox) {
  mygame::sdk::GameRes::SetPlayerName(
      "<color=#FF0000><size=90>Rook</size></color> of the very long name brigade and more");
  Start();
  engine::Object* nameObject = Find("Home/Home/Profile/Name");
  ASSERT_TRUE(nameObject);
  auto* name = nameObject->GetComponent<engine::Text>();
  ASSERT_TRUE(name);
  const engine::TextLayoutResult& laid = name->Layout();
  ASSERT_FALSE(laid.glyphs.empty());
  EXPECT_EQ(laid.glyphs.front().code, U'<');
  EXPECT_LE(laid.contentMax.x, laid.box.x + 0.5f);
  EXPECT_GE(laid.fontSize, 18.0f);
}

TEST_F(HomeScreenTest, TheNameplateShowsTheBattleTankAndThePlayerLevelIsOnTheBattleButton) {
  Start();
  const Tank* current = PlayerTank::GetCurrentTank();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(Home().tankName->PlainText().empty() ? Home().tankName->text : Home().tankName->GetText(), current->name);
  EXPECT_EQ(Home().levelText->GetText(), "Level 1");
  ASSERT_EQ(Home().listTank.size(), 1u);  // the models whose look the game has
  EXPECT_FALSE(Find("Home/Home/backTank")->ActiveSelf());
  EXPECT_FALSE(Find("Home/Home/nextTank")->ActiveSelf());
  EXPECT_FALSE(Find("Home/Home/select")->ActiveSelf());
}

TEST_F(HomeScreenTest, PagingToALockedTankShowsItsLockAndAnOwnedOneCanBeChosen) {
  // A second model with a look: the carousel gains a page.
  Tank& second = data::tables::GameTables::Get().tanks.playerTank[1];
  second.skeletonData = "tanks/tank_1";
  Start();
  ASSERT_EQ(Home().listTank.size(), 2u);
  EXPECT_TRUE(Find("Home/Home/nextTank")->ActiveSelf());
  ASSERT_TRUE(Tap("nextTank"));
  EXPECT_EQ(Home().tankIndex, 1);
  EXPECT_TRUE(Find("Home/Home/backTank")->ActiveSelf());
  EXPECT_FALSE(Find("Home/Home/select")->ActiveSelf());  // not owned
  EXPECT_FALSE(Find("Home/Home/lockOb")->ActiveSelf());
  Run(0.2f);
  EXPECT_TRUE(Find("Home/Home/lockOb")->ActiveSelf());
  // The content glides to the second page.
  Run(1.0f);
  const float pitch = Home().listTank[1]->Obj().LocalPosition().x;
  EXPECT_GT(pitch, 0.0f);
  EXPECT_NEAR(Home().tankContent->LocalPosition().x, -pitch, 2.0f);

  ASSERT_TRUE(Tap("backTank"));
  EXPECT_FALSE(Find("Home/Home/lockOb")->ActiveSelf());
  second.UnLock();
  ASSERT_TRUE(Tap("nextTank"));
  Run(0.2f);
  EXPECT_FALSE(Find("Home/Home/lockOb")->ActiveSelf());
  ASSERT_TRUE(Find("Home/Home/select")->ActiveSelf());
  EXPECT_EQ(Find("Home/Home/select/Face/Label")->GetComponent<engine::Text>()->GetText(), "Select");
  EXPECT_EQ(Find("Home/Home/select/Face")->GetComponent<engine::Image>()->sprite.path, Home().iconBt[1]);
  ASSERT_TRUE(Tap("Home/select"));
  EXPECT_EQ(hub->CurrentTank(), second.keyData);
  EXPECT_FALSE(Find("Home/Home/select")->ActiveSelf());
}

TEST_F(HomeScreenTest, LeavingAndComingBackRebuildsTheCarouselWithoutLeavingObjectsBehind) {
  Start();
  const auto cycle = [&] {
    Home().Hide(false);
    Tick();
    Manager().ShowUI(UIName::MAIN);
    Tick();
  };
  cycle();
  const size_t objects = scene.ObjectCount();
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_EQ(scene.ObjectCount(), objects);
  EXPECT_EQ(Home().listTank.size(), 1u);
}

TEST_F(HomeScreenTest, TheRankListHasARowARankAndTheFirstOffersTodaysGift) {
  Start();
  ASSERT_TRUE(Tap("militaryButton"));
  ASSERT_TRUE(Shown(UIName::MILITARYRANK));
  auto* ranks = Screen<ui::MilitaryRankInfo>(UIName::MILITARYRANK);
  const size_t rankCount = MilitaryRankSO::Hub().militaryRank.size();
  ASSERT_EQ(ranks->allItems.size(), rankCount);
  Tick();
  const Strings reachable = Reachable();
  const auto claims = std::count_if(reachable.begin(), reachable.end(),
                                    [](const std::string& path) { return path.ends_with("/claimButton"); });
  EXPECT_EQ(claims, 1);
  const int gold = mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::GOLD, 0);
  ASSERT_TRUE(Tap("Rows/Row/claimButton"));
  EXPECT_GT(mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::GOLD, 0), gold);
  EXPECT_TRUE(DataManager::isClaimMilitaryInDay());
  // The gift shows in the gift popup over the list; a second opening reuses the rows.
  EXPECT_TRUE(Shown(UIName::GIFTPOPUP));
  ASSERT_TRUE(Tap("GiftPopup/Panel/Buttons/closeBtn"));
  ASSERT_TRUE(Tap("MilitaryRank/Panel/closeBtn"));
  ASSERT_TRUE(Tap("militaryButton"));
  EXPECT_EQ(ranks->allItems.size(), rankCount);
}

// Every text of the home screen and of its popups reads whole in every language and screen shape.
class ScreenTexts : public HomeScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenTexts, NothingIsClippedOrTooSmall) {
  Start(GetParam());
  Tick();
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  const auto only = [&](UIName id, bool shown) {
    if (UIBase* screen = Manager().GetUI(id)) screen->Obj().SetActive(shown);
  };
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        check("home");
        Manager().ShowUI(UIName::SETTING, false);
        check("settings");
        only(UIName::SETTING, false);
        Manager().ShowUI(UIName::PAUSE, false);
        check("pause");
        only(UIName::PAUSE, false);
        Manager().ShowUI<ui::MilitaryRankInfo>(UIName::MILITARYRANK)->Initialized();
        check("ranks");
        only(UIName::MILITARYRANK, false);
        Manager().ShowUI(UIName::NOTIFICATION);
        NotificationPopup::Initialized(
            MutilLanguage::getStringWithKeyNormal("noti_warning", ""),
            MutilLanguage::getStringWithKey("noti_content_evolve", UIExtention::StateCapText::None,
                                            UIExtention::FormatText::F_Int, 40, ""),
            nullptr);
        check("notice");
        only(UIName::NOTIFICATION, false);
      });
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
