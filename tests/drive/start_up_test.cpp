// Start-up as a player meets it: the splash, the age question on the first start only, then home;
// and a configuration source that is broken in any way costs one warning and nothing else.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "ads/ads_helper.h"
#include "drive/driver.h"
#include "engine/base/log.h"
#include "platform/age_confirm_popup.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kGoodHp = 3000;
constexpr int64_t kMorning = 1772438400000;  // 2026-03-02 08:00 UTC
constexpr int kGoodMove = 2;
// Seconds of game time by which the splash has run and the home screen shows.
constexpr double kSplashOverSeconds = 3.2;
// Real seconds that the start and the splash may take at most. A source that is never answered
// times out only after 5 s, so a start that waited for it would take longer.
constexpr double kOnTimeSeconds = 4.5;

class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    // The process id keeps two test runs on one machine out of each other's data folders.
    folder = fs::temp_directory_path() /
             ("treadline-start-up-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~StartUpTest() override {
    driver.reset();
    fs::remove_all(folder);
  }

  void Start(const std::string& remote = "", int64_t clockUtcMs = 0) {
    driver.reset();
    drive::DriverOptions options;
    if (clockUtcMs > 0) options.clockUtcMs = clockUtcMs;
    options.assetRoots = test_assets::GameRoots();
    options.dataDir = folder / "data";
    options.remoteConfig = remote;
    options.width = 320;
    options.height = 180;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
  }
  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  static bool Holds(const drive::Json& list, const std::string& name) {
    for (const auto& item : list)
      if (item == name || (item.is_string() && item.get<std::string>().ends_with("/" + name))) return true;
    return false;
  }
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = folder / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  /// Runs the game in small steps for up to `seconds` of real time, so that answers over a socket
  /// can arrive, until `done` holds.
  bool PumpUntil(const std::function<bool()>& done, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      if (done()) return true;
      Do("wait 0.05");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
  int Stored(const char* key) {
    const drive::Json value = Do(std::string("get int ") + key)["value"];
    return value.is_null() ? -1 : value.get<int>();
  }

  fs::path folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(StartUpTest, AFreshInstallShowsTheSplashThenAsksTheAgeOnce) {
  struct Case {
    const char* button;
    int age;
    bool child;
  };
  for (const Case& item :
       {Case{"YesButton", AgeConfirmPopup::kAgeAdult, false}, Case{"NoButton", AgeConfirmPopup::kAgeChild, true}}) {
    SCOPED_TRACE(item.button);
    fs::remove_all(folder / "data");
    std::vector<bool> answers;
    AgeConfirmPopup::CBChildDirected.Connect(nullptr, [&](bool child) { answers.push_back(child); });
    Start();

    // The splash lies over everything, the question included, and takes no finger but its own.
    Do("wait 1");
    drive::Json state = Do("state");
    ASSERT_FALSE(state["screens"].empty());
    EXPECT_EQ(state["screens"].back(), "Splash") << state["screens"].dump();
    EXPECT_FALSE(Holds(state["controls"], item.button));

    Do("wait " + std::to_string(kSplashOverSeconds - 1.0));
    state = Do("state");
    EXPECT_EQ(state["screens"], drive::Json::array({"MAIN", "AgeQuestion"})) << state["screens"].dump();
    EXPECT_TRUE(Holds(state["controls"], item.button)) << state["controls"].dump();
    EXPECT_EQ(Do("get plain-int mem_age_child")["value"], nullptr);

    Do(std::string("tap ") + item.button);
    EXPECT_EQ(Do("get plain-int mem_age_child")["value"], item.age);
    EXPECT_EQ(answers, std::vector<bool>{item.child});
    EXPECT_EQ(Do("home")["closed"], drive::Json::array());

    // The same installation again: the splash, then straight home.
    Start();
    Do("wait 1");
    EXPECT_FALSE(Holds(Do("state")["screens"], "AgeQuestion"));
    const drive::Json home = Do("home");
    EXPECT_EQ(home["closed"], drive::Json::array());
    EXPECT_EQ(home["screens"], drive::Json::array({"MAIN"}));
    EXPECT_EQ(Do("get plain-int mem_age_child")["value"], item.age);
    driver.reset();
    AgeConfirmPopup::CBChildDirected.Clear();
  }
}

TEST_F(StartUpTest, AConfigurationCanOpenTheGameWithAnInterstitialAndTheDefaultOpensItWithout) {
  std::vector<std::string> placements;
  AdsHelper::onShowFullRequest.Connect(nullptr, [&](const std::string& where) { placements.push_back(where); });
  // Every fresh install: the game's own start-up ad from the first launch and level on.
  const std::string config = Write("open_ad.json", R"({"ads_region_android_iron": {"default": {
      "cf_open_ad_typen": 1, "cf_open_ad_showat": 1, "cf_open_ad_show_firstopen": 1, "cf_open_ad_level_show": 1}}})")
                                 .string();
  Start(config, kMorning);
  Do("wait 1");
  EXPECT_EQ(Do("state")["screens"].back(), "Splash");
  EXPECT_TRUE(Do("ad")["ad"]["showing"].is_null());
  EXPECT_EQ(Do("until AD 5")["screen"], "AD");
  EXPECT_EQ(Do("ad")["ad"]["showing"], "interstitial");
  EXPECT_EQ(placements, std::vector<std::string>{"OpenAds_first"});
  Do("wait 2.1");
  Do("tap adClose");
  Do("wait 0.1");
  EXPECT_TRUE(Do("ad")["ad"]["showing"].is_null());
  const drive::Json home = Do("home");
  EXPECT_EQ(home["closed"], drive::Json::array({"AgeQuestion"}));
  EXPECT_EQ(home["screens"], drive::Json::array({"MAIN"}));
  Do("wait 10");
  EXPECT_EQ(placements.size(), 1u);  // one start-up ad a launch

  // A fresh install with the built-in configuration has none.
  driver.reset();
  fs::remove_all(folder / "data");
  placements.clear();
  Start("", kMorning);
  Do("wait 6");
  EXPECT_TRUE(Do("ad")["ad"]["showing"].is_null());
  EXPECT_TRUE(placements.empty());
  driver.reset();
  AdsHelper::onShowFullRequest.Clear();
}

/// A port on loopback that takes connections and never answers them.
class SilentPort {
 public:
  SilentPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(socket_, 4) != 0) return;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { ::close(socket_); }
  int Port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

TEST_F(StartUpTest, ABadConfigurationCostsOneWarningAndTheLastGoodValuesHold) {
  constexpr size_t kFiftyMiB = 50u << 20;
  constexpr size_t kDeep = 400'000;  // levels of nesting, in less than the 1 MiB a file may have
  httplib::Server server;
  server.set_keep_alive_max_count(1);
  server.Get("/huge", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content_provider(
        kFiftyMiB, "application/json", [](size_t offset, size_t length, httplib::DataSink& sink) {
          const std::string chunk(std::min<size_t>(length, 64u << 10), offset == 0 ? '{' : ' ');
          return sink.write(chunk.data(), chunk.size());
        });
  });
  server.Get("/page", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("<html><body>not here</body></html>", "text/html");
  });
  server.Get("/down", [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  SilentPort silent;
  ASSERT_NE(silent.Port(), 0);

  // The last good configuration, from an earlier start.
  Start(Write("good.json", R"({"cf_enemy_base_hp": 3000, "cf_type_move": 2})").string());
  ASSERT_TRUE(PumpUntil([&] { return Stored("enemy_base_hp") == kGoodHp; }, 5.0));
  driver.reset();

  struct Case {
    const char* name;
    std::string source;
  };
  const Case cases[] = {
      {"a file that is missing", (folder / "nowhere.json").string()},
      {"a file that is not JSON", Write("cut.json", R"({"cf_enemy_base_hp": 12)").string()},
      {"a file too large", Write("large.json", "{\"pad\": \"" + std::string(2u << 20, 'x') + "\"}").string()},
      {"a file of the wrong shape", Write("list.json", "[1, 2, 3]").string()},
      {"a file nested too deep",
       Write("deep.json", "{\"cf_type_move\": " + std::string(kDeep, '[') + std::string(kDeep, ']') + "}").string()},
      {"a text nested too deep",
       Write("deep_text.json", "{\"ads_region_android_iron\": \"" + std::string(kDeep, '[') + "\"}").string()},
      {"a file of wrong types",
       Write("types.json", R"({"ads_region_android_iron": [1], "cf_enemy_base_hp": {"hp": 1}, "cf_type_move": "fast"})")
           .string()},
      {"a number that is text", Write("word.json", R"({"cf_enemy_base_hp": "lots", "cf_type_move": 1})").string()},
      {"an address that never answers", "http://127.0.0.1:" + std::to_string(silent.Port()) + "/config"},
      {"an address that sends 50 MiB", base + "/huge"},
      {"an address that sends a page", base + "/page"},
      {"an address that is down", base + "/down"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    const int warningsBefore = engine::Log::WarnCount();
    const auto started = Clock::now();
    Start(item.source);
    Do("wait " + std::to_string(kSplashOverSeconds));
    const double took = std::chrono::duration<double>(Clock::now() - started).count();
    EXPECT_LT(took, kOnTimeSeconds);
    EXPECT_EQ(Do("state")["screens"], drive::Json::array({"MAIN"}));

    // The source's one warning, then nothing more while the game goes on.
    EXPECT_TRUE(PumpUntil([&] { return engine::Log::WarnCount() > warningsBefore; }, 8.0));
    Do("wait 1");
    EXPECT_EQ(engine::Log::WarnCount() - warningsBefore, 1);
    EXPECT_EQ(Stored("enemy_base_hp"), kGoodHp);
    EXPECT_EQ(Stored("cf_type_move"), kGoodMove);
    driver.reset();
  }
  server.stop();
  thread.join();

  // The next start, with nothing configured, has no complaint and the same values.
  const int warningsBefore = engine::Log::WarnCount();
  Start();
  Do("home");
  Do("wait 1");
  EXPECT_EQ(engine::Log::WarnCount(), warningsBefore);
  EXPECT_EQ(Stored("enemy_base_hp"), kGoodHp);
  EXPECT_EQ(Stored("cf_type_move"), kGoodMove);
}

}  // namespace
