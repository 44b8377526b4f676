#pragma once
// Rounding to a number of decimal places, in single precision: the value is scaled by 10^n as a float,
// rounded (halves to the even neighbour), and scaled back.

namespace Master::MathfUtils {

class S_Mathf {
 public:
  static float Round(float _value, int indexRound);
  static float Floor(float _value, int indexRound);
  static float Ceil(float _value, int indexRound);
};

}  // namespace Master::MathfUtils
