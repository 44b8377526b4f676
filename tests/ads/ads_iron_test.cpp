// The mediation network's adapter: how the network's events become results for the game.

#include "ads/ads_iron.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_process_cb.h"
#include "ads/mediation_network.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"

namespace {

using States = std::vector<AD_State>;

// Stands in for the network by writing down what the adapter asks of it. It fires no event on its
// own: a test plays the network's part by calling the stored listener, so the test alone decides
// when, and in which order, events arrive.
class FakeNetwork : public ads::MediationNetwork {
 public:
  void SetListener(Listener* l) override { listener = l; }
  void SetMetaData(const std::string& key, const std::string& value) override { meta.push_back(key + "=" + value); }
  void SetConsent(bool c) override { consent = c ? 1 : 0; }
  void Init(const std::string&) override { ++inits; }
  void TrackNetworkState(bool) override {}
  void OnApplicationPause(bool) override {}
  void LoadBanner(bool top) override { calls.push_back(top ? "load top" : "load bottom"); }
  void DisplayBanner() override { calls.push_back("display"); }
  void HideBanner() override { calls.push_back("hide"); }
  void DestroyBanner() override { calls.push_back("destroy"); }
  void LoadInterstitial() override { calls.push_back("load full"); }
  void ShowInterstitial() override { calls.push_back("show full"); }
  bool IsRewardedVideoAvailable() override { return available; }
  void ShowRewardedVideo() override { calls.push_back("show gift"); }

  Listener* listener = nullptr;
  std::vector<std::string> meta, calls;
  // Stays -1 until SetConsent is called, so that "never asked" can be told from a refusal (0) and
  // an agreement (1).
  int consent = -1;
  int inits = 0;
  bool available = false;
};

class AdsIronTest : public ::testing::Test {
 protected:
  AdsIronTest() {
    engine::Prefs().DeleteAll();
    // The fake goes in before the adapter is created, and the closing Tick gives the adapter a
    // frame to start in; the tests count on a listener being registered by then.
    ads::MediationNetwork::Install(&network);
    scene.MakeCurrent();
    scene.SetClock(clock);
    scene.CreateObject("Queue")->AddComponent<AdsProcessCB>();
    iron = scene.CreateObject("Iron")->AddComponent<AdsIron>();
    scene.Tick();
  }
  ~AdsIronTest() override {
    ads::MediationNetwork::Install(nullptr);
    engine::Prefs().DeleteAll();
  }
  AdCallBack Recorder() {
    return [this](AD_State state) { got.push_back(state); };
  }
  // Runs whole frames at 60 a second, rounded to the nearest: 0.9 s is 54 frames and 20.1 s is
  // 1206.
  void Pass(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
      // Whole milliseconds that do not drift: the steps go 16, 17, 17 and add up to exactly 1000
      // after 60 frames. A fixed 16 would lose 40 ms each second and upset the tests of time
      // limits.
      clock->Advance((i + 1) * 1000 / 60 - i * 1000 / 60);
      scene.Tick();
    }
  }

  // Declared ahead of the scene and therefore destroyed after it, so whatever the scene tears down
  // can still reach the network.
  FakeNetwork network;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1772409600000);
  engine::Scene scene;
  AdsIron* iron = nullptr;
  States got;
};

TEST_F(AdsIronTest, ARewardedAdPaysWhenItEndedBeforeItsCloseAndNotWhenSkipped) {
  ASSERT_NE(network.listener, nullptr);
  struct Case {
    const char* name;
    bool ended, rewarded, failed;
    States expected;
  };
  // The second and third rows differ only in `ended`, and that alone turns AD_REWARD_FAIL into
  // AD_REWARD_OK. A show that fails reports the lost reward first, then AD_SHOW_FAIL, and no
  // AD_CLOSE.
  const Case cases[] = {
      {"watched", true, true, false, {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}},
      {"ended without the rewarded event",
       true,
       false,
       false,
       {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}},
      {"skipped", false, false, false, {AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}},
      {"failed to show", false, false, true, {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    got.clear();
    // Both are set anew for each row: the adapter's own flag comes from the event and is used up
    // by showGift, while `available` is what the network answers when asked directly.
    network.available = true;
    network.listener->OnRewardedVideoAvailabilityChanged(true);
    ASSERT_TRUE(iron->showGift(Recorder()));
    EXPECT_FALSE(iron->getGiftLoaded());
    if (item.failed) {
      network.listener->OnRewardedVideoShowFailed();
    } else {
      network.listener->OnRewardedVideoOpened();
      if (item.ended) network.listener->OnRewardedVideoEnded();
      if (item.rewarded) network.listener->OnRewardedVideoRewarded();
      network.listener->OnRewardedVideoClosed();
    }
    EXPECT_TRUE(got.empty());  // through the queue, at the next frame
    scene.Tick();
    EXPECT_EQ(got, item.expected);
  }
}

// The event raises the adapter's flag, but the network then denies having a video. The show must
// be refused without a call to the network, and the stale flag dropped so that a later load starts
// afresh.
TEST_F(AdsIronTest, ARewardedFlagWithoutTheNetworksVideoShowsNothingAndIsCleared) {
  network.listener->OnRewardedVideoAvailabilityChanged(true);
  network.available = false;
  EXPECT_FALSE(iron->showGift(Recorder()));
  EXPECT_FALSE(iron->getGiftLoaded());
  EXPECT_TRUE(network.calls.empty());
}

TEST_F(AdsIronTest, ARewardedLoadWaitsUpToTwentySecondsForTheNetwork) {
  iron->loadGift(Recorder());
  Pass(10.0);
  EXPECT_TRUE(got.empty());
  network.listener->OnRewardedVideoAvailabilityChanged(true);
  // The answer may come some frames after the event; the test allows 36 of them.
  Pass(0.6);
  EXPECT_EQ(got, States{AD_State::AD_LOAD_OK});
  got.clear();
  // Takes back the availability left by the first half; otherwise this load could succeed instead
  // of running into its limit.
  network.listener->OnRewardedVideoAvailabilityChanged(false);
  iron->loadGift(Recorder());
  Pass(20.1);
  EXPECT_EQ(got, States{AD_State::AD_LOAD_FAIL});
}

TEST_F(AdsIronTest, AnInterstitialThatFailsToLoadReportsASecondLater) {
  iron->loadFull(false, Recorder());
  EXPECT_EQ(network.calls, std::vector<std::string>{"load full"});
  network.listener->OnInterstitialLoadFailed();
  // 54 frames after the failure nothing may have been reported; the 12 frames that follow carry
  // the time past one second.
  Pass(0.9);
  EXPECT_TRUE(got.empty());
  Pass(0.2);
  EXPECT_EQ(got, States{AD_State::AD_LOAD_FAIL});
  // A load that succeeds answers at once.
  got.clear();
  iron->loadFull(false, Recorder());
  network.listener->OnInterstitialReady();
  // No Tick stands between the event and this check, so a success must reach the callback
  // directly, without the queue or the delay of a failure.
  EXPECT_EQ(got, States{AD_State::AD_LOAD_OK});
  EXPECT_EQ(iron->getFullLoaded(false), 1);
}

TEST_F(AdsIronTest, ABannerForAnotherPlaceReplacesTheOneLoaded) {
  iron->showBanner(0, static_cast<int32_t>(AD_BANNER_POS::TOP), 320, Recorder(), 0.0f);
  network.listener->OnBannerLoaded();
  EXPECT_EQ(got, States{AD_State::AD_LOAD_OK});
  network.calls.clear();
  iron->showBanner(0, static_cast<int32_t>(AD_BANNER_POS::BOTTOM), 320, Recorder(), 0.0f);
  // The loaded banner has to be destroyed before the next is requested, and the new place goes
  // along with the load. Clearing `calls` beforehand keeps the first banner's requests out of this
  // comparison.
  EXPECT_EQ(network.calls, (std::vector<std::string>{"destroy", "load bottom"}));
}

TEST_F(AdsIronTest, ChildrensAgesSetTheNetworksAudienceOnce) {
  struct Case {
    int age;
    std::vector<std::string> meta;
    int consent;
  };
  const Case cases[] = {
      {0, {"do_not_sell=true", "Meta_Mixed_Audience=true"}, -1},
      {5, {"do_not_sell=true", "Meta_Mixed_Audience=true"}, -1},
      {9, {"do_not_sell=true", "is_child_directed=true", "is_deviceid_optout=true", "Meta_Mixed_Audience=true"}, 0},
      {16, {"do_not_sell=true", "is_child_directed=false", "Meta_Mixed_Audience=true"}, -1},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.age);
    // Each row needs an adapter that has not been initialised yet, hence a scene and a network of
    // its own.
    engine::Scene again;
    again.MakeCurrent();
    FakeNetwork fresh;
    ads::MediationNetwork::Install(&fresh);
    // Age 0 stands for "nothing stored". Its row must stay first, because the key is not removed
    // between rows.
    if (item.age > 0) engine::Prefs().SetInt("mem_age_child", item.age);
    AdsIron* adapter = again.CreateObject("Iron")->AddComponent<AdsIron>();
    adapter->InitAds();
    // The second call must change nothing: a repeat would double the metadata and bring `inits` to
    // 2.
    adapter->InitAds();
    EXPECT_EQ(fresh.meta, item.meta);
    EXPECT_EQ(fresh.consent, item.consent);
    EXPECT_EQ(fresh.inits, 1);
    // `fresh` is declared after `again` and so dies before it. Destroying the adapter here keeps
    // it from outliving its network.
    again.DestroyImmediate(&adapter->Obj());
    ads::MediationNetwork::Install(&network);
  }
  scene.MakeCurrent();
}

}  // namespace
