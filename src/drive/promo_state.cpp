// The promotion packs as the driver sees them: the pack popups open now, by kind, and the home
// screen's pack buttons that show. `state` carries them as "promo".

#include <nlohmann/json.hpp>

#include "data/catalogue/shop_pack_data.h"
#include "drive/driver.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/selectable.h"
#include "screens/promo/base_promo.h"
#include "screens/promo/promo_manager.h"
#include "screens/ui_manager.h"

namespace drive {
namespace {

Json KindName(PromoType type) {
  const std::string* name = DescribeEnum(type).NameOf(static_cast<int64_t>(type));
  return name ? Json(*name) : Json(static_cast<int>(type));
}

Json PromoState(Driver& driver) {
  // Popups sit straight under the screen root; the shop's rows are packs too, further down.
  UIManager* ui = driver.GetScene().FindComponent<UIManager>(true);
  const engine::Object* root = ui ? ui->rootOb.Get() : nullptr;
  Json popups = Json::array();
  for (BasePromo* pack : driver.GetScene().FindComponents<BasePromo>())
    if (!pack->Discarded() && pack->Obj().ActiveInHierarchy() && pack->Obj().Parent() == root)
      popups.push_back(KindName(pack->packType));
  Json buttons = Json::array();
  if (PromoManager* promo = driver.GetScene().FindComponent<PromoManager>(true))
    for (const PromoManager::PromoData* entry : promo->allActivePromoData) buttons.push_back(KindName(entry->type));
  return {{"popups", popups}, {"buttons", buttons}};
}

const bool registered = [] {
  Driver::AddStateField("promo", [](Driver& driver, Json& state) { state["promo"] = PromoState(driver); });
  return true;
}();

}  // namespace
}  // namespace drive
