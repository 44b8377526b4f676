/*
 * Exercises the file helpers against real files: whole-file replacement, reading, listing,
 * removal, appending and setting aside. One test kills a writing child again and again to show
 * that a reader meets only complete versions. The last two put a FIFO, a folder or a link where a
 * data file belongs, using OddFile, and check that nothing blocks and that the file a link points
 * to stays untouched.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(Files, WriteReplacesWholeFileAndLeavesNothingBeside) {
  TempFolder folder;
  std::filesystem::path path = folder / "cache.bin";
  // The length is given because the constructor would otherwise stop at the zero byte and keep
  // just "first".
  const std::string first("first\0with a zero", 17);
  const std::string second(100000, 'x');

  ASSERT_TRUE(WriteFileAtomic(path, first));
  EXPECT_EQ(ReadFile(path), first);
  ASSERT_TRUE(WriteFileAtomic(path, second));
  EXPECT_EQ(ReadFile(path), second);
  // Replacing 100000 bytes with none shows that no old tail remains, and that an empty file reads
  // as an empty string and not as nullopt.
  ASSERT_TRUE(WriteFileAtomic(path, ""));
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_EQ(ListFolder(folder.path), std::vector<std::string>{"cache.bin"});
}

TEST(Files, FailedWriteLeavesNoTemporary) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "taken");  // a folder cannot be replaced by a file

  EXPECT_FALSE(WriteFileAtomic(folder / "taken", "bytes"));
  // The missing parent folder is not created on the way.
  EXPECT_FALSE(WriteFileAtomic(folder / "missing" / "file", "bytes"));
  EXPECT_EQ(ListFolder(folder.path), std::vector<std::string>{"taken"});
}

TEST(Files, ReadExistsRemoveAndList) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "b", "2"));
  ASSERT_TRUE(WriteFileAtomic(folder / "a", "1"));
  std::filesystem::create_directory(folder / "c");

  // Names come back sorted although "b" was written first, and folders are listed along with
  // files.
  EXPECT_EQ(ListFolder(folder.path), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(ListFolder(folder / "none").empty());
  EXPECT_TRUE(FileExists(folder / "a"));
  EXPECT_FALSE(FileExists(folder / "c"));
  EXPECT_EQ(ReadFile(folder / "c"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "none"), std::nullopt);

  EXPECT_TRUE(RemoveFile(folder / "a"));
  EXPECT_FALSE(FileExists(folder / "a"));
  // Removing what is already gone counts as success.
  EXPECT_TRUE(RemoveFile(folder / "a"));
}

// A child rewrites one file as fast as it can and is killed at random moments: the file must always hold
// one whole version.
TEST(Files, KilledWriterLeavesOneWholeVersion) {
  TempFolder folder;
  std::filesystem::path path = folder / "state";
  constexpr int kRounds = 12;
  constexpr size_t kVersionBytes = 256 * 1024;
  constexpr auto kWriterLimit = std::chrono::seconds(20);
  std::mt19937 random(7);
  for (int round = 0; round < kRounds; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child ends by itself after this limit, should the parent never get to kill it.
      auto until = std::chrono::steady_clock::now() + kWriterLimit;
      // Neighbouring versions use different letters, so a mix of two of them would show as more
      // than one letter in the file.
      for (char version = 'a'; std::chrono::steady_clock::now() < until; version = version == 'z' ? 'a' : version + 1) {
        WriteFileAtomic(path, std::string(kVersionBytes, version));
      }
      ::_exit(0);
    }
    // Between 2 and just under 22 milliseconds, so that kills land at different points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) continue;  // killed before the first rename
    // Catches a shortened file, and stops before front() is called on an empty string.
    ASSERT_EQ(bytes->size(), kVersionBytes);
    EXPECT_EQ(bytes->find_first_not_of(bytes->front()), std::string::npos);
  }
  // Rounds without a file are skipped above; this makes sure that at least one write was completed
  // and the test did not pass by skipping them all.
  EXPECT_TRUE(FileExists(path));
}

// Whatever sits under a data file's name that is not a plain file: a FIFO, a folder, a link that
// leads nowhere or to another file.
enum class Odd { Fifo, Folder, DanglingLink, LinkToFile };
// Traces print the position in this order, so 0 is the FIFO and 3 the link to a file.
constexpr Odd kOddKinds[] = {Odd::Fifo, Odd::Folder, Odd::DanglingLink, Odd::LinkToFile};

// A folder holding someone else's file and, under `name`, a thing of the odd kind.
struct OddFile {
  // Members are built in the order they are declared, so `folder` must stay declared before the
  // two paths derived from it.
  OddFile(const char* name, Odd kind) : target(folder / "someone_elses.txt"), path(folder / name) {
    EXPECT_TRUE(WriteFileAtomic(target, "theirs"));
    switch (kind) {
      case Odd::Fifo: EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
      case Odd::Folder: std::filesystem::create_directory(path); break;
      case Odd::DanglingLink: std::filesystem::create_symlink(folder / "nowhere", path); break;
      case Odd::LinkToFile: std::filesystem::create_symlink(target, path); break;
    }
  }
  TempFolder folder;
  std::filesystem::path target;
  std::filesystem::path path;
};

TEST(Files, NoReadOrAppendWaitsOnAFifoOrFollowsALink) {
  for (Odd kind : kOddKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    OddFile odd("analytics.jsonl", kind);
    const std::filesystem::path& path = odd.path;

    // An ordinary open of a FIFO waits until the other end is opened, which nobody does here.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadFile(path), std::nullopt);
    // AppendToFile answers with an error text that is empty on success, so a non-empty one is the
    // refusal wanted here.
    EXPECT_FALSE(AppendToFile(path, "ours\n").empty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(ReadFile(odd.target), "theirs");
  }
}

TEST(Files, WhatIsNotAPlainFileIsSetAsideUnderADamagedName) {
  // This is 2026-03-14 09:15:00 UTC, the moment spelled out in the damaged name below.
  const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1773479700));
  for (Odd kind : kOddKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    OddFile odd("device_id", kind);
    const std::filesystem::path& path = odd.path;

    EXPECT_EQ(SetAsideUnlessPlain(path, now), odd.folder / "device_id.damaged-20260314T091500Z");
    std::error_code code;
    // symlink_status looks at the link itself. A check that follows links would call a dangling
    // link absent even if it were still in place.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path, code)));
    // For the link to a file, this shows that the link was moved and not the file it leads to.
    EXPECT_EQ(ReadFile(odd.target), "theirs");
    // The name is free again, so the append starts a new plain file.
    EXPECT_TRUE(AppendToFile(path, "ours\n").empty());
    EXPECT_EQ(ReadFile(path), "ours\n");
    // An empty path means that nothing was moved.
    EXPECT_TRUE(SetAsideUnlessPlain(path, now).empty()) << "a plain file stays";
  }
}

}  // namespace
}  // namespace engine
