#pragma once
// BuyGoldButton trades gems for gold on the shop's gold and gems tab. Its amounts come with the
// template: there is no exchange rate. A balance equal to the price buys.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Text;
}

class BuyGoldButton : public engine::Component {
 public:
  static constexpr float kSizeRate = 0.85f;

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  /// Pays the gems and grants the gold; with too few gems nothing happens.
  void ClickBuy();

  int32_t giftAmount = 0;  // gold granted
  int32_t price = 0;       // gems charged
  engine::Ref<engine::Text> priceText, amount;
};
