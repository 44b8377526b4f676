// Stands in for libFuzzer where the compiler has none: replays the files it is given, then feeds
// mutations of valid streams and plain random bytes until the time is up.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/binary_string.h"
#include "fuzz_common/plain_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr double kDefaultSeconds = 5.0;
constexpr size_t kMaxRandomBytes = 64;

void Feed(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const std::string& text : {std::string(), std::string("hi"), std::string("Größe ✓ 🚀"), std::string(127, 'a'),
                                  std::string(128, 'b'), std::string(16384, 'c')}) {
    seeds.push_back(engine::EncodeBinaryString(text));
  }
  return seeds;
}

// One to four edits of a valid stream: byte changes, cuts, insertions, and length bytes set near a
// boundary, where reading errors hide.
std::string Mutate(std::string input, std::mt19937_64& random) {
  constexpr size_t kLengthOffset = 22;
  const uint8_t kEdgeBytes[] = {0x00, 0x01, 0x7f, 0x80, 0x81, 0xff, 0x0b, 0x06};
  int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    size_t at = input.empty() ? 0 : random() % input.size();
    switch (random() % 5) {
      case 0:
        if (!input.empty()) input[at] = static_cast<char>(random());
        break;
      case 1: input.resize(random() % (input.size() + 1)); break;
      case 2: input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(random())); break;
      case 3:
        if (input.size() > kLengthOffset) {
          input[kLengthOffset + random() % std::min<size_t>(5, input.size() - kLengthOffset)] =
              static_cast<char>(kEdgeBytes[random() % std::size(kEdgeBytes)]);
        }
        break;
      default:
        if (!input.empty()) input.erase(at, 1 + random() % 8);
        break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  const fuzz::PlainOptions options = fuzz::ParseArgs(argc, argv, kDefaultSeconds);
  for (const std::string& bytes : options.replays) Feed(bytes);
  std::mt19937_64 random(options.seed);
  std::vector<std::string> seeds = Seeds();
  for (const std::string& stream : seeds) Feed(stream);
  const long fed = fuzz::FeedForSeconds(options.seconds, random, 1000, [&](std::mt19937_64& r) {
    if (r() % 8 == 0)
      Feed(fuzz::RandomBytes(r, kMaxRandomBytes));
    else
      Feed(Mutate(seeds[r() % seeds.size()], r));
  });
  std::printf("fuzz_binary_string: %zu files replayed, %ld inputs fed (seed %llu), no failure\n",
              options.replays.size(), fed, static_cast<unsigned long long>(options.seed));
  return 0;
}
