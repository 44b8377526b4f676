/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 is the one reader: the conversion,
 * counting and offset functions step through the text with it, so a malformed byte counts the same
 * in each and lengths agree with the decoded string. AppendUtf8 is the writing half.
 */
#include "engine/text/utf8.h"

namespace engine {

// `index` must be below the size, as the lead byte is read without a check. Every path moves it by
// at least one byte, which is what ends the callers' loops.
char32_t DecodeUtf8(std::string_view text, size_t& index) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(index);
  int extra = 0;
  char32_t code = 0;
  char32_t lowest = 0;
  if (lead < 0x80) {
    ++index;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
    lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
    lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
    lowest = 0x10000;
  } else {
    ++index;
    return kReplacementChar;
  }
  if (index + static_cast<size_t>(extra) >= text.size()) {
    ++index;
    return kReplacementChar;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(index + static_cast<size_t>(i));
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is given up, so a good character right after it survives: C3 41 reads
      // as U+FFFD and then 'A'.
      ++index;
      return kReplacementChar;
    }
    code = (code << 6) | (next & 0x3F);
  }
  index += static_cast<size_t>(extra) + 1;
  // Tested after `index` has moved, so an overlong form or a surrogate gives one mark for the
  // whole sequence: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacementChar;
  return code;
}

std::u32string Utf8ToCodePoints(std::string_view text) {
  std::u32string codes;
  codes.reserve(text.size());
  for (size_t i = 0; i < text.size();) codes.push_back(DecodeUtf8(text, i));
  return codes;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string CodePointsToUtf8(std::u32string_view codes) {
  std::string out;
  out.reserve(codes.size());
  for (char32_t c : codes) AppendUtf8(out, c);
  return out;
}

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) DecodeUtf8(text, i);
  return count;
}

size_t Utf8Offset(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) DecodeUtf8(text, i);
  return i;
}

}  // namespace engine
