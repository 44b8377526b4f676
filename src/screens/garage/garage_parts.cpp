/*
 * Shows a tank's lock, rarity and selection on small garage widgets, and runs the popup that leads
 * from a won tank into the garage. The widgets store no tank state: a call brings the model or the
 * rarity, and they switch objects and colours to match. The popup drives the game instead, going
 * back to the menu, opening the upgrade screen and then removing itself.
 */
#include "screens/garage/garage_parts.h"

#include "core/game_manager.h"
#include "data/roster/tank.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "screens/garage/upgrade_ui.h"
#include "screens/ui_manager.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(SelectTank);
ENGINE_COMPONENT(TankStar);
ENGINE_COMPONENT(TankSltBtn);
ENGINE_COMPONENT(TankGift);

void SelectTank::Describe(engine::Fields& fields) {
  fields("icon", icon)("bg", bg)("lockOb", lockOb)("btnColor", btnColor)("effectBtn", effectBtn);
}

void SelectTank::Initialized(const Tank& tank) {
  if (engine::Object* lock = lockOb.Get()) lock->SetActive(!tank.isUnlock());
  // As an unsigned number a negative rarity would become huge, so the one comparison below covers
  // both ends. A rarity without a colour leaves the button as it was.
  const auto rarity = static_cast<size_t>(tank.rality);
  if (auto* image = Obj().GetComponent<engine::Image>(); image && rarity < btnColor.size())
    image->color = btnColor[rarity];
}

void SelectTank::Select(const Tank& tank) {
  for (size_t i = 0; i < effectBtn.size() && i < kEffects; ++i)
    if (engine::Object* effect = effectBtn[i].Get())
      effect->SetActive(static_cast<int>(i) == static_cast<int>(tank.rality));
}

void SelectTank::UnSelect(const Tank&) {
  for (auto& effect : effectBtn)
    if (engine::Object* e = effect.Get()) e->SetActive(false);
}

void TankStar::Describe(engine::Fields& fields) { fields("starSpite", starSpite); }

void TankStar::SetStar(int, int rality) {
  // Rarity 0 shows children 0 and 1, and rarity 2 shows children 0 to 3.
  for (size_t i = 0; i < Obj().ChildCount(); ++i) Obj().Child(i)->SetActive(static_cast<int>(i) <= rality + 1);
}

void TankSltBtn::Describe(engine::Fields& fields) {
  fields("thisTank", thisTank)("tankAvatar", tankAvatar)("upgradeUI", upgradeUI);
}

void TankSltBtn::OnCreate() {
  if (auto* button = Obj().GetComponent<engine::Button>()) button->onClick.AddListener(*this, [this] { OnClickBtn(); });
}

void TankSltBtn::SetUp(UpgradeUI* garage) { upgradeUI.Reset(garage); }

void TankGift::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("receiveBt", receiveBt)("skeletonGraphic", skeletonGraphic);
}

void TankGift::SetUp() {
  UIBase::SetUp();
  if (engine::Button* button = receiveBt.Get()) button->onClick.AddListener(*this, [this] { ReceiveTank(); });
}

void TankGift::ReceiveTank() {
  if (GameManager* game = GameManager::Instance()) game->BackMenu(true);
  if (UIManager* ui = UIManager::Instance()) {
    ui->ShowUI(UIName::UPGRADE);
    // The win screen is passed through, so that it leaves the battle's state as it does.
    if (UIBase* win = ui->GetUI(UIName::WIN)) {
      win->Show();
      win->Hide(false);
    }
  }
  // This has to stay the last step, because Hide also destroys the popup's object.
  Hide(false);
}

void TankGift::Hide(bool hasShowOutAnim) {
  UIBase::Hide(hasShowOutAnim);
  // The popup serves once: the base class finishes hiding it, then the whole object goes, so
  // callers must not use it after Hide.
  GetScene().Destroy(&Obj());
}
