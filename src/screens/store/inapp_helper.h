#pragma once
// The store front: the pack catalogue of every country, the prices and VIP values that the screens
// show, and the purchase hand-over through which every screen buys a pack. It sits on the main
// scene's managers; the first one made serves, through Instance.
//
// A screen buys with BuyPackage (pack id, where tag, callback). The purchase itself is the store's
// (store::StoreFace): the callback comes once, on a later frame, with status 1 when the purchase
// completed and 0 when it did not. Only on status 1 does the screen grant the pack's contents, pay
// its VIP points (PayVip) and refresh itself, inside the callback, so that the purchase and what
// it granted are saved in the same frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/hub/hub_screen_requests.h"
#include "engine/core/component.h"
#include "screens/store/inapp_objects.h"
#include "screens/store/inapp_util.h"
#include "screens/store/store_face.h"

class InappHelper : public engine::Component, public store::StoreFace::Listener {
 public:
  using Done = std::function<void(const PurchaseCallback&)>;

  InappHelper() = default;
  /// A copy (of a template's prototype) takes the settings, and loads its own catalogue when it serves.
  InappHelper(const InappHelper& other)
      : engine::Component(other), policyUrl(other.policyUrl), termsUrl(other.termsUrl) {}

  /// The store front of the current scene; null when it holds none.
  static InappHelper* Instance();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;

  // --- The catalogue ---------------------------------------------------------------------------
  /// Reads the override catalogue file when it holds more than 9 characters, else the built-in
  /// one, and picks the player's country, else "default". A catalogue that cannot be read, or has
  /// neither, gives way to the built-in one; when that fails too the catalogue is empty.
  void LoadCatalogue();
  /// Picks the country's catalogue, else "default"; false (and no current country) with neither.
  bool SelectCountry(const std::string& storedCode);
  /// The selected country's catalogue; null when there is none.
  const InappCountryOb* listCurr() const { return listCurr_; }
  const InappCatalogue& listAll() const { return listAll_; }

  // --- Questions of the screens (every id is a pack id of the selected country) ------------------
  /// The store's own price when it has one, else the catalogue's; "" for an unknown id.
  std::string getPrice(const std::string& id) const;
  int getVipPoint(const std::string& id) const;
  int getDayReward(const std::string& id) const;
  /// The pack's reward record; null for an unknown id.
  InappRcvObject* getReceiver(const std::string& id);
  int getMoneyRcv(const std::string& id, const std::string& key);
  int getItemRcv(const std::string& id, const std::string& key);
  const InappRcvItemsObject* getEquipmentRcv(const std::string& id, const std::string& key);
  /// The day the pack was bought (day of year + year × 365); 0 for an unknown id or one never bought.
  int GetPurchaseDate(const std::string& id) const;
  /// Whether any purchase has ever completed.
  static bool isPurchase();
  /// A short name for a store product id: the text after its last '.', else its last 15 characters.
  static std::string parIdItem(const std::string& storeProductId);
  void onclickPolicy() const;
  void onclickTermsofuse() const;

  // --- The price display cache ---------------------------------------------------------------------
  void savePrice() const;
  void getMemPrice();

  // --- The hand-over ---------------------------------------------------------------------------------
  /// Starts a purchase; false, and `done` never called, for an unknown id, while another purchase
  /// started less than kLockSeconds ago is in progress, or when the store refuses.
  bool BuyPackage(const std::string& id, const std::string& where, Done done);
  /// As BuyPackage; false at once when the player holds the subscription already.
  bool BuySubscription(const std::string& id, const std::string& where, Done done);
  /// The pack's VIP value into VIP points, and the VIP screen told. Screens call it on status 1.
  static void PayVip(const std::string& id);
  /// A purchase is under way.
  bool InProgress() const { return pending_.has_value(); }

  void OnPurchaseEnded(const std::string& sku, bool completed, const std::string& transactionId) override;

  /// The store's subscription callbacks (the data hub listens to them).
  static inline engine::Signal<std::string, int>& SubCallback = InappRequests::SubCallback;
  static inline engine::Signal<std::string, int>& FakeSubDailyCallback = InappRequests::FakeSubDailyCallback;

  static constexpr int kLockSeconds = 1200;
  static constexpr const char* kOverrideFile = "files/cf_ina_ga.txt";
  static constexpr const char* kPriceCacheFile = "files/mem_iap_price.txt";
  static constexpr const char* kBuiltInCatalogue = "tables/store_catalogue.json";

  std::string policyUrl;
  std::string termsUrl;

 private:
  struct Pending {
    std::string id;
    std::string sku;
    std::string where;
    Done done;
    int64_t startedMs = 0;
  };
  const PkgObject* Find(const std::string& id) const;
  /// The catalogue's effects of a completed purchase.
  void getRewardInapp(const std::string& sku);

  InappCatalogue listAll_;
  InappCountryOb* listCurr_ = nullptr;
  std::optional<Pending> pending_;
};
