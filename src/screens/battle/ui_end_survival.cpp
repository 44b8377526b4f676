/*
 * Ends a survival battle on screen: Show rolls and credits the event items, draws the day's
 * remaining ad offers, settles score against best score, and starts the delay before Active. Gold
 * and gems arrive separately through SetCoinEarn. The ad path runs from ClickX2Coin to OnAdResult
 * and shares the daily count kept by DataManager, which is checked on the click and lowered only
 * on a reward. The item cells belong to one showing and are destroyed on Hide, or by the next Show
 * if some are left.
 */
#include "screens/battle/ui_end_survival.h"

#include <string_view>

#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/catalogue/item_data.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "events/event_manager.h"
#include "framework/random_utils.h"
#include "platform/fir_helper.h"
#include "platform/sdk_manager.h"
#include "screens/battle/result_screen.h"
#include "screens/battle/ui_motion.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/reward_list_ui.h"

ENGINE_COMPONENT(UIEndSurvival);

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

constexpr float kCountRate = 0.85f;
constexpr int kSpinTutorialLevel = 5;
constexpr const char* kWhere = "win_survival";

}  // namespace

void UIEndSurvival::Describe(engine::Fields& fields) {
  EndScreen::Describe(fields);
  fields("bestScore", bestScore);
  fields("x4CountText", x4CountText)("itemTemplate", itemTemplate)("holdItem", holdItem);
  fields("highScoreText", highScoreText)("scoreText", scoreText);
}

void UIEndSurvival::Show() {
  UIBase::Show();
  UIExtention::SetInteractable(x2Coin.Get(), true);
  ShowEventItems();
  DrawX4Count();
  GameplayCtrl* battle = GameplayCtrl::Instance();
  // The score is the battle's kill count, or 0 without a battle controller. An equal score does
  // not replace the best: with a best of 120, a score of 120 stores nothing and 121 does.
  const int score = battle ? battle->enemyKill : 0;
  // A new best is stored first, so score and best read the same number.
  if (score > DataManager::SurvivalHighScore()) DataManager::SetSurvivalHighScore(score);
  battle_screens::SetActive(bestScore.Get(), true);
  UIExtention::SetText(highScoreText.Get(), "High_score_x", UIExtention::StateCapText::None,
                       UIExtention::FormatText::F_Int, DataManager::SurvivalHighScore());
  UIExtention::SetText(scoreText.Get(), "Score_x", UIExtention::StateCapText::None, UIExtention::FormatText::F_Int,
                       score);
  UIManager* ui = UIManager::Instance();
  battle_screens::SetActive(upgrade, ui && ui->GetUI(UIName::UPGRADE) != nullptr);
  battle_screens::PlayEndJingle(*this, true);
  isActive = false;
  // Show may run again while an earlier delay is pending; cancelling it keeps isActive false for
  // the full 0.75 seconds of this showing.
  CancelInvoke("Active");
  Invoke("Active", kActiveDelay, [this] { Active(); });
}

void UIEndSurvival::ShowEventItems() {
  // The cells must be destroyed before the list is cleared, because the list holds the references
  // used here to find them.
  for (auto& item : listItem) {
    if (GiftDataMonoUI* cell = item.Get()) GetScene().Destroy(&cell->Obj());
  }
  listItem.clear();
  EventManager* events = EventManager::Instance();
  // Each call rolls anew and credits what it rolled, so this must run once per battle and not as a
  // mere redraw.
  for (const auto& [item, amount] :
       EventManager::RollBattleCollection(events, Master::Random::S_RandomU::Generator())) {
    if (GiftDataMonoUI* prototype = itemTemplate.Get(); prototype && holdItem.Get()) {
      // The cell is a copy placed under holdItem and switched on by itself; the template stays as
      // it is for the next item.
      GiftDataMonoUI* cell = engine::Instantiate(*prototype, holdItem.Get());
      cell->Obj().SetActive(true);
      battle_screens::SetSpriteIfExists(cell->Icon.Get(), ItemData::Hub().GetIcon(item));
      UIExtention::SetValue(cell->amountText.Get(), amount);
      listItem.emplace_back(cell);
    }
    bool counted = false;
    // Stands outside the check for the template, so an item is credited even when the layout has
    // no place to draw it.
    events->AddEventCollection(item, amount, counted);
  }
}

void UIEndSurvival::Hide(bool hasShowOutAnim) {
  for (auto& item : listItem) {
    if (GiftDataMonoUI* cell = item.Get()) GetScene().Destroy(&cell->Obj());
  }
  listItem.clear();
  StopBattleSounds();
  UIBase::Hide(hasShowOutAnim);
}

void UIEndSurvival::SetCoinEarn(int coin, int gem) { PayOut(coin, gem, kAdMultiplier, kWhere); }

void UIEndSurvival::Active() {
  isActive = true;
  const int level = GameRes::GetLevel(Level_type::Common);
  if (SDKManager::isShowRate(level)) SDKManager::showRate();
}

void UIEndSurvival::ClickNext() {
  if (!Ready()) return;
  // From Normal level 5 on, the first Next goes home instead of to the next level. The flag is set
  // before leaving, so this happens once: later clicks find 1 and carry on to NextLevel.
  if (GameRes::GetLevel(Level_type::Normal) >= kSpinTutorialLevel && DataManager::TutorialSpin() == 0) {
    DataManager::SetTutorialSpin(1);
    ClickHome();
    return;
  }
  if (GameManager* game = GameManager::Instance()) game->NextLevel();
  Hide(false);
}

void UIEndSurvival::ClickX2Coin() {
  // With no offers left today the click ends here: no ad is requested and no event is logged.
  if (DataManager::CountX4WinInDay() <= 0) return;
  AdsHelper::showGift(GameRes::LevelCommon(), "win_ui", [ref = engine::Ref<UIEndSurvival>(this)](AD_State state) {
    if (UIEndSurvival* self = ref.Get()) self->OnAdResult(state);
  });
  FIRhelper::logEvent(battle_screens::LevelEvent("level_{:03}_click_x2_in_win", battle_screens::LevelIndex()));
}

void UIEndSurvival::OnAdResult(AD_State state) {
  if (state != AD_State::AD_REWARD_OK) return;
  // An offer is used up only by a reward; an ad that ends in another state costs nothing. The
  // count is stored before the redraw, which reads it back: with 3 left of 5, the label goes from
  // "3/5" to "2/5".
  DataManager::SetCountX4WinInDay(DataManager::CountX4WinInDay() - 1);
  DrawX4Count();
  UIExtention::SetInteractable(x2Coin.Get(), false);
  if (DataManager* hub = DataManager::Instance()) hub->AddCoin(currentCoin * kAdMultiplier, 0.0f, kWhere, true);
}

void UIEndSurvival::DrawX4Count() {
  UIExtention::SetValue(x4CountText.Get(),
                        fmt::format("{}/{}", DataManager::CountX4WinInDay(), ConfigStats::cfMaxCountX4WinInDay()),
                        kCountRate);
}
