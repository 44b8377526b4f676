/*
 * Checks the command line parser through its outcome, which carries either the options or a reason
 * to stop: text to print with exit code 0, or an error with the usage code. Window sizes are also
 * tested directly against their parser, at the edges of each limit.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

app::OptionsOutcome Parse(std::vector<const char*> arguments) {
  // Puts the program's name in front, where argv[0] would be, so the tests list only what a user
  // types. The array has no closing null; the parser has to go by the count.
  arguments.insert(arguments.begin(), "treadline");
  return app::ParseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, ReadsEveryOption) {
  app::OptionsOutcome outcome = Parse({"--data-dir", "saves", "--size", "1600x900", "--fullscreen"});
  ASSERT_TRUE(outcome.options) << outcome.error;
  EXPECT_EQ(outcome.options->dataDir, std::filesystem::path("saves"));
  EXPECT_EQ(outcome.options->size, (app::WindowSize{1600, 900}));
  EXPECT_TRUE(outcome.options->fullscreen);
  EXPECT_EQ(outcome.exitCode, 0);
}

TEST(Options, NoArgumentsLeaveEverythingToTheGame) {
  app::OptionsOutcome outcome = Parse({});
  ASSERT_TRUE(outcome.options);
  // Unset rather than filled with defaults, so the caller can tell "not given" from a chosen
  // value.
  EXPECT_FALSE(outcome.options->dataDir);
  EXPECT_FALSE(outcome.options->size);
  EXPECT_FALSE(outcome.options->fullscreen);
}

TEST(Options, HelpAndVersionPrintAndStop) {
  app::OptionsOutcome help = Parse({"--help"});
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--data-dir", "--size", "--fullscreen", "--version"}) {
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  }

  app::OptionsOutcome version = Parse({"--version"});
  EXPECT_FALSE(version.options);
  EXPECT_EQ(version.exitCode, 0);
  // rfind with position 0 can match only at the very start, which makes this a "begins with" test.
  EXPECT_EQ(version.output.rfind("treadline ", 0), 0u) << version.output;
  EXPECT_EQ(version.output.back(), '\n');
}

TEST(Options, MistakesExitWithUsageErrorAndNameTheProblem) {
  struct Case {
    std::vector<const char*> arguments;
    // Only this fragment is compared, so messages may be reworded as long as they still name the
    // culprit or the expected form.
    const char* named;  // what the message must mention
  };
  const Case cases[] = {
      {{"--seed", "3"}, "--seed"},  // the driver's, not the player's
      {{"--bogus"}, "--bogus"},
      {{"stray"}, "stray"},
      {{"--size"}, "--size"},
      {{"--size", "1280"}, "WIDTHxHEIGHT"},
      {{"--size", "16384x16384"}, "7680x4320"},
      {{"--data-dir", ""}, "empty"},
      {{"--fullscreen=maybe"}, "fullscreen"},
  };
  for (const Case& c : cases) {
    app::OptionsOutcome outcome = Parse(c.arguments);
    EXPECT_FALSE(outcome.options) << c.named;
    EXPECT_EQ(outcome.exitCode, app::kUsageError) << c.named;
    EXPECT_NE(outcome.error.find(c.named), std::string::npos) << outcome.error;
    EXPECT_TRUE(outcome.output.empty());
  }
}

TEST(Options, WindowSizes) {
  struct Case {
    const char* text;
    std::optional<app::WindowSize> size;
  };
  // Several limits apply at once. 7681x4320 is within the longest side but has 4320 pixels more
  // than 7680x4320, while 8193x2000 has about half the pixels allowed and fails on its width
  // alone. The last rows hold the format strict: a small x, no spaces or signs, nothing trailing,
  // and a number too large for 32 bits is refused, not wrapped.
  const Case cases[] = {
      {"1280x720", app::WindowSize{1280, 720}},
      {"320x180", app::WindowSize{320, 180}},      // the smallest
      {"7680x4320", app::WindowSize{7680, 4320}},  // the most pixels
      {"8192x3456", app::WindowSize{8192, 3456}},  // the longest side, at 21:9
      {"16384x16384", std::nullopt},               // gigabytes of pictures
      {"7681x4320", std::nullopt},
      {"8193x2000", std::nullopt},
      {"319x180", std::nullopt},
      {"320x179", std::nullopt},
      {"16385x720", std::nullopt},
      {"1280X720", std::nullopt},
      {"1280x", std::nullopt},
      {"x720", std::nullopt},
      {"1280x720x2", std::nullopt},
      {"-1280x720", std::nullopt},
      {"1280 x720", std::nullopt},
      {"99999999999x720", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(app::ParseWindowSize(c.text), c.size) << c.text;
}

}  // namespace
