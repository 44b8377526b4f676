// The game starts and keeps what the player earned whatever happens to its data folder: files of
// the wrong kind under its names, a store locked by another program, changes that cannot be saved.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/storage/files.h"
#include "held_lock.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

namespace fs = std::filesystem;
using drive_test::HeldLock;
using Clock = std::chrono::steady_clock;

constexpr const char* kSaveNotice = "Progress not saved yet";

class DamagedFolderTest : public ::testing::Test {
 protected:
  DamagedFolderTest() {
    folder = fs::temp_directory_path() /
             ("treadline-damaged-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  ~DamagedFolderTest() override {
    driver.reset();
    fs::remove_all(folder);
  }

  void Start(std::vector<fs::path> roots = test_assets::FixtureRoots()) {
    driver.reset();
    drive::DriverOptions options;
    options.assetRoots = std::move(roots);
    options.dataDir = Data();
    options.width = 640;
    options.height = 360;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
  }
  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  int Gold() { return Do("get int game_res_gold")["value"].get<int>(); }
  fs::path Data() const { return folder / "data"; }
  bool Shows(const std::string& text) {
    const drive::Json texts = Do("state")["texts"];
    for (const auto& [path, shown] : texts.items())
      if (shown == text) return true;
    return false;
  }

  // The driver program run by a shell, which first does `before` to the machine (a file size limit,
  // another user); `script` is its input as printf takes it.
  struct Outcome {
    std::vector<drive::Json> answers;
    std::string said;  // what it wrote besides its answers
    int status = -1;
  };
  Outcome RunProgram(const std::string& before, const std::string& script) {
    const std::string command =
        "printf '" + script + "' | (" + before + " " + TREADLINE_DRIVE + " --data-dir '" + Data().string() + "') 2>&1";
    Outcome outcome;
    FILE* game = ::popen(command.c_str(), "r");
    if (!game) return outcome;
    char line[8192];
    while (std::fgets(line, sizeof line, game)) {
      if (line[0] == '{') {
        outcome.answers.push_back(drive::Json::parse(line));
      } else {
        outcome.said += line;
      }
    }
    outcome.status = ::pclose(game);
    return outcome;
  }
  static constexpr const char* kAsNobody = "exec setpriv --reuid=nobody --regid=nogroup --clear-groups";

  fs::path folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(DamagedFolderTest, TheGameStartsWhateverSitsUnderItsFileNames) {
  Start();
  Do("set int game_res_gold 4321");
  Do("wait 0.1");
  driver.reset();

  const fs::path outside = folder / "someone_elses.txt";
  std::ofstream(outside) << "theirs";
  for (const char* fifo : {"device_id", "analytics.jsonl"}) {
    fs::remove(Data() / fifo);
    ASSERT_EQ(::mkfifo((Data() / fifo).c_str(), 0644), 0);
  }
  fs::remove(Data() / "treadline.log");
  fs::create_symlink(outside, Data() / "treadline.log");
  fs::remove(Data() / "treadline.lock");
  fs::create_symlink(folder / "nowhere", Data() / "treadline.lock");
  fs::remove(Data() / "settings.db-shm");
  fs::create_directory(Data() / "settings.db-shm");

  const auto started = Clock::now();
  Start();
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(20)) << "the start waited on something";
  EXPECT_EQ(Gold(), 4321);
  Do("set int game_res_gold 4400");
  Do("wait 0.1");
  EXPECT_TRUE(Do("saving")["problem"].get<std::string>().empty());
  driver.reset();

  std::ifstream theirs(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), {}), "theirs");
  for (const char* name : {"device_id", "analytics.jsonl", "treadline.log", "treadline.lock", "settings.db-shm"}) {
    bool setAside = false;
    for (const std::string& entry : engine::ListFolder(Data()))
      setAside |= entry.starts_with(std::string(name) + std::string(engine::kDamagedMark));
    EXPECT_TRUE(setAside) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Data() / name)) ||
                !fs::exists(fs::symlink_status(Data() / name)))
        << name;
  }
  Start();
  EXPECT_EQ(Gold(), 4400);
}

// Another program holding the store's write lock costs no frame time (a commit used to wait 100 ms
// a tick for it); the player sees a small notice until the changes are on disk.
TEST_F(DamagedFolderTest, ALockHeldElsewhereCostsNoFrameTimeAndShowsTheNotice) {
  Start(test_assets::GameRoots());
  Do("wait 4");
  Do("set int game_res_gold 100");
  Do("wait 0.1");
  EXPECT_FALSE(Shows(kSaveNotice));

  HeldLock lock(Data() / "settings.db");
  ASSERT_TRUE(lock.Held());
  Do("set int game_res_gold 999");
  const auto started = Clock::now();
  Do("wait 1");
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(4)) << "60 ticks took a stall each";
  const drive::Json saving = Do("saving");
  EXPECT_TRUE(saving["pending"].get<bool>());
  EXPECT_NE(saving["problem"].get<std::string>().find("locked"), std::string::npos) << saving.dump();
  EXPECT_TRUE(Shows(kSaveNotice));

  // Commits try again after a pause of real time, which the driver's ticks run ahead of.
  lock.Release();
  const auto until = Clock::now() + std::chrono::seconds(5);
  while (Do("saving")["pending"].get<bool>() && Clock::now() < until) Do("wait 0.1");
  EXPECT_FALSE(Do("saving")["pending"].get<bool>());
  Do("wait 0.1");
  EXPECT_FALSE(Shows(kSaveNotice));
  Start();
  EXPECT_EQ(Gold(), 999);
}

TEST_F(DamagedFolderTest, ChangesThatCannotBeSavedAtExitAreSaid) {
  Start();
  HeldLock lock(Data() / "settings.db");
  ASSERT_TRUE(lock.Held());
  Do("set int game_res_gold 777");
  Do("wait 0.1");
  const std::string unsaved = driver->Session().SaveAtExit();
  EXPECT_NE(unsaved.find("could not be saved"), std::string::npos) << unsaved;
  lock.Release();
  EXPECT_EQ(driver->Session().SaveAtExit(), "");
  Start();
  EXPECT_EQ(Gold(), 777);
}

// A full disk or a folder that cannot be written does not stop the game: it starts from the progress
// it can read and says that it keeps this run's in memory. Each run is the driver program under a
// shell that takes the room (a file size limit of 0) or the rights (another user) away first.
TEST_F(DamagedFolderTest, AFullDiskOrAReadOnlyFolderDoesNotStopTheGame) {
  Start();
  Do("set int game_res_gold 4321");
  Do("wait 0.1");
  driver.reset();
  fs::permissions(folder, fs::perms::all);

  struct Case {
    const char* name;
    std::string before;  // what the shell does before it runs the game
  };
  const Case cases[] = {
      {"a full disk", "ulimit -f 0;"},
      {"a read-only folder",
       "chmod 555 '" + Data().string() + "'; exec setpriv --reuid=nobody --regid=nogroup --clear-groups"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = RunProgram(c.before, "wait 0.5\\nget int game_res_gold\\nsaving\\n");
    fs::permissions(Data(), fs::perms::all);
    ASSERT_EQ(run.answers.size(), 3u) << run.said;
    EXPECT_EQ(run.answers[1]["value"], 4321) << run.said;
    EXPECT_NE(run.said.find("kept in memory"), std::string::npos) << run.said;
    EXPECT_EQ(run.status, 0) << run.said;
  }
  Start();
  EXPECT_EQ(Gold(), 4321);
}

// A store that this user may not read is set aside, and the last good copy stands in for it.
TEST_F(DamagedFolderTest, AStoreThatCannotBeReadComesBackFromItsLastGoodCopy) {
  Start();
  Do("set int game_res_gold 4321");
  Do("wait 0.1");
  Start();  // this start leaves a last good copy with the gold
  driver.reset();
  fs::permissions(folder, fs::perms::all);
  fs::permissions(Data(), fs::perms::all);
  fs::permissions(Data() / "settings.db", fs::perms::none);

  const Outcome run = RunProgram(kAsNobody, "wait 0.5\\nget int game_res_gold\\n");
  ASSERT_EQ(run.answers.size(), 2u) << run.said;
  EXPECT_EQ(run.answers[1]["value"], 4321) << run.said;
  EXPECT_NE(run.said.find("cannot be read"), std::string::npos) << run.said;
  bool setAside = false;
  for (const std::string& entry : engine::ListFolder(Data())) setAside |= entry.starts_with("settings.db.damaged-");
  EXPECT_TRUE(setAside);
}

}  // namespace
