// Remote configuration served from an address changes the game, and what it set holds on a later
// start without it.

#include <httplib.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "drive/driver.h"
#include "test_assets.h"

namespace {

namespace fs = std::filesystem;

constexpr int kConfiguredHp = 3000;
constexpr int kConfiguredMove = 2;

std::unique_ptr<drive::Driver> StartDriver(const fs::path& folder, const std::string& remote) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.dataDir = folder;
  options.remoteConfig = remote;
  options.width = 320;
  options.height = 180;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  EXPECT_TRUE(driver) << error;
  return driver;
}

std::vector<drive::Json> RunScript(drive::Driver& driver, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  EXPECT_EQ(driver.Run(in, out), 0) << out.str();
  std::vector<drive::Json> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) answers.push_back(drive::Json::parse(line));
  return answers;
}

/// What the first seconds of level 1 show: the largest health of an enemy on the field, and how
/// the tank is driven (the circle stick of scheme 2, or the arrow buttons).
struct Battle {
  int enemyMaxHp = 0;
  bool circleStick = false;
  bool arrowButtons = false;
};

Battle FirstBattle(drive::Driver& driver) {
  const auto answers = RunScript(driver, "home\nbattle adventure 1\nwait 4\nstate\n");
  Battle battle;
  const drive::Json& state = answers.back();
  for (const auto& unit : state.at("units"))
    if (unit.at("side") == "enemy") battle.enemyMaxHp = std::max(battle.enemyMaxHp, unit.at("maxHp").get<int>());
  for (const auto& control : state.at("controls")) {
    const std::string path = control.get<std::string>();
    battle.circleStick = battle.circleStick || path.ends_with("/CircleMoveJoystick");
    battle.arrowButtons = battle.arrowButtons || path.ends_with("/moveLeft");
  }
  return battle;
}

TEST(RemoteConfig, AnAddressTunesTheGameAndItsValuesOutliveIt) {
  const fs::path folder = fs::temp_directory_path() / ("treadline-remote-config-test-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);

  int plainHp = 0;
  {
    auto driver = StartDriver(folder / "plain", "");
    ASSERT_TRUE(driver);
    const Battle plain = FirstBattle(*driver);
    plainHp = plain.enemyMaxHp;
    EXPECT_TRUE(plain.arrowButtons);
    EXPECT_FALSE(plain.circleStick);
  }
  ASSERT_GT(plainHp, 0);

  httplib::Server server;
  server.set_keep_alive_max_count(1);
  server.Get("/remote.json", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"cf_enemy_base_hp": )" + std::to_string(kConfiguredHp) + R"(, "cf_type_move": )" +
                             std::to_string(kConfiguredMove) + "}",
                         "application/json");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  {
    auto driver = StartDriver(folder / "tuned", "http://127.0.0.1:" + std::to_string(port) + "/remote.json");
    ASSERT_TRUE(driver);
    // The answer comes over a real socket: give it real time, a few frames at a go.
    bool arrived = false;
    for (int i = 0; i < 300 && !arrived; ++i) {
      arrived = !RunScript(*driver, "wait 0.05\nget int enemy_base_hp\n").back().at("value").is_null();
      if (!arrived) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(arrived);
    const Battle tuned = FirstBattle(*driver);
    EXPECT_GT(tuned.enemyMaxHp, plainHp);
    EXPECT_TRUE(tuned.circleStick);
    EXPECT_FALSE(tuned.arrowButtons);
  }
  server.stop();
  thread.join();

  // A later start with no configuration at all keeps what the last one set.
  auto driver = StartDriver(folder / "tuned", "");
  ASSERT_TRUE(driver);
  EXPECT_EQ(RunScript(*driver, "get int cf_type_move\n").back().at("value"), kConfiguredMove);
  EXPECT_EQ(RunScript(*driver, "get int enemy_base_hp\n").back().at("value"), kConfiguredHp);
  const Battle later = FirstBattle(*driver);
  EXPECT_GT(later.enemyMaxHp, plainHp);
  EXPECT_TRUE(later.circleStick);
  EXPECT_FALSE(later.arrowButtons);
  driver.reset();
  fs::remove_all(folder);
}

}  // namespace
