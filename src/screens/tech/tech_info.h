#pragma once
// TechInfo is the small panel that opens above a tapped tech: its title, what it gives and its
// price, with the buy button only for the next tech in order once the player's rank allows it.

#include "data/tech/tech_data.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class TechInfo : public engine::Component {
 public:
  static constexpr float kTextRate = 0.9f;

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

  void Initialized(int index, const TechData::TechDataInfo& data, const std::string& tile, const std::string& desc,
                   int price);
  /// Buys the tech for gold: too little gold sends the player to the shop and changes nothing.
  void Upgrade();

  engine::Ref<engine::Text> tileText, descText, priceText;
  engine::Ref<engine::Button> unlockButton;
  TechData::TechDataInfo techData;
  int techIndex = -1;

 private:
  bool bound_ = false;
};
