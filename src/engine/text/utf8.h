#pragma once
// UTF-8 in and out. Text everywhere is UTF-8; layout works on code points. A malformed byte reads
// as U+FFFD so that a bad string shows a mark instead of vanishing.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementChar = 0xFFFD;

/// Decodes the code point at `index` and moves `index` past it.
char32_t DecodeUtf8(std::string_view text, size_t& index);
std::u32string Utf8ToCodePoints(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);
std::string CodePointsToUtf8(std::u32string_view codes);
/// The number of code points.
size_t Utf8Length(std::string_view text);
/// The byte offset where code point number `count` starts (the size when past the end).
size_t Utf8Offset(std::string_view text, size_t count);

}  // namespace engine
