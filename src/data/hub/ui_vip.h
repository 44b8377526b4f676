#pragma once
// The VIP screen's bonus percentages on the player's tanks, and its refresh after VIP points were
// added. Neither bonus is in use: both are 0, and the tank formulas apply them as (1 + percent).

#include "engine/core/signal.h"

class UIVip {
 public:
  static float GetDamagePercent() { return 0.0f; }
  static float GetHealthPercent() { return 0.0f; }
  /// Asks the VIP screen, when there is one, to show the points again.
  static void UpdateVipPoint() { onUpdateVipPoint.Emit(); }
  static inline engine::Signal<> onUpdateVipPoint;
};
