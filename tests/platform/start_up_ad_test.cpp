// The first app-open ad of a launch: whether it is waited for at all, and what the wait does by
// open-ad type on a desktop, whose phone-side app-open ad never loads.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "ads/game_ads_bridge.h"
#include "ads/scripted_adapter.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"
#include "host/desktop_device.h"
#include "kept_settings.h"
#include "platform/device_service.h"
#include "platform/game_helper.h"
#include "platform/sdk_manager.h"

namespace {

class StartUpAdTest : public ::testing::Test {
 protected:
  KeptSettings settings;  // a launch finds what the last one left, as on disk

  StartUpAdTest() {
    engine::Prefs().DeleteAll();
    platform::DeviceService::Install(&device);
    GameHelper::Instance().isAlowShowOpen = true;
    GameAdsHelperBridge::isFirst = true;
    AdsHelper::onShowFullRequest.Connect(nullptr, [this](const std::string& where) { requests.push_back(where); });
  }
  ~StartUpAdTest() override {
    scene.reset();
    AdsHelper::onShowFullRequest.Clear();
    platform::DeviceService::Install(nullptr);
    engine::Prefs().DeleteAll();
  }

  /// The stored open-ad policy that this launch starts with, as remote configuration leaves it.
  void Policy(int type, int firstOpen, int showAt = 1, int levelShow = 1, int waitSeconds = 20) {
    engine::Prefs().SetInt("cf_open_ad_type", type);
    engine::Prefs().SetInt("cf_open_ad_show_firstopen", firstOpen);
    engine::Prefs().SetInt("cf_open_ad_showat", showAt);
    engine::Prefs().SetInt("cf_open_ad_level_show", levelShow);
    engine::Prefs().SetInt("cf_open_ad_wait_first", waitSeconds);
  }
  /// One launch without a splash: the ads controller with one network whose interstitial is ready
  /// or not, and the platform root, all started together.
  void Launch(bool interstitialReady) {
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    scene->MakeCurrent();
    engine::Object* holder = scene->CreateObject("Managers");
    holder->SetActive(false);
    scene->CreateObject("Queue", holder)->AddComponent<AdsProcessCB>();
    engine::Object* adsObject = scene->CreateObject("AdsHelper", holder);
    ads = adsObject->AddComponent<AdsHelper>();
    network = scene->CreateObject("Net", adsObject)->AddComponent<ScriptedAdapter>();
    network->ready = interstitialReady;
    slot = network;
    ads->adsIron = slot;
    root = scene->CreateObject("SDKManager", holder)->AddComponent<SDKManager>();
    root->CBPauseGame = [this](bool paused) { pauses.push_back(paused); };
    holder->SetActive(true);
    scene->Tick();
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) scene->Tick();
  }
  float TimeScale() { return scene->GetTime().timeScale; }
  bool Waiting() const { return root->tcheckFirstShow < SDKManager::kStopWaiting; }

  host::DesktopDevice device;
  std::unique_ptr<engine::Scene> scene;
  AdsHelper* ads = nullptr;
  ScriptedAdapter* network = nullptr;
  engine::Ref<AdsBase> slot;
  SDKManager* root = nullptr;
  std::vector<std::string> requests;
  std::vector<bool> pauses;
};

TEST_F(StartUpAdTest, TheStartUpAdIsWaitedForOnlyWhenEveryGatePassesAndTheFirstOpenPolls) {
  struct Case {
    const char* name;
    bool removed;
    int firstOpen, showAt, levelShow;
    bool waits;
  };
  // A fresh player has launched once and stands at level 1.
  const Case cases[] = {
      {"polling at the first open", false, 2, 1, 1, true},
      {"a later setting that polls too", false, 3, 1, 1, true},
      {"one attempt only", false, 1, 1, 1, false},
      {"no ad at the first open", false, 0, 1, 1, false},
      {"ads removed", true, 2, 1, 1, false},
      {"too few launches yet", false, 2, 2, 1, false},
      {"app-open ads off", false, 2, 0, 1, false},
      {"level not reached", false, 2, 1, 2, false},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    engine::Prefs().DeleteAll();
    Policy(4, item.firstOpen, item.showAt, item.levelShow);
    device.openAdType = -1;
    device.openAdRemoved = 0;
    if (item.removed) engine::Prefs().SetInt("key_mem_rm_ads", 1);
    Launch(true);
    EXPECT_EQ(Waiting(), item.waits);
    // The phone's own ad is told the policy and whether ads were removed.
    ads->configWithRegion();
    EXPECT_EQ(device.openAdType, 4);
    EXPECT_EQ(device.openAdRemoved, item.removed ? 1 : 0);
  }
}

TEST_F(StartUpAdTest, AGameSideTypeShowsTheInterstitialOnceAndHoldsTheGameUntilItCloses) {
  for (int type : {1, 3}) {
    SCOPED_TRACE(type);
    engine::Prefs().DeleteAll();
    requests.clear();
    pauses.clear();
    device.openAdShowRequests = 0;
    Policy(type, 2);
    Launch(false);
    Run(2.0f);  // the splash's attempt found nothing ready; the wait goes on
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(network->fullShows, 0);
    // Type 3 asked the phone's ad in its place, which a desktop does not have.
    EXPECT_EQ(device.openAdShowRequests, type == 3 ? 1 : 0);

    network->ready = network->isFullLoaded = true;
    Run(0.6f);  // the next poll finds it, then a second of overlay first
    EXPECT_EQ(network->fullShows, 0);
    EXPECT_EQ(root->stateShowFirstAds, 1);
    Run(1.0f);
    ASSERT_EQ(network->fullShows, 1);
    EXPECT_EQ(requests.back(), "OpenAds_first");
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_GT(root->flagTimeScale, 0);
    EXPECT_EQ(pauses, std::vector<bool>{true});

    Run(5.0f);  // the network stays silent past its watchdog: the game stays still
    EXPECT_EQ(TimeScale(), 0.0f);
    network->AnswerFull({AD_State::AD_SHOW, AD_State::AD_CLOSE});
    scene->Tick();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(root->flagTimeScale, 0);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    Run(25.0f);  // one start-up ad a launch
    EXPECT_EQ(network->fullShows, 1);
    EXPECT_EQ(device.openAdShowRequests, type == 3 ? 1 : 0);
  }
}

TEST_F(StartUpAdTest, APhoneSideTypeWaitsForThePhonesAdThatNeverLoadsAndGivesUp) {
  struct Case {
    const char* name;
    int type;
    bool interstitialReady;
    float askedAgainAt;  // seconds into the wait; 0 for never
  };
  // The window is 20 s. Type 2 asks the phone again from 12 s on when an interstitial is ready,
  // else at the end of the window.
  const Case cases[] = {
      {"type 0", 0, true, 0.0f},
      {"type 4", 4, true, 0.0f},
      {"type 2, an interstitial ready", 2, true, 12.0f},
      {"type 2, none ready", 2, false, 20.0f},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    engine::Prefs().DeleteAll();
    pauses.clear();
    device.openAdShowRequests = 0;
    Policy(item.type, 2);
    Launch(item.interstitialReady);
    EXPECT_EQ(device.openAdShowRequests, 1);  // the splash's attempt asks the phone
    const float asked = item.askedAgainAt > 0.0f ? item.askedAgainAt : 20.0f;
    Run(asked - 0.6f);
    EXPECT_EQ(device.openAdShowRequests, 1);
    Run(1.2f);
    EXPECT_EQ(device.openAdShowRequests, item.askedAgainAt > 0.0f ? 2 : 1);
    EXPECT_GE(root->tcheckFirstShow, 20.0f);  // the wait is over
    Run(10.0f);
    EXPECT_EQ(device.openAdShowRequests, item.askedAgainAt > 0.0f ? 2 : 1);
    EXPECT_EQ(network->fullShows, 0);  // the phone's ad is the one asked for, never an interstitial
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(pauses.empty());
  }
}

TEST_F(StartUpAdTest, AFreezeThatNothingEndsIsLetGoByATouchAfterTwoHundredFrames) {
  Policy(1, 1);
  Launch(true);  // the splash's attempt shows at once
  ASSERT_EQ(network->fullShows, 1);
  ASSERT_EQ(TimeScale(), 0.0f);
  engine::InputState input;
  engine::InstallInput(&input);
  input.Apply(engine::InputEvent::Mouse(engine::InputEventType::MouseDown, {10.0f, 10.0f}));
  Run(3.0f);
  EXPECT_EQ(TimeScale(), 0.0f);  // 180 frames: still held
  Run(0.5f);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(root->flagTimeScale, 0);
  engine::InstallInput(nullptr);
}

TEST_F(StartUpAdTest, ThePhonesRequestsForAnOpenAdShowTheGamesOwnOnALaterFrame) {
  Policy(1, 0);  // nothing at the first open; app-open ads from the first launch on
  Launch(true);
  ASSERT_EQ(network->fullShows, 0);
  GameAdsHelperBridge::showOpenAdsRe("");  // the phone's ad failed: only type 2 stands in for it
  scene->Tick();
  EXPECT_EQ(network->fullShows, 0);
  GameHelper::Instance().isAlowShowOpen = false;  // one request is swallowed, the next may show
  GameAdsHelperBridge::showOpenAd("");
  scene->Tick();
  EXPECT_EQ(network->fullShows, 0);
  GameAdsHelperBridge::showOpenAd("");
  EXPECT_EQ(network->fullShows, 0);  // never inside the call
  scene->Tick();
  ASSERT_EQ(network->fullShows, 1);
  EXPECT_EQ(requests.back(), "OpenAds");
  EXPECT_EQ(TimeScale(), 0.0f);
  network->AnswerFull({AD_State::AD_SHOW, AD_State::AD_CLOSE});
  scene->Tick();
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

  Policy(2, 0);
  Launch(true);
  GameAdsHelperBridge::showOpenAdsRe("");
  scene->Tick();
  EXPECT_EQ(network->fullShows, 1);
}

}  // namespace
