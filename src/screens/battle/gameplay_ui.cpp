/*
 * Drives the battle HUD: level title, kill counter, event item counters, booster buttons, and the
 * boss's health bar, clock and chests. Show lays the HUD out for the current game mode, and
 * OnFrame then refreshes the kill counter and, in a boss fight, runs the clock that can lose the
 * battle. Health, chests and collected items are pushed in by calls from outside. Two maps keyed
 * by reward type work together for the items: dicValueCollection holds this battle's counts and
 * dicIconCollection the cells that show them, which are reused from one Show to the next.
 */
#include "screens/battle/gameplay_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/boosters/booster_type_fields.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/catalogue/item_data.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "events/event_manager.h"
#include "platform/fir_helper.h"
#include "screens/battle/booster_ui.h"
#include "screens/battle/result_screen.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/reward_list_ui.h"

ENGINE_COMPONENT(GameplayUI);

namespace {

constexpr float kTextRate = 0.8f;
constexpr float kBarDelay = 0.1f;     // seconds before the boss bar follows a hit
constexpr float kBarSeconds = 0.5f;   // seconds the boss bar takes to follow
constexpr float kChestPulse = 1.25f;  // scale of the chest icon's pulse
constexpr float kChestPulseStep = 0.15f;
constexpr int kChestsPerSprite = 4;

// The HUD also stands in scenes that hold only part of a battle (tools, the camera's boss intro),
// so it does without the managers.

GameMode Mode() {
  // Without a manager the HUD behaves as in ADVENTURE.
  GameManager* game = GameManager::TryInstance();
  return game ? game->gameMode : GameMode::ADVENTURE;
}

void SetActive(engine::Object* object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (T* p = ref.Get()) p->Obj().SetActive(active);
}

}  // namespace

void GameplayUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("hpBoss", hpBoss)("infoLevel", infoLevel)("hpBossFill", hpBossFill)("timeText", timeText);
  fields("inputObj", inputObj)("warning", warning)("txtAllEnemy", txtAllEnemy)("txtEnemyKill", txtEnemyKill);
  fields("txtLevel", txtLevel)("txtChest", txtChest)("chestIcon", chestIcon)("ButtonPause", ButtonPause);
  fields("bossChestIcon", bossChestIcon)("boosterButton", boosterButton)("healthText", healthText);
  fields("cellCollection", cellCollection)("rootCollection", rootCollection);
}

void GameplayUI::OnCreate() {
  if (engine::Button* pause = ButtonPause.Get()) pause->onClick.AddListener(*this, [this] { ClickButtonPause(); });
}

void GameplayUI::Show() {
  UIBase::Show();
  // This has to precede the switch: it turns on the cells of running events, and the modes other
  // than ADVENTURE then turn them off again.
  initCollectionValue();
  LevelManager* levels = LevelManager::Instance();
  switch (Mode()) {
    case GameMode::ADVENTURE:
      UIExtention::SetText(txtLevel.Get(), "Level_x", 1.0f, UIExtention::StateCapText::None,
                           UIExtention::FormatText::F_Int, levels ? levels->levelIndex : 0);
      SetActive(infoLevel.Get(), true);
      break;
    case GameMode::BOSSFIGHT:
      SetActive(infoLevel.Get(), false);
      for (auto& [type, cell] : dicIconCollection) SetActive(cell, false);
      UIExtention::SetValue(txtLevel.Get(), "");
      break;
    default:
      SetActive(infoLevel.Get(), true);
      for (auto& [type, cell] : dicIconCollection) SetActive(cell, false);
      UIExtention::SetValue(txtLevel.Get(), "");
      break;
  }
  // Booster buttons appear in ADVENTURE alone, when the configuration enables them and the player
  // chose that kind before the battle. The others are switched off explicitly, as they may be on
  // from an earlier battle.
  const bool boosters = ConfigStats::cfEnableBooster() && Mode() == GameMode::ADVENTURE;
  const DataManager* hub = DataManager::Instance();
  for (const auto& ref : boosterButton) {
    ui::booster::BoosterButtonUI* button = ref.Get();
    if (!button) continue;
    const bool chosen = hub && std::find(hub->listUseBooster.begin(), hub->listUseBooster.end(), button->boosterType) !=
                                   hub->listUseBooster.end();
    button->Obj().SetActive(boosters && chosen);
  }
  ActiveInput(true);
}

void GameplayUI::initCollectionValue() {
  // Counts start from zero on each Show, while the cells are kept for reuse.
  dicValueCollection.clear();
  EventManager* events = EventManager::Instance();
  if (!events || !events->IsEventAble()) return;
  for (const EventData& event : events->eventGameCache.listEvent) {
    if (event.eventName == EEventName::EVENT_COMMANDER) continue;
    const RewardType item = event.eventCollectionUse;
    // Two events can collect the same item; the first one sets up the shared counter and later
    // ones are skipped.
    if (dicValueCollection.contains(item)) continue;
    dicValueCollection[item] = 0;
    auto known = dicIconCollection.find(item);
    GiftDataMonoUI* cell = known == dicIconCollection.end() ? nullptr : known->second.Get();
    // A cell is created when the type is new or its earlier cell has been destroyed, so repeated
    // calls do not pile up copies under the root.
    if (!cell) {
      GiftDataMonoUI* prototype = cellCollection.Get();
      engine::RectTransform* root = rootCollection.Get();
      if (!prototype || !root) continue;
      cell = engine::Instantiate(*prototype, &root->Obj());
      dicIconCollection[item] = cell;
    }
    cell->Obj().SetActive(events->HasEventActiveUseCollection(item));
    battle_screens::SetSpriteIfExists(cell->Icon.Get(), ItemData::Hub().GetIcon(item));
    UIExtention::SetValue(cell->amountText.Get(), "x0");
  }
}

void GameplayUI::OnFrame() {
  // Both managers are cached and looked up again only while the cached reference is empty, which
  // also covers a manager that appears after the HUD or is replaced.
  if (!battle_.Get()) battle_.Reset(GameplayCtrl::TryInstance());
  if (!game_.Get()) game_.Reset(GameManager::TryInstance());
  GameplayCtrl* battle = battle_.Get();
  GameManager* game = game_.Get();
  if (!battle || !game) return;
  const GameMode mode = game->gameMode;
  UIExtention::SetValue(txtEnemyKill.Get(),
                        KillCounterText(mode == GameMode::SURVIVAL, battle->enemyKill, battle->enemyCount));

  engine::Object* bossBar = hpBoss.Get();
  // The boss clock runs only while the boss bar is on and the state is PLAYING, so it stands still
  // before the boss appears and during a pause.
  if (mode != GameMode::BOSSFIGHT || !bossBar || !bossBar->ActiveSelf() || game->gameState != GameState::PLAYING)
    return;
  LevelManager* levels = LevelManager::TryInstance();
  if (!levels) return;
  // Clamping at zero keeps the clock text from going negative on the last frame, whose deltaTime
  // may exceed what is left.
  levels->timePlayBoss = std::max(0.0f, levels->timePlayBoss - GetTime().deltaTime);
  UIExtention::SetValue(timeText.Get(), ClockText(levels->timePlayBoss), kTextRate);
  if (levels->timePlayBoss <= 0.0f) battle->OnGameLose();
}

void GameplayUI::ActiveHpBoss(bool isActive) {
  SetActive(hpBoss.Get(), isActive);
  // The bar can be shown in any mode, but the clock, chest icon and health text belong to
  // BOSSFIGHT.
  const bool bossFight = isActive && Mode() == GameMode::BOSSFIGHT;
  SetActive(timeText, bossFight);
  SetActive(chestIcon, bossFight);
  SetActive(healthText, bossFight);
  UpdateBossChest();
}

void GameplayUI::ActiveInput(bool isActive) { SetActive(inputObj.Get(), isActive); }

void GameplayUI::ActiveWarning(bool isActive) { SetActive(warning.Get(), isActive); }

void GameplayUI::ContinueGame() { Obj().SetActive(true); }

void GameplayUI::SetTextCollection(RewardType type, int value) {
  // Both a count and a living cell are needed; a type that no current event collects is ignored.
  auto count = dicValueCollection.find(type);
  auto cell = dicIconCollection.find(type);
  if (count == dicValueCollection.end() || cell == dicIconCollection.end() || !cell->second.Get()) return;
  // The value is an increment, not a total: calls with 3 and then 2 show x5.
  count->second += value;
  UIExtention::SetValue(cell->second->amountText.Get(), fmt::format("x{}", count->second));
}

void GameplayUI::UpdateHpBoss(bool isLerp, int currentHealth, int maxHealth) {
  // The running animation is stopped first, otherwise it would go on drawing old health over the
  // new value.
  engine::Tweens::Kill(tw_Health);
  const bool bossFight = Mode() == GameMode::BOSSFIGHT;
  if (bossFight) engine::Log::Debug("Hs_BossMode__{}", currentHealth);
  if (!isLerp) {
    DrawBossBar(currentHealth, maxHealth);
    return;
  }
  const float fill = hpBossFill.Get() ? hpBossFill->fillAmount : 1.0f;
  // Recovers the health the bar shows now, so the animation starts where the eye sees it. A boss
  // fight draws damage dealt instead of health left, hence the inversion: with maxHealth 1000 and
  // a fill of 0.25 the start is 750. A missing bar image counts as a fill of 1.
  const float shown = bossFight ? (1.0f - fill) * static_cast<float>(maxHealth) : fill * static_cast<float>(maxHealth);
  const int from = static_cast<int>(shown);
  tw_Health = engine::Tweens::Float(this, static_cast<float>(from), static_cast<float>(currentHealth), kBarSeconds,
                                    [this, maxHealth](float x) { DrawBossBar(static_cast<int>(x), maxHealth); })
                  .Delay(kBarDelay);
}

void GameplayUI::DrawBossBar(int x, int maxHealth) {
  const bool bossFight = Mode() == GameMode::BOSSFIGHT;
  // In a boss fight the bar grows with damage: health 600 of 1000 is drawn as 400/1000 with a fill
  // of 0.4. In other modes the same health gives 600/1000 and 0.6.
  const int shown = bossFight ? maxHealth - x : x;
  // A maximum of zero or less gives an empty bar instead of a division by zero.
  const float fill = maxHealth > 0 ? static_cast<float>(shown) / static_cast<float>(maxHealth) : 0.0f;
  UIExtention::SetValue(healthText.Get(), fmt::format("{}/{}", shown, maxHealth), kTextRate);
  if (engine::Image* bar = hpBossFill.Get()) bar->SetFillAmount(fill);
}

void GameplayUI::UpdateBossChest() {
  LevelManager* levels = LevelManager::TryInstance();
  const int chests = levels ? levels->chestAmount : 0;
  UIExtention::SetValue(txtChest.Get(), chests, kTextRate);
  engine::Image* icon = chestIcon.Get();
  if (!icon) return;
  const int index = ChestSpriteIndex(chests, static_cast<int>(bossChestIcon.size()));
  // With no sprites configured the index is -1 and the icon keeps its picture.
  if (index >= 0) icon->sprite.path = bossChestIcon[static_cast<size_t>(index)];
  // The pulse takes 0.15 seconds to grow and 0.15 to return to scale 1. It is left out at zero
  // chests, as when the bar is first shown before anything is won.
  if (chests > 0) {
    engine::Object* target = &icon->Obj();
    engine::TweenSequence pulse;
    pulse.Append(engine::Tweens::Scale(target, glm::vec3(kChestPulse, kChestPulse, 1.0f), kChestPulseStep));
    pulse.Append(engine::Tweens::Scale(target, glm::vec3(1.0f), kChestPulseStep));
    pulse.Play();
  }
}

void GameplayUI::ClickButtonPause() {
  GameManager* game = GameManager::Instance();
  // Requiring PLAYING makes a second click during the pause do nothing, and keeps the menu from
  // opening once the battle has ended.
  if (!game || game->gameState != GameState::PLAYING) return;
  game->gameState = GameState::PAUSE;
  // A time scale of zero stops scaled game time behind the pause screen; whatever resumes the
  // battle has to restore it along with the state.
  GetScene().SetTimeScale(0.0f);
  if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::PAUSE, false, false);
  FIRhelper::logEvent("click_pause");
}

std::string GameplayUI::KillCounterText(bool survival, int kills, int count) {
  // Survival shows the kills alone, as 7; other modes add the total, as 7/20.
  return survival ? std::to_string(kills) : fmt::format("{}/{}", kills, count);
}

std::string GameplayUI::ClockText(float seconds) {
  // Fractions are cut off, so 125.9 seconds read 02:05 and the last second reads 00:00. Minutes do
  // not roll over into hours: 3600 seconds read 60:00.
  const int whole = static_cast<int>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

int GameplayUI::ChestSpriteIndex(int chestAmount, int spriteCount) {
  if (spriteCount <= 0) return -1;
  // The picture changes every 4 chests and stays at the last one: with 3 sprites, 3 chests give
  // index 0, 9 give 2, and 20 give 5, clamped to 2.
  return std::clamp(chestAmount / kChestsPerSprite, 0, spriteCount - 1);
}

engine::Button* GameplayUI::PauseButton() const { return ButtonPause.Get(); }

bool GameplayUI::CountsCollection(RewardType type) const { return dicIconCollection.contains(type); }

engine::Object* GameplayUI::CollectionCounter(RewardType type) const {
  auto cell = dicIconCollection.find(type);
  // Returns null both for a type without a cell and for a cell that has since been destroyed, so
  // callers must check.
  GiftDataMonoUI* counter = cell == dicIconCollection.end() ? nullptr : cell->second.Get();
  return counter ? &counter->Obj() : nullptr;
}
