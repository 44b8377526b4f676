/*
 * Checks the small files the hub keeps beside the preferences: server notices with their texts,
 * redeemed gift codes, and the gifts granted when a subscription callback arrives. Notices and
 * codes are tested across a restart, by loading them into a second DataManager or by calling Setup
 * again. What matters is that nothing already shown or redeemed comes back, even when a file is
 * lost.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/hub/hub_screen_requests.h"
#include "framework/save/binary_cache.h"
#include "hub_fixture.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

NotiFromServer Notice(int32_t id, int64_t timeEnd, bool shown, std::string contents = "") {
  NotiFromServer notice;
  notice.idNoti = id;
  notice.timeEnd = timeEnd;
  notice.hasShow = shown;
  notice.notiContents = std::move(contents);
  return notice;
}

TEST_F(HubTest, NoticesThatEndedOrWereShownAreBlankedAndNeverOffered) {
  hub->LoadCacheNotiServer();
  EXPECT_EQ(hub->GetCurNotiServer(), -1);
  FileCacheNotiServer received;
  const int64_t now = clock->NowUtcMs();
  // The texts are JSON within JSON: eventlanguage is a string that itself holds an object, which
  // is why its quotes are escaped.
  const std::string texts = R"([{"languageCode":"default","eventlanguage":"{\"a\":\"Hello\"}"}])";
  // The first notice ended one millisecond ago, the second still runs but was shown, and only the
  // third may be offered.
  received.listNoti = {Notice(1, now - 1, false, texts), Notice(2, now + kDay, true, texts),
                       Notice(3, now + kDay, false, texts)};
  hub->AddCacheNotiServer(received);
  // Blanked notices stay, so the server cannot add them again.
  const auto& list = hub->cacheNotiServer()->listNoti;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].timeEnd, 0);
  EXPECT_TRUE(list[1].notiContents.empty());
  // The answer is a position in the list, not an id: index 2 holds the notice with id 3. With
  // nothing to offer it is −1, as above.
  EXPECT_EQ(hub->GetCurNotiServer(), 2);
  // Receiving the same ids again adds nothing, so the list keeps its three entries.
  hub->AddCacheNotiServer(received);
  EXPECT_EQ(hub->cacheNotiServer()->listNoti.size(), 3u);

  DataManager again;
  again.LoadCacheNotiServer();  // as on the next start: texts are read again from the file
  ASSERT_EQ(again.cacheNotiServer()->listNoti.size(), 3u);
  EXPECT_EQ(again.GetCurNotiServer(), 2);
  std::string code = "vi";
  // The code is passed by reference and returns the language that was actually found. There is no
  // "vi" text, so it comes back as "default".
  const NotiFromServer::Lines* lines = again.cacheNotiServer()->GetCurDic(2, code);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(code, "default");
  EXPECT_EQ(*lines, (NotiFromServer::Lines{{"a", "Hello"}}));
}

TEST(NoticeTextsTest, TheLanguageComesFirstThenDefaultElseNone) {
  FileCacheNotiServer cache;
  cache.listNoti = {Notice(1, 0, false,
                           R"([{"languageCode":"vi","eventlanguage":"{\"b\":\"Xin\",\"a\":\"Chao\"}"},)"
                           R"({"languageCode":"vi","eventlanguage":"{\"x\":\"second\"}"},)"
                           R"({"languageCode":"default","eventlanguage":"{\"a\":\"Hi\"}"}])"),
                    Notice(2, 0, false, R"([{"languageCode":"es","eventlanguage":"{\"a\":\"Hola\"}"}])"),
                    Notice(3, 0, false, "not json")};
  // Init turns the raw contents into tables. It has to run before GetCurDic, and the text that is
  // not JSON must not stop the other notices from being read.
  cache.Init();
  struct Case {
    int index;
    std::string code, codeAfter;
    NotiFromServer::Lines lines;
    bool none;
  };
  const Case cases[] = {
      {0, "vi", "vi", {{"b", "Xin"}, {"a", "Chao"}}, false},  // the server's order, the first table of a code
      {0, "en", "default", {{"a", "Hi"}}, false},
      {1, "vi", "vi", {}, true},  // neither the language nor "default"
      {2, "default", "default", {}, true},
      {7, "vi", "vi", {}, true},
  };
  for (const Case& c : cases) {
    std::string code = c.code;
    const NotiFromServer::Lines* lines = cache.GetCurDic(c.index, code);
    EXPECT_EQ(lines == nullptr, c.none) << c.index << " " << c.code;
    if (lines) {
      EXPECT_EQ(*lines, c.lines) << c.index << " " << c.code;
    }
    // The code changes only when the default table is used. On a miss, including index 7 past the
    // end of the list, it keeps the caller's value.
    EXPECT_EQ(code, c.codeAfter);
  }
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
  // B2 was free a moment ago. Once a code has been redeemed, a missing file means the record is
  // lost, so everything is refused; starting a fresh list would let A1 be redeemed again.
  EXPECT_FALSE(hub->CanReceiveGiftCode("B2"));
}

TEST_F(HubTest, FailedFirstConfirmationDoesNotLockCodes) {
  hub->Setup();
  EXPECT_TRUE(hub->CanReceiveGiftCode("A1"));  // the server then refuses it: nothing is recorded
  ASSERT_TRUE(engine::RemoveFile(folder.path / "gift_code_cache.xyz"));
  hub->Setup();
  // No code was redeemed before the file went missing, so nothing was lost and a new list may
  // start.
  EXPECT_TRUE(hub->CanReceiveGiftCode("C3"));
}

TEST_F(HubTest, CodeListKeepsItsNewestWhenFull) {
  GiftCodeCache cache;
  for (int i = 0; i < 300; ++i) cache.AddGiftCode("code" + std::to_string(i), "codes.xyz");
  // The list already holds 300 codes, so it is cut to its newest 20, code280 to code299, before
  // this one is added: 21 in all. The price is that code0 counts as unused again.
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
  // Three callbacks at 10 gold each. The day number they carry does not multiply the gift, and
  // "vip_month" grants the same weekly list.
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 30);
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_HP, 0), 0);  // not a kind the subscription grants
  EXPECT_TRUE(tables.tanks[2].isUnlock);

  // The hub's listeners end with it: a later scene's callbacks do not reach it.
  scene.Destroy(&hub->Obj());
  scene.Tick();
  InappRequests::SubCallback.Emit("sub_week", 1);
  EXPECT_EQ(shown.size(), 3u);
  // The listener was connected without an owner and refers to the local vector, so it must be
  // removed by hand before the test returns.
  UISubGiftPopup::onShowGift.Clear();
}

}  // namespace
