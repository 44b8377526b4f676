// Every text of the battle screens reads whole in each of the game's languages and screen shapes,
// with every part of each screen shown: it fits its box and is not drawn too small.

#include "../text_check.h"
#include "battle_screens_fixture.h"
#include "engine/ui/ui_system.h"
#include "screens/battle/booster_ui.h"
#include "screens/battle/gameplay_ui.h"
#include "screens/battle/ui_end_boss_fight.h"
#include "screens/battle/ui_end_survival.h"
#include "screens/battle/ui_in_game_gift.h"
#include "screens/battle/ui_lose.h"
#include "screens/battle/ui_revive.h"
#include "screens/battle/ui_win.h"

namespace {

void ShowAll(engine::Object& object) {
  object.SetActive(true);
  for (engine::Object* child : object.Children()) ShowAll(*child);
}

class BattleTextsTest : public BattleScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BattleTextsTest, NothingIsClippedOrTooSmall) {
  const std::vector<UIBase*> screens = {Place<GameplayUI>("UI/Battle/GameplayUI"),
                                        Place<UIWin>("UI/Battle/UIWin"),
                                        Place<UILose>("UI/Battle/UILose"),
                                        Place<UIRevive>("UI/Battle/UIRevive"),
                                        Place<UIEndSurvival>("UI/Battle/UIEndSurvival"),
                                        Place<UIEndBossFight>("UI/Battle/UIEndBossFight"),
                                        Place<UIInGameGift>("UI/Battle/UIInGameGift"),
                                        Place<ui::booster::BuyBoosterPopup>("UI/Battle/BuyBoosterPopup")};
  Start();
  MutilLanguage::Instance()->setLang(GetParam());
  engine::Texts::Changed();
  auto& system = scene.System<engine::UiSystem>();
  for (glm::vec2 size : {glm::vec2(1280.0f, 720.0f), glm::vec2(1024.0f, 768.0f), glm::vec2(2340.0f, 1080.0f)}) {
    system.SetScreenSize(size);
    for (UIBase* screen : screens) {
      for (UIBase* other : screens) other->Obj().SetActive(false);
      ShowAll(screen->Obj());
      scene.Tick();
      system.Layout();
      for (const std::string& fault : text_check::Faults(screen->Obj()))
        ADD_FAILURE() << GetParam() << " at " << size.x << "x" << size.y << ": " << fault;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleTextsTest, ::testing::Values("default", "es", "vi"));

}  // namespace
