#pragma once
// A store button of the shop: it sells one pack for money and pays its gold or gems itself. Its
// first purchase may pay double (isX2IfFirst); the button then shows the bonus with its badge
// until that first purchase has completed.

#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class InappButton : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  /// Shows the price, the amount and the first-purchase badge.
  void Initialized();
  /// Hands the pack to the store front; pays on a completed purchase.
  void ClickBuy();

  /// The first-purchase double of a pack id is still open.
  static bool IsFirstBuy(const std::string& packId);
  static void SetFirstBuy(const std::string& packId, bool open);
  bool isFirstBuy() const { return IsFirstBuy(sku); }

  /// Pays a completed purchase of a store button: the gift (doubled while the first-purchase double
  /// is open), the VIP points and the sound; closes the double.
  static void PayPurchase(const std::string& packId, int giftAmount, int resType, bool isX2IfFirst);

  static constexpr int kGold = 0;  // resType: RES_type GOLD
  static constexpr int kGems = 1;  // resType: RES_type CRYSTAL

  std::string sku;  // the pack id
  int giftAmount = 0;
  int resType = kGold;  // 0 pays gold, 1 gems; anything else pays nothing
  bool isX2IfFirst = false;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> amount;
  engine::Ref<engine::Object> firstObject;
  engine::Ref<engine::Text> firstAmount;
};
