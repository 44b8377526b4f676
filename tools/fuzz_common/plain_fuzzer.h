#pragma once
// What the plain fuzz drivers share, where the compiler has no libFuzzer: libFuzzer's own flags
// (-max_total_time=S, -seed=N, files to replay), a loop that feeds inputs until the time is up, and
// plain random bytes. Each driver brings its seeds and its mutations.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

struct PlainOptions {
  double seconds = 5.0;
  uint64_t seed = 0;
  std::vector<std::string> replays;  // the bytes of each file named on the command line
};

inline PlainOptions ParseArgs(int argc, char** argv, double defaultSeconds) {
  PlainOptions options;
  options.seconds = defaultSeconds;
  options.seed = std::random_device()();
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "-max_total_time=", 16) == 0) {
      options.seconds = std::atof(argv[i] + 16);
    } else if (std::strncmp(argv[i], "-seed=", 6) == 0) {
      options.seed = std::strtoull(argv[i] + 6, nullptr, 10);
    } else if (argv[i][0] != '-') {
      std::ifstream file(argv[i], std::ios::binary);
      options.replays.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
  }
  return options;
}

inline std::string RandomBytes(std::mt19937_64& random, size_t maxLength) {
  std::string bytes(random() % maxLength, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

/// Calls feedOne(random) in batches until `seconds` have passed; returns how many inputs it fed.
template <class FeedOne>
long FeedForSeconds(double seconds, std::mt19937_64& random, int batch, FeedOne feedOne) {
  long fed = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    for (int i = 0; i < batch; ++i, ++fed) feedOne(random);
  }
  return fed;
}

}  // namespace fuzz
