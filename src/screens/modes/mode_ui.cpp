/*
 * Offers the game modes as cards and leads the player into the one tapped, and shows the notice
 * for a newly unlocked feature. ModeUI::Show redraws the locks from the normal level, then decides
 * whether the commander pointer appears. Lock marks are just drawing: the click handlers test the
 * level or the presence of the mode themselves before they open anything. FeatureUnlockUI is
 * filled by Initialized, and its confirm button returns to the menu, shows ModeUI and, for the
 * boss mode, goes on through that screen's own boss handler.
 */
#include "screens/modes/mode_ui.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/player/game_res.h"
#include "data/quests/quest_manager.h"
#include "engine/core/assets.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/battle/result_screen.h"
#include "screens/home/main_ui.h"
#include "screens/screen_ready.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(ModeUI);
ENGINE_COMPONENT(FeatureUnlockUI);

using battle_screens::Bind;
using battle_screens::SetActive;
using mygame::sdk::GameRes;
using mygame::sdk::Level_type;
using FormatText = UIExtention::FormatText;
using StateCapText = UIExtention::StateCapText;

namespace {

int NormalLevel() { return GameRes::GetLevel(Level_type::Normal); }

void Toast(const char* key) {
  if (UIManager* ui = UIManager::Instance())
    ui->ShowToast(MutilLanguage::getStringWithKeyNormal(key, key), glm::vec2(0.0f));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ModeUI

void ModeUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("ButtonAdventure", ButtonAdventure)("ButtonSurvival", ButtonSurvival)("ButtonBossFight", ButtonBossFight)(
      "ButtonCommander", ButtonCommander);
  fields("level", level)("lockBoss", lockBoss)("lockSurvival", lockSurvival)("lockModeCommander", lockModeCommander);
  fields("lockBossText", lockBossText)("lockSurvivalText", lockSurvivalText)("lockCommanderText", lockCommanderText);
  fields("tutorialCommander", tutorialCommander)("tutorialDismiss", tutorialDismiss)("bossMapUI", bossMapUI);
}

void ModeUI::OnCreate() {
  UIBase::OnCreate();
  // Bound once, when the screen is made: it is kept from then on.
  Bind(*this, ButtonAdventure, [this] { ClickButtonAdventure(); });
  Bind(*this, ButtonSurvival, [this] { ClickButtonSurvival(); });
  Bind(*this, ButtonBossFight, [this] { ClickButtonBossFight(); });
  Bind(*this, ButtonCommander, [this] { OnClickBtnModeCommander(); });
  Bind(*this, tutorialDismiss, [this] { Tutorial(false); });
}

// The mode counts as built when its map template is among the assets; until then the card reads as
// coming soon, whatever the player's level.
bool ModeUI::HasBossMode() { return engine::Assets::Exists<engine::Template>(kBossMapTemplate); }

bool ModeUI::HasCommander() { return screens::ScreenReady(UIName::MODE_COMMANDER); }

void ModeUI::Show() {
  UIBase::Show();
  // Levels may have been won since the last showing, so the locks are worked out again each time.
  UpdateUI();
  // The pointer waits for the mode it points at: it is spent only on a card that leads somewhere.
  Tutorial(NormalLevel() >= kCommanderLevel && !DataManager::TutorialCM() && HasCommander());
  // The label is held between 0 and kLastLevelShown; the locks use the level as it is.
  UIExtention::SetText(level.Get(), "Level_x", StateCapText::None, FormatText::F_Int,
                       std::clamp(NormalLevel(), 0, kLastLevelShown));
}

void ModeUI::Hide(bool hasShowOutAnim) {
  UIBase::Hide(hasShowOutAnim);
  // Takes the pointer down with the screen, so ways out that do not call Tutorial(false), such as
  // the commander screen, leave none behind.
  SetActive(tutorialCommander.Get(), false);
}

// The mark shows for either reason, but the text gives one: a mode that is not built says "coming
// soon" even to a player whose level is high enough. The text is set even when the mark is hidden.
void ModeUI::SetLock(engine::Object* mark, engine::Text* line, bool locked, bool built, int fromLevel) {
  SetActive(mark, locked || !built);
  if (!line) return;
  if (!built)
    UIExtention::SetText(line, "mode_coming_soon");
  else
    UIExtention::SetText(line, "mode_unlock_at_x", StateCapText::None, FormatText::F_Int, fromLevel);
}

void ModeUI::UpdateUI() {
  const int at = NormalLevel();
  SetLock(lockBoss.Get(), lockBossText.Get(), at < kBossFightLevel, HasBossMode(), kBossFightLevel);
  SetLock(lockModeCommander.Get(), lockCommanderText.Get(), at < kCommanderLevel, HasCommander(), kCommanderLevel);
  // Survival has no separate presence test, so its card depends on the level alone.
  SetLock(lockSurvival.Get(), lockSurvivalText.Get(), at < kSurvivalLevel, true, kSurvivalLevel);
}

void ModeUI::Tutorial(bool isShow) {
  // Showing the pointer is what marks it as seen, so it is not offered again at the next Show.
  // Hiding it does not touch the flag.
  if (isShow) DataManager::SetTutorialCM(true);
  SetActive(tutorialCommander.Get(), isShow);
}

void ModeUI::ClickButtonAdventure() {
  Tutorial(false);
  UIManager* ui = UIManager::Instance();
  // A map that is not ready leaves the player on this screen, with the pointer already taken down.
  if (!ui || !screens::ScreenReady(UIName::ADVENTURE_MAP_UI)) return;
  ui->ShowUI(UIName::ADVENTURE_MAP_UI);
  // Once more, as the map refreshes its chapter at every showing.
  if (UIBase* map = ui->GetUI(UIName::ADVENTURE_MAP_UI)) map->Show();
}

void ModeUI::ClickButtonSurvival() {
  // A tap below the unlock level does nothing; the card's own text names the level needed.
  if (NormalLevel() < kSurvivalLevel) return;
  Tutorial(false);
  GameManager* game = GameManager::TryInstance();
  if (!game) return;
  // Set before PlayGame, so that the game starts with survival as its mode.
  game->gameMode = GameMode::SURVIVAL;
  if (UIManager* ui = UIManager::Instance())
    if (UIBase* home = ui->GetUI(UIName::MAIN)) home->Hide(false);
  // Survival keeps its own level count, apart from the normal level that unlocks it.
  game->PlayGame(GameRes::GetLevel(Level_type::Survival), true);
  // Progress is counted when a run starts, however it ends.
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::PLAYSURVIVAL, 1);
  Hide(false);
}

void ModeUI::ClickButtonBossFight() {
  // The level is tested here and not just drawn as a lock, because OnClickConfirm calls this
  // method directly.
  if (NormalLevel() < kBossFightLevel || !engine::Assets::Exists<engine::Template>(bossMapUI)) return;
  Tutorial(false);
  auto prefab = engine::Assets::Load<engine::Template>(bossMapUI);
  if (!prefab) return;
  // A new boss screen at every visit; it goes when it closes.
  engine::Object* copy = engine::Instantiate(*prefab, &Obj());
  if (UIBase* screen = copy ? copy->GetComponent<UIBase>() : nullptr) screen->Show();
}

void ModeUI::OnClickBtnModeCommander() {
  // Tested before the level, so a low-level player also gets the toast. Once the mode is built, a
  // tap below its level does nothing.
  if (!HasCommander()) {
    // The card reads "Coming soon" until the mode is in the game; a tap says so too.
    Toast("mode_coming_soon_toast");
    return;
  }
  if (NormalLevel() < kCommanderLevel) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // A signed-in player goes straight in. Otherwise the login screen opens if it is enabled and
  // ready, and this screen stays up behind it; failing that, a toast reports the failed login.
  if (DataManager::IsLogin()) {
    ui->ShowUI(UIName::MODE_COMMANDER);
    Hide(false);
    return;
  }
  Tutorial(false);
  if (ConfigStats::cfLoginFb() && screens::ScreenReady(UIName::LOGIN)) {
    ui->ShowUI(UIName::LOGIN);
    return;
  }
  // The game-services sign-in answers at once on a desktop, which has no such account.
  Toast("key_noti_login_false");
}

// ---------------------------------------------------------------------------------------------
// FeatureUnlockUI

void FeatureUnlockUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("confirm", confirm)("iconImg", iconImg)("tileText", tileText)("descText", descText);
}

void FeatureUnlockUI::SetUp() {
  UIBase::SetUp();
  Bind(*this, confirm, [this] { OnClickConfirm(); });
}

void FeatureUnlockUI::Hide(bool hasShowOutAnim) { UIBase::Hide(hasShowOutAnim); }

void FeatureUnlockUI::Initialized(const UnlockData::UnlockObject& unlockOb, std::function<void()> confirmAction) {
  // Kept as a copy because OnClickConfirm needs the unlock type later, when the caller's object
  // may be gone.
  unlockObject = unlockOb;
  confirmCb = std::move(confirmAction);
  // An unknown icon leaves the image as it was; the texts are set regardless.
  if (engine::Image* icon = iconImg.Get(); icon && engine::Assets::Exists<engine::SpriteAsset>(unlockObject.icon))
    icon->sprite.path = unlockObject.icon;
  UIExtention::SetText(tileText.Get(), unlockObject.tile);
  UIExtention::SetText(descText.Get(), unlockObject.description);
}

// Works with whatever is present: without a game manager the menu return is skipped, and without a
// UI manager the mode screen is. The callback and the hiding still follow.
void FeatureUnlockUI::OnClickConfirm() {
  GameManager* game = GameManager::TryInstance();
  UIManager* ui = UIManager::Instance();
  if (game) game->BackMenu(true);
  if (ui) {
    // The mode screen is shown for every kind of unlock; the boss mode goes one step further and
    // opens its map, provided the checks in ClickButtonBossFight pass.
    if (auto* modes = ui->ShowUI<ModeUI>(UIName::MODE_SLT);
        modes && unlockObject.unlockType == UnlockData::UnlockType::BossMode)
      modes->ClickButtonBossFight();
  }
  // The callback is optional, and calling an empty std::function would throw. It runs after the
  // mode screen has been shown and before this notice hides.
  if (confirmCb) confirmCb();
  Hide(false);
}
