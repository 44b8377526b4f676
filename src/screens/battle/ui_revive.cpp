#include "screens/battle/ui_revive.h"

#include <cctype>

#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "online/log_event_api.h"
#include "screens/battle/result_screen.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(UIRevive);

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

constexpr float kSecond = 1.0f;

}  // namespace

void UIRevive::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("noThanks", noThanks)("revive", revive)("gemRevive", gemRevive)("time", time);
  fields("priceRcvTxt", priceRcvTxt)("cdTime", cdTime)("priceRcv", priceRcv);
}

void UIRevive::OnCreate() {
  battle_screens::Bind(*this, noThanks, [this] { ClickNoThanks(); });
  battle_screens::Bind(*this, revive, [this] { ClickRevive(); });
  battle_screens::Bind(*this, gemRevive, [this] { ClickGemRevive(); });
}

void UIRevive::OnEnable() {
  StopCor();
  adPending_ = false;
  cou_ShowLose = StartRoutine(Countdown());
  UIExtention::SetValue(priceRcvTxt.Get(), priceRcv);
}

bool UIRevive::OfferOpen() {
  GameManager* game = GameManager::Instance();
  return game && game->gameState == GameState::PAUSE;
}

engine::Routine UIRevive::Countdown() {
  for (int i = 0; i < cdTime; ++i) {
    UIExtention::SetValue(time.Get(), cdTime - i);
    // Game seconds: the offer pauses the battle's state, not its time. An ad on screen holds the
    // count, so the offer cannot run out under it.
    float left = kSecond;
    while (left > 0.0f) {
      co_await engine::NextFrame();
      if (!adPending_) left -= GetTime().deltaTime;
    }
  }
  if (GameplayCtrl* battle = GameplayCtrl::Instance()) battle->OnGameLose();
  Hide(false);
}

void UIRevive::StopCor() {
  if (IsRunning(cou_ShowLose)) StopRoutine(cou_ShowLose);
}

void UIRevive::ClickNoThanks() {
  StopCor();
  if (GameplayCtrl* battle = GameplayCtrl::Instance()) battle->OnGameLose();
  Hide(false);
}

void UIRevive::ClickRevive() {
  if (adPending_) return;
  const int shown =
      AdsHelper::showGift(GameRes::LevelCommon(), "revive", [ref = engine::Ref<UIRevive>(this)](AD_State state) {
        if (UIRevive* self = ref.Get()) self->OnAdResult(state);
      });
  adPending_ = shown == 0;
}

void UIRevive::OnAdResult(AD_State state) {
  // The ad opening, or the network being late to report its end, is not its end: the offer keeps
  // waiting for the player to finish watching.
  if (state == AD_State::AD_SHOW || state == AD_State::AD_SHOW_MISS_CB) return;
  adPending_ = false;
  // A reward that comes after the battle ended (or after the offer closed) revives nothing.
  if (state != AD_State::AD_REWARD_OK || !OfferOpen() || !Obj().ActiveInHierarchy()) return;
  StopCor();
  if (GameplayCtrl* battle = GameplayCtrl::Instance()) battle->HandleSecondChance(kAdHealthRate);
  LevelManager* levels = LevelManager::Instance();
  GameManager* game = GameManager::Instance();
  std::string mode;
  if (game) {
    if (const std::string* name = DescribeEnum(game->gameMode).NameOf(static_cast<int64_t>(game->gameMode)))
      mode = *name;
    for (char& c : mode) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  LogEventApi::logLevel(levels ? levels->levelIndex : 0, mode, TypeDif::Easy, LevelPassStatus::PlayAgain, "ads");
  Hide(false);
}

void UIRevive::ClickGemRevive() {
  if (GameRes::getRes(RES_type::CRYSTAL, 0) < priceRcv || !OfferOpen()) return;
  StopCor();
  if (GameplayCtrl* battle = GameplayCtrl::Instance()) battle->HandleSecondChance(kGemHealthRate);
  if (DataManager* hub = DataManager::Instance()) hub->AddGem(-priceRcv, 0.0f, "revive", true);
  Hide(false);
}
