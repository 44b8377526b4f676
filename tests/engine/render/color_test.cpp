/*
 * Checks that Color parses six or eight hex digits, rejects malformed text as nullopt, and
 * converts float channels to bytes.
 */
#include "engine/core/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, ReadsHex) {
  struct Case {
    const char* text;
    std::optional<Color> expected;
  };
  const Case cases[] = {
      {"#ff0000", Color{1.0f, 0.0f, 0.0f, 1.0f}},
      {"#00FF0080", Color::FromBytes(0, 255, 0, 128)},
      {"0000ff", Color{0.0f, 0.0f, 1.0f, 1.0f}},
      {"#123", std::nullopt},
      {"#12345g", std::nullopt},
      {"", std::nullopt},
      {"#ff00ff0", std::nullopt},
  };
  for (const Case& test : cases) EXPECT_EQ(Color::FromHex(test.text), test.expected) << test.text;
}

TEST(Color, BytesRoundAndClamp) {
  // 0.5 * 255 is 127.5, so this fails if the conversion truncates to 127 instead of rounding.
  EXPECT_EQ(Color::ToByte(0.5f), 128);
  EXPECT_EQ(Color::ToByte(-0.2f), 0);
  EXPECT_EQ(Color::ToByte(1.7f), 255);
}

}  // namespace
}  // namespace engine
