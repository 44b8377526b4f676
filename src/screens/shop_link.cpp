/*
 * Opens the shop on a requested tab, with a toast as the fallback for a purchase that cannot be
 * paid. ShortOf relies on OpenShop's result: true ends it there, and false leads to the message
 * for gems or gold.
 */
#include "screens/shop_link.h"

#include <string>

#include "data/lang/mutil_language.h"
#include "screens/shop/shop_ui.h"
#include "screens/ui_manager.h"

namespace shop_link {

bool OpenShop(int tab) {
  UIManager* manager = UIManager::Instance();
  if (!manager || !manager->GetUI(UIName::SHOP)) return false;
  if (ShopUI* shop = manager->ShowUI<ShopUI>(UIName::SHOP, true, false)) shop->Initialized(tab);
  return true;
}

void ShortOf(RewardType currency) {
  if (OpenShop(kCurrencyTab)) return;
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  const char* key = currency == RewardType::GEM ? "not_enough_gem" : "not_enough_gold";
  manager->ShowToast(MutilLanguage::getStringWithKeyNormal(key, ""));
}

}  // namespace shop_link
