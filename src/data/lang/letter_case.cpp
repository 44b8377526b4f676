/*
 * Changes case one code point at a time: MapText decodes a character, applies Upper or Lower and
 * encodes the result. Decode reports malformed input as a single byte, which MapText copies
 * unchanged. FirstCharLength uses the same decoder, so callers cut text at the boundaries the case
 * mapping sees.
 */
#include "data/lang/letter_case.h"

#include <cstdint>

namespace mygame::sdk {
namespace {

// Returns the bytes consumed, at least 1, so a loop over the text ends. The lead byte is read
// unchecked, so at must be below text.size(). A bad lead, a cut-off sequence or a wrong
// continuation byte gives 1, with cp set to the lead.
size_t Decode(std::string_view text, size_t at, char32_t& cp) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    cp = lead;
    return 1;
  }
  if (length == 1) {
    cp = lead;
    return 1;
  }
  // The mask keeps the lead's payload bits. For 0xC6 0xA1 the length is 2 and the mask 0x1F,
  // leaving 6; the loop then makes (6 << 6) | 0x21 = 0x1A1, the letter ơ.
  cp = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      cp = lead;
      return 1;
    }
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  return length;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Ranges where an upper-case letter and its lower case are next to each other, upper first.
bool InPairedRange(char32_t cp) {
  // 0x0138 to 0x0149 is left out because its pairs start at odd numbers, which would defeat the
  // parity tests in Upper and Lower.
  return (cp >= 0x0100 && cp <= 0x0137) || (cp >= 0x014A && cp <= 0x0177) || (cp >= 0x1E00 && cp <= 0x1EFF);
}

char32_t Upper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 0x20;
  // 0xF7 is the division sign, which sits among the lower-case letters.
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
  // The low bit tells the case: 0x0103 (ă) is odd, so it becomes 0x0102 (Ă).
  if (InPairedRange(cp) && (cp & 1)) return cp - 1;
  if (cp == 0x01A1 || cp == 0x01B0) return cp - 1;  // ơ ư
  return cp;
}

char32_t Lower(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  if (InPairedRange(cp) && !(cp & 1)) return cp + 1;
  if (cp == 0x01A0 || cp == 0x01AF) return cp + 1;  // Ơ Ư
  return cp;
}

template <class Map>
std::string MapText(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    char32_t cp = 0;
    const size_t length = Decode(text, at, cp);
    // Encoding a stray byte as a code point would turn it into two bytes.
    if (length == 1 && static_cast<unsigned char>(text[at]) >= 0x80)
      out += text[at];  // stray byte kept
    else
      Encode(map(cp), out);
    at += length;
  }
  return out;
}

}  // namespace

std::string ToUpper(std::string_view text) { return MapText(text, Upper); }
std::string ToLower(std::string_view text) { return MapText(text, Lower); }

size_t FirstCharLength(std::string_view text) {
  if (text.empty()) return 0;
  char32_t cp = 0;
  return Decode(text, 0, cp);
}

}  // namespace mygame::sdk
