// The game killed a hundred times at random moments while this process, as another program on the
// player's machine would, holds the store's lock, empties it, writes garbage into it, puts folders
// and links in place of its files, or leaves the game a disk without room. After each restart the
// gold, the level and the tanks are those of one whole saved state: never less than what was last
// saved (when the store itself was left alone) or than its newest last good copy (when it was not).
//
// A full disk is the game's own file size limit (RLIMIT_FSIZE): writes past it fail as they would on
// a full file system, without needing a file system of our own.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "drive_process.h"
#include "engine/storage/files.h"
#include "held_lock.h"

namespace {

namespace fs = std::filesystem;
using drive_test::HeldLock;
using Json = nlohmann::json;

constexpr int kLives = 100;
constexpr int kTanks = 5;            // the tanks that the steps unlock and raise in turn
constexpr int kStepsPerLife = 2000;  // more than a life gets through: the kill cuts into them
constexpr int kGoldPerStep = 100;
constexpr rlim_t kRoomLeft = 2048;  // bytes a full disk still takes beyond the largest file

enum class Harm { None, HeldLock, FullDisk, ZeroBytes, Garbage, FolderForStore, FolderForLog, LinkForStore };
constexpr const char* kHarmNames[] = {"nothing",
                                      "a held lock",
                                      "a full disk",
                                      "zero bytes",
                                      "garbage",
                                      "a folder for the store",
                                      "a folder for the log",
                                      "a dangling link for the store"};
// Harm to the store's own bytes may cost what was saved since the last good copy; the rest may not.
bool CostsSinceLastGood(Harm harm) {
  return harm == Harm::ZeroBytes || harm == Harm::Garbage || harm == Harm::FolderForStore ||
         harm == Harm::FolderForLog || harm == Harm::LinkForStore;
}

int Tank(int step) { return 1 + step % kTanks; }
// A tank's level carries the step too, within the levels a tank can have.
constexpr int kTankLevels = 997;
int TankLevel(int step) { return 1 + step % kTankLevels; }

std::string StepCommands(int step) {
  return fmt::format("set int game_res_gold {}\nset int game_res_lv_normal {}\ntank {} {} 1\nwait 0.02\nsaving\n",
                     step * kGoldPerStep, step, Tank(step), TankLevel(step));
}

using Game = drive_test::DriveProcess;

uintmax_t LargestFile(const fs::path& folder) {
  uintmax_t largest = 0;
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(folder, code)) {
    if (entry.is_regular_file(code)) largest = std::max(largest, entry.file_size(code));
  }
  return largest;
}

void Harmed(Harm harm, const fs::path& data, std::mt19937& random) {
  const fs::path db = data / "settings.db";
  std::error_code code;
  switch (harm) {
    case Harm::None:
    case Harm::HeldLock:
    case Harm::FullDisk: return;
    case Harm::ZeroBytes: fs::resize_file(db, 0, code); return;
    case Harm::Garbage: {
      // A whole page of noise somewhere in the file, as a bad sector or a sync tool would leave.
      constexpr uintmax_t kPage = 4096;
      const uintmax_t pages = std::max<uintmax_t>(1, fs::file_size(db, code) / kPage);
      std::string noise(kPage, '\0');
      for (char& byte : noise) byte = static_cast<char>(random());
      const int fd = ::open(db.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0) return;
      const auto offset = static_cast<off_t>((random() % pages) * kPage);
      (void)!::pwrite(fd, noise.data(), noise.size(), offset);
      ::close(fd);
      return;
    }
    case Harm::FolderForStore:
      fs::remove(db, code);
      fs::create_directory(db, code);
      return;
    case Harm::FolderForLog:
      fs::remove(data / "settings.db-wal", code);
      fs::create_directory(data / "settings.db-wal", code);
      return;
    case Harm::LinkForStore:
      fs::remove(db, code);
      fs::create_symlink(data / "nowhere", db, code);
      return;
  }
}

// What a start of the game shows: the step whose gold, level and tanks it holds, or a description of
// how they disagree.
struct Seen {
  int step = -1;
  std::string mismatch;
};

Seen Look(Game& game, const std::vector<std::string>& tankKeys) {
  auto value = [&](const std::string& key) {
    std::optional<Json> answer = game.Ask("get int " + key);
    if (!answer || !answer->value("ok", false) || (*answer)["value"].is_null()) return -1;
    return (*answer)["value"].get<int>();
  };
  Seen seen;
  const int gold = value("game_res_gold");
  const int level = value("game_res_lv_normal");
  seen.step = level;
  if (gold != level * kGoldPerStep) seen.mismatch = fmt::format("gold {} at level {}", gold, level);
  // The tanks of this step and the one before it carry its number as their level.
  for (int step : {level, level - 1}) {
    if (step < 1 || tankKeys[static_cast<size_t>(Tank(step) - 1)].empty()) continue;
    const std::string& key = tankKeys[static_cast<size_t>(Tank(step) - 1)];
    if (value(key + "_Unlock") != 1 || value(key + "_Level") != TankLevel(step)) {
      seen.mismatch += fmt::format(" tank {} is not at level {}", Tank(step), TankLevel(step));
    }
  }
  return seen;
}

// Whoever drives the game may stop it as soon as `set` has answered: with no further line waiting,
// the value is on disk by then, not a tick later.
TEST(StoreReliability, AnAnsweredSetOutlivesAKillAtOnce) {
  const fs::path data = fs::temp_directory_path() / fmt::format("treadline-answered-set-{}", ::getpid());
  fs::remove_all(data);
  {
    Game game(data, std::nullopt);
    const auto answer = game.Ask("set plain-int coins 77");
    ASSERT_TRUE(answer && answer->value("ok", false));
    game.Kill();
  }
  Game again(data, std::nullopt);
  const auto read = again.Ask("get plain-int coins");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->value("value", 0), 77);
  again.Kill();
  fs::remove_all(data);
}

TEST(StoreReliability, AHundredKillsAmongDamageNeverLoseWhatWasSaved) {
  const fs::path data = fs::temp_directory_path() / ("treadline-reliability-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  std::mt19937 random(20261229);
  std::vector<std::string> tankKeys(kTanks);
  // A write to a game that was killed fails instead of ending this test.
  const sighandler_t previousPipeHandler = ::signal(SIGPIPE, SIG_IGN);

  // The first step, saved before any harm.
  {
    Game game(data, std::nullopt);
    game.Send("wait 0.5\n" + StepCommands(1));
    for (int answer = 0; answer < 6; ++answer) {
      std::optional<Json> got = game.Answer();
      ASSERT_TRUE(got && got->value("ok", false)) << (got ? got->dump() : "the game did not start");
      if (got->contains("tank")) tankKeys[static_cast<size_t>(Tank(1) - 1)] = (*got)["tank"].get<std::string>();
      if (got->contains("pending")) {
        ASSERT_FALSE((*got)["pending"].get<bool>());
      }
    }
  }
  int saved = 1;     // the last step the game said was on disk
  int lastGood = 1;  // a step that the newest last good copy holds at least (the next start makes one)
  int written = 1;   // the last step handed to the game
  int checks = 0;
  std::vector<int> checkedAfter(std::size(kHarmNames));
  Harm harm = Harm::None;
  std::optional<HeldLock> lock;
  for (int life = 0; life < kLives; ++life) {
    SCOPED_TRACE(fmt::format("life {} after {}", life, kHarmNames[static_cast<int>(harm)]));
    std::optional<rlim_t> limit;
    if (harm == Harm::FullDisk) limit = LargestFile(data) + kRoomLeft;
    Game game(data, limit);
    // One start in six is killed while it opens, before it is asked anything.
    if (random() % 6 == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(random() % 400));
      game.Kill();
      lock.reset();
      // Damage to the store stays for the next start to find; a held lock and a full disk end here.
      if (!CostsSinceLastGood(harm)) harm = Harm::None;
      continue;
    }
    std::optional<Json> started = game.Ask("wait 0.05");
    ASSERT_TRUE(started && started->value("ok", false)) << "the game did not start";
    const Seen seen = Look(game, tankKeys);
    ++checks;
    ++checkedAfter[static_cast<size_t>(harm)];
    EXPECT_TRUE(seen.mismatch.empty()) << "not one whole saved state: " << seen.mismatch;
    EXPECT_LE(seen.step, written) << "a state that was never saved";
    const int floor = CostsSinceLastGood(harm) ? lastGood : saved;
    ASSERT_GE(seen.step, floor) << "progress lost (saved " << saved << ", last good " << lastGood << ")";
    // This start left a last good copy of what it found, unless its disk was full.
    if (harm != Harm::FullDisk) lastGood = seen.step;
    saved = seen.step;
    lock.reset();

    // The next harm, and a life of steps cut short by the kill.
    harm = static_cast<Harm>(random() % std::size(kHarmNames));
    if (harm == Harm::HeldLock) lock.emplace(data / "settings.db");
    std::string steps;
    for (int step = seen.step + 1; step <= seen.step + kStepsPerLife; ++step) steps += StepCommands(step);
    written = seen.step + kStepsPerLife;
    // Written beside the game's reading, so that the harm and the kill come while it works.
    std::thread writer([&game, &steps] { game.Send(steps); });
    const auto harmAt = std::chrono::milliseconds(random() % 150);
    const auto killAt = harmAt + std::chrono::milliseconds(random() % 150);
    std::this_thread::sleep_for(harmAt);
    Harmed(harm, data, random);
    std::this_thread::sleep_for(killAt - harmAt);
    game.Kill();
    writer.join();

    // What the game answered before it died: which steps were on disk, and the tanks' keys.
    int step = seen.step;
    while (std::optional<Json> answer = game.Answer()) {
      if (answer->contains("tank")) {
        ++step;
        tankKeys[static_cast<size_t>(Tank(step) - 1)] = (*answer)["tank"].get<std::string>();
      }
      if (answer->contains("pending") && !(*answer)["pending"].get<bool>()) saved = step;
    }
  }
  EXPECT_GT(checks, kLives / 2);
  // Every kind of harm was met by a start that was checked.
  for (size_t kind = 0; kind < std::size(kHarmNames); ++kind) {
    EXPECT_GT(checkedAfter[kind], 0) << kHarmNames[kind];
  }
  fs::remove_all(data);
  ::signal(SIGPIPE, previousPipeHandler);
}

}  // namespace
