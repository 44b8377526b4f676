#pragma once
// ShopUI is the shop (SHOP): a column of tab buttons on the left and the content panel of the chosen
// tab on the right. Tab 0 lists one ShopPack row per pack of the shop's pack table, built each time
// the shop shows and destroyed when it hides; tabs 1 to 3 (gold and gems, evolution cards, boosters)
// hold the buttons their template places; tab 4 hosts the chest shop, whose panel comes in a
// template of its own. Other screens open it through shop_link::OpenShop, which picks the tab.

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Object;
class RectTransform;
}  // namespace engine
class ScreenSlot;
class ShopPack;
class ShopPackData;

class ShopUI : public UIBase {
 public:
  static constexpr float kTabletScale = 0.9f;

  /// The cached shop, or null.
  static ShopUI* Cached();

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  /// Selects a tab; how other screens choose the tab the shop opens on.
  void Initialized(int idx);
  /// The tab buttons' handler: the chosen button takes the first look, its panel shows, the others
  /// hide. The buttons' own visibility is left alone.
  void OnClickBtn(int idx);
  /// Builds the pack rows, reusing the live rows of an earlier build in the same order.
  void InitializedPack();
  /// Destroys every row that still exists and empties the list, from the front.
  template <class T>
  void ClearList(std::vector<engine::Ref<T>>& list) {
    while (!list.empty()) {
      if (T* item = list.front().Get()) DestroyRow(item->Obj());
      list.erase(list.begin());
    }
  }

  /// The tab chosen last; showing the shop again keeps it.
  int CurrentTab() const { return currentTab_; }

  std::vector<engine::Ref<engine::Button>> leftBtn;
  std::vector<engine::Ref<engine::Object>> rightPanel;
  std::vector<std::string> btnSprite;  // [0] the chosen tab's look, [1] the others'
  /// The pack table; the game's shop pack table when unset.
  ShopPackData* shopPackData = nullptr;
  engine::Ref<ShopPack> uiItem;
  std::vector<engine::Ref<ShopPack>> allItems;
  std::vector<engine::Ref<engine::RectTransform>> content;
  /// The place of the chest shop panel, filled once when the shop is set up.
  engine::Ref<ScreenSlot> chestSlot;

 private:
  ShopPackData& Packs();
  void DestroyRow(engine::Object& row);
  /// Row k of the list when it is still alive; null for a row that was destroyed (a bought row
  /// destroys itself) or is about to be.
  ShopPack* LiveRow(size_t k) const;

  int currentTab_ = 0;
};
