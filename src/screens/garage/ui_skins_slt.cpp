/*
 * Runs the panel where a tank's looks are tried on and chosen, with each look shown live on the
 * garage's carousel page. ShowUI builds the cells, a press on a cell previews its look, and the
 * select button writes the previewed look to the tank. Two names carry the state: skinSelected is
 * the chosen look and currentSkinName the previewed one, and the button's face tells whether they
 * match. The panel and its cells call each other, so the order of colouring, naming and saving
 * matters.
 */
#include "screens/garage/ui_skins_slt.h"

#include "data/roster/tank.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/garage/upgrade_ui.h"
#include "screens/ui_extention.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(UISkinsSlt);
ENGINE_COMPONENT(SkinObj);

namespace {

constexpr const char* kIdle = "Idle";

/// Shows a look on a page: a fresh set-up, the skin, the set-up pose, then the idle loop.
void ShowOnPage(SkeletonGraphic* page, const std::string& skinName) {
  if (!page) return;
  page->Initialize();
  page->SetSkin(skinName);
  page->SetToSetupPose();
  page->SetAnimation(0, kIdle, true);
}

}  // namespace

void UISkinsSlt::Describe(engine::Fields& fields) {
  fields("buttonBack", buttonBack)("buttonSelect", buttonSelect)("SkinsContain", SkinsContain)("skinObj", skinObj);
  fields("sprIconButton", sprIconButton);
}

void UISkinsSlt::OnCreate() {
  if (engine::Button* back = buttonBack.Get()) back->onClick.AddListener(*this, [this] { HideUI(); });
  if (engine::Button* choose = buttonSelect.Get()) choose->onClick.AddListener(*this, [this] { ClickSelect(); });
}

// Offered skins are shifted by two, so index 0 reads skin 2 of the page. Index -1 builds the name
// from the evolve level, such as Level_2 at level 2. Without a tank or a page the name is empty.
std::string UISkinsSlt::LookName(int indexSkin) const {
  if (indexSkin == -1) return tank ? "Level_" + std::to_string(tank->evolveLevel()) : std::string();
  const SkeletonGraphic* page = skeletonGraphic.Get();
  return page ? page->SkinName(indexSkin + kFirstOfferedSkin) : std::string();
}

// Starts afresh for one model and page, neither of which the panel owns. Because currentSkins is
// cleared, the select button does nothing until a cell is pressed.
void UISkinsSlt::ShowUI(UpgradeUI* garage, Tank* model, SkeletonGraphic* page) {
  upgradeUI.Reset(garage);
  tank = model;
  skeletonGraphic.Reset(page);
  listSkins.clear();
  currentSkins.Reset(nullptr);
  if (!model) return;
  const bool firstTank = model->keyData == UpgradeUI::kSkinTank;
  skeletonDataAsset = firstTank ? model->skeletonDataVer2 : model->skeletonData;
  // UpgradeUI::SelectTank has already put the chosen look's name in skinSelected, so the preview
  // starts on the chosen look.
  currentSkinName = skinSelected;
  if (model->skinSelected() != -1 && page) skinSelected = page->SkinName(kFirstOfferedSkin);
  // Evolve levels count from 1 and the avatars from 0, so level 2 takes avatars[1]. A level
  // outside the list leaves the picture path empty.
  const int look = model->evolveLevel() - 1;
  sprNone = look >= 0 && look < static_cast<int>(model->avatars.size()) ? model->avatars[static_cast<size_t>(look)]
                                                                        : std::string();

  if (engine::Object* contain = SkinsContain.Get()) {
    // The loop walks a copy of the child list, so destroying children cannot disturb it.
    const std::vector<engine::Object*> old = contain->Children();
    for (engine::Object* child : old) GetScene().Destroy(child);
    const SkinObj* prototype = skinObj.Get();
    if (firstTank && prototype) {
      const std::pair<std::string, int> cells[] = {
          {sprNone, -1}, {model->avatarsSkins.empty() ? std::string() : model->avatarsSkins.front(), 0}};
      for (const auto& [picture, index] : cells) {
        SkinObj* cell = engine::Instantiate(*prototype, contain);
        if (!cell) continue;
        cell->Obj().SetName("Look" + std::to_string(listSkins.size()));
        cell->InitSkin(this, picture, index, model, page);
        cell->Obj().SetActive(true);
        // Marks the look already in use. InitSkin must come first, since SelectSkin writes the
        // cell's index to the tank; here that is the value the tank already holds. The false skips
        // the panel refresh while the list is still being filled.
        if (index == model->skinSelected()) cell->SelectSkin(false);
        listSkins.emplace_back(cell);
      }
    }
  }
  ChangeText();
}

void UISkinsSlt::ChangeText() {
  UpgradeUI::ShowChoiceFace(buttonSelect.Get(), sprIconButton, currentSkinName == skinSelected);
}

void UISkinsSlt::Refresh() {
  for (auto& cell : listSkins)
    if (SkinObj* c = cell.Get()) c->Refesh();
}

// Only remembers the cell and its name. Nothing reaches the tank until ClickSelect.
void UISkinsSlt::PreviewSkin(SkinObj* cell, const std::string& skinName) {
  currentSkins.Reset(cell);
  currentSkinName = skinName;
  ChangeText();
}

void UISkinsSlt::ClickSelect() {
  SkinObj* cell = currentSkins.Get();
  if (!cell) return;
  // SelectSkin copies currentSkinName into skinSelected, so the ChangeText after it finds the two
  // equal and shows the chosen face.
  cell->SelectSkin(true);
  ChangeText();
}

void UISkinsSlt::SetSkin(const std::string& skinName) { ShowOnPage(skeletonGraphic.Get(), skinName); }

// Putting skinSelected back on the page drops a preview that was not chosen. This needs a living
// page, so UpgradeUI::Hide calls it before destroying the carousel.
void UISkinsSlt::HideUI() {
  if (UpgradeUI* garage = upgradeUI.Get()) garage->HideSkins();
  SetSkin(skinSelected);
  Obj().SetActive(false);
}

void SkinObj::Describe(engine::Fields& fields) { fields("imgSkin", imgSkin); }

void SkinObj::OnCreate() {
  buttonPick.Reset(Obj().GetComponent<engine::Button>());
  TakeBorder();
  if (engine::Button* pick = buttonPick.Get()) pick->onClick.AddListener(*this, [this] { PreviewSkin(); });
}

// Takes the image on the cell's first child as the border and keeps it. The colouring methods call
// this themselves, so they do not depend on OnCreate having run.
void SkinObj::TakeBorder() {
  if (imgBoder.Get()) return;
  if (engine::Object* first = Obj().Child(0)) imgBoder.Reset(first->GetComponent<engine::Image>());
}

void SkinObj::InitSkin(UISkinsSlt* panel, const std::string& picture, int index, Tank* model, SkeletonGraphic* page) {
  uiSkinsSlt.Reset(panel);
  indexSkin = index;
  tank = model;
  skeletonGraphic.Reset(page);
  if (engine::Image* image = imgSkin.Get()) image->sprite.path = picture;
}

void SkinObj::PreviewSkin() {
  UISkinsSlt* panel = uiSkinsSlt.Get();
  if (!panel || !tank) return;
  // The refresh wipes the last preview's border and has to come before this cell gets its own
  // colour, or the new mark would be wiped at once.
  panel->Refresh();
  _skinName = panel->LookName(indexSkin);
  panel->PreviewSkin(this, _skinName);
  ShowOnPage(skeletonGraphic.Get(), _skinName);
  TakeBorder();
  // The chosen look keeps its own border colour while it is previewed.
  if (indexSkin != tank->skinSelected())
    if (engine::Image* border = imgBoder.Get()) border->color = kPreviewed;
}

void SkinObj::SelectSkin(bool refresh) {
  if (!tank) return;
  // The tank is updated before the refresh, because Refesh skips the cell that matches the tank's
  // choice and recolours the others, including the one chosen before.
  tank->SetSkinSelected(indexSkin);
  UISkinsSlt* panel = uiSkinsSlt.Get();
  if (refresh && panel) panel->Refresh();
  TakeBorder();
  if (engine::Image* border = imgBoder.Get()) border->color = kChosen;
  if (panel) panel->SetSkinSelected(panel->currentSkinName);
}

void SkinObj::Refesh() {
  if (!tank || indexSkin == tank->skinSelected()) return;
  TakeBorder();
  if (engine::Image* border = imgBoder.Get()) border->color = kOther;
}
