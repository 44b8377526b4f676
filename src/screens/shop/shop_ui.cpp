/*
 * Fills the tabbed shop screen. SetUp binds each tab button to its index and prepares the chest
 * tab, and Show refreshes the pack rows before it selects the remembered tab again. Taps, Show and
 * other screens all change the tab through OnClickBtn, the one place that writes currentTab_.
 * InitializedPack pairs the k-th listed pack with entry k of allItems, and Hide destroys those
 * rows and empties the list.
 */
#include "screens/shop/shop_ui.h"

#include "data/config/config_stats.h"
#include "data/player/sdk_util.h"
#include "data/tables/game_tables.h"
#include "engine/core/assets.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "screens/garage/upgrade_ui.h"
#include "screens/home/main_ui.h"
#include "screens/modes/adventure_map_ui.h"
#include "screens/modes/level_slt_popup.h"
#include "screens/shop/shop_pack.h"
#include "screens/shop_link.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(ShopUI);

ShopUI* ShopUI::Cached() {
  UIManager* manager = UIManager::Instance();
  return manager ? manager->GetUI<ShopUI>(UIName::SHOP) : nullptr;
}

void ShopUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("leftBtn", leftBtn)("rightPanel", rightPanel)("btnSprite", btnSprite)("uiItem", uiItem);
  fields("content", content)("chestSlot", chestSlot);
}

void ShopUI::SetUp() {
  UIBase::SetUp();
  for (size_t i = 0; i < leftBtn.size(); ++i)
    if (engine::Button* tab = leftBtn[i].Get())
      tab->onClick.AddListener(*this, [this, i] { OnClickBtn(static_cast<int>(i)); });
  if (mygame::sdk::SdkUtil::isiPad())
    for (const auto& part : content)
      if (engine::RectTransform* rect = part.Get()) rect->Obj().SetLocalScale(glm::vec3(kTabletScale));

  // The chest shop comes in a template of its own; without it its tab stays hidden.
  ScreenSlot* slot = chestSlot.Get();
  // The order matters: Fill runs only once the template is known to exist, and the tab shows only
  // if Fill succeeds too.
  const bool chests = slot && engine::Assets::Exists<engine::Template>(slot->screen) && slot->Fill();
  if (static_cast<size_t>(shop_link::kChestTab) < leftBtn.size())
    if (engine::Button* tab = leftBtn[shop_link::kChestTab].Get()) tab->Obj().SetActive(chests);

  // Rows built here are still in allItems at the first Show, which fills them again instead of
  // making copies.
  InitializedPack();
}

void ShopUI::Show() {
  UIBase::Show();
  InitializedPack();
  if (static_cast<size_t>(shop_link::kBoosterTab) < leftBtn.size())
    if (engine::Button* tab = leftBtn[shop_link::kBoosterTab].Get())
      tab->Obj().SetActive(ConfigStats::cfEnableBooster());
  OnClickBtn(currentTab_);
}

void ShopUI::Initialized(int idx) { OnClickBtn(idx); }

void ShopUI::OnClickBtn(int idx) {
  // A tab the shop does not have changes nothing, so the shop never shows an empty page.
  if (idx < 0 || static_cast<size_t>(idx) >= rightPanel.size()) return;
  currentTab_ = idx;
  for (size_t i = 0; i < leftBtn.size(); ++i) {
    engine::Button* tab = leftBtn[i].Get();
    engine::Image* face = tab ? tab->Obj().GetComponent<engine::Image>() : nullptr;
    // With idx 2, button 2 takes btnSprite[0] and the others btnSprite[1]. A list that is too
    // short leaves the button's picture as it was.
    const size_t look = static_cast<int>(i) == idx ? 0 : 1;
    if (face && look < btnSprite.size()) face->sprite.path = btnSprite[look];
  }
  for (size_t i = 0; i < rightPanel.size(); ++i)
    if (engine::Object* panel = rightPanel[i].Get()) panel->SetActive(static_cast<int>(i) == idx);
}

ShopPackData& ShopUI::Packs() { return shopPackData ? *shopPackData : data::tables::GameTables::Get().shopPacks; }

ShopPack* ShopUI::LiveRow(size_t k) const {
  if (k >= allItems.size()) return nullptr;
  ShopPack* row = allItems[k].Get();
  // Closed() is asked besides IsAlive() because a closed row stays alive until the end of the
  // frame.
  return row && !row->Closed() && row->IsAlive() && row->Obj().IsAlive() ? row : nullptr;
}

void ShopUI::InitializedPack() {
  ShopPack* prototype = uiItem.Get();
  if (!prototype) return;
  // The prototype stays hidden and only serves as the source of copies, so each row is switched on
  // by itself below.
  prototype->Obj().SetActive(false);
  size_t k = 0;
  for (const ShopPackData::PackageData& package : Packs().packageData) {
    // Skipped packs do not advance k, which counts rows and not table entries: packs of type 0, 3,
    // 0 fill rows 0 and 1.
    if (package.typePack != 0) continue;
    ShopPack* row = LiveRow(k);
    if (!row) {
      // A bought row destroyed itself: a new copy takes its place, so nothing shows a dead row.
      row = engine::Instantiate(*prototype, prototype->Obj().Parent());
      if (!row) return;
      if (k < allItems.size())
        allItems[k].Reset(row);
      else
        allItems.emplace_back(row);
      // The copy lands last among its siblings; rows keep the table's order.
      row->Obj().SetSiblingIndex(prototype->Obj().SiblingIndex() + 1 + static_cast<int>(k));
    }
    // Named after its pack, so a row can be told from the others by its path.
    row->Obj().SetName(package.name);
    row->SetUpData(package);
    row->Obj().SetActive(true);
    ++k;
  }
}

void ShopUI::Hide(bool hasShowOutAnim) {
  if (UIManager* manager = UIManager::Instance()) {
    // Screens that may show what was bought here are redrawn before the shop goes; one the manager
    // does not have is passed over.
    if (auto* garage = manager->GetUI<UpgradeUI>(UIName::UPGRADE)) garage->Refresh();
    if (auto* map = manager->GetUI<ui::AdventureMapUI>(UIName::ADVENTURE_MAP_UI))
      if (LevelSltPopup* popup = map->sltPopup.Get()) popup->SetUpBooster();
    if (auto* home = manager->GetUI<MainUI>(UIName::MAIN)) home->SetNotification();
  }
  UIBase::Hide(hasShowOutAnim);
  // With the list empty, LiveRow finds nothing at the next Show and each row is made anew.
  ClearList(allItems);
}

void ShopUI::DestroyRow(engine::Object& row) { GetScene().Destroy(&row); }
