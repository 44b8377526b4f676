// The mediation controller: the gates of a request in their order, the walks over the network
// lists, and the results as the game receives them.

#include "ads/ads_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_process_cb.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "platform/fir_helper.h"
#include "scripted_adapter.h"

namespace {

using States = std::vector<AD_State>;

class AdsHelperTest : public ::testing::Test {
 protected:
  AdsHelperTest() {
    engine::Prefs().DeleteAll();
    scene.MakeCurrent();
    scene.SetClock(clock);
  }
  ~AdsHelperTest() override { engine::Prefs().DeleteAll(); }

  /// The controller with these networks (network ids as given), started as the game starts it.
  void Start(std::vector<int32_t> ids = {3}) {
    holder = scene.CreateObject("Ads");
    holder->SetActive(false);
    scene.CreateObject("Queue", holder)->AddComponent<AdsProcessCB>();
    engine::Object* adsObject = scene.CreateObject("AdsHelper", holder);
    engine::Ref<AdsBase>* slots[] = {&slot0, &slot3, &slot6};
    ads = adsObject->AddComponent<AdsHelper>();
    for (size_t i = 0; i < ids.size(); ++i) {
      ScriptedAdapter* adapter = scene.CreateObject("Net", adsObject)->AddComponent<ScriptedAdapter>();
      adapter->adsType = ids[i];
      networks.push_back(adapter);
      *slots[i] = adapter;
    }
    ads->adsAdmobMy = slot0;
    ads->adsIron = slot3;
    ads->adsApplovinMax = slot6;
    holder->SetActive(true);
    Tick();
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene.Tick();
  }
  /// Lets wall-clock time pass, a frame at a time.
  void Pass(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
      clock->Advance((i + 1) * 1000 / 60 - i * 1000 / 60);
      scene.Tick();
    }
  }
  AdCallBack Recorder() {
    return [this](AD_State state) { got.push_back(state); };
  }
  int Gift() { return AdsHelper::showGift(1, "revive", Recorder()); }
  bool Full(int level = 5) {
    return AdsHelper::showFull(false, level, false, false, "back_menu", false, true, Recorder());
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1772409600000);
  engine::Scene scene;
  engine::Object* holder = nullptr;
  engine::Ref<AdsBase> slot0, slot3, slot6;
  AdsHelper* ads = nullptr;
  std::vector<ScriptedAdapter*> networks;
  States got;
};

TEST_F(AdsHelperTest, ARewardedAdReportsItsStatesInOrderAndPaysOnlyOnRewardOk) {
  Start();
  ASSERT_EQ(Gift(), 0);
  EXPECT_TRUE(got.empty());  // nothing inside the call
  networks[0]->WatchGift();
  Tick();
  EXPECT_EQ(got, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
  EXPECT_FALSE(ads->isAdsShowing);
  EXPECT_EQ(engine::Prefs().GetInt("mem_ads_count_showGift", -1), 199);
}

TEST_F(AdsHelperTest, ANetworkSilentForThreeSecondsGetsMissingCallbackInTheMiddleOfItsShow) {
  Start();
  ASSERT_EQ(Gift(), 0);
  networks[0]->AnswerGift({AD_State::AD_SHOW});
  Pass(3.1);
  EXPECT_EQ(got, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB}));
  // The show goes on and ends as healthy shows do; the reward still counts.
  networks[0]->AnswerGift({AD_State::AD_REWARD_OK, AD_State::AD_CLOSE});
  Tick();
  EXPECT_EQ(got, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));

  // A show that ends in time gets no such call.
  got.clear();
  Pass(6.0);
  ASSERT_EQ(Gift(), 0);
  networks[0]->WatchGift();
  Pass(4.0);
  EXPECT_EQ(got, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
}

// An adapter that says it has an interstitial but then refuses to show it has shown nothing: the
// game is not told of a show, the day's count and the spacing stay, nothing is blocked, and the
// walk goes on to the next network.
TEST_F(AdsHelperTest, ANetworkThatRefusesItsShowIsPassedOverAndSpendsNothing) {
  Start();
  networks[0]->refuseShows = true;
  EXPECT_FALSE(Full());
  Tick();
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(ads->isAdsShowing);
  EXPECT_FALSE(ads->isShowFulled);
  EXPECT_EQ(engine::Prefs().GetInt("mem_ads_count_showFull", -1), -1);
  EXPECT_EQ(ads->countFullShowOfDay, 200);
  // Nothing holds the next request back.
  EXPECT_EQ(Gift(), -2);
  networks[0]->refuseShows = false;
  EXPECT_EQ(Gift(), 0);
}

TEST_F(AdsHelperTest, TheWalkShowsTheNextNetworkWhenOneRefuses) {
  engine::Prefs().SetString("cf_step_full", "cir:0,3");
  Start({0, 3});
  networks[0]->refuseShows = true;
  EXPECT_TRUE(Full());
  EXPECT_EQ(networks[0]->fullShows, 1);
  EXPECT_EQ(networks[1]->fullShows, 1);
  networks[1]->AnswerFull({AD_State::AD_SHOW, AD_State::AD_CLOSE});
  Tick();
  EXPECT_EQ(got, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
  EXPECT_EQ(ads->countFullShowOfDay, 199);
}

TEST_F(AdsHelperTest, RemovedAdsStopInterstitialsAndBannersButNotRewardedAds) {
  engine::Prefs().SetInt("key_mem_rm_ads", 1);
  Start();
  EXPECT_FALSE(Full());
  EXPECT_EQ(networks[0]->fullShows, 0);
  Pass(8.0);  // past the start-up wait, when banners may show
  AdsHelper::showBanner(AD_BANNER_POS::TOP, App_Open_ad_Orien::Orien_Landscape, 320, 0.0f);
  EXPECT_FALSE(ads->isShowBanner);
  ASSERT_EQ(Gift(), 0);
  networks[0]->WatchGift();
  Tick();
  EXPECT_EQ(got, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
}

TEST_F(AdsHelperTest, RewardedGatesRefuseInTheirOrder) {
  // The policy switches rewarded ads off: -4, and nothing is counted or kept.
  engine::Prefs().SetInt("cf_mask_ads_status", 1 | 2);
  Start();
  EXPECT_EQ(Gift(), -4);
  EXPECT_EQ(networks[0]->giftShows, 0);
  ads->currConfig.maskAdsStatus = 15;

  ASSERT_EQ(Gift(), 0);
  EXPECT_EQ(Gift(), -3);  // one is on screen
  Pass(30.1);             // the network never reported: the guard lets the next one through
  EXPECT_EQ(Gift(), 0);
  networks[0]->WatchGift();
  Tick();
  EXPECT_EQ(Gift(), -1);  // spaced 5 s apart, and a preload asked for
  EXPECT_GT(networks[0]->giftLoads, 0);
  Pass(5.1);
  ads->countGiftShowOfDay = 0;
  EXPECT_EQ(Gift(), -1);  // the day's cap
  ads->countGiftShowOfDay = 3;
  networks[0]->ready = false;
  networks[0]->isGiftLoaded = false;
  EXPECT_EQ(Gift(), -2);  // nothing loaded
}

TEST_F(AdsHelperTest, InterstitialsKeepTheirSpacingCapAndLevelRules) {
  engine::Prefs().SetString("cf_fullNumover", "1,10,3");
  Start();
  EXPECT_TRUE(Full(4));  // the first request of a run passes the count: it starts at 100
  networks[0]->AnswerFull({AD_State::AD_SHOW, AD_State::AD_CLOSE});
  Tick();
  Pass(31.0);
  EXPECT_FALSE(Full(4));  // one in three requests on levels 1 to 10
  EXPECT_FALSE(Full(4));
  EXPECT_TRUE(Full(4));
  networks[0]->AnswerFull({AD_State::AD_CLOSE});
  Tick();
  EXPECT_FALSE(Full(20));  // outside every interval the default (1) holds, but 30 s have not passed
  Pass(31.0);
  EXPECT_TRUE(Full(20));
  networks[0]->AnswerFull({AD_State::AD_CLOSE});
  Tick();
  Pass(31.0);
  ads->countFullShowOfDay = 0;
  EXPECT_FALSE(Full(20));
  EXPECT_FALSE(AdsHelper::showFull(false, 0, false, false, "lose_level", false, true, nullptr));  // below level 1
  EXPECT_EQ(engine::Prefs().GetInt("mem_count_to_show", 0), 3);
}

TEST_F(AdsHelperTest, TheDayCapsHoldUntilANewDay) {
  engine::Prefs().SetInt("mem_ads_count_showFull", 4);
  engine::Prefs().SetInt("mem_ads_count_showGift", 0);
  Start();
  EXPECT_EQ(ads->countFullShowOfDay, 4);
  EXPECT_EQ(Gift(), -1);
}

TEST_F(AdsHelperTest, ListsFillFromTheRegistryWhenThePolicyNamesNoRegisteredNetwork) {
  engine::Prefs().SetString("cf_step_gift", "cir:7,11#re:0");
  Start({0, 3, 6});
  // Rotating ids name nobody: every enabled network, in registry order (0, 10, 1, 2, 3, 6, 11, 7).
  ASSERT_EQ(ads->listStepShowGiftCircle.size(), 3u);
  EXPECT_EQ(ads->listStepShowGiftCircle[0]->adsType, 0);
  EXPECT_EQ(ads->listStepShowGiftCircle[1]->adsType, 3);
  EXPECT_EQ(ads->listStepShowGiftCircle[2]->adsType, 6);
  ASSERT_EQ(ads->listStepShowGiftRe.size(), 1u);
  EXPECT_EQ(ads->listStepShowGiftRe[0]->adsType, 0);
}

TEST_F(AdsHelperTest, APreloadWalksTheRotatingListThenTheFallbackListAndReportsOnce) {
  engine::Prefs().SetString("cf_step_full", "cir:0,6#re:3");
  Start({0, 3, 6});
  networks[0]->ready = networks[2]->ready = false;
  States loads;
  ads->loadFull4ThisTurn(false, 5, false, [&](AD_State state) { loads.push_back(state); });
  Tick(3);
  EXPECT_EQ(loads, States{AD_State::AD_LOAD_OK});
  EXPECT_EQ(networks[0]->fullLoads, 2);  // the in-house network is also asked aside, before the walk
  EXPECT_EQ(networks[2]->fullLoads, 1);
  EXPECT_EQ(networks[1]->fullLoads, 1);

  networks[1]->ready = false;
  loads.clear();
  ads->loadFull4ThisTurn(false, 5, false, [&](AD_State state) { loads.push_back(state); });
  Tick(4);
  EXPECT_EQ(loads, States{AD_State::AD_LOAD_FAIL});
}

TEST_F(AdsHelperTest, ARewardedAdLoadedButNotReadyCountsAsAFailedLoad) {
  engine::Prefs().SetString("cf_step_gift", "cir:6,3");
  Start({3, 6});
  networks[1]->giftAnswer = AD_State::AD_LOAD_OK_WAIT;
  States loads;
  ads->loadGift4ThisTurn(5, [&](AD_State state) { loads.push_back(state); });
  Tick(3);
  EXPECT_EQ(networks[1]->giftLoads, 1);
  EXPECT_EQ(networks[0]->giftLoads, 1);  // the walk went on to the next network
  EXPECT_EQ(loads, States{AD_State::AD_LOAD_OK});
}

TEST_F(AdsHelperTest, BannersWalkOnPastAFailureAndTheNextRequestStartsWithTheNextNetwork) {
  engine::Prefs().SetString("cf_step_banner", "cir:0,3");
  Start({0, 3});
  std::vector<std::string> events;
  FIRhelper::onEvent.Connect(ads, [&](const std::string& name) { events.push_back(name); });
  AdsHelper::showBanner(AD_BANNER_POS::TOP, App_Open_ad_Orien::Orien_Landscape, 320, 0.0f);
  EXPECT_EQ(networks[0]->bannerShows, 0);  // the networks' start-up comes first
  Pass(7.1);
  EXPECT_EQ(networks[0]->bannerShows, 1);
  EXPECT_EQ(ads->stateMybanner, -1);
  AdsHelper::showBanner(AD_BANNER_POS::TOP, App_Open_ad_Orien::Orien_Landscape, 320, 0.0f);
  EXPECT_EQ(networks[1]->bannerShows, 1);
  EXPECT_EQ(networks[0]->bannerShows, 1);

  networks[0]->bannerOk = networks[1]->bannerOk = false;
  AdsHelper::showBanner(AD_BANNER_POS::TOP, App_Open_ad_Orien::Orien_Landscape, 320, 0.0f);
  Tick(3);
  EXPECT_EQ(networks[0]->bannerShows + networks[1]->bannerShows, 4);  // each once more, then no network is left
  EXPECT_EQ(std::count(events.begin(), events.end(), "ErrShowBanner"), 1);
}

TEST_F(AdsHelperTest, TheQueueRunsActionsInOrderAfterTheirDelaysAlsoAtTimeScaleZero) {
  Start();
  scene.SetTimeScale(0.0f);
  std::vector<int> ran;
  AdsProcessCB::Enqueue([&] { ran.push_back(2); }, 2.0f);
  AdsProcessCB::Enqueue([&] { ran.push_back(0); });
  AdsProcessCB::Enqueue([&] {
    ran.push_back(1);
    AdsProcessCB::Enqueue([&] { ran.push_back(3); });  // queued while draining: the same pass
  });
  Tick();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 3}));
  Pass(1.9);
  EXPECT_EQ(ran.size(), 3u);
  Pass(0.2);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 3, 2}));
}

TEST_F(AdsHelperTest, UnitIdsShorterThanFourCharactersAreIgnored) {
  Start();
  networks[0]->setFullId("abc");
  EXPECT_EQ(networks[0]->getFullId(), "");
  networks[0]->setFullId("unit-7");
  EXPECT_EQ(networks[0]->getFullId(), "unit-7");
  EXPECT_EQ(engine::Prefs().GetString("mem_df3_full_id", ""), "unit-7");
}

}  // namespace
