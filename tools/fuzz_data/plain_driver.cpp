// Replays the files it is given, then feeds mutations of each kind's seeds and plain random bytes
// until the time is up.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "framework/save/persistent_data.h"
#include "fuzz_common/plain_fuzzer.h"
#include "fuzz_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr double kDefaultSeconds = 5.0;
constexpr size_t kMaxRandomBytes = 96;
constexpr int kMostRepeatShift = 17;  // a piece is repeated, or a value nested, up to 2^16 times

void Feed(uint8_t kind, const std::string& input) {
  std::string bytes(1, static_cast<char>(kind));
  bytes += input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// One to four edits: byte changes, cuts, insertions of bytes that matter to JSON and to the stream,
// a short piece repeated up to thousands of times (long runs), and a member's value wrapped in as
// many lists (deep nesting that still reads as JSON).
std::string Mutate(std::string input, std::mt19937_64& random) {
  const char kEdgeBytes[] = {'"', '\\', '{',  '}',    '[',    ']',    ',',    ':',    '-', '0',
                             '9', 'e',  '\0', '\x7f', '\x80', '\xff', '\x0b', '\x06', 'n', 't'};
  int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    size_t at = input.empty() ? 0 : random() % input.size();
    switch (random() % 7) {
      case 0:
        if (!input.empty()) input[at] = kEdgeBytes[random() % std::size(kEdgeBytes)];
        break;
      case 1: input.resize(random() % (input.size() + 1)); break;
      case 2:
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), kEdgeBytes[random() % std::size(kEdgeBytes)]);
        break;
      case 3:
        if (!input.empty()) input[at] = static_cast<char>(random());
        break;
      case 4:
        if (!input.empty()) input.erase(at, 1 + random() % 8);
        break;
      case 5: {
        const size_t colon = input.find(':', at);
        const size_t end = colon == std::string::npos ? colon : input.find_first_of(",}", colon);
        if (end == std::string::npos) break;
        const size_t levels = size_t{1} << (random() % kMostRepeatShift);
        input.insert(end, levels, ']');
        input.insert(colon + 1, levels, '[');
        break;
      }
      default: {
        const std::string piece = input.substr(at, 1 + random() % 4);
        const size_t times = size_t{1} << (random() % kMostRepeatShift);
        std::string run;
        for (size_t i = 0; i < times; ++i) run += piece;
        input.insert(at, run);
        break;
      }
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  const fuzz::PlainOptions options = fuzz::ParseArgs(argc, argv, kDefaultSeconds);
  FuzzSetUp();
  for (const std::string& bytes : options.replays) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  const auto& kinds = FuzzKinds();
  std::vector<std::vector<std::string>> seeds;
  for (size_t k = 0; k < kinds.size(); ++k) {
    seeds.push_back(kinds[k].seeds());
    for (const std::string& s : seeds.back()) Feed(static_cast<uint8_t>(k), s);
  }
  std::mt19937_64 random(options.seed);
  const long fed = fuzz::FeedForSeconds(options.seconds, random, 100, [&](std::mt19937_64& r) {
    const auto kind = static_cast<uint8_t>(r() % kinds.size());
    if (r() % 8 == 0) {
      Feed(kind, fuzz::RandomBytes(r, kMaxRandomBytes));
    } else {
      const auto& pool = seeds[kind];
      Feed(kind, Mutate(pool[r() % pool.size()], r));
    }
  });
  std::filesystem::remove_all(Master::SaveLoad::PersistentData::Folder());
  std::printf("fuzz_data: %zu files replayed, %ld inputs fed (seed %llu), no failure\n", options.replays.size(), fed,
              static_cast<unsigned long long>(options.seed));
  return 0;
}
