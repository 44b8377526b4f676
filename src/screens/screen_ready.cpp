/*
 * Tells whether a screen can be shown: one the manager already holds counts at once, otherwise its
 * table entry must lead to an existing template.
 */
#include "screens/screen_ready.h"

#include <string>

#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "screens/ui_manager.h"

namespace screens {

bool ScreenReady(UIName id) {
  UIManager* manager = UIManager::Instance();
  if (!manager) return false;
  if (manager->GetUI(id)) return true;
  const auto entry = manager->dir.find(id);
  if (entry == manager->dir.end()) return false;
  const std::string& text = entry->second;
  // The template's name follows the first dash: "a-b-c" gives "b-c". An entry without a dash
  // counts as not ready.
  const size_t dash = text.find('-');
  return dash != std::string::npos && engine::Assets::Exists<engine::Template>(text.substr(dash + 1));
}

}  // namespace screens
