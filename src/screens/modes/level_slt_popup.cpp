/*
 * Lets the player pick a difficulty for one adventure level and start the fight. Activating the
 * popup runs OnEnable, which reads thisLevel, looks up the cleared count, locks or opens the
 * difficulty rows and selects the next one through onClickLevelDiff. A tap on a row takes that
 * same path, so the marker, the fight button's face and the reward lines change together.
 * OnClickFight then checks the choice again, starts the game and hides the menu screens. Whoever
 * opens the popup must set thisLevel before activating it.
 */
#include "screens/modes/level_slt_popup.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/config/config_stats.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/battle/booster_ui.h"
#include "screens/battle/result_screen.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(BtnChooseDiff);
ENGINE_COMPONENT(BtnChooseDiffGroup);
ENGINE_COMPONENT(LevelSltPopup);

using battle_screens::SetActive;
using FormatText = UIExtention::FormatText;
using StateCapText = UIExtention::StateCapText;

// ---------------------------------------------------------------------------------------------
// The difficulty buttons

void BtnChooseDiff::Describe(engine::Fields& fields) {
  BDataMono::Describe(fields);
  fields("unlockObject", unlockObject)("chooseBtn", chooseBtn);
}

// Adds a listener without replacing earlier ones, so calling it twice would run the callback twice
// for one tap.
void BtnChooseDiff::SetOnClick(std::function<void()> callback) {
  if (auto* button = Obj().GetComponent<engine::Button>()) button->onClick.AddListener(*this, std::move(callback));
}

// Leaves the chosen marker alone; ChooseCurrentImageBtn sets that once the difficulty has been
// selected.
void BtnChooseDiff::UnLock() {
  if (auto* button = Obj().GetComponent<engine::Button>()) button->SetInteractable(true);
  SetActive(unlockObject.Get(), false);
}

// Also removes the chosen marker, which may be left from a level where this row was open.
void BtnChooseDiff::Lock() {
  if (auto* button = Obj().GetComponent<engine::Button>()) button->SetInteractable(false);
  SetActive(unlockObject.Get(), true);
  SetActive(chooseBtn.Get(), false);
}

void BtnChooseDiff::ActiveImageCurrentBtn(bool isActive) { SetActive(chooseBtn.Get(), isActive); }

void BtnChooseDiffGroup::Setup() { BDataGroupMono::Setup(); }

// Visits all rows, so the marker leaves the old choice in the same pass that sets it on the new
// one.
void BtnChooseDiffGroup::ChooseCurrentImageBtn(ELevelDiff diff) {
  for (auto& row : initDataGroup)
    if (BtnChooseDiff* button = row.Get()) button->ActiveImageCurrentBtn(button->dataType == diff);
}

// ---------------------------------------------------------------------------------------------
// LevelSltPopup

void LevelSltPopup::Describe(engine::Fields& fields) {
  fields("GroupBtnDiff", GroupBtnDiff)("btSpr", btSpr)("playImg", playImg)("coinText", coinText);
  fields("evolveText", evolveText)("gemText", gemText)("goldTickIcon", goldTickIcon)("evolveTickIcon", evolveTickIcon);
  fields("gemTickIcon", gemTickIcon)("fightBtn", fightBtn)("closeBtn", closeBtn)("header", header);
  fields("thisLevel", thisLevel)("boosterCtrl", boosterCtrl);
}

void LevelSltPopup::OnCreate() {
  if (engine::Button* fight = fightBtn.Get()) fight->onClick.AddListener(*this, [this] { OnClickFight(); });
  if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener(*this, [this] { OnClickClose(); });
}

// Without a difficulty group nothing counts as cleared, which leaves just the first difficulty
// open.
int LevelSltPopup::Cleared() const { return levelDiffGroup ? levelDiffGroup->DiffPassedLevel(thisLevel) : 0; }

void LevelSltPopup::OnEnable() {
  BtnChooseDiffGroup* group = GroupBtnDiff.Get();
  // The rows are set up once, at the first opening that has a group; doing it at every opening
  // would stack the click listeners. isLoad stays false while the group is missing, so a later
  // opening tries again.
  if (!isLoad && group) {
    isLoad = true;
    group->Setup();
    for (ELevelDiff each : {ELevelDiff::EASY, ELevelDiff::NORMAL, ELevelDiff::HARD})
      if (BtnChooseDiff* row = group->GetData(each)) row->SetOnClick([this, each] { onClickLevelDiff(each); });
  }
  LevelManager* levels = LevelManager::TryInstance();
  // Looked up again at every opening, since the pointer is not owned here and the manager may have
  // been absent before.
  levelDiffGroup = levels && levels->levelDiffCtrl.HasGroup(GameMode::ADVENTURE)
                       ? levels->levelDiffCtrl.GetDataGroup(GameMode::ADVENTURE)
                       : nullptr;
  SetUpBooster();
  if (GameManager* game = GameManager::TryInstance()) game->gameMode = GameMode::ADVENTURE;
  UIExtention::SetText(header.Get(), "Level_x", StateCapText::None, FormatText::F_Int, thisLevel);
  const int cleared = Cleared();
  if (group) {
    const auto& rows = group->InitDataGroup();
    for (size_t i = 0; i < rows.size(); ++i) {
      BtnChooseDiff* row = rows[i].Get();
      if (!row) continue;
      // Rows stand in order of difficulty. With 1 cleared, rows 0 and 1 are open and row 2 is
      // locked.
      if (static_cast<int>(i) > cleared)
        row->Lock();
      else
        row->UnLock();
    }
  }
  // Picks the first difficulty not yet cleared: 0 cleared gives 1, 2 cleared gives 3, and 3
  // cleared stays at 3 as a replay. It runs after the lock loop, because Lock clears markers and
  // this call sets the right one.
  onClickLevelDiff(static_cast<ELevelDiff>(std::clamp(cleared + 1, 0, 3)));
  const bool boosters = ConfigStats::cfEnableBooster();
  if (ui::booster::BoosterCtrlUI* row = boosterCtrl.Get()) row->Obj().SetActive(boosters);
  // The fight button moves aside for the booster row and returns to the centre when boosters are
  // off.
  if (engine::Button* fight = fightBtn.Get())
    if (auto* rect = fight->Obj().GetComponent<engine::RectTransform>())
      rect->SetAnchoredPositionX(boosters ? kFightWithBoostersX : 0.0f);
}

void LevelSltPopup::onClickLevelDiff(ELevelDiff choice) {
  diff = choice;
  const int cleared = Cleared();
  const int wanted = static_cast<int>(choice);
  // A difficulty is playable when the one before it is cleared: with 1 cleared, 2 shows the
  // playable face and 3 the locked one. Fewer than two sprites leave the face unchanged.
  if (engine::Image* face = playImg.Get(); face && btSpr.size() >= 2)
    face->sprite.path = btSpr[cleared >= wanted - 1 ? 1 : 0];
  // The manager is told of each choice at once, so the fight starts on the difficulty last
  // selected.
  if (LevelManager* levels = LevelManager::TryInstance()) levels->ChooseDiffLevel(GameMode::ADVENTURE, choice);
  if (BtnChooseDiffGroup* group = GroupBtnDiff.Get()) group->ChooseCurrentImageBtn(choice);
  // Clearing goes in order, so a count of 2 means 1 and 2 are done: both show ticks, while 3 still
  // shows its reward.
  const bool firstClear = cleared < wanted;
  if (firstClear) {
    UIExtention::SetValue(coinText.Get(), ConfigStats::GetGoldPassLevel(thisLevel, choice));
    UIExtention::SetValue(gemText.Get(), ConfigStats::GetGemPassLevel(thisLevel));
    UIExtention::SetValue(evolveText.Get(), ConfigStats::GetEvolveCardLevel(thisLevel));
  } else {
    // Earned already: a replay pays a twentieth, so the first-clear reward shows as ticked.
    UIExtention::SetValue(coinText.Get(), "");
    UIExtention::SetValue(gemText.Get(), "");
    UIExtention::SetValue(evolveText.Get(), "");
  }
  SetActive(goldTickIcon.Get(), !firstClear);
  SetActive(gemTickIcon.Get(), !firstClear);
  SetActive(evolveTickIcon.Get(), !firstClear);
}

void LevelSltPopup::OnClickFight() {
  // The same rule as the button's face. The fight button itself stays tappable, so this return is
  // what stops a locked difficulty.
  if (Cleared() < static_cast<int>(diff) - 1) return;
  GameManager* game = GameManager::TryInstance();
  if (!game) return;
  game->PlayGame(thisLevel, false);
  // The game is started first and the menu screens are hidden afterwards; a screen the manager
  // does not have is skipped.
  if (UIManager* ui = UIManager::Instance())
    for (UIName id : {UIName::MODE_SLT, UIName::MAIN, UIName::ADVENTURE_MAP_UI})
      if (UIBase* screen = ui->GetUI(id)) screen->Hide(false);
}

// Deactivating is enough, as the next opening runs OnEnable and sets everything up again.
void LevelSltPopup::OnClickClose() { Obj().SetActive(false); }

void LevelSltPopup::SetUpBooster() {
  if (ui::booster::BoosterCtrlUI* row = boosterCtrl.Get()) row->SetUpBooster();
}
