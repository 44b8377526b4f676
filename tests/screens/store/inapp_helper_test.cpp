// The store front: reading the pack catalogue (and falling back when it is bad), the questions the
// screens ask, the price cache, and the purchase hand-over against a store that answers when told.

#include "screens/store/inapp_helper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "ads/ads_helper.h"
#include "data/store/player_prefs_base.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/save/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;

// Tests the store helper from catalogue text to finished purchase, with a fake store that answers
// only when End is called. A test writes catalogue files and preferences first and then calls
// Make, because the helper reads them as it is created. Purchases go through Buy, whose return
// value says whether the store took the order, while the callback's status arrives later in a
// list. A hand-driven clock fixes the purchase day and the moment the purchase lock runs out.
constexpr const char* kCatalogue = R"({
  "default": {
    "consum": [
      { "id": "gems", "pkg": "com.game.gems", "price": "$4.99", "vip": 5,
        "receiver": { "money": "gem:100,gold:5000,broken,gold2:x", "items": "hp:2,hp:3", "equipments": "tank_1:1#2#3,bad" } },
      { "id": "daily", "pkg": "com.game.daily", "price": "$1.99", "vip": 2, "period": 7 }
    ],
    "non_consum": [
      { "id": "removeads", "pkg": "com.game.removeads", "price": "$2.99", "vip": 3, "period": 9,
        "receiver": { "removeads": 1, "unknown": 5 } }
    ],
    "sub": [ { "id": "sub_week", "pkg": "com.game.sub_week", "price": "$2.99", "vip": 3, "period": 7, "mem_price": 1 } ]
  },
  "vn": { "consum": [ { "id": "gems", "pkg": "com.game.gems", "price": "119.000 VND", "vip": 5 } ] }
})";

// A store that sells what it is asked and answers when the test says.
class FakeStore : public store::StoreFace {
 public:
  // The listener is only borrowed; End reports back through it, so the helper must have registered
  // before End is called.
  void SetListener(Listener* l) override { listener = l; }
  bool Ready() const override { return ready; }
  bool Offers(const std::string& sku) const override { return sku != "com.game.unsold"; }
  bool HoldsSubscription(const std::string& sku) const override { return held == sku; }
  // Only the daily pack has a price from the store. For other products the text is empty, and the
  // helper has to use its own price.
  std::string LocalPrice(const std::string& sku) const override { return sku == "com.game.daily" ? "1,99 EUR" : ""; }
  bool Purchase(const store::StoreOrder& order) override {
    // A refused order is not recorded, so the list holds accepted orders only.
    if (refuse) return false;
    orders.push_back(order);
    return true;
  }
  // Answers for the latest accepted order, so at least one must exist. The order stays in the
  // list, and a second call therefore reports the same purchase again.
  void End(bool completed) { listener->OnPurchaseEnded(orders.back().sku, completed, "t1"); }

  Listener* listener = nullptr;
  std::vector<store::StoreOrder> orders;
  bool ready = true;
  bool refuse = false;
  // Product id of the one subscription the player already has.
  std::string held;
};

class InappHelperTest : public ::testing::Test {
 protected:
  InappHelperTest() {
    // Preferences outlive a single test, so they are cleared here and again in the destructor; a
    // leftover country, price or purchase day would change the results.
    engine::Prefs().DeleteAll();
    // Writing a file through ofstream does not create missing folders, so they are made first.
    fs::create_directories(data.path / "assets/tables");
    fs::create_directories(data.path / "files");
    engine::Assets::SetRoots({data.path / "assets"});
    scene.SetClock(clock);
    scene.MakeCurrent();
    store::StoreFace::Install(&fake);
  }
  ~InappHelperTest() override {
    // The fake is declared after the scene and is therefore destroyed before it. Taking it out
    // here keeps the scene's components from reaching a store that is already gone.
    store::StoreFace::Install(nullptr);
    engine::Assets::SetRoots({});
    engine::Prefs().DeleteAll();
  }
  // Opening the file empties it, so a second call replaces the catalogue. A helper that already
  // exists needs to be made again to read it.
  void BuiltIn(const std::string& text) {
    std::ofstream(data.path / "assets" / InappHelper::kBuiltInCatalogue) << text;
  }
  void Override(const std::string& text) { std::ofstream(data.path / InappHelper::kOverrideFile) << text; }
  InappHelper& Make() {
    // Since only the first helper serves, a test that makes another destroys the earlier one and
    // ticks the scene beforehand.
    helper = scene.CreateObject("InappHelper")->AddComponent<InappHelper>();
    return *helper;
  }
  /// A purchase handed over, with what its callback heard.
  bool Buy(const std::string& id, std::vector<int>& heard) {
    // The callback keeps a reference to the caller's list, so that list must live until the
    // purchase has ended. A completed purchase adds 1 and a failed one adds 0.
    return helper->BuyPackage(id, "shop", [&heard](const PurchaseCallback& r) { heard.push_back(r.status); });
  }

  TempDataFolder data;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1767225600000);  // 2026-01-01
  engine::Scene scene;
  FakeStore fake;
  InappHelper* helper = nullptr;
};

TEST_F(InappHelperTest, BadCataloguesAreRefusedWhole) {
  // In order: text that is not JSON, a group that is not a list, a pack without "vip", one id used
  // twice, and one product id shared by two groups.
  const char* bad[] = {
      "not json",
      R"({"default": {"consum": {"id": "a"}}})",
      R"({"default": {"consum": [{"id": "a", "pkg": "p", "price": "$1"}]}})",
      R"({"default": {"consum": [{"id": "a", "pkg": "p", "price": "$1", "vip": 1}, {"id": "a", "pkg": "q", "price": "$1", "vip": 1}]}})",
      R"({"default": {"sub": [{"id": "a", "pkg": "p", "price": "$1", "vip": 1}], "consum": [{"id": "b", "pkg": "p", "price": "$1", "vip": 1}]}})",
  };
  for (const char* text : bad) {
    InappCatalogue catalogue;
    // An entry left from before shows that a refused text empties the catalogue and does not leave
    // old or half-read packs in it.
    catalogue["stale"] = std::make_unique<InappCountryOb>("stale");
    std::string error;
    EXPECT_FALSE(InappUtil::parserDataSkus(text, catalogue, &error)) << text;
    EXPECT_TRUE(catalogue.empty()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST_F(InappHelperTest, ReadsPacksPeriodsAndReceivers) {
  // Both packs get a stored purchase day of 12, but only the consumable may load it: the other
  // pack's period is dropped, so its day stays 0.
  mygame::sdk::PlayerPrefsBase::Instance().setInt("iap_daily_daypur", 12);
  mygame::sdk::PlayerPrefsBase::Instance().setInt("iap_removeads_daypur", 12);
  engine::Prefs().SetString("com.game.sub_week", "3,49 EUR");  // the store's remembered price
  BuiltIn(kCatalogue);
  InappHelper& store = Make();
  ASSERT_TRUE(store.listCurr());
  EXPECT_EQ(store.listCurr()->countryCode, "default");
  const auto& packs = store.listCurr()->listWithId;
  EXPECT_EQ(packs.at("daily").periodSub, 7);
  EXPECT_EQ(packs.at("daily").dayPurchased, 12);  // a consumable with a period loads its counters
  EXPECT_EQ(packs.at("removeads").periodSub, 0);  // a period in a non-consumable is ignored
  EXPECT_EQ(packs.at("removeads").dayPurchased, 0);
  EXPECT_EQ(packs.at("removeads").rcv.removeads, 1);
  // Subscriptions are type 2. This one asks for its remembered price, so the "3,49 EUR" stored
  // under its product id wins over the catalogue's "$2.99".
  EXPECT_EQ(packs.at("sub_week").typeInapp, 2);
  EXPECT_EQ(packs.at("sub_week").price, "3,49 EUR");
  EXPECT_EQ(store.listCurr()->listWithSku.at("com.game.gems")->id, "gems");

  // Reward texts: a piece without one ':' is skipped; a bad number or a repeated key ends the reading.
  EXPECT_EQ(store.getMoneyRcv("gems", "gem"), 100);
  EXPECT_EQ(store.getMoneyRcv("gems", "gold"), 5000);
  // In "gem:100,gold:5000,broken,gold2:x" the piece "broken" is passed over, and "x" is no number,
  // so gold2 is never stored and reads 0.
  EXPECT_EQ(store.getMoneyRcv("gems", "gold2"), 0);
  // In "hp:2,hp:3" the second hp ends the reading, so the first value stays.
  EXPECT_EQ(store.getItemRcv("gems", "hp"), 2);
  ASSERT_TRUE(store.getEquipmentRcv("gems", "tank_1"));
  // The values of one piece of equipment are split at '#', so "tank_1:1#2#3" gives 1, 2 and 3.
  EXPECT_EQ(store.getEquipmentRcv("gems", "tank_1")->listValue, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(store.getEquipmentRcv("gems", ""), nullptr);
  EXPECT_EQ(store.getMoneyRcv("missing", "gem"), 0);
  EXPECT_EQ(store.getReceiver("missing"), nullptr);

  // An id the catalogue lacks: no price, no VIP, never bought, not buyable.
  EXPECT_EQ(store.getPrice("missing"), "");
  EXPECT_EQ(store.getVipPoint("missing"), 0);
  EXPECT_EQ(store.GetPurchaseDate("missing"), 0);
  std::vector<int> heard;
  EXPECT_FALSE(Buy("missing", heard));
  EXPECT_EQ(store.getVipPoint("gems"), 5);
  EXPECT_EQ(store.getDayReward("sub_week"), 7);
  // This lookup takes the product id, while the helper's own questions take the short pack id.
  EXPECT_EQ(InappRequests::periodSub("com.game.sub_week"), 7);
  // The store's own price when it has one, else the catalogue's.
  EXPECT_EQ(store.getPrice("daily"), "1,99 EUR");
  EXPECT_EQ(store.getPrice("gems"), "$4.99");
}

TEST_F(InappHelperTest, PicksTheCountryElseDefault) {
  BuiltIn(kCatalogue);
  // The stored code is trimmed and lowercased before the lookup, so " vn " finds "vn". It must
  // then match whole: "vnm" falls back to the default.
  for (const auto& [stored, chosen] : std::vector<std::pair<std::string, std::string>>{
           {"VN", "vn"}, {" vn ", "vn"}, {"fr", "default"}, {"", "default"}, {"vnm", "default"}}) {
    engine::Prefs().SetString("mem_countryCode", stored);
    InappHelper& store = Make();
    ASSERT_TRUE(store.listCurr()) << stored;
    EXPECT_EQ(store.listCurr()->countryCode, chosen) << stored;
    // Destruction is finished by the tick; without it the old helper could still be the one that
    // serves in the next round.
    scene.Destroy(&store.Obj());
    scene.Tick();
  }
}

TEST_F(InappHelperTest, ABadOverrideGivesWayToTheBuiltInCatalogueElseNone) {
  BuiltIn(kCatalogue);
  // Broken JSON, a catalogue with no default country and an empty object all count as bad. The
  // price of $4.99 proves that the built-in file was read.
  for (const char* override : {"{ broken", R"({"vn": {"consum": []}})", "{}"}) {
    Override(override);
    InappHelper& store = Make();
    ASSERT_TRUE(store.listCurr()) << override;
    EXPECT_EQ(store.getPrice("gems"), "$4.99") << override;
    scene.Destroy(&store.Obj());
    scene.Tick();
  }
  // A good override serves.
  Override(R"({"default": {"consum": [{"id": "gems", "pkg": "com.game.gems", "price": "$0.49", "vip": 1}]}})");
  EXPECT_EQ(Make().getPrice("gems"), "$0.49");
  scene.Destroy(&helper->Obj());
  scene.Tick();
  // With the built-in one broken too, nothing is for sale and nothing breaks.
  BuiltIn("[]");
  Override("nothing at all");
  InappHelper& none = Make();
  EXPECT_EQ(none.listCurr(), nullptr);
  EXPECT_EQ(none.getPrice("gems"), "");
  EXPECT_EQ(none.GetPurchaseDate("gems"), 0);
  std::vector<int> heard;
  EXPECT_FALSE(Buy("gems", heard));
}

TEST_F(InappHelperTest, OnlyTheFirstStoreFrontServes) {
  BuiltIn(kCatalogue);
  InappHelper& first = Make();
  scene.CreateObject("Second")->AddComponent<InappHelper>();
  EXPECT_EQ(InappHelper::Instance(), &first);
}

TEST_F(InappHelperTest, AHandedOverPurchaseEndsOnceAndLocksOthersMeanwhile) {
  BuiltIn(kCatalogue);
  InappHelper& store = Make();
  std::vector<int> heard;
  ASSERT_TRUE(Buy("gems", heard));
  EXPECT_EQ(fake.orders.back().sku, "com.game.gems");
  EXPECT_EQ(fake.orders.back().price, "$4.99");
  // Refused by its return value alone: the callback is not run, so the list below holds just the 0
  // of the failed purchase.
  EXPECT_FALSE(Buy("daily", heard));  // one purchase at a time
  fake.End(false);
  EXPECT_EQ(heard, std::vector<int>{0});
  EXPECT_FALSE(InappHelper::isPurchase());

  ASSERT_TRUE(Buy("daily", heard));
  fake.End(true);
  fake.End(true);  // a second report of the same order is nobody's
  EXPECT_EQ(heard, (std::vector<int>{0, 1}));
  // The helper remembers that something was bought only after a completed purchase; the failed one
  // above left this false.
  EXPECT_TRUE(InappHelper::isPurchase());
  // A consumable with a period keeps the day it was bought: day 1 of 2026.
  EXPECT_EQ(store.GetPurchaseDate("daily"), 1 + 2026 * 365);
  EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("iap_daily_daypur", 0), 1 + 2026 * 365);

  // A purchase that hangs past the lock is given up as failed when the next one starts.
  ASSERT_TRUE(Buy("gems", heard));
  // One second short of the limit the lock still holds. The 2000 ms added next bring the clock one
  // second past it.
  clock->Advance((InappHelper::kLockSeconds - 1) * 1000LL);
  EXPECT_FALSE(Buy("daily", heard));
  clock->Advance(2000);
  EXPECT_TRUE(Buy("daily", heard));
  // The last 0 belongs to the hanging gems purchase. The daily one that replaced it is still open
  // and has reported nothing.
  EXPECT_EQ(heard, (std::vector<int>{0, 1, 0}));
}

// Three refusals are tried in turn: the store turns the order down, the store is not ready, and
// the subscription is already held. In each the false return is the only answer, so a caller must
// not wait for its callback.
TEST_F(InappHelperTest, RefusalsComeWithoutACallback) {
  BuiltIn(kCatalogue);
  InappHelper& store = Make();
  std::vector<int> heard;
  fake.refuse = true;
  EXPECT_FALSE(Buy("gems", heard));
  fake.refuse = false;
  fake.ready = false;
  EXPECT_FALSE(Buy("gems", heard));
  fake.ready = true;
  fake.held = "com.game.sub_week";
  EXPECT_FALSE(
      store.BuySubscription("sub_week", "sub", [&heard](const PurchaseCallback& r) { heard.push_back(r.status); }));
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(store.InProgress());
  // Nothing was left locked by a refusal.
  EXPECT_TRUE(Buy("gems", heard));
}

TEST_F(InappHelperTest, RemovingAdsIsTheCatalogueEffectOfItsPack) {
  BuiltIn(kCatalogue);
  scene.CreateObject("AdsHelper")->AddComponent<AdsHelper>();
  Make();
  std::vector<int> heard;
  ASSERT_TRUE(Buy("removeads", heard));
  // Handing the order over changes nothing yet; the pack's "removeads" effect comes only with the
  // completed purchase.
  EXPECT_EQ(AdsHelper::isRemoveAds(), 0);
  fake.End(true);
  EXPECT_EQ(AdsHelper::isRemoveAds(), 1);
}

TEST_F(InappHelperTest, PricesRoundTripThroughTheCache) {
  BuiltIn(kCatalogue);
  InappHelper& store = Make();
  // The cache holds one price per product id. The daily pack is saved with the catalogue's "$1.99"
  // even though the store quotes "1,99 EUR".
  store.savePrice();
  const auto saved = engine::ReadFile(data.path / InappHelper::kPriceCacheFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(
      *saved,
      R"({"com.game.daily":"$1.99","com.game.gems":"$4.99","com.game.removeads":"$2.99","com.game.sub_week":"$2.99"})");
  // The new cache names one known product and one the catalogue lacks. Gems take the cached $3.99,
  // the unknown product does no harm, and removeads, which the cache omits, keeps its $2.99.
  std::ofstream(data.path / InappHelper::kPriceCacheFile) << R"({"com.game.gems": "$3.99", "com.game.other": "$1"})";
  store.getMemPrice();
  EXPECT_EQ(store.getPrice("gems"), "$3.99");
  EXPECT_EQ(store.getPrice("removeads"), "$2.99");
}

TEST(InappHelperNames, ShortNamesOfProductIds) {
  // The name is what follows the last dot. With nothing after the dot the id stays whole, and the
  // 21 letters without a dot are cut to their last 15.
  const std::pair<const char*, const char*> cases[] = {
      {"com.game.gem_pack_1", "gem_pack_1"},
      {"abc.", "abc."},
      {"abcdefghijklmnopqrstu", "ghijklmnopqrstu"},
      {"short", "short"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(InappHelper::parIdItem(id), name) << id;
}

}  // namespace
