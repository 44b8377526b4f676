// What one frame's commit of the settings store costs: a few changed settings written as one
// SQLite transaction in write-ahead-log mode.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/settings_store.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "treadline-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// state.range(0) settings change in each commit.
void BM_SettingsCommit(benchmark::State& state) {
  BenchFolder folder;
  engine::SettingsStore store;
  if (!store.Open(folder.path / "settings.db").ok) {
    state.SkipWithError("cannot open the settings store");
    return;
  }
  const auto changes = static_cast<int>(state.range(0));
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < changes; ++i) store.SetInt("counter" + std::to_string(i), frame);
    store.SetFloat("volume", static_cast<float>(frame % 100) / 100.0f);
    if (!store.Commit()) state.SkipWithError("commit failed");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsCommit)->Arg(1)->Arg(4)->Arg(32);

// A frame in which nothing changed: the main loop still calls Commit.
void BM_SettingsCommitNothing(benchmark::State& state) {
  BenchFolder folder;
  engine::SettingsStore store;
  if (!store.Open(folder.path / "settings.db").ok) {
    state.SkipWithError("cannot open the settings store");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(store.Commit());
}
BENCHMARK(BM_SettingsCommitNothing);

}  // namespace
