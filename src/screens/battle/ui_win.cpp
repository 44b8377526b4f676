/*
 * Presents a won level and pays for it. Show resets the ad button and tutorial state, credits the
 * event items and schedules Active, which opens the buttons after a short delay and then brings up
 * a rating prompt or the promo and unlock popups. SetCoinEarn pays the rewards and stores the gold
 * in currentCoin, which a finished ad later multiplies. The click handlers lead on from there, and
 * Hide removes the event cells that Show made.
 */
#include "screens/battle/ui_win.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/catalogue/item_data.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/unlock/unlock_data.h"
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
#include "screens/modes/adventure_map_ui.h"
#include "screens/modes/mode_ui.h"
#include "screens/promo/promo_manager.h"
#include "screens/screen_ready.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(UIWin);

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

constexpr int kUpgradeTutorialLevel = 3;
constexpr int kEvolveTutorialLevel = 6;
constexpr int kSpinTutorialLevel = 5;
constexpr float kCountRate = 0.85f;
constexpr const char* kWhere = "win";
constexpr int kEventItemsMin = 6;  // event items of a win, drawn uniformly
constexpr int kEventItemsMax = 10;

}  // namespace

void UIWin::Describe(engine::Fields& fields) {
  EndScreen::Describe(fields);
  fields("upgradeTutorial", upgradeTutorial)("holdReward", holdReward);
  fields("x4Object", x4Object);
  fields("levelTxt", levelTxt)("eventItemTemplate", eventItemTemplate);
  fields("cardEvoTxt", cardEvoTxt)("x4CountText", x4CountText)("animShowAds", animShowAds);
  fields("spBtnShowAds", spBtnShowAds)("imgBtnAds", imgBtnAds)("ojLight", ojLight);
}

bool UIWin::CanUpgrade() const {
  UIManager* ui = UIManager::Instance();
  return ui && ui->GetUI(UIName::UPGRADE) != nullptr;
}

void UIWin::Show() {
  UIBase::Show();
  clearEventCollection();

  // OnAdResult leaves the button spent, still, dark and locked; these four steps put the offer
  // back for a new showing.
  battle_screens::SetSprite(imgBtnAds.Get(), spBtnShowAds, 1);
  if (AttentionPulse* pulse = animShowAds.Get()) pulse->SetEnabled(true);
  battle_screens::SetActive(ojLight.Get(), true);
  UIExtention::SetInteractable(x2Coin.Get(), true);

  // One-shot tutorials, judged on the newest adventure level (already advanced for this win). They
  // lock every way out but the garage, so they wait for the garage to exist.
  const int newest = GameRes::GetLevel(Level_type::Normal);
  bool tutorial = false;
  if (CanUpgrade()) {
    // The match is exact, so a player whose newest level is already past the number does not get
    // this tutorial. Winning the level shown as 3 (index 2) makes newest 3. The flag is stored as
    // the tutorial starts, not when it is finished.
    if (newest == kUpgradeTutorialLevel && DataManager::TutorialUpgrade() == 0) {
      DataManager::SetTutorialUpgrade(1);
      tutorial = true;
    } else if (newest == kEvolveTutorialLevel && DataManager::TutorialEvolve() == 0) {
      DataManager::SetTutorialEvolve(1);
      tutorial = true;
    }
  }
  battle_screens::SetActive(upgradeTutorial.Get(), tutorial);
  lockUpgradeAction = tutorial;
  battle_screens::SetActive(upgrade, CanUpgrade());

  DrawX4Count();
  UIExtention::SetText(levelTxt.Get(), "Level_x", 1.0f, UIExtention::StateCapText::None, UIExtention::FormatText::F_Int,
                       battle_screens::LevelIndex() + 1);
  // A win ends the run of losses.
  if (LevelManager* levels = LevelManager::Instance()) levels->countLose = 0;
  PlaySound();
  isActive = false;
  battle_screens::SetActive(x4Object.Get(), true);
  // A call still waiting from an earlier showing would otherwise open the buttons before this
  // showing's delay is over.
  CancelInvoke("Active");
  Invoke("Active", kActiveDelay, [this] { Active(); });
  // The live events' items of this win, once per showing; a hide clears their cells.
  clearEventCollection();
  onEventActive();
}

void UIWin::Hide(bool hasShowOutAnim) {
  EndScreen::StopBattleSounds();
  clearEventCollection();
  UIBase::Hide(hasShowOutAnim);
}

// The cut drops the fraction, so small rewards can vanish on a replay: 250 pays 12, and 15 pays 0.
int UIWin::PaidShare(int value, bool isLevelUp) {
  if (isLevelUp) return value;
  return static_cast<int>(static_cast<float>(value) * kReplayShare);
}

// Credits the player at once, whatever the counting labels still show, so each call pays again.
// The amounts are cut first, and the ad offer builds on the cut gold: a replay of a 100 gold level
// pays 5 and offers 20.
void UIWin::SetCoinEarn(int coin, int gem, int evolveCard, bool isLevelUp) {
  coin = PaidShare(coin, isLevelUp);
  gem = PaidShare(gem, isLevelUp);
  evolveCard = PaidShare(evolveCard, isLevelUp);

  RewardCounter::CountUp(*this, coinTxt.Get(), coin);
  UIExtention::SetValue(x2CoinTxt.Get(), coin * kAdMultiplier);
  // A reward of 0 hides its whole cell through the label's parent. The counts start 0, 0.2 and 0.4
  // s after the call, in the order gold, gems, cards.
  battle_screens::SetParentActive(gemTxt.Get(), gem > 0);
  RewardCounter::CountUp(*this, gemTxt.Get(), gem, RewardCounter::kStagger);
  battle_screens::SetParentActive(cardEvoTxt.Get(), evolveCard > 0);
  RewardCounter::CountUp(*this, cardEvoTxt.Get(), evolveCard, 2.0f * RewardCounter::kStagger);
  currentCoin = coin;

  if (DataManager* hub = DataManager::Instance()) {
    hub->AddCoin(coin, 0.0f, kWhere, true);
    hub->AddGem(gem, 0.0f, kWhere, true);
    hub->AddRes(evolveCard, RewardType::EVOLUTION_CARD_TANK, 0.0f, kWhere, true);
  }
}

// Opens the buttons first, so they answer even when the rating prompt takes the turn. That prompt
// replaces the promo and the unlock popup for this showing; those two also need adventure mode.
void UIWin::Active() {
  isActive = true;
  const int newest = GameRes::GetLevel(Level_type::Normal);
  if (SDKManager::isShowRate(newest)) {
    SDKManager::showRate();
    return;
  }
  GameManager* game = GameManager::Instance();
  if (!game || game->gameMode != GameMode::ADVENTURE) return;
  ShowPromo();
  CheckUnlockFeature();
}

void UIWin::ShowPromo() {
  // Only a win that advanced the newest level offers a pack.
  const int newest = GameRes::GetLevel(Level_type::Normal);
  // LevelIndex counts from 0 and newest has already moved on: winning index 4 makes newest 5, so 4
  // + 1 matches. A replay of index 2 gives 3 and stops here.
  if (battle_screens::LevelIndex() + 1 != newest) return;
  if (PromoManager* promo = PromoManager::TryInstance()) promo->ShowPromo(newest, data::promo::kTriggerWin);
}

void UIWin::CheckUnlockFeature() {
  const int newest = GameRes::GetLevel(Level_type::Normal);
  if (battle_screens::LevelIndex() + 1 != newest) return;
  UnlockData::UnlockObject* unlock = UnlockData::Hub().AtLevel(newest);
  if (!unlock || !unlock->isShow()) return;
  // A mode that this build does not hold yet keeps its announcement for the build that brings it.
  if (unlock->unlockType == UnlockData::UnlockType::Commander && !ModeUI::HasCommander()) return;
  if (unlock->unlockType == UnlockData::UnlockType::BossMode && !ModeUI::HasBossMode()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui || !screens::ScreenReady(UIName::FEATUREUNLOCK)) return;
  // Cleared only after all the checks above have passed, so an early return leaves the
  // announcement unspent.
  unlock->SetIsShow(0);
  // The popup gets a callback that closes this screen; it holds a Ref because the screen may be
  // gone by then.
  if (auto* popup = ui->ShowUI<FeatureUnlockUI>(UIName::FEATUREUNLOCK, true))
    popup->Initialized(*unlock, [ref = engine::Ref<UIWin>(this)] {
      if (UIWin* self = ref.Get()) self->Hide(false);
    });
}

void UIWin::ClickUpgrade() {
  // Tests isActive alone and not lockUpgradeAction, since the garage is the one way out that a
  // tutorial leaves open.
  if (!isActive) return;
  battle_screens::SetActive(upgradeTutorial.Get(), false);
  EndScreen::ClickUpgrade();
}

void UIWin::ClickNext() {
  if (!Ready()) return;
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // The map opens on the chapter of the level after the one just won.
  if (UIManager* ui = UIManager::Instance())
    if (auto* map = ui->GetUI<ui::AdventureMapUI>(UIName::ADVENTURE_MAP_UI))
      map->GoToChapter(battle_screens::LevelIndex());
  // Here the test is "at least", so a player already past level 5 still gets the spin tutorial
  // once. It sends the player home in place of the next level.
  if (GameRes::GetLevel(Level_type::Normal) >= kSpinTutorialLevel && DataManager::TutorialSpin() == 0) {
    DataManager::SetTutorialSpin(1);
    ClickHome();
    return;
  }
  // With the config on and the mode screen ready, the player returns to the menu and lands on the
  // adventure choice; otherwise the next level starts directly.
  if (ConfigStats::cfMapLevelUIInWin() && screens::ScreenReady(UIName::MODE_SLT)) {
    game->BackMenu(true);
    if (auto* modes = UIManager::Instance()->ShowUI<ModeUI>(UIName::MODE_SLT)) modes->ClickButtonAdventure();
  } else {
    game->NextLevel();
  }
  Hide(false);
}

// Needs some of the daily allowance left, but does not spend it: that waits for the reward in
// OnAdResult, so an ad closed early costs nothing. The click is logged whatever the ad's outcome.
void UIWin::ClickX2Coin() {
  if (DataManager::CountX4WinInDay() <= 0) return;
  AdsHelper::showGift(GameRes::LevelCommon(), "win_ui", [ref = engine::Ref<UIWin>(this)](AD_State state) {
    if (UIWin* self = ref.Get()) self->OnAdResult(state);
  });
  FIRhelper::logEvent(battle_screens::LevelEvent("level_{:03}_click_x2_in_win", battle_screens::LevelIndex()));
}

// States other than a granted reward change nothing, so the button stays open for another try. A
// reward takes one from the daily count and locks the button for the rest of this showing.
void UIWin::OnAdResult(AD_State state) {
  if (state != AD_State::AD_REWARD_OK) return;
  DataManager::SetCountX4WinInDay(DataManager::CountX4WinInDay() - 1);
  DrawX4Count();
  UIExtention::SetInteractable(x2Coin.Get(), false);
  battle_screens::SetSprite(imgBtnAds.Get(), spBtnShowAds, 0);
  if (AttentionPulse* pulse = animShowAds.Get()) pulse->SetEnabled(false);
  battle_screens::SetActive(ojLight.Get(), false);
  // Comes on top of what SetCoinEarn paid: for 100 gold the ad adds 400, making 500 in all.
  if (DataManager* hub = DataManager::Instance()) hub->AddCoin(currentCoin * kAdMultiplier, 0.0f, "win_campaign", true);
}

void UIWin::DrawX4Count() {
  UIExtention::SetValue(x4CountText.Get(),
                        fmt::format("{}/{}", DataManager::CountX4WinInDay(), ConfigStats::cfMaxCountX4WinInDay()),
                        kCountRate);
}

// Draws one amount for each of two event currencies and offers both to the event manager. Each
// call credits again, so Show calls it once.
void UIWin::onEventActive() {
  engine::Random& rng = Master::Random::S_RandomU::Generator();
  const int fill = rng.Range(kEventItemsMin, kEventItemsMax + 1);
  const int exchange = rng.Range(kEventItemsMin, kEventItemsMax + 1);
  EventManager* events = EventManager::Instance();
  if (!events) return;
  const std::pair<RewardType, int> credits[] = {{RewardType::EVENT_COLLECTION_FILL, fill},
                                                {RewardType::EVENT_COLLECTION_EXCHANGE, exchange}};
  for (const auto& [type, amount] : credits) {
    bool counted = false;
    events->AddEventCollection(type, amount, counted);
    engine::Object* prototype = eventItemTemplate.Get();
    // AddEventCollection reports through counted whether the amount was taken up; an amount that
    // was not gets no cell. The credit comes first, so it does not depend on the layout having a
    // template or a holder.
    if (!counted || !prototype || !holdReward.Get()) continue;
    engine::Object* item = engine::Instantiate(*prototype, holdReward.Get());
    item->SetActive(true);
    battle_screens::ShowGiftCell(*item, ItemData::Hub().GetIcon(type), fmt::format("x{}", amount));
    listEventCollection.emplace_back(item);
  }
}

// Safe to repeat: cells already gone are skipped and the list ends empty, so Show and Hide can
// both call it.
void UIWin::clearEventCollection() {
  for (auto& item : listEventCollection) {
    if (engine::Object* object = item.Get()) GetScene().Destroy(object);
  }
  listEventCollection.clear();
}

void UIWin::PlaySound() { battle_screens::PlayEndJingle(*this, true); }
