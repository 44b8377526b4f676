#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// 2026-03-14 09:15:00 UTC, which names a damaged copy settings.db.damaged-20260314T091500Z.
const auto kNow = std::chrono::system_clock::time_point(std::chrono::seconds(1773479700));
constexpr const char* kDamagedName = "settings.db.damaged-20260314T091500Z";

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path Db() const { return folder / "settings.db"; }

  SettingsStore::OpenResult Reopen(SettingsStore& store) {
    store.Close();
    return store.Open(Db(), kNow);
  }

  TempFolder folder;
};

TEST_F(SettingsStoreTest, ValuesComeBackExactlyAfterReopening) {
  const int32_t ints[] = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  const float floats[] = {0.0f,        -0.0f,    std::numeric_limits<float>::denorm_min(),
                          -FLT_MIN,    FLT_MIN,  FLT_MAX,
                          -FLT_MAX,    0.1f,     1.0f / 3.0f,
                          16777217.0f, INFINITY, -INFINITY};
  const std::string strings[] = {"", std::string("nul\0byte", 8), "Größe ✓ 🚀", std::string(100000, 's')};
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(Db(), kNow).ok);
    for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(strings); ++i) store.SetString("string" + std::to_string(i), strings[i]);
    ASSERT_TRUE(store.Commit());
  }
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db(), kNow).ok);
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) {
    EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("float" + std::to_string(i), 7.0f)),
              std::bit_cast<uint32_t>(floats[i]))
        << floats[i];
  }
  for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(store.GetString("string" + std::to_string(i)), strings[i]);
}

// The same rules hold in memory and on disk, and on disk they survive reopening.
TEST_F(SettingsStoreTest, KindsDeletesAndFallbacks) {
  for (bool onDisk : {false, true}) {
    SCOPED_TRACE(onDisk ? "on disk" : "in memory");
    SettingsStore store;
    if (onDisk) {
      ASSERT_TRUE(store.Open(Db(), kNow).ok);
    } else {
      store.OpenInMemory();
    }
    EXPECT_EQ(store.IsPersistent(), onDisk);
    store.SetInt("mixed", 5);
    store.SetString("mixed", "now text");
    store.SetInt("gone", 1);
    store.SetFloat("kept", 2.5f);
    store.SetInt("wiped", 3);
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("gone");
    store.DeleteKey("never there");
    ASSERT_TRUE(store.Commit());
    EXPECT_FALSE(store.HasPendingChanges());
    if (onDisk) {
      ASSERT_TRUE(Reopen(store).ok);
    }

    EXPECT_EQ(store.KindOf("mixed"), SettingKind::String);
    EXPECT_EQ(store.GetString("mixed"), "now text");
    EXPECT_EQ(store.GetInt("mixed", -4), -4);
    EXPECT_EQ(store.GetFloat("kept", 0.0f), 2.5f);
    EXPECT_EQ(store.GetString("kept", "fallback"), "fallback");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.KindOf("gone"), std::nullopt);
    EXPECT_TRUE(store.HasKey("wiped"));

    store.DeleteAll();
    store.SetInt("after", 9);
    EXPECT_FALSE(store.HasKey("kept"));
    ASSERT_TRUE(store.Commit());
    if (onDisk) {
      ASSERT_TRUE(Reopen(store).ok);
    }
    EXPECT_FALSE(store.HasKey("wiped"));
    EXPECT_FALSE(store.HasKey("mixed"));
    EXPECT_EQ(store.GetInt("after"), 9);
    store.DeleteAll();
    store.Close();
  }
}

TEST_F(SettingsStoreTest, OpenLeavesALastGoodCopy) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db(), kNow).ok);
  store.SetInt("coins", 120);
  store.Close();
  ASSERT_TRUE(store.Open(Db(), kNow).ok);

  SettingsStore copy;
  ASSERT_TRUE(copy.Open(folder / "settings.db.lastgood", kNow).ok);
  EXPECT_EQ(copy.GetInt("coins"), 120);
}

// A file that is not a sound settings file is kept aside, byte for byte, and never read.
std::string Garbage(const std::string& /*sound*/) {
  std::mt19937 random(5);
  std::string bytes(4096, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}
std::string Truncated(const std::string& sound) { return sound.substr(0, sound.size() / 2 + 100); }
std::string HeaderThenGarbage(const std::string& sound) { return sound.substr(0, 100) + Garbage(sound); }
std::string PagesOverwritten(const std::string& sound) {
  constexpr size_t kPageBytes = 4096;
  std::string bytes = sound;
  for (size_t i = kPageBytes; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  return bytes;
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndRestored) {
  struct Case {
    const char* name;
    std::string (*damage)(const std::string& sound);
  };
  const Case cases[] = {{"garbage", Garbage},
                        {"truncated", Truncated},
                        {"garbage after the header", HeaderThenGarbage},
                        {"pages overwritten", PagesOverwritten}};
  for (const Case& c : cases) {
    for (bool withLastGood : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (withLastGood ? ", with a last good copy" : ", alone"));
      TempFolder here;
      std::filesystem::path db = here / "settings.db";
      {
        SettingsStore store;
        ASSERT_TRUE(store.Open(db, kNow).ok);
        for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
        store.SetInt("coins", 77);
        store.Close();
        ASSERT_TRUE(store.Open(db, kNow).ok);  // the start that leaves a copy with the coins
      }
      std::string sound = *ReadFile(db);
      std::string damaged = c.damage(sound);
      ASSERT_TRUE(WriteFileAtomic(db, damaged));
      if (!withLastGood) RemoveFile(here / "settings.db.lastgood");

      SettingsStore store;
      SettingsStore::OpenResult opened = store.Open(db, kNow);
      ASSERT_TRUE(opened.ok) << opened.error;
      EXPECT_FALSE(opened.damage.empty());
      EXPECT_EQ(opened.damagedCopy, here / kDamagedName);
      EXPECT_EQ(ReadFile(here / kDamagedName), damaged);
      if (withLastGood) {
        EXPECT_EQ(opened.recovery, SettingsStore::Recovery::FromLastGood);
        EXPECT_EQ(opened.restoredFrom, here / "settings.db.lastgood");
        EXPECT_EQ(store.GetInt("coins"), 77);
      } else {
        EXPECT_EQ(opened.recovery, SettingsStore::Recovery::StartedEmpty);
        EXPECT_FALSE(store.HasKey("coins"));
      }
      store.SetInt("after", 1);
      EXPECT_TRUE(store.Commit());
      store.Close();
      EXPECT_FALSE(store.Open(db, kNow).Recovered());
      EXPECT_EQ(store.GetInt("after"), 1);
    }
  }
}

TEST_F(SettingsStoreTest, DamagedLastGoodCopyIsKeptAsideToo) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(Db(), kNow).ok);
    store.SetInt("coins", 5);
  }
  ASSERT_TRUE(WriteFileAtomic(Db(), "not a database, but long enough to look like one to nobody"));
  ASSERT_TRUE(WriteFileAtomic(folder / "settings.db.lastgood", "no better"));

  SettingsStore store;
  SettingsStore::OpenResult opened = store.Open(Db(), kNow);
  ASSERT_TRUE(opened.ok) << opened.error;
  EXPECT_EQ(opened.recovery, SettingsStore::Recovery::StartedEmpty);
  EXPECT_EQ(ReadFile(folder / "settings.db.lastgood.damaged-20260314T091500Z"), "no better");
  EXPECT_TRUE(FileExists(folder / kDamagedName));
  EXPECT_FALSE(store.HasKey("coins"));
}

TEST_F(SettingsStoreTest, MissingFileComesBackFromTheLastGoodCopy) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(Db(), kNow).ok);
    store.SetInt("coins", 5);
  }
  { ASSERT_TRUE(SettingsStore().Open(Db(), kNow).ok); }
  RemoveFile(Db());

  SettingsStore store;
  SettingsStore::OpenResult opened = store.Open(Db(), kNow);
  ASSERT_TRUE(opened.ok);
  EXPECT_EQ(opened.recovery, SettingsStore::Recovery::FromLastGood);
  EXPECT_TRUE(opened.damagedCopy.empty());
  EXPECT_EQ(store.GetInt("coins"), 5);
}

// Holds the file size limit of this process so that files cannot grow, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { Lift(); }
  void Lift() {
    if (lifted) return;
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousHandler);
    lifted = true;
  }

 private:
  rlimit previous{};
  sighandler_t previousHandler = SIG_DFL;
  bool lifted = false;
};

// Leaves a store with coins and a last good copy that holds them, as a start after a game leaves it.
void StoreWithProgress(const std::filesystem::path& db) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(db, kNow).ok);
  store.SetInt("coins", 77);
  store.SetInt("level", 4);
  store.Close();
  ASSERT_TRUE(store.Open(db, kNow).ok);
}

// Another program's handle on a store file, for writing it behind the game's back.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK); }
  ~RawDatabase() { sqlite3_close(db); }
  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  sqlite3* db = nullptr;
};

// What makes a file look like a new install, while the last good copy says the player had progress.
TEST_F(SettingsStoreTest, AnEmptiedOrForeignFileIsDamageWhenTheLastGoodCopyHoldsProgress) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  };
  const Case cases[] = {
      {"zero bytes", [](const std::filesystem::path& db) { ASSERT_TRUE(WriteFileAtomic(db, "")); }},
      {"a new empty store",
       [](const std::filesystem::path& db) {
         RemoveFile(db);
         RawDatabase(db).Exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)");
       }},
      {"another program's database",
       [](const std::filesystem::path& db) {
         RemoveFile(db);
         RawDatabase(db).Exec("CREATE TABLE photos (name TEXT)");
       }},
      {"put back from before the last good copy",
       [](const std::filesystem::path& db) {
         RawDatabase raw(db);
         ASSERT_TRUE(raw.Exec("UPDATE saves SET generation = 0"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder here;
    const std::filesystem::path db = here / "settings.db";
    StoreWithProgress(db);
    const std::optional<std::string> lastGood = ReadFile(here / "settings.db.lastgood");
    c.damage(db);
    const std::optional<std::string> damaged = ReadFile(db);

    Log::ResetCounts();
    SettingsStore store;
    SettingsStore::OpenResult opened = store.Open(db, kNow);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(opened.recovery, SettingsStore::Recovery::FromLastGood) << opened.damage;
    EXPECT_EQ(store.GetInt("coins"), 77);
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_EQ(ReadFile(here / kDamagedName), damaged) << "set aside as it was found";
    EXPECT_EQ(Log::WarnCount(), 1);
    store.Close();
    SettingsStore copy;
    ASSERT_TRUE(copy.Open(here / "settings.db.lastgood", kNow).ok);
    EXPECT_EQ(copy.GetInt("coins"), 77) << "the last good copy is never replaced by less";
  }
}

TEST_F(SettingsStoreTest, AFirstStartAndAResetByThePlayerAreNotDamage) {
  // Nothing to fall back on: a zero-byte file is a new install's.
  ASSERT_TRUE(WriteFileAtomic(Db(), ""));
  SettingsStore store;
  EXPECT_FALSE(store.Open(Db(), kNow).Recovered());
  store.Close();

  // A store emptied by the game itself has been saved since its copy: it is the newer one, and
  // becomes the last good copy in its turn.
  StoreWithProgress(Db());
  ASSERT_TRUE(store.Open(Db(), kNow).ok);
  store.DeleteAll();
  ASSERT_TRUE(store.Commit());
  SettingsStore::OpenResult opened = Reopen(store);
  EXPECT_FALSE(opened.Recovered()) << opened.damage;
  EXPECT_FALSE(store.HasKey("coins"));
  store.Close();
  SettingsStore copy;
  ASSERT_TRUE(copy.Open(folder / "settings.db.lastgood", kNow).ok);
  EXPECT_FALSE(copy.HasKey("coins"));
}

// A folder, a FIFO or a link under one of the store's names is set aside; the game goes on from what
// is sound, and nothing waits on a FIFO.
TEST_F(SettingsStoreTest, FilesOfTheWrongKindAreSetAside) {
  struct Case {
    const char* name;  // which of the store's files
    const char* kind;
    bool progressKept;  // from the store itself or from its last good copy
  };
  const Case cases[] = {
      {"settings.db", "folder", true},
      {"settings.db", "fifo", true},
      {"settings.db", "dangling link", true},
      {"settings.db-wal", "folder", true},
      {"settings.db-wal", "fifo", true},
      {"settings.db-shm", "folder", true},
      {"settings.db-shm", "dangling link", true},
      {"settings.db.lastgood", "folder", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " is a " + c.kind);
    TempFolder here;
    const std::filesystem::path db = here / "settings.db";
    StoreWithProgress(db);
    const std::filesystem::path odd = here / c.name;
    RemoveFile(odd);
    const std::string kind = c.kind;
    if (kind == "folder") {
      std::filesystem::create_directory(odd);
    } else if (kind == "fifo") {
      ASSERT_EQ(::mkfifo(odd.c_str(), 0644), 0);
    } else {
      std::filesystem::create_symlink(here / "nowhere", odd);
    }

    SettingsStore store;
    const auto started = std::chrono::steady_clock::now();
    SettingsStore::OpenResult opened = store.Open(db, kNow);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(store.GetInt("coins"), c.progressKept ? 77 : 0);
    std::filesystem::path aside = odd;
    aside += ".damaged-20260314T091500Z";
    std::error_code code;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside, code))) << aside;
    store.SetInt("after", 1);
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(store.SaveProblem().empty());
  }
}

// Another program holding the write lock fails a commit at once, without a wait of the frame; the
// failure is said once with its cause, and the changes are saved once the lock is let go.
TEST_F(SettingsStoreTest, AWriteLockHeldElsewhereCostsNoTimeAndIsSaidOnce) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db(), kNow).ok);
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Commit());

  RawDatabase other(Db());
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
  Log::ResetCounts();
  constexpr int kFrames = 30;
  const auto started = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    store.SetInt("coins", 2 + frame);
    EXPECT_FALSE(store.CommitNow());
  }
  const auto spent = std::chrono::steady_clock::now() - started;
  EXPECT_LT(spent, std::chrono::milliseconds(10 * kFrames)) << "a commit waited for the lock";
  EXPECT_EQ(Log::WarnCount(), 1);
  EXPECT_NE(store.SaveProblem().find("locked"), std::string::npos) << store.SaveProblem();
  EXPECT_TRUE(store.HasPendingChanges());

  ASSERT_TRUE(other.Exec("ROLLBACK"));
  EXPECT_TRUE(store.CommitNow());
  EXPECT_TRUE(store.SaveProblem().empty());
  ASSERT_FALSE(Reopen(store).Recovered());
  EXPECT_EQ(store.GetInt("coins"), 1 + kFrames);
}

// A file that cannot be opened for writing at the start (a full disk here) does not stop the game: the
// settings are read as they are, kept in memory with the changes, and saved once the disk has room.
TEST_F(SettingsStoreTest, AStoreThatCannotBeOpenedForWritingIsReadAndSavedLater) {
  StoreWithProgress(Db());
  for (const char* suffix : {"-wal", "-shm"}) RemoveFile(folder / (std::string("settings.db") + suffix));

  Log::ResetCounts();
  SettingsStore store;
  {
    FileSizeLimit full(0);
    SettingsStore::OpenResult opened = store.Open(Db(), kNow);
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(opened.error.empty());
    EXPECT_EQ(store.GetInt("coins"), 77) << "read as it stands";
    store.SetInt("coins", 90);
    EXPECT_FALSE(store.CommitNow());
    EXPECT_FALSE(store.SaveProblem().empty());
  }
  EXPECT_TRUE(store.CommitNow());
  EXPECT_TRUE(store.SaveProblem().empty());
  ASSERT_FALSE(Reopen(store).Recovered());
  EXPECT_EQ(store.GetInt("coins"), 90);
  EXPECT_EQ(store.GetInt("level"), 4);
}

// A file that could not be read at all at the start is never overwritten by the run that started
// without it.
TEST_F(SettingsStoreTest, ARunThatStartedWithoutTheFileLeavesItAlone) {
  {
    FileSizeLimit full(0);
    SettingsStore store;
    EXPECT_FALSE(store.Open(Db(), kNow).ok);
    store.SetInt("coins", 5);
    full.Lift();
    StoreWithProgress(folder / "elsewhere.db");  // the file arrives meanwhile, from a sync
    ASSERT_TRUE(WriteFileAtomic(Db(), *ReadFile(folder / "elsewhere.db")));
    EXPECT_FALSE(store.CommitNow());
    EXPECT_NE(store.SaveProblem().find("not overwritten"), std::string::npos) << store.SaveProblem();
  }
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db(), kNow).ok);
  EXPECT_EQ(store.GetInt("coins"), 77);
}

// A store removed or replaced while the game runs would take the commits into a file nobody sees:
// it is written anew with everything, and a folder that is gone is waited for.
TEST_F(SettingsStoreTest, AStoreTakenAwayWhileTheGameRunsIsWrittenAnew) {
  struct Case {
    const char* name;
    void (*harm)(const std::filesystem::path& folder);
    void (*mend)(const std::filesystem::path& folder);
  };
  const Case cases[] = {
      {"removed",
       [](const std::filesystem::path& here) {
         for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"}) RemoveFile(here / name);
       },
       nullptr},
      {"replaced by zero bytes", [](const std::filesystem::path& here) { WriteFileAtomic(here / "settings.db", ""); },
       nullptr},
      {"the folder removed", [](const std::filesystem::path& here) { std::filesystem::remove_all(here); },
       [](const std::filesystem::path& here) { std::filesystem::create_directory(here); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder parent;
    const std::filesystem::path here = parent / "data";
    std::filesystem::create_directory(here);
    SettingsStore store;
    ASSERT_TRUE(store.Open(here / "settings.db", kNow).ok);
    store.SetInt("coins", 5);
    store.SetInt("level", 3);
    ASSERT_TRUE(store.Commit());

    c.harm(here);
    store.SetInt("coins", 6);
    if (c.mend) {
      EXPECT_FALSE(store.CommitNow());
      EXPECT_FALSE(store.SaveProblem().empty());
      c.mend(here);
    }
    EXPECT_TRUE(store.CommitNow());
    EXPECT_TRUE(store.SaveProblem().empty());
    store.Close();
    ASSERT_TRUE(store.Open(here / "settings.db", kNow).ok);
    EXPECT_EQ(store.GetInt("coins"), 6);
    EXPECT_EQ(store.GetInt("level"), 3);
  }
}

TEST_F(SettingsStoreTest, FolderThatDoesNotExistIsAnErrorNotDamage) {
  SettingsStore store;
  SettingsStore::OpenResult opened = store.Open(folder / "none" / "settings.db", kNow);
  EXPECT_FALSE(opened.ok);
  EXPECT_FALSE(opened.error.empty());
  EXPECT_FALSE(opened.Recovered());
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(ListFolder(folder.path).empty());
}

TEST_F(SettingsStoreTest, FailedCommitsKeepValuesAndRetryUntilOneWorks) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(Db(), kNow).ok);
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Commit());
  uintmax_t largest = 0;
  for (const std::string& name : ListFolder(folder.path))
    largest = std::max(largest, std::filesystem::file_size(folder / name));
  const std::string big(1 << 20, 'b');

  Log::ResetCounts();
  FileSizeLimit full(largest);
  store.SetString("big", big);
  store.SetInt("coins", 2);
  EXPECT_FALSE(store.Commit());
  store.SetInt("later", 3);
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(Log::WarnCount(), 1);
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_EQ(store.GetInt("coins"), 2);
  EXPECT_EQ(store.GetString("big"), big);

  full.Lift();
  EXPECT_TRUE(store.CommitNow());
  EXPECT_FALSE(store.HasPendingChanges());
  ASSERT_FALSE(Reopen(store).Recovered());
  EXPECT_EQ(store.GetInt("coins"), 2);
  EXPECT_EQ(store.GetInt("later"), 3);
  EXPECT_EQ(store.GetString("big"), big);
}

// Each commit of the writer stores counter N in several keys (and the key "odd" only for odd N);
// a kill at any moment must leave exactly the keys of one commit.
void WriteUntilKilled(const std::filesystem::path& db) {
  constexpr auto kWriterLimit = std::chrono::seconds(20);
  SettingsStore store;
  if (!store.Open(db).ok) ::_exit(1);
  auto until = std::chrono::steady_clock::now() + kWriterLimit;
  for (int32_t n = store.GetInt("counter") + 1; std::chrono::steady_clock::now() < until; ++n) {
    store.SetInt("counter", n);
    store.SetFloat("float", static_cast<float>(n));
    store.SetString("text", std::to_string(n));
    // Changes from commit to commit, so that the log grows and checkpoints happen now and then.
    store.SetString("padding", std::string(3000, static_cast<char>('a' + n % 26)));
    if (n % 2 == 1) {
      store.SetInt("odd", n);
    } else {
      store.DeleteKey("odd");
    }
    store.Commit();
  }
  ::_exit(0);
}

TEST_F(SettingsStoreTest, EveryKillLeavesOneWholeCommit) {
  constexpr int kRounds = 25;
  // On a loaded machine a child may be killed before its first commit round after round; extra
  // rounds with longer lives then make sure the kills also land among commits.
  constexpr int kMaxRounds = 100;
  constexpr int kExtraLifeUs = 100000;
  std::mt19937 random(2024);
  int32_t seen = 0;
  for (int round = 0; round < kRounds || (seen <= kRounds && round < kMaxRounds); ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteUntilKilled(Db());
    // Short waits kill it while it opens and copies; longer ones while it commits.
    int waitUs = round % 3 == 0 ? static_cast<int>(random() % 3000) : 2000 + static_cast<int>(random() % 40000);
    if (round >= kRounds) waitUs += kExtraLifeUs;
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    SettingsStore store;
    SettingsStore::OpenResult opened = store.Open(Db(), kNow);
    ASSERT_TRUE(opened.ok) << opened.error;
    ASSERT_FALSE(opened.Recovered()) << opened.damage;
    int32_t n = store.GetInt("counter");
    ASSERT_GE(n, seen);
    seen = n;
    if (n == 0) continue;
    EXPECT_EQ(store.GetFloat("float"), static_cast<float>(n));
    EXPECT_EQ(store.GetString("text"), std::to_string(n));
    EXPECT_EQ(store.GetString("padding"), std::string(3000, static_cast<char>('a' + n % 26)));
    EXPECT_EQ(store.HasKey("odd"), n % 2 == 1);
    if (n % 2 == 1) {
      EXPECT_EQ(store.GetInt("odd"), n);
    }
  }
  EXPECT_GT(seen, kRounds);
}

}  // namespace
}  // namespace engine
