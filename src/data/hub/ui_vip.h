#pragma once
// The VIP screen's bonus percentages on the player's tanks. Neither is in use: both are 0, and the
// tank formulas apply them as (1 + percent).

class UIVip {
 public:
  static float GetDamagePercent() { return 0.0f; }
  static float GetHealthPercent() { return 0.0f; }
};
