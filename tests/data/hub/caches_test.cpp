#include <gtest/gtest.h>

#include "data/hub/hub_screen_requests.h"
#include "framework/save/binary_cache.h"
#include "hub_fixture.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

TEST_F(HubTest, NoticesThatEndedOrWereShownAreNeverOffered) {
  hub->LoadCacheNotiServer();
  EXPECT_EQ(hub->GetCurNotiServer(), -1);
  FileCacheNotiServer received;
  const int64_t now = clock->NowUtcMs();
  received.listNoti = {
      {1, "old", "", now - 1, false}, {2, "seen", "", now + kDay, true}, {3, "new", "", now + kDay, false}};
  hub->AddCacheNotiServer(received);
  ASSERT_EQ(hub->cacheNotiServer()->listNoti.size(), 1u);
  EXPECT_EQ(hub->GetCurNotiServer(), 0);
  hub->AddCacheNotiServer(received);  // the same notices again are not added twice
  EXPECT_EQ(hub->cacheNotiServer()->listNoti.size(), 1u);

  DataManager again;
  again.LoadCacheNotiServer();  // as on the next start
  ASSERT_EQ(again.cacheNotiServer()->listNoti.size(), 1u);
  EXPECT_EQ(again.cacheNotiServer()->listNoti[0].title, "new");
}

TEST_F(HubTest, RedeemedCodesAreRefusedAndALostListRefusesAll) {
  hub->Setup();
  EXPECT_TRUE(engine::FileExists(folder.path / "gift_code_cache.xyz"));
  EXPECT_TRUE(hub->CanReceiveGiftCode("A1"));
  EXPECT_EQ(DataManager::isFirstCreateCache(), 0);  // asking is not redeeming
  hub->AddGiftCode("A1");
  EXPECT_EQ(DataManager::isFirstCreateCache(), 1);
  EXPECT_FALSE(hub->CanReceiveGiftCode("A1"));
  EXPECT_TRUE(hub->CanReceiveGiftCode("B2"));

  ASSERT_TRUE(engine::RemoveFile(folder.path / "gift_code_cache.xyz"));
  hub->Setup();
  EXPECT_FALSE(hub->CanReceiveGiftCode("B2"));
}

TEST_F(HubTest, FailedFirstConfirmationDoesNotLockCodes) {
  hub->Setup();
  EXPECT_TRUE(hub->CanReceiveGiftCode("A1"));  // the server then refuses it: nothing is recorded
  ASSERT_TRUE(engine::RemoveFile(folder.path / "gift_code_cache.xyz"));
  hub->Setup();
  EXPECT_TRUE(hub->CanReceiveGiftCode("C3"));
}

TEST_F(HubTest, CodeListKeepsItsNewestWhenFull) {
  GiftCodeCache cache;
  for (int i = 0; i < 300; ++i) cache.AddGiftCode("code" + std::to_string(i), "codes.xyz");
  cache.AddGiftCode("last", "codes.xyz");
  EXPECT_EQ(cache.listGiftCodeCache.size(), 21u);
  EXPECT_EQ(cache.listGiftCodeCache.front(), "code280");
  EXPECT_TRUE(cache.CanReceiveGiftCode("code0"));
  auto saved = Master::SaveLoad::S_BinaryU::LoadClassData<GiftCodeCache>("codes.xyz");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->listGiftCodeCache, cache.listGiftCodeCache);
}

TEST_F(HubTest, SubscriptionDaysGrantTheWeeklyList) {
  hub->subscription.subWeek = {{"", RewardType::GOLD, 10}, {"", RewardType::ITEM_HP, 2}, {"", RewardType::TANK_3, 1}};
  std::vector<std::pair<int, int>> shown;
  UISubGiftPopup::onShowGift.Connect(nullptr, [&](std::function<void()>, int daily, int total, bool, const GiftList&) {
    shown.push_back({daily, total});
  });
  InappRequests::SubCallback.Emit("sub_week", 1);
  InappRequests::FakeSubDailyCallback.Emit("vip_month", 3);
  InappRequests::SubCallback.Emit("sub_week", 4);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 30);
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_HP, 0), 0);  // not a kind the subscription grants
  EXPECT_TRUE(tables.tanks[2].isUnlock);

  // The hub's listeners end with it: a later scene's callbacks do not reach it.
  scene.Destroy(&hub->Obj());
  scene.Tick();
  InappRequests::SubCallback.Emit("sub_week", 1);
  EXPECT_EQ(shown.size(), 3u);
  UISubGiftPopup::onShowGift.Clear();
}

}  // namespace
