// The mode screen and the adventure map on the game's canvas: the locks at their levels, the
// commander pointer that comes once, the chapter chest's thresholds, the chapter a level leads to,
// the bosses on the map, the level popup's difficulties and the chapter list's counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/level_manager.h"
#include "data/boss/boss_data.h"
#include "data/catalogue/chapter.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "data/unlock/unlock_data.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "screens/chest/chest_open_ui.h"
#include "screens/home/main_ui.h"
#include "screens/modes/adventure_map_ui.h"
#include "screens/modes/level_slt_popup.h"
#include "screens/modes/mode_ui.h"
#include "screens/widgets/skeleton_graphic.h"
#include "screens_fixture.h"
#include "text_check.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

class ModesTest : public ScreensTest {
 protected:
  void StartAt(int newest, const char* language = "default") {
    GameRes::SetLevel(Level_type::Normal, newest);
    levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    // The adventure difficulties, as the main scene gives them.
    LevelDiffGroup adventure;
    adventure.groupType = GameMode::ADVENTURE;
    for (ELevelDiff diff : {ELevelDiff::EASY, ELevelDiff::NORMAL, ELevelDiff::HARD}) {
      LevelDiff row;
      row.dataType = diff;
      adventure.initDataGroup.push_back(row);
    }
    levels->levelDiffCtrl.initListGroup.push_back(adventure);
    levels->levelDiffCtrl.Setup();
    Start(language);
  }
  ModeUI& Modes() {
    Manager().ShowUI(UIName::MODE_SLT);
    Tick();
    return *Screen<ModeUI>(UIName::MODE_SLT);
  }
  ui::AdventureMapUI& Map() {
    Modes().ClickButtonAdventure();
    Tick();
    return *Screen<ui::AdventureMapUI>(UIName::ADVENTURE_MAP_UI);
  }
  void Pass(int level, ELevelDiff diff) {
    levels->levelDiffCtrl.GetDataGroup(GameMode::ADVENTURE)->PassLevelDiff(level, diff);
  }
  static std::string TextOf(const engine::Ref<engine::Text>& label) { return label.Get() ? label->text : ""; }
  static bool Active(const engine::Object* object) { return object && object->ActiveSelf(); }

  LevelManager* levels = nullptr;
};

TEST_F(ModesTest, EachModeOpensAtItsLevelAndAModeNotInTheGameStaysComingSoon) {
  struct Case {
    int level;
    bool bossLocked, survivalLocked;
  };
  for (const Case& c : {Case{7, true, true}, Case{8, false, true}, Case{19, false, true}, Case{20, false, false}}) {
    SCOPED_TRACE(c.level);
    GameRes::SetLevel(Level_type::Normal, c.level);
    if (!game) StartAt(c.level);
    ModeUI& modes = Modes();
    // Boss mode and commander mode are screens of their own that this build may not hold yet.
    EXPECT_EQ(Active(modes.lockBoss.Get()), c.bossLocked || !ModeUI::HasBossMode());
    EXPECT_EQ(Active(modes.lockSurvival.Get()), c.survivalLocked);
    EXPECT_EQ(Active(modes.lockModeCommander.Get()), c.level < ModeUI::kCommanderLevel || !ModeUI::HasCommander());
    if (!ModeUI::HasCommander()) {
      EXPECT_EQ(TextOf(modes.lockCommanderText), "Coming soon");
    }
    EXPECT_EQ(TextOf(modes.lockSurvivalText), "Level 20");
    // Survival does nothing until level 20 (the driver's road starts it from level 20).
    if (c.survivalLocked) {
      modes.ClickButtonSurvival();
      EXPECT_EQ(game->gameMode, GameMode::ADVENTURE);
      EXPECT_TRUE(Shown(UIName::MODE_SLT));
    }
  }
}

TEST_F(ModesTest, TheCommanderPointerWaitsForItsModeAndComesOnce) {
  StartAt(12);
  ModeUI& modes = Modes();
  // Without the commander screen the pointer would point at a locked card: it waits, unspent.
  EXPECT_FALSE(Active(modes.tutorialCommander.Get()));
  EXPECT_FALSE(DataManager::TutorialCM());
  if (!ModeUI::HasCommander()) {
    // A commander screen placed with the manager, as the mode's own build brings it.
    engine::Object* object = scene.CreateObject("ModeCommander", canvas);
    UIBase* screen = object->AddComponent<UIBase>();
    screen->uiName = UIName::MODE_COMMANDER;
    Manager().cacheScreen.emplace_back(UIName::MODE_COMMANDER, screen);
    object->SetActive(false);
  }
  modes.Show();
  EXPECT_TRUE(Active(modes.tutorialCommander.Get()));
  EXPECT_TRUE(DataManager::TutorialCM());
  // The dimming takes every tap but the commander card's; a tap on it puts the pointer away.
  EXPECT_TRUE(Tap("Cards/tutorialCommander"));
  EXPECT_FALSE(Active(modes.tutorialCommander.Get()));
  modes.Show();
  EXPECT_FALSE(Active(modes.tutorialCommander.Get()));
}

TEST_F(ModesTest, TheChestOpensAtEightSixteenAndTwentyFourStarsAndThenGoes) {
  StartAt(9);  // levels 1 to 8 cleared at EASY: 8 stars
  ui::AdventureMapUI& map = Map();
  EXPECT_EQ(map.currentChapter, 1);  // the map opens on the newest level's chapter
  map.GoToChapter(0);
  EXPECT_EQ(TextOf(map.starChest), "8/8");
  EXPECT_TRUE(Active(map.lightChest.Get()));
  map.OnClickChest();
  EXPECT_EQ(ui::AdventureMapUI::ChapterChestClaim(0), 1);
  EXPECT_EQ(TextOf(map.starChest), "8/16");
  EXPECT_FALSE(Active(map.lightChest.Get()));
  map.OnClickChest();  // below the next threshold: nothing
  EXPECT_EQ(ui::AdventureMapUI::ChapterChestClaim(0), 1);

  for (int level = 1; level <= 8; ++level) Pass(level, ELevelDiff::NORMAL);
  for (int level = 1; level <= 1; ++level) Pass(level, ELevelDiff::HARD);
  map.Show();
  EXPECT_EQ(TextOf(map.starChest), "17/16");
  EXPECT_TRUE(Active(map.lightChest.Get()));
  map.OnClickChest();
  EXPECT_EQ(TextOf(map.starChest), "17/24");
  EXPECT_FALSE(Active(map.lightChest.Get()));

  for (int level = 1; level <= 8; ++level) Pass(level, ELevelDiff::HARD);
  map.Show();
  map.OnClickChest();
  EXPECT_EQ(ui::AdventureMapUI::ChapterChestClaim(0), 3);
  EXPECT_FALSE(Active(&map.chestBtn->Obj()));
  map.OnClickChest();
  EXPECT_EQ(ui::AdventureMapUI::ChapterChestClaim(0), 3);
}

TEST_F(ModesTest, TheChestPaysItsFixedRewardsCardsAndThreeDifferentTankCards) {
  StartAt(1);
  ui::AdventureMapUI& map = Map();
  for (int roll = 0; roll < 20; ++roll) {
    const GiftList gifts = map.RollChestReward();
    ASSERT_EQ(gifts.size(), 6u);
    EXPECT_EQ(gifts[0].rewardType, RewardType::GOLD);
    EXPECT_GE(gifts[0].amount, 3000);
    EXPECT_LE(gifts[0].amount, 4999);
    EXPECT_EQ(gifts[1].rewardType, RewardType::GEM);
    EXPECT_EQ(gifts[1].amount, 25);
    EXPECT_EQ(gifts[2].rewardType, RewardType::EVOLUTION_CARD_TANK);
    EXPECT_NE(gifts[3].rewardType, gifts[4].rewardType);
    EXPECT_NE(gifts[3].rewardType, gifts[5].rewardType);
    EXPECT_NE(gifts[4].rewardType, gifts[5].rewardType);
  }
}

TEST_F(ModesTest, ALevelWonLeadsToTheChapterOfTheNextOneWithinTheChapters) {
  StartAt(1);
  ui::AdventureMapUI& map = Map();
  const int last = static_cast<int>(Chapter::Hub().chapterDatas.size()) - 1;
  for (auto [won, chapter] : std::vector<std::pair<int, int>>{{7, 0}, {8, 1}, {15, 1}, {16, 2}, {600, last}}) {
    map.GoToChapter(won);
    EXPECT_EQ(map.currentChapter, chapter) << won;
  }
  // A hidden map keeps the chapter and makes no buttons until it shows.
  map.Hide(false);
  map.GoToChapter(8);
  EXPECT_TRUE(map.levelStlBtns.empty());
  map.Show();
  EXPECT_EQ(map.currentChapter, 1);
  ASSERT_EQ(map.levelStlBtns.size(), 8u);
  EXPECT_EQ(map.levelStlBtns[0]->thisLevel, 9);
  EXPECT_FALSE(Active(&map.leftBtn->Obj()) && map.currentChapter == 0);
}

TEST_F(ModesTest, EveryFourthLevelShowsTheNextBossOfTheList) {
  StartAt(1);
  ui::AdventureMapUI& map = Map();
  ASSERT_EQ(map.levelStlBtns.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    LevelStlBtn& button = *map.levelStlBtns[i];
    const bool boss = (i + 1) % 4 == 0;
    EXPECT_EQ(Active(button.bossIcon.Get()), boss) << i;
  }
  // Levels 4, 8, 12 and 16 show bosses 0, 1, 2 and 3.
  map.GoToChapter(8);
  EXPECT_EQ(map.levelStlBtns[3]->skeletonAnimation->skeleton.path, BossTank::Hub().bossDatas[2].bossSkeletonDir);
  EXPECT_EQ(map.levelStlBtns[7]->skeletonAnimation->skeleton.path, BossTank::Hub().bossDatas[3].bossSkeletonDir);
}

TEST_F(ModesTest, ThePopupOffersTheNextDifficultyAndLocksTheOnesBeyond) {
  StartAt(3);
  ui::AdventureMapUI& map = Map();
  LevelSltPopup& popup = *map.sltPopup;
  BtnChooseDiffGroup& group = *popup.GroupBtnDiff;
  auto locked = [&](ELevelDiff diff) { return Active(group.GetData(diff)->unlockObject.Get()); };

  map.ShowPopup(1);  // EASY cleared (a level below the newest counts so)
  EXPECT_EQ(popup.diff, ELevelDiff::NORMAL);
  EXPECT_FALSE(locked(ELevelDiff::NORMAL));
  EXPECT_TRUE(locked(ELevelDiff::HARD));
  EXPECT_NE(TextOf(popup.coinText), "");
  EXPECT_FALSE(Active(popup.goldTickIcon.Get()));
  // A locked difficulty starts nothing.
  popup.onClickLevelDiff(ELevelDiff::HARD);
  popup.OnClickFight();
  EXPECT_NE(game->gameState, GameState::PLAYING);

  Pass(1, ELevelDiff::HARD);
  map.ShowPopup(1);
  EXPECT_EQ(popup.diff, ELevelDiff::HARD);
  EXPECT_FALSE(locked(ELevelDiff::HARD));
  EXPECT_EQ(TextOf(popup.coinText), "");
  EXPECT_TRUE(Active(popup.goldTickIcon.Get()));
  EXPECT_TRUE(Active(popup.gemTickIcon.Get()));

  // The newest level: only EASY.
  map.ShowPopup(3);
  EXPECT_EQ(popup.diff, ELevelDiff::EASY);
  EXPECT_TRUE(locked(ELevelDiff::NORMAL));
}

TEST_F(ModesTest, AChapterEntryCountsItsStarsAgainstTheNextChest) {
  StartAt(17);  // chapters 1 and 2 cleared at EASY
  ui::AdventureMapUI& map = Map();
  Pass(9, ELevelDiff::NORMAL);
  map.OnClickListChapter();
  ASSERT_GE(map.allChapterBtn.size(), 3u);
  EXPECT_EQ(TextOf(map.allChapterBtn[0]->levelText), "8/16");
  EXPECT_EQ(TextOf(map.allChapterBtn[1]->levelText), "9/16");
  EXPECT_EQ(TextOf(map.allChapterBtn[2]->levelText), "0/8");
  EXPECT_TRUE(Active(map.scrollViewChapter.Get()));
  map.allChapterBtn[1]->OnClickBtn();
  EXPECT_EQ(map.currentChapter, 1);
  EXPECT_FALSE(Active(map.scrollViewChapter.Get()));
}

TEST_F(ModesTest, TheHomeCarouselPagesToANewBattleTankOnlyOnceItShowsAgain) {
  StartAt(1);
  MainUI& home = *Screen<MainUI>(UIName::MAIN);
  auto& roster = PlayerTank::Hub().playerTank;
  ASSERT_GE(roster.size(), 2u);
  const int page = home.PageOf(1);
  ASSERT_GE(page, 0);
  ASSERT_NE(home.tankIndex, page);
  // Another screen hides every screen at once: the carousel sleeps with the home screen. A tank
  // granted meanwhile becomes the battle tank; the asleep carousel is left as it is.
  Manager().ShowUI(UIName::SETTING, false, true);
  hub->SetCurrentTank(roster[1].keyData);
  MainUI::ChangeCurrentTank();
  Tick();
  EXPECT_NE(home.tankIndex, page);
  Manager().ShowUI(UIName::MAIN);
  Tick();
  EXPECT_EQ(home.tankIndex, page);
}

// Every text of the mode screen, the map and their popups reads whole in every language and shape.
class ModesTexts : public ModesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ModesTexts, NothingIsClippedOrTooSmall) {
  StartAt(12, GetParam());
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        ModeUI& modes = Modes();
        check("modes");
        ui::AdventureMapUI& map = Map();
        check("map");
        map.ShowPopup(4);
        check("level popup");
        map.sltPopup->OnClickClose();
        map.OnClickListChapter();
        check("chapters");
        map.OnClickListChapter();
        ASSERT_TRUE(ChestOpenUI::Present(map.RollChestReward()));
        Run(1.0f);
        check("chest");
        Manager().GetUI(UIName::CHEST_OPEN_UI)->Hide(false);
        map.Hide(false);
        modes.Hide(false);
        for (const UnlockData::UnlockObject& unlock : UnlockData::Hub().unlockObject) {
          auto* popup = Manager().ShowUI<FeatureUnlockUI>(UIName::FEATUREUNLOCK);
          ASSERT_TRUE(popup);
          popup->Initialized(unlock, nullptr);
          check(unlock.tile);
          popup->Obj().SetActive(false);
        }
      });
}

INSTANTIATE_TEST_SUITE_P(Languages, ModesTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
