#pragma once
// The driver tests' way to run a command they mean to succeed.

#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"
#include "test_assets.h"

namespace drive_test {

/// Runs one command and expects it to succeed; answers the reply, or an empty object without one.
inline drive::Json Run(drive::Driver& driver, const std::string& line) {
  auto answer = driver.Execute(line);
  EXPECT_TRUE(answer && answer->at("ok").get<bool>()) << line << ": " << (answer ? answer->dump() : "no answer");
  return answer ? *answer : drive::Json::object();
}

/// Whether a command succeeds, for the steps a player may find closed.
inline bool Ok(drive::Driver& driver, const std::string& line) {
  auto answer = driver.Execute(line);
  return answer && answer->at("ok").get<bool>();
}

/// Whether a screen (by id name) shows now.
inline bool Shows(drive::Driver& driver, const std::string& screen) { return Ok(driver, "until " + screen + " 0"); }

/// A stored number read as the game reads it; 0 while it was never written.
inline int Setting(drive::Driver& driver, const std::string& kind, const std::string& key) {
  const drive::Json value = Run(driver, "get " + kind + " " + key)["value"];
  return value.is_null() ? 0 : value.get<int>();
}

/// A game on the shipped assets with this seed, on the home screen, its first battle's lessons done.
inline std::unique_ptr<drive::Driver> StartPastTheLessons(uint32_t seed) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = seed;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  EXPECT_TRUE(driver) << error;
  if (!driver) return driver;
  Run(*driver, "home");
  Run(*driver, "set int tutorial_control 1");
  return driver;
}

}  // namespace drive_test
