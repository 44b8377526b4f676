// The game killed at 30 random moments while it buys packs in the sample store, one after another.
// After each restart the store's ledger and the player's gems tell the same story: every paid pack
// was granted exactly once (the first one double), none was granted unpaid, and nothing paid is lost.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "drive_process.h"

namespace {

namespace fs = std::filesystem;
using drive_test::DriveProcess;
using Json = nlohmann::json;

constexpr int kLives = 30;
constexpr int kPurchasesPerLife = 400;  // more than a life gets through: the kill cuts into them
constexpr int kGift = 100;
constexpr const char* kPack = "gem_pack_2";
constexpr const char* kProduct = "com.treadline.tanks.gem_pack_2";

int Read(DriveProcess& game, const std::string& line, int unset = 0) {
  const auto answer = game.Ask(line);
  if (!answer || !answer->value("ok", false) || (*answer)["value"].is_null()) return unset;
  return (*answer)["value"].get<int>();
}

TEST(StoreKill, AKillDuringAPurchaseNeverPaysTwiceNorLosesAPaidPack) {
  const fs::path data = fs::temp_directory_path() / fmt::format("treadline-store-kill-{}", ::getpid());
  fs::remove_all(data);
  std::mt19937 random(18);
  int lastPaid = 0;
  int base = 0;                              // the gems of a new player
  std::map<int, std::pair<int, int>> vipAt;  // paid count -> (VIP level, points)
  for (int life = 0; life <= kLives; ++life) {
    SCOPED_TRACE(fmt::format("life {}", life));
    DriveProcess game(data, std::nullopt);
    ASSERT_TRUE(game.Ask("home"));
    const int paid = Read(game, fmt::format("get plain-int sample_store_paid_{}", kProduct));
    const int gems = Read(game, "get int game_res_crystal");
    const int firstOpen = Read(game, fmt::format("get int first_buy_{}", kPack), 1);
    const auto store = game.Ask("store");
    ASSERT_TRUE(store && store->value("ok", false));
    const Json& state = (*store)["store"];
    if (life == 0) base = gems;
    // The first purchase pays double, every later one the plain gift.
    EXPECT_EQ(gems - base, paid == 0 ? 0 : kGift * (paid + 1)) << "paid " << paid;
    EXPECT_EQ(firstOpen == 0, paid > 0) << "paid " << paid;
    EXPECT_GE(paid, lastPaid);
    const std::pair<int, int> vip{state["vip"].get<int>(), state["vipPoints"].get<int>()};
    if (const auto seen = vipAt.find(paid); seen != vipAt.end()) {
      EXPECT_EQ(seen->second, vip) << "paid " << paid;
    }
    vipAt[paid] = vip;
    lastPaid = paid;
    if (life == kLives) break;

    // Buy one pack after another until the kill.
    std::string lines = "store mode approve\n";
    for (int i = 0; i < kPurchasesPerLife; ++i)
      lines += fmt::format("store button {} gems {} x2\nwait 0.05\n", kPack, kGift);
    game.Send(lines);
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 700));
    game.Kill();
  }
  EXPECT_GT(lastPaid, kLives / 2) << "the lives were too short to buy";
  fs::remove_all(data);
}

}  // namespace
