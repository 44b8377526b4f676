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

#include "core/framework/save/persistent_data.h"
#include "fuzz_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr double kDefaultSeconds = 5.0;
constexpr size_t kMaxRandomBytes = 96;

void Feed(uint8_t kind, const std::string& input) {
  std::string bytes(1, static_cast<char>(kind));
  bytes += input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// One to four edits: byte changes, cuts, insertions of bytes that matter to JSON and to the stream.
std::string Mutate(std::string input, std::mt19937_64& random) {
  const char kEdgeBytes[] = {'"', '\\', '{',  '}',    '[',    ']',    ',',    ':',    '-', '0',
                             '9', 'e',  '\0', '\x7f', '\x80', '\xff', '\x0b', '\x06', 'n', 't'};
  int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    size_t at = input.empty() ? 0 : random() % input.size();
    switch (random() % 5) {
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
      default:
        if (!input.empty()) input.erase(at, 1 + random() % 8);
        break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = kDefaultSeconds;
  uint64_t seed = std::random_device()();
  long replayed = 0;
  std::vector<std::string> replays;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "-max_total_time=", 16) == 0) {
      seconds = std::atof(argv[i] + 16);
    } else if (std::strncmp(argv[i], "-seed=", 6) == 0) {
      seed = std::strtoull(argv[i] + 6, nullptr, 10);
    } else if (argv[i][0] != '-') {
      std::ifstream file(argv[i], std::ios::binary);
      replays.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
  }
  FuzzSetUp();
  for (const std::string& bytes : replays) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++replayed;
  }

  const auto& kinds = FuzzKinds();
  std::vector<std::vector<std::string>> seeds;
  for (size_t k = 0; k < kinds.size(); ++k) {
    seeds.push_back(kinds[k].seeds());
    for (const std::string& s : seeds.back()) Feed(static_cast<uint8_t>(k), s);
  }
  std::mt19937_64 random(seed);
  long fed = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    for (int batch = 0; batch < 100; ++batch, ++fed) {
      auto kind = static_cast<uint8_t>(random() % kinds.size());
      if (random() % 8 == 0) {
        std::string bytes(random() % kMaxRandomBytes, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        Feed(kind, bytes);
      } else {
        const auto& pool = seeds[kind];
        Feed(kind, Mutate(pool[random() % pool.size()], random));
      }
    }
  }
  std::filesystem::remove_all(Master::SaveLoad::PersistentData::Folder());
  std::printf("fuzz_data: %ld files replayed, %ld inputs fed (seed %llu), no failure\n", replayed, fed,
              static_cast<unsigned long long>(seed));
  return 0;
}
