#pragma once
// The driver tests' way to run a command they mean to succeed.

#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"

namespace drive_test {

/// Runs one command and expects it to succeed; answers the reply, or an empty object without one.
inline drive::Json Run(drive::Driver& driver, const std::string& line) {
  auto answer = driver.Execute(line);
  EXPECT_TRUE(answer && answer->at("ok").get<bool>()) << line << ": " << (answer ? answer->dump() : "no answer");
  return answer ? *answer : drive::Json::object();
}

}  // namespace drive_test
