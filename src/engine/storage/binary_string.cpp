/*
 * Writes and reads one string in a fixed binary layout. The encoder appends the header fields, the
 * string record, its length and bytes, then the end mark; the decoder walks the same fields in the
 * same order through a Reader, whose view shrinks with each successful read. Both sides share the
 * constants below, so a change to one field changes what is written and what is accepted together.
 * The UTF-8 check runs only on decoding, once the whole layout has matched.
 */
#include "engine/storage/binary_string.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Record types of the stream layout.
constexpr uint8_t kSerializedStreamHeader = 0;
constexpr uint8_t kBinaryObjectString = 6;
constexpr uint8_t kMessageEnd = 11;

constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int32_t kStringObjectId = 1;

// A length prefix carries 7 bits a byte, low bits first, the high bit saying that more follow;
// at most 5 bytes, and the value is a non-negative int32.
constexpr int kMaxLengthBytes = 5;
constexpr uint8_t kMoreBit = 0x80;
constexpr uint8_t kPayloadBits = 0x7f;
constexpr int kBitsPerByte = 7;
constexpr uint64_t kMaxLength = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());

// Little-endian whatever the machine: 1 becomes 01 00 00 00 and -1 becomes ff ff ff ff. Going
// through uint32_t keeps the shifts free of sign bits.
void PutInt32(std::string& out, int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xffu));
}

// 300 goes out as ac 02: its low seven bits are 2c, marked with the high bit, and 300 >> 7 leaves
// 2. Zero still writes one byte.
void PutLength(std::string& out, uint32_t length) {
  while (length >= kMoreBit) {
    out.push_back(static_cast<char>((length & kPayloadBits) | kMoreBit));
    length >>= kBitsPerByte;
  }
  out.push_back(static_cast<char>(length));
}

// Reads forward through the input; every read checks the bytes that remain.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest(bytes) {}

  bool Byte(uint8_t& value) {
    if (rest.empty()) return false;
    value = static_cast<uint8_t>(rest.front());
    rest.remove_prefix(1);
    return true;
  }

  bool ExpectByte(uint8_t expected) {
    uint8_t value = 0;
    return Byte(value) && value == expected;
  }

  bool ExpectInt32(int32_t expected) {
    if (rest.size() < 4) return false;
    uint32_t bits = 0;
    // The inner cast to uint8_t matters where char is signed: without it a byte of 0x80 or more
    // would spread ones over the higher bytes.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(rest[i])) << (8 * i);
    rest.remove_prefix(4);
    return static_cast<int32_t>(bits) == expected;
  }

  // Only the shortest form is accepted, so that a stream decodes to one string and encodes back to itself.
  bool Length(uint64_t& length) {
    length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      uint8_t byte = 0;
      if (!Byte(byte)) return false;
      // Five bytes carry up to 35 bits, so the sum is kept in 64 bits and compared with the limit
      // only at the end: ff ff ff ff 07 is exactly the largest int32, and a last byte of 08 is
      // refused.
      length |= static_cast<uint64_t>(byte & kPayloadBits) << (kBitsPerByte * i);
      if ((byte & kMoreBit) == 0) {
        // A final zero byte after the first adds nothing, so 80 00 is refused as a longer spelling
        // of 00.
        bool shortest = i == 0 || byte != 0;
        return shortest && length <= kMaxLength;
      }
    }
    return false;
  }

  bool Take(uint64_t count, std::string_view& taken) {
    // Compared as 64-bit numbers before any narrowing, so a huge length cannot shrink into one
    // that fits.
    if (count > rest.size()) return false;
    taken = rest.substr(0, static_cast<size_t>(count));
    rest.remove_prefix(static_cast<size_t>(count));
    return true;
  }

  bool AtEnd() const { return rest.empty(); }

 private:
  std::string_view rest;
};

}  // namespace

std::string EncodeBinaryString(std::string_view text) {
  std::string out;
  // The fixed fields take 23 bytes and the length at most 5, so 32 spare bytes avoid growing the
  // buffer.
  out.reserve(text.size() + 32);
  out.push_back(static_cast<char>(kSerializedStreamHeader));
  PutInt32(out, kRootId);
  PutInt32(out, kHeaderId);
  PutInt32(out, kMajorVersion);
  PutInt32(out, kMinorVersion);
  out.push_back(static_cast<char>(kBinaryObjectString));
  PutInt32(out, kStringObjectId);
  PutLength(out, static_cast<uint32_t>(text.size()));
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

std::optional<std::string> DecodeBinaryString(std::string_view bytes) {
  Reader reader(bytes);
  uint64_t length = 0;
  std::string_view text;
  // The order is the layout itself: && stops at the first mismatch, and Take relies on the length
  // that Length has just filled in.
  bool wellFormed = reader.ExpectByte(kSerializedStreamHeader) && reader.ExpectInt32(kRootId) &&
                    reader.ExpectInt32(kHeaderId) && reader.ExpectInt32(kMajorVersion) &&
                    reader.ExpectInt32(kMinorVersion) && reader.ExpectByte(kBinaryObjectString) &&
                    reader.ExpectInt32(kStringObjectId) && reader.Length(length) && reader.Take(length, text) &&
                    reader.ExpectByte(kMessageEnd) && reader.AtEnd();
  if (!wellFormed || !IsValidUtf8(text)) return std::nullopt;
  // The text is still a view into the caller's bytes; the copy lets the result outlive them.
  return std::string(text);
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int continuation = 0;
    uint32_t codePoint = 0;
    // The least code point that needs this many bytes; anything below it is an overlong form, such
    // as c0 80 for zero.
    uint32_t smallest = 0;
    if ((lead & 0xe0) == 0xc0) {
      continuation = 1;
      codePoint = lead & 0x1fu;
      smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
      continuation = 2;
      codePoint = lead & 0x0fu;
      smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
      continuation = 3;
      codePoint = lead & 0x07u;
      smallest = 0x10000;
    } else {
      return false;
    }
    // The lead byte counts among those left, so a three-byte form with two bytes left (2 <= 2) is
    // cut short and refused before the loop reads past the end.
    if (text.size() - i <= static_cast<size_t>(continuation)) return false;
    for (int k = 1; k <= continuation; ++k) {
      auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xc0) != 0x80) return false;
      // Each continuation byte adds six bits: e2 82 ac grows from 2 to 0x82 to 0x20ac.
      codePoint = (codePoint << 6) | (next & 0x3fu);
    }
    constexpr uint32_t kSurrogateFirst = 0xd800;
    constexpr uint32_t kSurrogateLast = 0xdfff;
    constexpr uint32_t kLastCodePoint = 0x10ffff;
    // The bit patterns alone would let through ed a0 80 (0xd800, a surrogate) and f4 90 80 80
    // (0x110000, past the last code point).
    if (codePoint < smallest || codePoint > kLastCodePoint ||
        (codePoint >= kSurrogateFirst && codePoint <= kSurrogateLast)) {
      return false;
    }
    i += static_cast<size_t>(continuation) + 1;
  }
  return true;
}

}  // namespace engine
