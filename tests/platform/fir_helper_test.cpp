/*
 * Takes FIRhelper through its start-up against fakes of the outside services and checks what
 * reaches the stored settings, the ads controller's region table and the analytics. FakeRemote
 * queues its answers, and StartAll alternates scene ticks with pumps to carry the helper from the
 * dependency check to the parsed values. Tests therefore fill in the remote values before StartAll
 * and look at the results after it. Stored settings, installed services and the helper's static
 * members outlive a scene, so the fixture or the test has to put back what it changes.
 */
#include "platform/fir_helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "platform/game_helper.h"
#include "platform/sdk_manager.h"

namespace {

using platform::AnalyticsParams;
using platform::RemoteConfigService;

/// Remote configuration that answers when the test pumps it.
class FakeRemote : public RemoteConfigService {
 public:
  void CheckDependencies(std::function<void(int)> done) override {
    // The status is read when the call is pumped, not when it is queued, so a test can set it up
    // to that moment. The fetch result works the same way.
    calls.push_back([this, done] { done(dependency); });
  }
  void Fetch(std::function<void(const FetchResult&)> done) override {
    ++fetches;
    calls.push_back([this, done] { done(result); });
  }
  void Activate(std::function<void()> done) override {
    calls.push_back([this, done] {
      // Values can be read only from here on: GetText looks in the active map, so a helper that
      // read before its activation was answered would find nothing.
      active = values;
      done();
    });
  }
  std::string GetText(std::string_view key) const override {
    auto found = active.find(std::string(key));
    // An unknown key gives empty text, just as a key with an empty value does.
    return found == active.end() ? std::string() : found->second;
  }
  void Pump() {
    while (!calls.empty()) {
      // The queue is emptied before its calls run, because a call may queue another, which would
      // upset a loop over the same vector. The outer loop goes on until nothing new was queued.
      auto now = std::exchange(calls, {});
      for (auto& call : now) call();
    }
  }

  int dependency = kUsable;
  FetchResult result{FetchOutcome::Completed, LastFetch::Success, 0, 0};
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> active;
  std::vector<std::function<void()>> calls;
  int fetches = 0;
};

struct Sent {
  std::string name;
  AnalyticsParams params;
};

// One object plays both services, so a test can compare what analytics and attribution each
// received.
class FakeAnalytics : public platform::AnalyticsService, public platform::AttributionService {
 public:
  void LogEvent(std::string_view name, const AnalyticsParams& params) override {
    sent.push_back({std::string(name), params});
  }
  // The login goes into the same list as the events, which lets a test check its place among them.
  void LogLogin() override { sent.push_back({"login", {}}); }
  void SetUserProperty(std::string_view name, std::string_view value) override { properties.emplace_back(name, value); }
  void LogAdRevenue(std::string_view network, int kind, double revenue, std::string_view currency,
                    const std::vector<std::pair<std::string, std::string>>& extra) override {
    revenues.push_back({std::string(network), kind, revenue, std::string(currency), extra});
  }
  struct Revenue {
    std::string network;
    int kind;
    double revenue;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> extra;
  };
  std::vector<Sent> sent;
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<Revenue> revenues;
};

// Nothing needs overriding: the tests only read the unit ids that the parse leaves in the
// adapter's fields.
class RecordingAdapter : public AdsBase {};

class FIRhelperTest : public ::testing::Test {
 protected:
  FIRhelperTest() {
    engine::Prefs().DeleteAll();
    // The region policy test relies on this country to have the "vn" record picked.
    GameHelper::Instance().countryCode = "vn";
    // The last service, push, stays null except in the token test, which installs a set of its
    // own.
    platform::OutsideServices::Install({&remote, &analytics, &analytics, nullptr});
    scene.MakeCurrent();
  }
  ~FIRhelperTest() override {
    // The fakes are destroyed after this body, so they are uninstalled first and no pointer to a
    // dead one stays behind.
    platform::OutsideServices::Install({});
    GameHelper::Instance().countryCode.clear();
    engine::Prefs().DeleteAll();
  }

  /// The scene's managers as the game has them; the helper is not yet initialised.
  void Create() {
    ads = scene.CreateObject("AdsHelper")->AddComponent<AdsHelper>();
    // The adapter has to be in place before the parse, which writes the unit ids into it.
    ads->adsAdmobMy = &admob;
    helper = scene.CreateObject("FIRhelper")->AddComponent<FIRhelper>();
    FIRhelper::CBGetconfig.Connect(helper, [this] { ++listenerCalls; });
  }
  /// Start-up through the dependency check, the fetch and the parse.
  void StartAll() {
    // A test that connects listeners before the start calls Create itself. One that reloads the
    // scene sets helper to null, so that new managers are made here.
    if (!helper) Create();
    scene.Tick();
    remote.Pump();
    scene.Tick();  // the initialisation reaches the main thread
    // Pump also runs calls queued while it works, so this one pump covers an activation asked for
    // by the fetch's answer.
    remote.Pump();
  }

  engine::Scene scene;
  FakeRemote remote;
  FakeAnalytics analytics;
  RecordingAdapter admob;
  AdsHelper* ads = nullptr;
  FIRhelper* helper = nullptr;
  int listenerCalls = 0;
};

TEST_F(FIRhelperTest, EventsBeforeInitialisationWaitAndFollowTheLoginInOrder) {
  std::vector<std::string> mirrored;
  Create();
  FIRhelper::onEvent.Connect(helper, [&](const std::string& name) { mirrored.push_back(name); });
  FIRhelper::logEvent("first");
  FIRhelper::logEvent("second", {{"level", int64_t{3}}});
  // Unlike events, a user property set before the initialisation is not queued: it is still
  // missing after the start-up below.
  FIRhelper::setUserProperty("dropped", "yes");
  EXPECT_TRUE(analytics.sent.empty());
  // Listeners of onEvent hear an event at once, even while it waits for the services.
  EXPECT_EQ(mirrored, (std::vector<std::string>{"first", "second"}));

  StartAll();
  ASSERT_EQ(analytics.sent.size(), 3u);
  EXPECT_EQ(analytics.sent[0].name, "login");
  EXPECT_EQ(analytics.sent[1].name, "first");
  EXPECT_EQ(analytics.sent[2].name, "second");
  ASSERT_EQ(analytics.sent[2].params.size(), 1u);
  EXPECT_EQ(platform::TextOf(analytics.sent[2].params[0].second), "3");
  EXPECT_TRUE(analytics.properties.empty());
  EXPECT_TRUE(FIRhelper::listWaitLog.empty());

  // Once ready, an event goes out at once, and an empty dictionary goes out bare.
  AnalyticsParams mirroredParams{{"x", int64_t{1}}};
  // The parameters start out non-empty, so finding them empty later proves that the listener was
  // called with an empty set.
  FIRhelper::onEventParams.Connect(helper,
                                   [&](const std::string&, const AnalyticsParams& params) { mirroredParams = params; });
  FIRhelper::logEvent("third", AnalyticsParams{});
  EXPECT_EQ(analytics.sent.back().name, "third");
  EXPECT_TRUE(analytics.sent.back().params.empty());
  EXPECT_TRUE(mirroredParams.empty());
  FIRhelper::setUserProperty("tier", "gold");
  EXPECT_EQ(analytics.properties.size(), 1u);
}

TEST_F(FIRhelperTest, UnusableServicesNeverFetchAndKeepEventsQueued) {
  // A status other than kUsable stops the start-up before the fetch.
  remote.dependency = 2;
  Create();
  FIRhelper::logEvent("waiting");
  StartAll();
  EXPECT_EQ(helper->statusInitFir, 0);
  EXPECT_EQ(FIRhelper::dependencyStatus, 2);
  EXPECT_EQ(remote.fetches, 0);
  EXPECT_TRUE(analytics.sent.empty());
  EXPECT_EQ(FIRhelper::listWaitLog.size(), 1u);
  EXPECT_EQ(listenerCalls, 0);
}

TEST_F(FIRhelperTest, AFailedFetchParsesNothingAndCallsNoListener) {
  remote.result = {RemoteConfigService::FetchOutcome::Failed, RemoteConfigService::LastFetch::Throttled, 0, 99};
  // A value is on offer, so the quiet listener is due to the failed fetch and not to an empty
  // configuration.
  remote.values["cf_enemy_base_hp"] = "5";
  StartAll();
  EXPECT_EQ(listenerCalls, 0);
  // The region policy test finds this key stored after a parse, so its absence shows that no
  // policy was taken over.
  EXPECT_FALSE(engine::Prefs().HasKey("cf_mask_ads_status"));
}

TEST_F(FIRhelperTest, RegionPolicyFollowsTheOrderOfItsMembers) {
  engine::Prefs().SetInt("cf_giftTotalOfday", 77);  // the stored copy of the policy in force
  remote.values["ads_region_android_iron"] = R"({
    "us": {"fullTotalOfday": 5},
    "default": {"giftTotalOfday": 9, "fullDeltatime": 40},
    "vn,th, jp": {"maskAdsStatus": "6"}
  })";
  StartAll();
  EXPECT_EQ(listenerCalls, 1);
  const auto& table = ads->adsConfigAllRegion;
  // The member names are split at the commas, which gives "us", "default", "vn", "th" and " jp".
  ASSERT_EQ(table.size(), 5u);
  // Before "default": the stored copy. After it: the default record, then the member's own values.
  EXPECT_EQ(table.at("us").giftTotalOfday, 77);
  EXPECT_EQ(table.at("us").fullTotalOfday, 5);
  EXPECT_EQ(table.at("vn").giftTotalOfday, 9);
  // The delay comes in seconds and is kept in milliseconds, so 40 becomes 40000. "th" has it from
  // the default record, as its own member only sets maskAdsStatus, whose text "6" is read as a
  // number.
  EXPECT_EQ(table.at("th").fullDeltatime, 40000);
  EXPECT_EQ(table.at("th").maskAdsStatus, 6);
  // A blank after the comma is part of the code.
  EXPECT_TRUE(table.contains(" jp"));
  EXPECT_FALSE(table.contains("jp"));
  // The player's country is picked and becomes the stored copy.
  EXPECT_EQ(ads->currConfig.countrycode, "vn");
  EXPECT_EQ(engine::Prefs().GetInt("cf_mask_ads_status", 0), 6);
  EXPECT_EQ(engine::Prefs().GetInt("cf_fullDeltatime", 0), 40000);
}

TEST_F(FIRhelperTest, OneBadValueEndsTheChainAndKeepsWhatCameBefore) {
  struct Case {
    const char* name;
    const char* region;
  };
  const Case cases[] = {
      {"text where a number is wanted", R"({"default": {"fullTotalOfday": 3}, "vn": {"maskAdsStatus": "lots"}})"},
      {"a country named twice", R"({"default": {"fullTotalOfday": 3}, "vn,vn": {}})"},
      {"not JSON", R"({"default": )"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    engine::Prefs().DeleteAll();
    // The reload removes the previous case's managers, so the old helper pointer must be dropped
    // for StartAll to make new ones.
    scene.ClearForReload();
    helper = nullptr;
    listenerCalls = 0;
    // The other two keys are valid, so if their values do not arrive, it is because the bad region
    // policy ended the chain before them.
    remote.values = {{"ads_region_android_iron", item.region},
                     {"cf_more_game_android", R"({"id": 2})"},
                     {"cf_enemy_base_hp", "4321"}};
    StartAll();
    EXPECT_EQ(listenerCalls, 0);
    EXPECT_FALSE(engine::Prefs().HasKey("my_more_game_id_mem"));
    // The setting may be absent or hold another value; it only must not be the remote one.
    EXPECT_NE(engine::Prefs().GetInt("enemy_base_hp", 0), 4321);
  }
  // The first case's default record was added before the failure.
  remote.values = {{"ads_region_android_iron", cases[0].region}};
  engine::Prefs().DeleteAll();
  scene.ClearForReload();
  helper = nullptr;
  StartAll();
  // "default" was complete and in the table before "lots" was met in the "vn" member, which is
  // itself not added.
  EXPECT_EQ(ads->adsConfigAllRegion.at("default").fullTotalOfday, 3);
  EXPECT_FALSE(ads->adsConfigAllRegion.contains("vn"));
}

TEST_F(FIRhelperTest, PolicyNumbersPastTheirRangeAreClampedOrRefusedAndNeverCut) {
  remote.values["ads_region_android_iron"] = R"({"default": {
    "fullTotalOfday": 1.5, "fullLevelStart": 4.0, "fullDeltatime": 1e300, "giftDeltatime": -2,
    "giftTotalOfday": 1099511627781, "maskAdsStatus": "-3", "ad_va_divide": 0.5, "cf_open_ad_deltime": "1e300",
    "cf_open_ad_level_show": 18446744073709551615}})";
  // The count is taken before the start, so that only warnings from this configuration are
  // compared.
  const int warnings = engine::Log::WarnCount();
  StartAll();
  EXPECT_EQ(listenerCalls, 1);
  const ObjectAdsCf& record = ads->adsConfigAllRegion.at("default");
  struct Case {
    const char* member;
    int64_t value;
    int64_t expected;
  };
  // A refused member keeps the value in force before it, here 200, 5000, 15 and 10'000'000. A
  // clamped one takes its own upper limit, which for fullDeltatime is 2'000'000'000 ms and so
  // still fits into 32 bits.
  const Case cases[] = {
      {"fullTotalOfday (1.5 has a fraction: refused)", record.fullTotalOfday, 200},
      {"fullLevelStart (4.0 is whole)", record.fullLevelStart, 4},
      {"fullDeltatime (clamped, in ms)", record.fullDeltatime, 2'000'000'000},
      {"giftDeltatime (refused, in ms)", record.giftDeltatime, 5000},
      {"giftTotalOfday (2^40 + 5 clamped, not 5)", record.giftTotalOfday, 100'000},
      {"maskAdsStatus (refused)", record.maskAdsStatus, 15},
      {"cf_open_ad_deltime (1e300 clamped, not 0)", record.OpenAdDelTimeOpen, 2'147'483'647},
      {"cf_open_ad_level_show (2^64 - 1 clamped)", record.OpenadLvshow, 2'147'483'647},
      {"ad_va_divide (refused)", FIRhelper::AdmobRevenewDivide, 10'000'000},
  };
  for (const Case& item : cases) EXPECT_EQ(item.value, item.expected) << item.member;
  // Of the nine members only fullLevelStart is accepted as it stands, and each of the other eight
  // costs one warning.
  EXPECT_EQ(engine::Log::WarnCount() - warnings, 8);
}

TEST_F(FIRhelperTest, UnitIdsAndFloorsReachTheirRecords) {
  remote.values["admob_defaultid_android"] = R"({
    "admob": {"cf_banner_1": "bann", "cf_full_img": "splash", "cf_full_2": "full", "cf_gift": "gift", "cf_open": "open"},
    "iron": {"cf_banner": "not for admob"}
  })";
  remote.values["ads_region_android_iron"] = R"({"default": {"fullTotalOfday": 8}})";
  remote.values["admob_floor_cpm_android"] = R"({"default,fr": {"cf_full": "u1;u2"}})";
  StartAll();
  // The ids come from the "admob" group alone: the "iron" group names a banner too, and it must
  // not replace this one.
  EXPECT_EQ(admob.bannerId, "bann");
  EXPECT_EQ(admob.splashId, "splash");
  EXPECT_EQ(admob.fullId, "full");
  EXPECT_EQ(admob.giftId, "gift");
  // The app-open id is looked up in the stored settings, not in the adapter as the four before it.
  EXPECT_EQ(engine::Prefs().GetString("mem_df0_open_id", ""), "open");
  // A floor for a country the region policy does not name adds it, based on "default".
  ASSERT_TRUE(ads->adsConfigAllRegion.contains("fr"));
  EXPECT_EQ(ads->adsConfigAllRegion.at("fr").fullTotalOfday, 8);
  EXPECT_EQ(ads->adsConfigAllRegion.at("fr").stepFloorECPMFull, "u1;u2");
  // The floor's member names two countries, so the same text also lands in the "default" record.
  EXPECT_EQ(ads->adsConfigAllRegion.at("default").stepFloorECPMFull, "u1;u2");
}

TEST_F(FIRhelperTest, PlainKeysLandUnderTheirStoredNames) {
  remote.values = {{"LvShowRate", ",4,"},
                   {"cf_flag_mylog", "3"},
                   {"level_show_request_IDFA_iOS", "7"},
                   {"cf_more_game_android",
                    R"({"id": 3, "btMore": "bt", "games": [{"name": "Other", "icon": "i", "gameId": "g",
                        "playAbleAds": "p", "isStatic": "1", "linkStore": ""}]})"}};
  StartAll();
  EXPECT_EQ(listenerCalls, 1);
  // The remote names differ from the stored ones, and code that reads the settings depends on the
  // stored names.
  EXPECT_EQ(engine::Prefs().GetString("mem_lv_showrate", ""), ",4,");
  EXPECT_TRUE(SDKManager::isShowRate(4));
  EXPECT_EQ(engine::Prefs().GetInt("mem_flag_log", 0), 3);
  EXPECT_EQ(engine::Prefs().GetInt("lv_show_request_idfa", 0), 7);
  EXPECT_EQ(engine::Prefs().GetInt("my_more_game_id_mem", 0), 3);
  // The games are packed into one text of name:value parts. The playable ad moves to "ads" at the
  // end, and the empty store link leaves no part at all.
  EXPECT_EQ(engine::Prefs().GetString("my_more_game_data_mem", ""), "name:Other,icon:i,gid:g,play:0,stic:1,ads:p");
}

TEST_F(FIRhelperTest, AnUpdateOfferIsShownOnceForAStatusOne) {
  std::vector<int> offered;
  Create();
  // The offer is made during the start-up, so the listener has to be connected before StartAll.
  SDKManager::onShowUpdate.Connect(helper, [&](int version, int) { offered.push_back(version); });
  remote.values["cf_game_update_android"] = R"({"status": 1, "version": 36, "title": "New"})";
  StartAll();
  EXPECT_EQ(offered, std::vector<int>{36});
  // The fallback of -1 would fail the check, so the day must really have been stored.
  EXPECT_GE(engine::Prefs().GetInt("update_day_install", -1), 0);
  // The remote sent status 1, yet 0 is stored once the offer was shown, and the second check below
  // offers nothing.
  EXPECT_EQ(engine::Prefs().GetInt("update_status", -1), 0);
  helper->checkUpdate();
  EXPECT_EQ(offered.size(), 1u);
}

TEST_F(FIRhelperTest, ThePushTokenIsStoredButNeverLogged) {
  class FakePush : public platform::PushService {
   public:
    // Keeps the handler, so the test itself can play the system that delivers a token.
    void Start(TokenHandler token, MessageHandler) override { onToken = std::move(token); }
    void Stop() override { onToken = nullptr; }
    TokenHandler onToken;
  } push;
  // This replaces the fixture's set of services and has to come before StartAll, in which the
  // helper starts the push service.
  platform::OutsideServices::Install({&remote, &analytics, &analytics, &push});
  const auto logFile = std::filesystem::temp_directory_path() / "fir_helper_test_push.log";
  std::filesystem::remove(logFile);
  engine::Log::SetFile(logFile.string());
  StartAll();
  ASSERT_TRUE(push.onToken);
  push.onToken("secret-token-123");
  scene.Tick();
  // The log lets go of the file before it is read and removed.
  engine::Log::SetFile({});
  EXPECT_EQ(helper->gcm_id, "secret-token-123");
  EXPECT_EQ(engine::Prefs().GetString("get_gcm_id", ""), "secret-token-123");
  std::ifstream file(logFile);
  std::stringstream text;
  text << file.rdbuf();
  // The message has to be in the log; otherwise an empty file would pass the check for the missing
  // token.
  EXPECT_NE(text.str().find("push token received"), std::string::npos);
  EXPECT_EQ(text.str().find("secret-token-123"), std::string::npos);
  std::filesystem::remove(logFile);
}

TEST_F(FIRhelperTest, MediationRevenueSumsUntilTheDailyThreshold) {
  StartAll();
  // Drops the login, so that the counts below cover only the revenue events.
  analytics.sent.clear();
  FIRhelper::logEventAdsPaidMax("unit", "ident", "SomeNet", "REWARDED", 0.002, "vn", "revive");
  // 0.002 alone stays below the threshold: it is kept in the stored sum, and only the impression
  // is sent.
  EXPECT_FLOAT_EQ(engine::Prefs().GetFloat("mem_paid_max_ltv", 0.0f), 0.002f);
  ASSERT_EQ(analytics.sent.size(), 1u);
  EXPECT_EQ(analytics.sent[0].name, "ad_impression");
  EXPECT_EQ(analytics.sent[0].params.size(), 6u);
  // Attribution gets the network's name in lower case.
  EXPECT_EQ(analytics.revenues.at(0).network, "somenet");

  FIRhelper::logEventAdsPaidIron("unit", "instance", "SomeNet", "REWARDED", 0.002, "vn", "revive");
  // The second 0.002 brings both mediations together to 0.004, which passes the threshold and sets
  // both sums to zero. With 1.0 as the fallback, a missing key would fail here.
  EXPECT_FLOAT_EQ(engine::Prefs().GetFloat("mem_paid_max_ltv", 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(engine::Prefs().GetFloat("mem_paid_iron_ltv", 1.0f), 0.0f);
  // The three events are the two impressions and then the daily sum.
  ASSERT_EQ(analytics.sent.size(), 3u);
  EXPECT_EQ(analytics.sent[2].name, "Daily_Ads_Revenue");
  // The sums are stored as floats, so the total is compared with a tolerance.
  EXPECT_NEAR(std::get<double>(analytics.sent[2].params[0].second), 0.004, 1e-6);
}

TEST_F(FIRhelperTest, InHousePluginRevenueGoesToAttributionOnly) {
  remote.values["ads_region_android_iron"] = R"({"default": {"ad_va_divide": 0}})";
  StartAll();
  // A divisor below 1 is ignored: the revenue still divides by the one in force.
  EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 10'000'000);
  analytics.sent.clear();
  FIRhelper::logEventAdsPaidAdmob(5, "unit", 0, "EUR", 20'000'000);
  ASSERT_EQ(analytics.revenues.size(), 1u);
  // The raw value is divided by the divisor in force: 20'000'000 / 10'000'000 gives 2.0.
  EXPECT_DOUBLE_EQ(analytics.revenues[0].revenue, 2.0);
  // Type 5 has no name here, so its entry is sent with empty text instead of being left out.
  EXPECT_EQ(analytics.revenues[0].extra.at(1), (std::pair<std::string, std::string>{"ad_type", ""}));
  EXPECT_TRUE(analytics.sent.empty());

  // Zero switches this report off, so the count stays at one. The flag is static and is set back
  // to 1 for the tests that follow.
  FIRhelper::isLogAdmobRevenueAppsFlyer = 0;
  FIRhelper::logEventAdsPaidAdmob(2, "unit", 0, "EUR", 1);
  EXPECT_EQ(analytics.revenues.size(), 1u);
  FIRhelper::isLogAdmobRevenueAppsFlyer = 1;
}

}  // namespace
