#include "engine/base/log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(Log, OutsideTextBecomesOneLineOfBoundedLength) {
  struct Case {
    std::string text;
    std::string line;
  };
  const std::string cut(Log::kMaxLineBytes, 'a');
  const Case cases[] = {
      {"plain text", "plain text"},
      {"value\n2026-03-14 09:15:00.000 error forged", "value\\n2026-03-14 09:15:00.000 error forged"},
      {"cr\r tab\t bell\a del\x7f", "cr\\r tab\\t bell\\x07 del\\x7f"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"Größe ✓", "Größe ✓"},
      {cut, cut},
      {cut + "bcd", cut + "... (3 more bytes)"},
      // Never half a character: the cut waits for the end of the last one.
      {std::string(Log::kMaxLineBytes - 1, 'a') + "ö!",
       std::string(Log::kMaxLineBytes - 1, 'a') + "ö... (1 more bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::OneLine(c.text), c.line);
  EXPECT_EQ(Log::OneLine(std::string(5000, 'x')).size(),
            Log::kMaxLineBytes + std::string("... (4000 more bytes)").size());
}

TEST(Log, TheFileIsNeverALinkOrAFifo) {
  TempFolder folder;
  const std::filesystem::path target = folder / "someone_elses.txt";
  ASSERT_TRUE(WriteFileAtomic(target, "theirs"));
  const std::filesystem::path link = folder / "link.log";
  std::filesystem::create_symlink(target, link);
  const std::filesystem::path fifo = folder / "fifo.log";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

  for (const auto& path : {link, fifo}) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Log::SetFile(path)) << path;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    Log::Warn("not for {}", path.string());
  }
  Log::SetFile({});
  EXPECT_EQ(ReadFile(target), "theirs");
}

// A crash writes what the file still held (an info line waits for a warning otherwise), then the
// signal ends the process as it would have.
TEST(Log, ACrashWritesWhatWasBuffered) {
  TempFolder folder;
  const std::filesystem::path path = folder / "treadline.log";
  for (int signal : {SIGABRT, SIGSEGV}) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!Log::SetFile(path)) ::_exit(1);
      Log::SetPrintLevel(LogLevel::Error);
      Log::Info("the last words before signal {}", signal);
      if (signal == SIGABRT) std::abort();
      ::raise(signal);
      ::_exit(2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The signal goes on to the handler that was there before (a sanitizer's ends the process
    // with its own report), or else ends the process; the child never goes on.
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), signal);
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 2) << status;
    }
    EXPECT_NE(ReadFile(path).value_or("").find("the last words before signal " + std::to_string(signal)),
              std::string::npos);
  }
}

std::vector<std::string> LinesOf(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(' ', 11) + 1));
  return lines;
}

TEST(Log, ALineThatRepeatsIsWrittenOnceWithItsCount) {
  TempFolder folder;
  const std::filesystem::path path = folder / "repeats.log";
  ASSERT_TRUE(Log::SetFile(path));
  Log::ResetCounts();
  Log::ExpectErrors(true);
  for (int i = 0; i < 5; ++i) Log::Debug("anim clear {}", 1);
  Log::Debug("anim clear {}", 2);
  for (int i = 0; i < 3; ++i) Log::Error("bad frame");
  Log::Info("anim clear 2");  // the same words at another level are another line
  Log::Debug("once");
  Log::SetFile({});
  Log::ExpectErrors(false);

  // Repeats still count as errors, so that the driver fails on each.
  EXPECT_EQ(Log::ErrorCount(), 3);
  Log::ResetCounts();
  const std::vector<std::string> expected = {
      "debug anim clear 1", "debug (the line above came 4 more times)", "debug anim clear 2",
      "error bad frame",    "error (the line above came 2 more times)", "info anim clear 2",
      "debug once",
  };
  EXPECT_EQ(LinesOf(path), expected);
}

}  // namespace
}  // namespace engine
