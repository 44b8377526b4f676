#pragma once
// The sample store's purchase sheet: the pack, its sample price, a note that nothing is charged,
// and Buy / Cancel. Its controls are ordinary buttons; each answers once.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace host {

class SampleStoreSheet : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  /// Fills the sheet: the pack's name, its price and, for a subscription, its days.
  void Fill(const std::string& packName, const std::string& price, int subscriptionDays);

  engine::Ref<engine::Button> storeBuy;
  engine::Ref<engine::Button> storeCancel;
  engine::Ref<engine::Text> packName;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> termText;  // a subscription's days; hidden for other packs

  /// The player's answer: true for Buy.
  std::function<void(bool buy)> onAnswer;

 private:
  void Answer(bool buy);
  bool answered_ = false;
};

}  // namespace host
