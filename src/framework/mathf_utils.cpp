#include "framework/mathf_utils.h"

#include <cmath>

namespace Master::MathfUtils {
namespace {

float PowerOfTen(int n) {
  float scale = 1.0f;
  for (int i = 0; i < n; ++i) scale *= 10.0f;
  for (int i = 0; i > n; --i) scale /= 10.0f;
  return scale;
}

}  // namespace

// std::rint rounds halves to even under the default rounding mode, which the game never changes.
float S_Mathf::Round(float _value, int indexRound) {
  float scale = PowerOfTen(indexRound);
  return std::rint(_value * scale) / scale;
}

float S_Mathf::Floor(float _value, int indexRound) {
  float scale = PowerOfTen(indexRound);
  return std::floor(_value * scale) / scale;
}

float S_Mathf::Ceil(float _value, int indexRound) {
  float scale = PowerOfTen(indexRound);
  return std::ceil(_value * scale) / scale;
}

}  // namespace Master::MathfUtils
