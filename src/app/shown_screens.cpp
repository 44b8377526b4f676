/*
 * Goes through the UI manager's two collections of screens and joins the names of those now active
 * into one text.
 */
#include "app/shown_screens.h"

#include <set>

#include "engine/core/scene.h"
#include "screens/top_ui.h"
#include "screens/ui_manager.h"

namespace app {

std::string ShownScreens(engine::Scene& scene) {
  UIManager* ui = scene.FindComponent<UIManager>(true);
  if (!ui) return "none";
  std::set<UIBase*> seen;
  std::string names;
  auto add = [&](UIBase* screen) {
    // A screen may stand in both collections, so `seen` keeps it from being named twice. The null
    // test comes first because the later ones use the pointer.
    if (!screen || seen.contains(screen) || screen->Discarded() || !screen->IsActiveAndEnabled()) return;
    if (screen == static_cast<UIBase*>(ui->topUI.Get())) return;
    seen.insert(screen);
    const std::string* name = DescribeEnum(screen->uiName).NameOf(static_cast<int64_t>(screen->uiName));
    if (!names.empty()) names += ',';
    // A value without a name is written as its number.
    names += name ? *name : std::to_string(static_cast<int>(screen->uiName));
  };
  for (const auto& screen : ui->listScreen) add(screen.Get());
  for (const auto& [id, screen] : ui->cacheScreen) add(screen.Get());
  return names.empty() ? "none" : names;
}

}  // namespace app
