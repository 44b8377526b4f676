/*
 * Checks where the data folder lies, who may hold it and what claiming it does to its contents.
 * The claim lasts as long as the DataFolder object that holds it, moves along with it, and shuts
 * out other claims from this process and from others. Child processes made by InChild play the
 * second copy of the program and the user without write permission, and report back through small
 * exit codes. The remaining tests cover the error texts and the sweep of leftover temporaries.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/storage/files.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Runs `body` in a child process and answers its exit code, so that a claim made there is another
// copy of the program as far as the lock is concerned.
template <class Body>
int InChild(Body body) {
  pid_t child = ::fork();
  // _exit skips the exit handlers and stdio buffers copied from the parent, which would otherwise
  // run or be written twice. Only the low eight bits of the result reach the parent, so bodies
  // return small non-negative codes.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which matches none of the codes the tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataFolder, DefaultPathFollowsTheXdgRule) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG value is passed over in favour of the home folder, and with neither
  // set the answer is an empty path.
  const Case cases[] = {
      {"/data", "/home/p", "/data/treadline"},
      {"", "/home/p", "/home/p/.local/share/treadline"},
      {"relative/data", "/home/p", "/home/p/.local/share/treadline"},
      {"", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DataFolder::DefaultPath(c.xdg, c.home), c.expected) << c.xdg;
}

TEST(DataFolder, ClaimWithoutPathUsesXdgDataHome) {
  TempFolder folder;
  const char* before = std::getenv("XDG_DATA_HOME");
  // Copied, because setenv may invalidate the text that getenv pointed to.
  std::string saved = before ? before : "";
  ::setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
  DataFolder data;
  bool claimed = data.Claim();
  // Put back before the first assertion, since a failing ASSERT leaves the test at once and later
  // tests would see the changed variable. A variable that was unset is unset again, not left
  // empty.
  before ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");

  ASSERT_TRUE(claimed) << data.Error();
  EXPECT_EQ(data.Path(), folder / "treadline");
  EXPECT_EQ(data.File("settings.db"), folder.path / "treadline" / "settings.db");
}

TEST(DataFolder, SecondCopyIsTurnedAwayUntilTheFirstLetsGo) {
  TempFolder folder;
  // Neither level exists yet, so the claim has to create both.
  std::filesystem::path path = folder.path / "deep" / "data";
  const std::string refusal = "another copy of Treadline is using " + path.string();
  constexpr int kClaimed = 0;
  constexpr int kRefused = 1;
  constexpr int kOtherFailure = 2;
  auto claimInChild = [&] {
    return InChild([&] {
      DataFolder other;
      if (other.Claim(path)) return kClaimed;
      // The text is compared too, so a claim that fails for some other reason does not pass as a
      // refusal.
      return other.Error() == refusal ? kRefused : kOtherFailure;
    });
  };
  {
    DataFolder first;
    ASSERT_TRUE(first.Claim(path)) << first.Error();
    EXPECT_TRUE(first.IsClaimed());
    EXPECT_TRUE(std::filesystem::is_directory(path));

    // The same process is turned away as well, which a lock owned by the process as a whole would
    // not do.
    DataFolder second;
    EXPECT_FALSE(second.Claim(path));
    EXPECT_EQ(second.Error(), refusal);
    EXPECT_FALSE(second.IsClaimed());
    EXPECT_EQ(claimInChild(), kRefused);

    // The claim passes to the new object and must not be dropped on the way; it ends when `moved`
    // goes out of scope at the closing brace.
    DataFolder moved = std::move(first);
    EXPECT_EQ(claimInChild(), kRefused);
  }
  EXPECT_EQ(claimInChild(), kClaimed);
  DataFolder again;
  EXPECT_TRUE(again.Claim(path)) << again.Error();
}

TEST(DataFolder, ExplainsAFolderThatCannotBeMade) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "file", "x"));

  DataFolder below;
  EXPECT_FALSE(below.Claim(folder.path / "file" / "data"));
  // Only the beginning is compared, because the system's own reason follows it.
  EXPECT_TRUE(below.Error().starts_with("cannot create the data folder " + (folder.path / "file" / "data").string()))
      << below.Error();
  DataFolder onFile;
  EXPECT_FALSE(onFile.Claim(folder / "file"));
  EXPECT_FALSE(onFile.Error().empty());
}

TEST(DataFolder, ClaimSweepsTemporariesOfKilledWriters) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "cache");
  // Leftovers end in ".tmp-", a number, a dash and a number, and are looked for in subfolders too.
  const char* stale[] = {"settings.db.lastgood.tmp-4242-1", "cache/level.bin.tmp-17-230"};
  // Near misses that must survive: a word in place of the numbers, no suffix at all, nothing
  // before the suffix, and a missing last number.
  const char* kept[] = {"notes.tmp-draft", "cache/level.bin", ".tmp-1-2", "a.tmp-1-"};
  for (const char* name : stale) ASSERT_TRUE(WriteFileAtomic(folder / name, "x"));
  for (const char* name : kept) ASSERT_TRUE(WriteFileAtomic(folder / name, "x"));

  DataFolder data;
  ASSERT_TRUE(data.Claim(folder.path)) << data.Error();
  for (const char* name : stale) EXPECT_FALSE(FileExists(folder / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(FileExists(folder / name)) << name;
}

// Permissions do not bind root, so the child gives up root first. The folder is the player's all
// the same: the game starts and says why nothing can be saved.
TEST(DataFolder, ClaimsAFolderThatCannotBeWrittenAndSaysWhy) {
  TempFolder folder;
  std::filesystem::path path = folder / "readonly";
  std::filesystem::create_directory(path);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                         std::filesystem::perms::group_read | std::filesystem::perms::others_read |
                                         std::filesystem::perms::group_exec | std::filesystem::perms::others_exec);
  // The child may run as another user, who has to pass through this folder to reach `path`.
  std::filesystem::permissions(folder.path, std::filesystem::perms::all);
  const std::string expected = "cannot write in the data folder " + path.string() + ": Permission denied";
  constexpr int kClaimedAndSaid = 0;
  constexpr int kRefused = 1;
  constexpr int kOtherProblem = 2;
  constexpr int kStillRoot = 3;
  int outcome = InChild([&] {
    if (::geteuid() == 0) {
      const passwd* nobody = ::getpwnam("nobody");
      // The group goes first: once the user id is no longer root, setgid would be refused. If root
      // cannot be given up, the test fails instead of proving nothing.
      if (!nobody || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) return kStillRoot;
    }
    DataFolder data;
    if (!data.Claim(path)) return kRefused;
    return data.IsClaimed() && data.WriteProblem() == expected ? kClaimedAndSaid : kOtherProblem;
  });
  EXPECT_EQ(outcome, kClaimedAndSaid);
}

}  // namespace
}  // namespace engine
