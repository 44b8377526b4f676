// The store's screens: the remove-ads popup sells its pack through the store front and pays once,
// and its texts and the sample store's sheet read whole in every language and screen shape.

#include <gtest/gtest.h>

#include "../screens_fixture.h"
#include "../text_check.h"
#include "ads/ads_helper.h"
#include "engine/ui/text.h"
#include "host/sample_store_sheet.h"
#include "screens/store/inapp_helper.h"
#include "screens/store/remove_ads_popup.h"

namespace {

// A store that completes every purchase when told.
class ApprovingStore : public store::StoreFace {
 public:
  // The raw pointer is kept for End, which calls it unchecked, so a listener has to be set before
  // any purchase is ended.
  void SetListener(Listener* l) override { listener = l; }
  bool Ready() const override { return true; }
  bool Offers(const std::string&) const override { return true; }
  bool HoldsSubscription(const std::string&) const override { return false; }
  std::string LocalPrice(const std::string&) const override { return {}; }
  // Accepts the order but reports no result yet. The sku is remembered and the purchase stays open
  // until the test calls End, which lets a test look at the state on either side of the answer.
  bool Purchase(const store::StoreOrder& order) override {
    sku = order.sku;
    return true;
  }
  void End(bool completed) { listener->OnPurchaseEnded(sku, completed, "t"); }
  Listener* listener = nullptr;
  std::string sku;
};

// Puts the fake store behind the screens for the length of one test. The destructor's body
// withdraws the pointer while `fake` is still alive, because members are destroyed after that body
// has run.
class StoreScreensTest : public ScreensTest {
 protected:
  StoreScreensTest() { store::StoreFace::Install(&fake); }
  ~StoreScreensTest() override { store::StoreFace::Install(nullptr); }
  // Both helpers are put in the scene before Start, so they are already there when the screens
  // come up.
  void StartStore(std::string_view language = "default") {
    scene.CreateObject("AdsHelper")->AddComponent<AdsHelper>();
    scene.CreateObject("InappHelper")->AddComponent<InappHelper>();
    Start(language);
  }
  ApprovingStore fake;
};

TEST_F(StoreScreensTest, RemovingAdsPaysOnceAndHidesItsPopup) {
  StartStore();
  auto* popup = Manager().ShowUI<RemoveAdsPopup>(UIName::REMOVEADS);
  ASSERT_TRUE(popup);
  Tick();
  ASSERT_TRUE(popup->price);
  EXPECT_EQ(popup->price->text, "$2.99");
  // The balance is read first and later compared by difference, so the test does not depend on
  // what a new player owns.
  const int gems = mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0);
  popup->BuyClick();
  fake.End(false);  // a failed purchase changes nothing
  EXPECT_EQ(mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0), gems);
  EXPECT_TRUE(Shown(UIName::REMOVEADS));
  // The failed attempt left the popup open, so the same popup is bought from again; the bonus must
  // then be counted once, not twice.
  popup->BuyClick();
  fake.End(true);
  EXPECT_EQ(mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0), gems + RemoveAdsPopup::kBonusGems);
  EXPECT_EQ(AdsHelper::isRemoveAds(), 1);
  EXPECT_GT(DataManager::PointVip() + DataManager::Vip(), 0);
  Tick();
  EXPECT_FALSE(Shown(UIName::REMOVEADS));
}

class StoreTexts : public StoreScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoreTexts, NothingIsClippedOrTooSmall) {
  StartStore(GetParam());
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  auto sheetTemplate = engine::Assets::Load<engine::Template>("UI/Screens/Store/SampleSheet");
  ASSERT_TRUE(sheetTemplate);
  engine::Object* sheet = nullptr;
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        Manager().ShowUI(UIName::REMOVEADS);
        check("remove ads");
        // Faults skips an inactive object with all its children, so hiding the popup keeps its
        // texts out of the sheet's check.
        Manager().GetUI(UIName::REMOVEADS)->Obj().SetActive(false);
        sheet = engine::Instantiate(*sheetTemplate, canvas);
        Tick();
        sheet->GetComponent<host::SampleStoreSheet>()->Fill("Sub Three Month", "$19.99", 90);
        check("sample sheet");
        // The visit runs once per shape. A sheet left behind would still be on the canvas in the
        // next shape's check of the popup.
        scene.Destroy(sheet);
      });
}

// Each language becomes a test of its own, and its name goes both to Start and into the fault
// messages.
INSTANTIATE_TEST_SUITE_P(Languages, StoreTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
