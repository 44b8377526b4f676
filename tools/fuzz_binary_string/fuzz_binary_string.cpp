// One fuzz input: the decoder must never crash or read past the input, must take only streams that
// are exactly the encoding of what it returns, and must give back every UTF-8 text it was given.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/storage/binary_string.h"

namespace {

[[noreturn]] void Broken(const char* rule) {
  std::fprintf(stderr, "fuzz_binary_string: %s\n", rule);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (std::optional<std::string> text = engine::DecodeBinaryString(input)) {
    if (engine::EncodeBinaryString(*text) != input) Broken("a stream decoded that is not the encoding of its text");
  }
  if (engine::IsValidUtf8(input)) {
    if (engine::DecodeBinaryString(engine::EncodeBinaryString(input)) != input)
      Broken("a UTF-8 text did not round-trip");
  }
  return 0;
}
