#pragma once
// EndScreen is the base of the screens that close a battle with its pay-out: the win screen and
// the survival and boss-fight end screens. It holds the buttons and texts they share, the ready
// flag that the opening delay sets, and the ways out that they take alike: home, the same level
// again and the garage.

#include <cstdint>

#include "screens/ui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class EndScreen : public UIBase {
 public:
  void Describe(engine::Fields& fields) override;
  /// Binds the shared buttons to the operations below.
  void OnCreate() override;

  /// Leaves for the home screen and opens the garage there.
  virtual void ClickUpgrade();
  virtual void ClickNext() = 0;
  void ClickHome();
  void ClickReplay();
  virtual void ClickX2Coin() = 0;
  /// Leaving a battle's result screen (the lose screen too) silences its effects and brings back the
  /// first music track.
  static void StopBattleSounds();

  engine::Ref<engine::Button> upgrade;
  engine::Ref<engine::Button> next;
  engine::Ref<engine::Button> home;
  engine::Ref<engine::Button> replay;
  engine::Ref<engine::Button> x2Coin;
  engine::Ref<engine::Text> coinTxt;
  engine::Ref<engine::Text> x2CoinTxt;
  engine::Ref<engine::Text> gemTxt;
  int32_t currentCoin = 0;
  bool lockUpgradeAction = false;
  bool isActive = false;

 protected:
  /// Whether a button may act now: after the opening delay, and not while a tutorial holds the
  /// screen to its upgrade button.
  bool Ready() const { return isActive && !lockUpgradeAction; }
  /// Counts the pay-out up on screen, offers the ad multiple of the gold, and grants both, booked
  /// under `where`.
  void PayOut(int coin, int gem, int adMultiplier, const char* where);
};
