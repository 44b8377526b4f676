#include "platform/game_helper.h"

#include <gtest/gtest.h>

#include "data/store/player_prefs_base.h"
#include "engine/core/lifetime.h"
#include "engine/storage/prefs.h"
#include "host/desktop_device.h"
#include "platform/device_service.h"

namespace {

class GameHelperTest : public ::testing::Test {
 protected:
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
    engine::Prefs().DeleteAll();
  }

  /// The desktop device, with vibrations counted.
  class Recording : public host::DesktopDevice {
   public:
    void Vibrate(int amplitude, int lengthMs) override { buzzes.emplace_back(amplitude, lengthMs); }
    void RequestAdvertisingId(std::function<void(const std::string&)> done) override {
      ++idRequests;
      DesktopDevice::RequestAdvertisingId(std::move(done));
    }
    std::vector<std::pair<int, int>> buzzes;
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
}

TEST_F(GameHelperTest, TheReportedCountryIsStoredInLowerCase) {
  GameHelper::Instance().Start();
  GameHelper::Instance().HandleGetCountryCode("VN");
  EXPECT_EQ(GameHelper::Instance().countryCode, "vn");
  EXPECT_EQ(engine::Prefs().GetString("mem_countryCode", ""), "vn");
}

TEST_F(GameHelperTest, ConsentAnswersStageZeroThenOneOncePerRun) {
  std::vector<int> stages;
  const engine::Lifetime listening;
  GameAdsHelperBridge::CBRequestGDPR.Connect(&listening,
                                             [&](int stage, const std::string&) { stages.push_back(stage); });
  GameHelper::Instance().showCMP();
  GameHelper::Instance().showCMP();
  EXPECT_TRUE(stages.empty());  // never inside the call
  for (int i = 0; i < 3; ++i) device.Update();
  EXPECT_EQ(stages, (std::vector<int>{0, 1}));
}

TEST_F(GameHelperTest, AZeroedAdvertisingIdCountsAsNoneAndIsAskedForAgain) {
  GameHelper& helper = GameHelper::Instance();
  helper.Start();
  device.Update();
  // The desktop limits tracking: its zeroed id identifies nobody.
  EXPECT_EQ(recording.idRequests, 1);
  EXPECT_EQ(helper.AdsIdentify, "");
  EXPECT_EQ(engine::Prefs().GetString("key_ads_identify", "?"), "");
  helper.HandleGetAdsIdentify("38400000-8cf0-11bd-b23e-10b96e40000d");
  helper.Start();  // a known id is not asked for again
  EXPECT_EQ(recording.idRequests, 1);
  EXPECT_EQ(helper.AdsIdentify, "38400000-8cf0-11bd-b23e-10b96e40000d");
  engine::Prefs().SetString("key_ads_identify", "00000000-0000-0000-0000-000000000000");
  helper.Start();
  EXPECT_EQ(recording.idRequests, 2);
  EXPECT_EQ(helper.AdsIdentify, "");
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

}  // namespace
