#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

struct Expect {
  std::string plain;
  // Colour (as #RRGGBB, or "-" for the text's own) and size (0: own) of one character.
  size_t index;
  std::string color;
  float size;
  bool bold;
};

std::string Hex(const std::optional<Color>& c) {
  if (!c) return "-";
  auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(c->r), byte(c->g), byte(c->b));
}

TEST(RichText, TagsNestAndBadTagsShowAsTyped) {
  const struct {
    const char* text;
    Expect expect;
  } cases[] = {
      {"Win <color=#FFE04F>500</color> gold", {"Win 500 gold", 4, "#FFE04F", 0.0f, false}},
      {"Win <color=#FFE04F>500</color> gold", {"Win 500 gold", 8, "-", 0.0f, false}},
      {"<size=48>A<color=red>B</color>C</size>", {"ABC", 1, "#FF0000", 48.0f, false}},
      {"<size=48>A<color=red>B</color>C</size>", {"ABC", 2, "-", 48.0f, false}},
      {"<color=red>a<color=#00FF00>b</color>c</color>", {"abc", 2, "#FF0000", 0.0f, false}},
      {"<color=red>a<color=#00FF00>b</color>c</color>", {"abc", 1, "#00FF00", 0.0f, false}},
      {"<size=40>x<size=50%>y</size></size>", {"xy", 1, "-", 20.0f, false}},
      {"<b>ab</b>c", {"abc", 1, "-", 0.0f, true}},
      {"<b>ab</b>c", {"abc", 2, "-", 0.0f, false}},
      {"<color=nothing>x</color>", {"<color=nothing>x</color>", 15, "-", 0.0f, false}},
      {"a < b > c", {"a < b > c", 2, "-", 0.0f, false}},
      {"</color>x", {"</color>x", 8, "-", 0.0f, false}},
      {"<size=-4>x", {"<size=-4>x", 9, "-", 0.0f, false}},
      {"Tiền <color=#46E4FF>vàng</color>", {"Tiền vàng", 6, "#46E4FF", 0.0f, false}},
      {"a\r\nb", {"a\nb", 2, "-", 0.0f, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto chars = RichText::Parse(c.text, true);
    EXPECT_EQ(RichText::PlainText(chars), c.expect.plain);
    ASSERT_LT(c.expect.index, chars.size());
    const StyledChar& at = chars[c.expect.index];
    EXPECT_EQ(Hex(at.color), c.expect.color);
    const float size = at.size > 0.0f ? at.size : 0.0f;
    EXPECT_FLOAT_EQ(size, c.expect.size);
    EXPECT_EQ(at.bold, c.expect.bold);
  }
}

TEST(RichText, RelativeSizeWithoutAbsoluteScalesTheBase) {
  const auto chars = RichText::Parse("<size=150%>x</size>y", true);
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_FLOAT_EQ(chars[0].sizeScale, 1.5f);
  EXPECT_FLOAT_EQ(chars[1].sizeScale, 1.0f);
}

TEST(RichText, LiteralModeShowsTagsAsTyped) {
  const std::string name = "<color=red>Bảo</color><size=90>";
  const auto chars = RichText::Parse(name, false);
  EXPECT_EQ(RichText::PlainText(chars), name);
  for (const StyledChar& c : chars) EXPECT_FALSE(c.color.has_value());
}

TEST(Utf8, DecodesAccentsAndReplacesBrokenBytes) {
  EXPECT_EQ(Utf8ToCodePoints("Việt ñ"), (std::u32string{U'V', U'i', 0x1EC7, U't', U' ', 0xF1}));
  EXPECT_EQ(CodePointsToUtf8(Utf8ToCodePoints("Xin chào, năm mới! ¿Qué?")), "Xin chào, năm mới! ¿Qué?");
  EXPECT_EQ(Utf8ToCodePoints("a\xC3"), (std::u32string{U'a', kReplacementChar}));
  EXPECT_EQ(Utf8ToCodePoints("\xE1\x28\xA1"), (std::u32string{kReplacementChar, U'(', kReplacementChar}));
  EXPECT_EQ(Utf8Length("ệñ!"), 3u);
  EXPECT_EQ(Utf8Offset("ệñ!", 2), 5u);
}

}  // namespace
}  // namespace engine
