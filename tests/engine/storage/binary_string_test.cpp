/*
 * Pins the byte layout that EncodeBinaryString writes and the strictness of DecodeBinaryString.
 * One stream written out by hand, kHiStream, anchors the format, and the refusal cases are built
 * from it by changing a byte or swapping its tail. The other tests encode a text first, then
 * decode it whole, cut short or with random bytes written over it. A refused stream shows up as
 * nullopt.
 */
#include "engine/storage/binary_string.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

// Takes ints so that values such as 0xff need no cast where they are listed. Zero bytes are kept,
// which a plain C string literal would not manage.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// Header, string record of "hi" and message end, written out from the record layout by hand.
const std::string kHiStream = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00,
                                     0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x02, 'h',  'i',  0x0b});
// Seventeen header bytes, one record type byte and four object id bytes come first: 17 + 1 + 4 =
// 22.
constexpr size_t kLengthOffset = 22;  // where the length prefix starts

TEST(BinaryString, EncodesTheRecordLayout) {
  EXPECT_EQ(EncodeBinaryString("hi"), kHiStream);
  EXPECT_EQ(DecodeBinaryString(kHiStream), "hi");
}

TEST(BinaryString, RoundTrips) {
  struct Case {
    std::string text;
    size_t lengthBytes;
  };
  // The sizes sit on both sides of the points where the prefix grows, at seven bits of length per
  // byte: 127 fits in one byte and 128 needs two, 16383 fits in two and 16384 needs three. 3 << 20
  // is 3145728, above the three-byte limit of 2097151. Lengths count UTF-8 bytes, not characters.
  const Case cases[] = {
      {"", 1},
      {std::string(127, 'a'), 1},
      {std::string(128, 'b'), 2},
      {std::string(16383, 'c'), 2},
      {std::string(16384, 'd'), 3},
      {std::string(3 << 20, 'e'), 4},
      {"Größe ✓ 日本 🚀", 1},
      {std::string("zero\0inside", 11), 1},
  };
  for (const Case& c : cases) {
    std::string stream = EncodeBinaryString(c.text);
    // The final 1 is the message end byte; for "hi" the sum would be 22 + 1 + 2 + 1 = 26.
    EXPECT_EQ(stream.size(), kLengthOffset + c.lengthBytes + c.text.size() + 1) << c.text.size();
    EXPECT_EQ(DecodeBinaryString(stream), c.text) << c.text.size();
  }
  // 300 = 0b10'0101100: low seven bits first, with the high bit set on all but the last byte.
  EXPECT_EQ(EncodeBinaryString(std::string(300, 'x')).substr(kLengthOffset, 2), Bytes({0xac, 0x02}));
}

TEST(BinaryString, RefusesEveryTruncation) {
  std::string stream = EncodeBinaryString(std::string(200, 'q'));
  // Stops one short of the full size, so only real prefixes are tried. A text of 200 bytes has a
  // two-byte length, so one of the cuts falls between those two bytes.
  for (size_t size = 0; size < stream.size(); ++size) {
    EXPECT_EQ(DecodeBinaryString(stream.substr(0, size)), std::nullopt) << size;
  }
}

TEST(BinaryString, RefusesAnyOtherLayout) {
  auto changed = [](size_t at, int value) {
    std::string stream = kHiStream;
    stream[at] = static_cast<char>(value);
    return stream;
  };
  // Keeps the 22 bytes before the length and replaces all that follows, so each case must bring
  // its own message end.
  auto withLength = [](std::string prefix, std::string rest) {
    return kHiStream.substr(0, kLengthOffset) + prefix + rest;
  };
  // Each case breaks one rule. The overlong length 0x82 0x00 still means 2, but not in its
  // shortest form. Four 0xff bytes and 0x0f make 2^32 - 1, too big for int32, while 0x07 as the
  // last byte makes 2^31 - 1, which fits but promises text that is not there. The UTF-8 cases
  // declare their true byte count, so only a check of the text itself can refuse them.
  const std::pair<const char*, std::string> cases[] = {
      {"record type", changed(0, 0x01)},
      {"root id", changed(1, 0x02)},
      {"header id", changed(5, 0xfe)},
      {"major version", changed(9, 0x02)},
      {"minor version", changed(13, 0x01)},
      {"string record type", changed(17, 0x07)},
      {"object id", changed(18, 0x02)},
      {"message end", changed(kHiStream.size() - 1, 0x0c)},
      {"trailing byte", kHiStream + '\0'},
      {"length past the end", changed(kLengthOffset, 0x03)},
      {"overlong length", withLength(Bytes({0x82, 0x00}), "hi\x0b")},
      {"length over int32", withLength(Bytes({0xff, 0xff, 0xff, 0xff, 0x0f}), "hi\x0b")},
      {"six length bytes", withLength(Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}), "\x0b")},
      {"huge length, no text", withLength(Bytes({0xff, 0xff, 0xff, 0xff, 0x07}), "\x0b")},
      {"broken UTF-8", withLength(Bytes({0x02, 0xc3, 0x28}), "\x0b")},
      {"overlong UTF-8", withLength(Bytes({0x02, 0xc0, 0xaf}), "\x0b")},
      {"UTF-16 surrogate", withLength(Bytes({0x03, 0xed, 0xa0, 0x80}), "\x0b")},
      {"past U+10FFFF", withLength(Bytes({0x04, 0xf4, 0x90, 0x80, 0x80}), "\x0b")},
      {"UTF-8 cut at the end", withLength(Bytes({0x01, 0xe2}), "\x0b")},
  };
  for (const auto& [name, stream] : cases) EXPECT_EQ(DecodeBinaryString(stream), std::nullopt) << name;
}

// Whatever comes in, a stream that decodes is exactly the encoding of what it decodes to.
TEST(BinaryString, GarbageNeverDecodesLoosely) {
  std::mt19937 random(99);
  std::string valid = EncodeBinaryString("seed text ✓");
  for (int i = 0; i < 20000; ++i) {
    std::string input = valid;
    // One to three writes, which may hit the same place or put back the same byte, so some inputs
    // can stay valid.
    int flips = 1 + static_cast<int>(random() % 3);
    for (int f = 0; f < flips; ++f) input[random() % input.size()] = static_cast<char>(random());
    // About a quarter are cut as well, to any length from zero up to the full size. This comes
    // after the writes, because the modulo above needs a non-empty input.
    if (random() % 4 == 0) input.resize(random() % (input.size() + 1));
    if (std::optional<std::string> text = DecodeBinaryString(input)) {
      ASSERT_EQ(EncodeBinaryString(*text), input);
    }
  }
}

}  // namespace
}  // namespace engine
