/*
 * Connects the tech list, its cells and the info panel, which find the screen through Cached. A
 * tapped cell leads to ShowTechInf, and a purchase in the panel comes back through ActiveNewItem.
 * The panel and its tap-catcher are shown and hidden together here, while a purchase switches off
 * the panel alone.
 */
#include "screens/tech/ui_tech.h"

#include <algorithm>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "screens/tech/tech_info.h"
#include "screens/tech/tech_item.h"
#include "screens/tech/tech_scroll_view.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(UITech);

UITech* UITech::Cached() {
  UIManager* manager = UIManager::Instance();
  return manager ? manager->GetUI<UITech>(UIName::TECH) : nullptr;
}

void UITech::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("hideInf", hideInf)("techScrollView", techScrollView)("techInfo", techInfo);
}

void UITech::SetUp() {
  UIBase::SetUp();
  if (TechScrollView* view = techScrollView.Get()) view->Initialized();
  if (engine::EventTrigger* catcher = hideInf.Get())
    catcher->onPointerDown.AddListener(*this, [this](const engine::UiPointerData&) { HideTechInf(); });
}

void UITech::Show() {
  UIBase::Show();
  HideTechInf();
}

void UITech::Initialized() {
  // Sizes and scrolls the list anew; its listeners are not added twice.
  if (TechScrollView* view = techScrollView.Get()) view->Initialized();
}

void UITech::HideTechInf() {
  if (TechInfo* info = techInfo.Get()) info->Obj().SetActive(false);
  if (engine::EventTrigger* catcher = hideInf.Get()) catcher->Obj().SetActive(false);
}

void UITech::ShowTechInf(int index, const glm::vec3& worldPosition, const TechData::TechDataInfo& dataInfo, TechItem*) {
  TechInfo* info = techInfo.Get();
  if (!info) return;
  info->Obj().SetActive(true);
  if (engine::EventTrigger* catcher = hideInf.Get()) catcher->Obj().SetActive(true);
  auto* panel = info->Obj().GetComponent<engine::RectTransform>();
  const engine::RectTransform* parent = panel ? panel->ParentRect() : nullptr;
  if (panel && parent) {
    glm::vec2 local = parent->PixelToLocal(glm::vec2(worldPosition)) - glm::vec2(0.0f, kInfoDrop);
    // A cell at the list's edge keeps its panel whole on the screen.
    const engine::UiRect area = parent->Rect();
    const float half = panel->Size().x * 0.5f;
    // For a parent from x = -500 to 500 and a panel 300 wide, half is 150 and x stays within -350
    // and 350. A parent no wider than the panel skips this, as the clamp's lower bound would not
    // be below its upper one.
    if (area.width > 2.0f * half) local.x = std::clamp(local.x, area.x + half, area.x + area.width - half);
    panel->SetAnchoredPosition(local);
  }
  info->Initialized(index, dataInfo, dataInfo.tileKey, dataInfo.descKey, dataInfo.price);
}

void UITech::ActiveNewItem() {
  // Has to come first: the bar's target and the cells' choice of the next tech both read this
  // index.
  TechData::Hub().SetTechIndex();
  if (TechScrollView* view = techScrollView.Get()) {
    view->LerpFillBar();
    view->RefreshAll();
  }
}
