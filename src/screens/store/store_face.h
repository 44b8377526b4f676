#pragma once
// The platform's store as the store front sees it. A phone port implements it on the phone's own
// store; the desktop has a sample store of ours in the host that charges nothing. The store front
// hands it one purchase at a time and hears the end of it through the listener, on a later frame,
// never inside Purchase. What the store does for a subscription once it is bought (its daily
// gifts) it raises itself through InappHelper's SubCallback and FakeSubDailyCallback.

#include <string>

namespace store {

/// What the store is asked to sell: the product, and what its sheet shows.
struct StoreOrder {
  std::string sku;     // the store's product id
  std::string packId;  // the game's pack id
  std::string price;   // the display price
  int typeInapp = 0;   // 0 consumable, 1 non-consumable, 2 subscription
  int periodSub = 0;   // a subscription's days
};

class StoreFace {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    /// The purchase of `sku` ended: completed (paid) or not. `transactionId` names the order.
    virtual void OnPurchaseEnded(const std::string& sku, bool completed, const std::string& transactionId) = 0;
  };

  virtual ~StoreFace() = default;
  virtual void SetListener(Listener* listener) = 0;
  /// The store can sell now.
  virtual bool Ready() const = 0;
  /// The store sells this product.
  virtual bool Offers(const std::string& sku) const = 0;
  /// The player holds this subscription now.
  virtual bool HoldsSubscription(const std::string& sku) const = 0;
  /// The store's own price text for the product; empty when it has none.
  virtual std::string LocalPrice(const std::string& sku) const = 0;
  /// Starts a purchase; false when the store refuses it at once (then no end is reported).
  virtual bool Purchase(const StoreOrder& order) = 0;

  static StoreFace* Installed();
  /// The store in use (not owned); null for none.
  static void Install(StoreFace* face);
};

}  // namespace store
