#pragma once
// A driver test whose game keeps its data in a folder of its own, removed afterwards, and starts as
// often as the test likes on that folder at a wall-clock time it chooses: what a player meets over
// several days and restarts.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace drive_test {

class FolderGameTest : public ::testing::Test {
 protected:
  static constexpr int64_t kMorning = 1772438400000;  // 2026-03-02 08:00 UTC
  static constexpr int64_t kDayMs = 86400000;

  explicit FolderGameTest(uint32_t seed) : seed_(seed) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             fmt::format("treadline-{}-{}-{}", test->test_suite_name(), test->name(), getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~FolderGameTest() override {
    driver.reset();
    std::filesystem::remove_all(folder);
  }

  /// A start of the game on this test's data folder, at that wall-clock time.
  void Start(int64_t clock = kMorning) {
    driver.reset();
    drive::DriverOptions options;
    options.dataDir = folder;
    options.assetRoots = test_assets::GameRoots();
    options.seed = seed_;
    options.clockUtcMs = clock;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
  }
  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;

 private:
  uint32_t seed_;
};

}  // namespace drive_test
