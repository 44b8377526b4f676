// Every text of the battle screens reads whole in each of the game's languages and screen shapes,
// with every part of each screen shown: it fits its box and is not drawn too small. A chest popup
// holds all its rewards.

#include "../text_check.h"
#include "battle_screens_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "screens/battle/booster_ui.h"
#include "screens/battle/gameplay_ui.h"
#include "screens/battle/ui_end_boss_fight.h"
#include "screens/battle/ui_end_survival.h"
#include "screens/battle/ui_in_game_gift.h"
#include "screens/battle/ui_lose.h"
#include "screens/battle/ui_revive.h"
#include "screens/battle/ui_win.h"
#include "screens/widgets/reward_list_ui.h"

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
  for (const glm::vec2 size : text_check::kShapes) {
    system.SetScreenSize(size);
    for (UIBase* screen : screens) {
      for (UIBase* other : screens) other->Obj().SetActive(false);
      ui->ShowUI(screen->uiName, true, false);  // its own texts, at the sizes it writes them
      ShowAll(screen->Obj());
      if (auto* hud = dynamic_cast<GameplayUI*>(screen)) {
        // The HUD writes its boss figures smaller than its layout: the longest must still read.
        game->gameMode = GameMode::BOSSFIGHT;
        hud->UpdateHpBoss(false, 1234567, 9999999);
        hud->UpdateBossChest();
      }
      scene.Tick();
      system.Layout();
      for (const std::string& fault : text_check::Faults(screen->Obj()))
        ADD_FAILURE() << GetParam() << " at " << size.x << "x" << size.y << ": " << fault;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleTextsTest, ::testing::Values("default", "es", "vi"));

}  // namespace

namespace {

bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
  constexpr float kSlack = 0.5f;  // pixels
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// A dropped chest gives up to five rewards; each offer shows all of them inside its own box.
TEST_F(BattleScreensTest, AChestsFiveRewardsStayInsideTheirOffer) {
  auto* popup = Place<UIInGameGift>("UI/Battle/UIInGameGift");
  Start();
  const std::vector<GiftData> gifts = {{"", RewardType::EVOLUTION_CARD_TANK_1, 5},
                                       {"", RewardType::EVOLUTION_CARD_TANK_2, 3},
                                       {"", RewardType::EVOLUTION_CARD_TANK_3, 1},
                                       {"", RewardType::GEM, 3},
                                       {"", RewardType::GOLD, 2999}};
  ui->ShowUI(UIName::INGAME_GIFT, false, false);
  popup->Initialized(gifts, gifts, nullptr);
  auto& system = scene.System<engine::UiSystem>();
  for (const glm::vec2 size : text_check::kShapes) {
    system.SetScreenSize(size);
    scene.Tick();
    system.Layout();
    for (RewardListUI* list : {popup->listDefGift.Get(), popup->listAdsGift.Get()}) {
      ASSERT_NE(list, nullptr);
      const engine::UiRect box = list->Obj().Parent()->GetComponent<engine::RectTransform>()->PixelBounds();
      ASSERT_EQ(list->allItems.size(), gifts.size());
      for (const auto& cell : list->allItems) {
        EXPECT_TRUE(Inside(cell->Obj().GetComponent<engine::RectTransform>()->PixelBounds(), box))
            << cell->Obj().Path() << " at " << size.x << "x" << size.y;
      }
    }
  }
}

}  // namespace
