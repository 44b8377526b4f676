#pragma once
// The kinds of input the data fuzzer feeds, each with the inputs its mutations start from.

#include <string>
#include <string_view>
#include <vector>

struct FuzzKind {
  const char* name;
  void (*feed)(std::string_view input);
  std::vector<std::string> (*seeds)();
};

/// The kinds of the player-data tables (fuzz_tables.cpp).
std::vector<FuzzKind> TableFuzzKinds();
/// The kinds of remote configuration (fuzz_config.cpp).
std::vector<FuzzKind> ConfigFuzzKinds();
/// Every kind; the first byte of a fuzz input chooses one.
const std::vector<FuzzKind>& FuzzKinds();
/// Before any configuration is received, each balancing value reads as the default that its row of
/// the range table declares; aborts otherwise (fuzz_config.cpp).
void CheckConfigDefaults();
/// Sets up the data folder, the settings store and the hub once.
void FuzzSetUp();
