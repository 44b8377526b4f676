#include "platform/game_helper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ads/ads_helper.h"
#include "ads/game_ads_bridge.h"
#include "data/player/sdk_util.h"
#include "data/store/player_prefs_base.h"
#include "engine/core/lifetime.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "host/desktop_device.h"
#include "kept_settings.h"
#include "platform/app_config.h"
#include "platform/device_service.h"
#include "platform/sdk_manager.h"

namespace {

class GameHelperTest : public ::testing::Test {
 protected:
  KeptSettings settings;  // a launch finds what the last one left, as on disk

  GameHelperTest() {
    engine::Prefs().DeleteAll();
    device.linkHandler = [this](const std::string& url) { opened.push_back(url); };
    platform::DeviceService::Install(&recording);
    savedLanguage = GameHelper::languageCode;
  }
  ~GameHelperTest() override {
    platform::DeviceService::Install(nullptr);
    GameHelper::Instance().countryCode.clear();
    GameHelper::Instance().AdsIdentify.clear();
    GameHelper::languageCode = savedLanguage;
    GameHelper::isShowCMP = false;
    AppConfig::urlfanpage.clear();
    engine::Prefs().DeleteAll();
  }

  /// The desktop device of a Vietnamese player, with vibrations and questions counted.
  class Recording : public host::DesktopDevice {
   public:
    Recording() : DesktopDevice("vi_VN.UTF-8") {}
    void Vibrate(int amplitude, int lengthMs) override { buzzes.emplace_back(amplitude, lengthMs); }
    std::optional<std::string> LanguageCode() override {
      ++languageRequests;
      return DesktopDevice::LanguageCode();
    }
    void RequestCountryCode(std::function<void(const std::string&)> done) override {
      ++countryRequests;
      DesktopDevice::RequestCountryCode(std::move(done));
    }
    void RequestAdvertisingId(std::function<void(const std::string&)> done) override {
      ++idRequests;
      DesktopDevice::RequestAdvertisingId(std::move(done));
    }
    std::vector<std::pair<int, int>> buzzes;
    int languageRequests = 0;
    int countryRequests = 0;
    int idRequests = 0;
  };

  Recording recording;
  host::DesktopDevice& device = recording;
  std::vector<std::string> opened;
  std::string savedLanguage;
};

TEST_F(GameHelperTest, VibrationFollowsTheSettingsSwitch) {
  GameHelper::Instance().Vibrate(Type_vibreate::Vib_Light);
  mygame::sdk::PlayerPrefsUtil::SetVibrateSetting(0);
  GameHelper::Instance().Vibrate(Type_vibreate::Vib_Heavy);
  mygame::sdk::PlayerPrefsUtil::SetVibrateSetting(1);
  GameHelper::Instance().Vibrate(static_cast<Type_vibreate>(42));
  EXPECT_EQ(recording.buzzes, (std::vector<std::pair<int, int>>{{70, 40}, {60, 35}}));
}

TEST_F(GameHelperTest, OnlyWebAndStoreLinksReachTheSystem) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/page?a=1&b=2", true},
      {"http://example.org", true},
      {"market://details?id=com.example.game", true},
      {"market://details?id=com.example;rm", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/$(reboot)'", false},
      {"https://example.org/ two", false},
      {"https://", false},
      {"", false},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.url);
    opened.clear();
    EXPECT_EQ(GameHelper::Instance().gotoLink(item.url), item.opens);
    EXPECT_EQ(opened.size(), item.opens ? 1u : 0u);
  }
  opened.clear();
  EXPECT_TRUE(GameHelper::Instance().gotoStore("com.example.other"));
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.example.other"});
  // The game's own store links are ones that the check lets through.
  for (const std::string& own : {GameHelper::getlinkStore(), GameHelper::getlinkHttpStore()}) {
    SCOPED_TRACE(own);
    EXPECT_NE(own.find(AppConfig::appid), std::string::npos);
    EXPECT_TRUE(platform::IsOpenableLink(own));
  }
}

TEST_F(GameHelperTest, TheFanPageOpensOnlyWhatTheLinkCheckLetsThrough) {
  struct Case {
    const char* pattern;
    const char* pageid;
    const char* opens;  // the link that reaches the system, or null for none
  };
  const Case cases[] = {
      {"https://social.example.net/{0}", "treadline", "https://social.example.net/treadline"},
      {"https://social.example.net/pages?id={0}&ref={0}", "42", "https://social.example.net/pages?id=42&ref=42"},
      {"https://social.example.net/{0}", "x'; reboot", nullptr},
      {"https://social.example.net/{0}", "two words", nullptr},
      {"file:///home/{0}", "treadline", nullptr},
      {"intent://{0}#Intent;end", "treadline", nullptr},
      {"", "treadline", nullptr},  // a build without a page
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(std::string(item.pattern) + " " + item.pageid);
    opened.clear();
    AppConfig::urlfanpage = item.pattern;
    EXPECT_EQ(GameHelper::Instance().openFanpage(item.pageid), item.opens != nullptr);
    EXPECT_EQ(opened, item.opens ? std::vector<std::string>{item.opens} : std::vector<std::string>{});
  }
}

TEST_F(GameHelperTest, TheReportedCountryIsStoredInLowerCase) {
  GameHelper::Instance().Create();
  GameHelper::Instance().Start();
  GameHelper::Instance().HandleGetCountryCode("VN");
  EXPECT_EQ(GameHelper::Instance().countryCode, "vn");
  EXPECT_EQ(engine::Prefs().GetString("mem_countryCode", ""), "vn");
}

TEST_F(GameHelperTest, StartAsksTheDeviceOnlyForWhatIsMissing) {
  GameHelper& helper = GameHelper::Instance();
  // A first launch: the language when made, then the country and the id at the start.
  helper.Create();
  EXPECT_FALSE(helper.deviceid.empty());
  EXPECT_EQ(helper.deviceid, recording.DeviceId());
  EXPECT_EQ(helper.languageCode.Get(), "vi");
  EXPECT_EQ(engine::Prefs().GetString("mem_languageCode", ""), "vi");
  helper.Start();
  EXPECT_EQ(recording.languageRequests, 1);
  EXPECT_EQ(recording.countryRequests, 1);
  EXPECT_EQ(recording.idRequests, 1);
  EXPECT_EQ(helper.countryCode, "");  // never inside the call
  device.Update();
  EXPECT_EQ(helper.countryCode, "vn");

  // A later launch knows its country and an id: only the language is asked again.
  helper.HandleGetAdsIdentify("38400000-8cf0-11bd-b23e-10b96e40000d");
  helper.Create();
  helper.Start();
  EXPECT_EQ(recording.languageRequests, 2);
  EXPECT_EQ(recording.countryRequests, 1);
  EXPECT_EQ(recording.idRequests, 1);
  EXPECT_EQ(helper.AdsIdentify, "38400000-8cf0-11bd-b23e-10b96e40000d");

  // "default" is no country; a zeroed id is no id.
  engine::Prefs().SetString("mem_countryCode", GameHelper::CountryDefault);
  engine::Prefs().SetString("key_ads_identify", "00000000-0000-0000-0000-000000000000");
  helper.Create();
  EXPECT_EQ(helper.AdsIdentify, "");
  helper.Start();
  EXPECT_EQ(recording.countryRequests, 2);
  EXPECT_EQ(recording.idRequests, 2);
  device.Update();
  // The desktop limits tracking: its zeroed id identifies nobody.
  EXPECT_EQ(helper.AdsIdentify, "");
  EXPECT_EQ(engine::Prefs().GetString("key_ads_identify", "?"), "");
}

TEST_F(GameHelperTest, ALanguageTheDeviceCannotTellLeavesTheLastOneOrTheLocalisationsChoice) {
  GameHelper& helper = GameHelper::Instance();
  engine::Prefs().SetString("mem_languageCode", "es");
  device.SetBehaviour(host::DesktopDevice::Behaviour::Fail);
  helper.Create();
  EXPECT_EQ(helper.languageCode.Get(), "es");
  // A device without a language: the localisation chooses, and the empty answer is kept.
  host::DesktopDevice plain("C");
  platform::DeviceService::Install(&plain);
  helper.Create();
  EXPECT_EQ(helper.languageCode.Get(), std::string(GameHelper::kLanguageDefault));
  EXPECT_EQ(engine::Prefs().GetString("mem_languageCode", "?"), "");
}

TEST_F(GameHelperTest, TheDesktopTellsItsMemoryAndScreenAndHasNoReview) {
  // A desktop has no store to review the game in: the request is turned down.
  EXPECT_FALSE(GameHelper::Instance().rate());
  const int freeMb = GameHelper::getFreeMem();
  EXPECT_GT(freeMb, 0);
  EXPECT_LT(freeMb, 1 << 24);  // MB, not bytes or kB
  device.SetBehaviour(host::DesktopDevice::Behaviour::Fail);
  EXPECT_EQ(GameHelper::getFreeMem(), -1);
  platform::DeviceService::Install(nullptr);
  EXPECT_EQ(GameHelper::getFreeMem(), -1);

  mygame::sdk::DeviceFacts facts;
  facts.screenWidth = 1280;
  mygame::sdk::SdkUtil::SetDeviceFacts(facts);
  EXPECT_EQ(GameHelper::getScreenWidth(), 1280.0f);
  mygame::sdk::SdkUtil::SetDeviceFacts({});
}

TEST_F(GameHelperTest, TheStartPicksTheAdPolicyAfterEveryManagerWasMade) {
  // The platform root comes before the ads controller in the scene, as in the game's.
  engine::Prefs().SetInt("cf_open_ad_type", 3);
  engine::Prefs().SetInt("cf_open_ad_showat", 1);
  auto scene = std::make_unique<engine::Scene>();
  scene->MakeCurrent();
  engine::Object* holder = scene->CreateObject("Managers");
  holder->SetActive(false);
  scene->CreateObject("SDKManager", holder)->AddComponent<SDKManager>();
  scene->CreateObject("AdsHelper", holder)->AddComponent<AdsHelper>();
  holder->SetActive(true);
  EXPECT_EQ(device.openAdType, -1);  // made, not started
  scene->Tick();
  // The policy in force reached the phone's app-open ad, so the controller was there to pick it.
  EXPECT_EQ(device.openAdType, 3);
  EXPECT_EQ(recording.countryRequests, 1);
  EXPECT_EQ(recording.idRequests, 1);
}

TEST_F(GameHelperTest, ConsentMessagesReachTheListenersAsStagesZeroThenOne) {
  std::vector<std::pair<int, std::string>> heard;
  const engine::Lifetime listening;
  GameAdsHelperBridge::CBRequestGDPR.Connect(
      &listening, [&](int stage, const std::string& text) { heard.emplace_back(stage, text); });
  // The form, asked for twice in a run, is asked of the device once.
  GameHelper::Instance().showCMP();
  GameHelper::Instance().showCMP();
  EXPECT_TRUE(heard.empty());  // never inside the call
  for (int i = 0; i < 3; ++i) device.Update();
  using Heard = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(heard, (Heard{{0, ""}, {1, host::DesktopDevice::kConsentText}}));

  // The messages themselves: the result's text reaches the listeners in UTF-8.
  heard.clear();
  GameAdsHelperBridge::AndroidCBOnShowCMP("form");
  GameAdsHelperBridge::AndroidCBCMP("");
  GameAdsHelperBridge::AndroidCBCMP("accept\xc3\xa9");  // UTF-8 already
  GameAdsHelperBridge::AndroidCBCMP("accept\xe9");      // Latin-1
  EXPECT_EQ(heard, (Heard{{0, "form"}, {1, ""}, {1, "accept\xc3\xa9"}, {1, "accept\xc3\xa9"}}));
}

TEST_F(GameHelperTest, TheTrackingPromptGateIsPassedOnceItsLevelIsReached) {
  struct Case {
    int from;
    int after;
  };
  // The common level of a fresh player is 1.
  for (const Case& item : {Case{0, -1}, Case{1, -1}, Case{5, 5}, Case{-1, -1}}) {
    SCOPED_TRACE(item.from);
    engine::Prefs().SetInt("lv_show_request_idfa", item.from);
    EXPECT_FALSE(GameHelper::requestIDFA());
    EXPECT_EQ(engine::Prefs().GetInt("lv_show_request_idfa", 0), item.after);
  }
}

TEST(DesktopDevice, LocaleNamesGiveLanguageAndCountry) {
  struct Case {
    const char* locale;
    const char* language;
    const char* country;
  };
  const Case cases[] = {{"vi_VN.UTF-8", "vi", "vn"}, {"pt_BR", "pt", "br"}, {"de", "de", ""},
                        {"sr_RS@latin", "sr", "rs"}, {"C.UTF-8", "", ""},   {"POSIX", "", ""}};
  for (const Case& item : cases) {
    SCOPED_TRACE(item.locale);
    std::string language, country;
    host::DesktopDevice::ReadLocale(item.locale, language, country);
    EXPECT_EQ(language, item.language);
    EXPECT_EQ(country, item.country);
  }
}

TEST(DesktopDevice, ItsIdIsKeptInTheDataFolderAndDiffersBetweenFolders) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("treadline-device-id-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "a");
  fs::create_directories(root / "b");
  const auto isId = [](const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  const std::string first = host::DesktopDevice("", root / "a").DeviceId();
  EXPECT_TRUE(isId(first)) << first;
  EXPECT_EQ(host::DesktopDevice("", root / "a").DeviceId(), first);  // a restart
  const std::string other = host::DesktopDevice("", root / "b").DeviceId();
  EXPECT_TRUE(isId(other)) << other;
  EXPECT_NE(other, first);

  // A damaged file gives way to a new id, which is then kept.
  std::ofstream(root / "b" / host::DesktopDevice::kDeviceIdFile, std::ios::trunc) << "not an id";
  const std::string renewed = host::DesktopDevice("", root / "b").DeviceId();
  EXPECT_TRUE(isId(renewed)) << renewed;
  EXPECT_EQ(host::DesktopDevice("", root / "b").DeviceId(), renewed);
  fs::remove_all(root);
}

}  // namespace
