/*
 * Runs the desktop remote configuration and the analytics log against real files in a temporary
 * folder and a real HTTP server on loopback. The fixture makes the folder afresh for a test and
 * removes it afterwards. A fetch is answered only through Update, so FetchFrom plays the part of
 * the frame loop: it updates until the answer arrives, then activates the values that GetText
 * reads. The analytics tests log events and then read the lines and sizes back from disk.
 */
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "host/desktop_analytics.h"
#include "host/desktop_remote_config.h"

namespace {

using host::DesktopRemoteConfig;
using Result = platform::RemoteConfigService::FetchResult;
using Last = platform::RemoteConfigService::LastFetch;
namespace fs = std::filesystem;

class DesktopServicesTest : public ::testing::Test {
 protected:
  DesktopServicesTest() {
    // The test's name keeps the tests of one run in folders of their own. Removing the folder
    // first clears what a run that ended before its destructor left behind.
    folder = fs::temp_directory_path() /
             ("desktop_services_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~DesktopServicesTest() override { fs::remove_all(folder); }

  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = folder / name;
    // Binary mode writes the text byte for byte. The unnamed stream closes at the end of the
    // statement, so the file is complete when its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  /// Fetches and activates; the result, or nothing when no answer came within `frames`.
  std::optional<Result> FetchFrom(DesktopRemoteConfig& remote, int frames = 10) {
    std::optional<Result> result;
    // The callback refers to this call's local result, so a remote whose fetch went unanswered
    // must not be updated again after the return.
    remote.Fetch([&](const Result& answer) { result = answer; });
    EXPECT_FALSE(result) << "the fetch answered inside the call";
    // Each pass is one frame. With 5 ms slept after an unanswered Update, the default 10 frames
    // wait at least 50 ms and the loopback test's 400 at least 2 s.
    for (int i = 0; i < frames && !result; ++i) {
      remote.Update();
      if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Activation is tried only after a success, and it too must wait for an Update: the flag is
    // still false right after the call.
    if (result && result->status == Last::Success) {
      bool active = false;
      remote.Activate([&] { active = true; });
      EXPECT_FALSE(active);
      remote.Update();
      EXPECT_TRUE(active);
    }
    return result;
  }

  fs::path folder;
};

TEST_F(DesktopServicesTest, AFileGivesEveryMemberAsText) {
  DesktopRemoteConfig remote(
      Write("remote.json", R"({"cf_enemy_base_hp": 900, "cf_auto_mode": true, "LvShowRate": ",3,",
                               "ads_region_android_iron": {"default": {"fullTotalOfday": 4}}, "gone": null})")
          .string());
  const auto result = FetchFrom(remote);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, Last::Success);
  // Whatever its JSON type, a member is read as text: 900 by its digits, true as "1", an object as
  // JSON without the source's blanks, and null as empty text.
  EXPECT_EQ(remote.GetText("cf_enemy_base_hp"), "900");
  EXPECT_EQ(remote.GetText("cf_auto_mode"), "1");
  EXPECT_EQ(remote.GetText("LvShowRate"), ",3,");
  EXPECT_EQ(remote.GetText("ads_region_android_iron"), R"({"default":{"fullTotalOfday":4}})");
  EXPECT_EQ(remote.GetText("gone"), "");
}

TEST_F(DesktopServicesTest, ABadSourceFailsTheFetchWithOneWarning) {
  struct Case {
    const char* name;
    // Empty text means that no file is written for the case.
    std::string text;
    bool warns;
    bool optional = false;  // the data folder's own file, which may be missing
  };
  // In the last case the padding alone is kMaxBytes long, so the 11 bytes of JSON around it take
  // the file past the limit.
  const Case cases[] = {
      {"missing", "", true},
      {"missing, of the data folder", "", false, true},
      {"not JSON", "{\"cf_enemy_base_hp\": ", true},
      {"a list", "[1, 2]", true},
      {"huge", "{\"pad\": \"" + std::string(DesktopRemoteConfig::kMaxBytes, 'x') + "\"}", true},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    const fs::path file = folder / "remote.json";
    // The cases share one file name, so the previous case's file has to go before a missing one
    // can be tested.
    fs::remove(file);
    if (!item.text.empty()) Write("remote.json", item.text);
    DesktopRemoteConfig remote(file.string(), item.optional);
    // The counter keeps running from case to case, so only its growth during this fetch is
    // compared.
    const int warnings = engine::Log::WarnCount();
    const auto result = FetchFrom(remote);
    ASSERT_TRUE(result);
    EXPECT_NE(result->status, Last::Success);
    EXPECT_EQ(engine::Log::WarnCount() - warnings, item.warns ? 1 : 0);
  }
}

TEST_F(DesktopServicesTest, TestsCanMakeItFailStaySilentOrAnswerLate) {
  const std::string file = Write("remote.json", R"({"k": "v"})").string();
  DesktopRemoteConfig failing(file);
  failing.SetBehaviour(DesktopRemoteConfig::Behaviour::Fail);
  auto result = FetchFrom(failing);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, Last::Failed);

  DesktopRemoteConfig silent(file);
  silent.SetBehaviour(DesktopRemoteConfig::Behaviour::Silent);
  EXPECT_FALSE(FetchFrom(silent, 50));

  // With a delay of 30, 20 frames are too few and 40 are enough. The second try uses a new object
  // because the first still holds an unanswered callback.
  DesktopRemoteConfig slow(file);
  slow.SetBehaviour(DesktopRemoteConfig::Behaviour::Slow, 30);
  EXPECT_FALSE(FetchFrom(slow, 20));
  DesktopRemoteConfig late(file);
  late.SetBehaviour(DesktopRemoteConfig::Behaviour::Slow, 30);
  result = FetchFrom(late, 40);
  ASSERT_TRUE(result);
  EXPECT_EQ(late.GetText("k"), "v");
}

TEST_F(DesktopServicesTest, AnAddressOnLoopbackIsFetched) {
  httplib::Server server;
  server.Get("/config", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"cf_type_move": 2})", "application/json");
  });
  server.Get("/broken", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
  // The server closes a connection after one request, so no idle one is kept open.
  server.set_keep_alive_max_count(1);
  // The system picks a free port, and it is bound before the thread starts, so the address is
  // known here.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  DesktopRemoteConfig remote(base + "/config");
  auto result = FetchFrom(remote, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, Last::Success);
  EXPECT_EQ(remote.GetText("cf_type_move"), "2");

  DesktopRemoteConfig broken(base + "/broken");
  result = FetchFrom(broken, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, Last::Failed);
  // Stopping makes listen_after_bind return, without which the join would wait forever.
  server.stop();
  thread.join();
}

TEST_F(DesktopServicesTest, AnalyticsLinesStayWithinTheirBound) {
  // The bound leaves room for the first two lines, which are read back from the same file below.
  constexpr size_t kBound = 400;
  host::DesktopAnalytics analytics(folder / "analytics.jsonl", kBound);
  analytics.LogLogin();
  analytics.LogEvent("level_001_win", {{"gold", int64_t{40}}, {"where", std::string("win_ui")}});
  std::ifstream first(folder / "analytics.jsonl");
  std::string line;
  std::getline(first, line);
  EXPECT_EQ(nlohmann::json::parse(line).at("kind"), "login");
  std::getline(first, line);
  const auto event = nlohmann::json::parse(line);
  EXPECT_EQ(event.at("name"), "level_001_win");
  EXPECT_EQ(event.at("params").at("gold"), "40");

  // Fifty more lines do not fit into 400 bytes, so older ones move to analytics.1.jsonl. The
  // throwing file_size also fails the test if that second file was never made.
  for (int i = 0; i < 50; ++i) analytics.LogEvent("click_pause", {});
  EXPECT_LE(fs::file_size(folder / "analytics.jsonl"), kBound);
  EXPECT_LE(fs::file_size(folder / "analytics.1.jsonl"), kBound);
}

// A file that cannot be written costs one warning, not one an event, and writing starts again once
// it can.
TEST_F(DesktopServicesTest, AnUnwritableAnalyticsFileWarnsOnce) {
  const fs::path file = folder / "analytics.jsonl";
  // A directory in the file's place makes opening it for writing fail.
  fs::create_directory(file);
  host::DesktopAnalytics analytics(file);
  engine::Log::ResetCounts();
  for (int i = 0; i < 20; ++i) analytics.LogEvent("click_pause", {});
  EXPECT_EQ(engine::Log::WarnCount(), 1);

  // The directory is empty, so remove can delete it, and the next event creates the file.
  fs::remove(file);
  analytics.LogEvent("click_resume", {});
  std::ifstream written(file);
  std::string line;
  ASSERT_TRUE(std::getline(written, line));
  EXPECT_EQ(nlohmann::json::parse(line).at("name"), "click_resume");
  EXPECT_EQ(engine::Log::WarnCount(), 1);
}

}  // namespace
