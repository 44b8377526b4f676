#pragma once
// UISpin is the lucky-spin screen: the wheel turns once every 20 hours for free, for a spin ticket,
// for gems or for a rewarded ad (five a day), and pays the piece it stops on through the gift popup.
// Piece 0 is the special prize: the tank of its template until the player holds the roster's second
// tank, then the third tank, then 200 gems. While the wheel turns no button takes a finger and the
// screen does not close.

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class PickerWheel;
struct WheelPiece;

// In a namespace of its own: the data hub's request to redraw the screen keeps the same name.
namespace ui {

class UISpin : public UIBase {
 public:
  static constexpr int kAdSpinsADay = 5;
  static constexpr int kSpecialGems = 200;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void SetUp() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;
  /// The countdown to the next free spin.
  void OnFrame() override;

  /// Redraws the buttons, the special piece and the counts.
  void ChangeState();
  void SpinClick();
  void TicketSpinClick();
  void GoldSpinClick();
  void AdsSpinClick();
  void OnSpinStart();
  void OnSpinEnd(const WheelPiece& piece);

  int32_t priceSpin = 50;
  engine::Ref<PickerWheel> pickerWheel;
  engine::Ref<engine::Text> ticketTxt, priceTxt, timeFree, adsSpinFree;
  engine::Ref<engine::Button> freeSpinButton, ticketSpinButton, goldSpinButton, adsSpinButton;
  /// The ad button's face: none left today, available.
  std::vector<std::string> ic_Button;
  /// Tank pictures for the special piece (index 1 is the third tank's).
  std::vector<std::string> iconTank;
  std::string iconGem;

 private:
  void SetButtonsInteractable(bool free, bool ticket, bool gem, bool ad);
  void SpinRandom();
};

}  // namespace ui
