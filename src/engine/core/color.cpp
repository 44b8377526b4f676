/*
 * Parses "#RRGGBB" or "#RRGGBBAA" text into a colour and blends between two colours.
 */
#include "engine/core/color.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  // Six digits leave the fourth channel at 255, fully opaque.
  uint8_t channels[4] = {0, 0, 0, 255};
  // For "#FF8000", i = 2 reads the digits at 3 and 4, and 8 * 16 + 0 = 128 goes to channels[1].
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    int hi = HexDigit(hex[i + 1]);
    int lo = i + 2 < hex.size() ? HexDigit(hex[i + 2]) : -1;
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Rgba8(channels[0], channels[1], channels[2], channels[3]);
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace engine
