#pragma once
// A colour as four floats from 0 to 1, straight (not premultiplied) alpha. Art and data write
// colours as "#RRGGBB" or "#RRGGBBAA".

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color FromBytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
    return {static_cast<float>(r8) / 255.0f, static_cast<float>(g8) / 255.0f, static_cast<float>(b8) / 255.0f,
            static_cast<float>(a8) / 255.0f};
  }

  /// "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); empty for anything else.
  static constexpr std::optional<Color> FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
      int value = 0;
      for (size_t j = i; j < i + 2; ++j) {
        const char c = text[j];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
      }
      bytes[i / 2] = static_cast<std::uint8_t>(value);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// The colour `t` of the way from `from` to `to`, with `t` clamped to [0, 1].
  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
  /// Component-wise product, as a tint acts on a texel.
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;

  /// One channel as a byte, rounded and clamped.
  static constexpr std::uint8_t ToByte(float channel) {
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
  }
};

namespace colors {
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace colors

}  // namespace engine
