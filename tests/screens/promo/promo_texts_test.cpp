// Every pack popup and the home screen's pack buttons read whole in every language and shape, with
// the store's prices in place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_system.h"
#include "screens/promo/base_promo.h"
#include "screens/promo/promo_manager.h"
#include "screens/screens_fixture.h"
#include "screens/store/inapp_helper.h"
#include "screens/text_check.h"

namespace {

class PromoTexts : public ScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PromoTexts, NothingIsClippedOrTooSmall) {
  scene.CreateObject("InappHelper")->AddComponent<InappHelper>();
  Start(GetParam());
  PromoManager* promo = PromoManager::Instance();
  ASSERT_TRUE(promo);
  // Every side full, with running countdowns on the right.
  for (PromoType type : {PromoType::FlashSell, PromoType::FinalBossPack, PromoType::TankSuperSSS})
    promo->ActivePromo(type, false, false);
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  const std::vector<PromoManager::PromoData> entries = promo->allPromoData;
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Run(0.5f); },
      [&](const auto& check) {
        check("home pack buttons");
        for (const PromoManager::PromoData& entry : entries) {
          promo->ShowPopupPromo(entry);
          check(entry.prefabDir);
          for (BasePromo* pack : scene.FindComponents<BasePromo>()) pack->Hide(false);
          Tick();
        }
      });
  EXPECT_EQ(entries.size(), 17u) << "a popup for every kind";
}

INSTANTIATE_TEST_SUITE_P(Languages, PromoTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
