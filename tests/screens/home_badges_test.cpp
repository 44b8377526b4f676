// The home screen's badges and news ticker over the shipped canvas.

#include <gtest/gtest.h>

#include <string>

#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/quests/table_screen_requests.h"
#include "data/tech/tech_data.h"
#include "rewards_fixture.h"
#include "screens/home/main_ui.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

class HomeBadgesTest : public RewardsTest {
 protected:
  MainUI& Home() { return *Screen<MainUI>(UIName::MAIN); }
  bool Lit(const engine::Ref<engine::Object>& badge) { return badge.Get() && badge.Get()->ActiveSelf(); }

  static NotiFromServer Notice(int32_t id, int64_t timeEnd, std::string contents) {
    NotiFromServer notice;
    notice.idNoti = id;
    notice.timeEnd = timeEnd;
    notice.notiContents = std::move(contents);
    return notice;
  }
  /// One notice's texts in one language: key and line pairs as a JSON object text.
  static std::string Texts(const std::string& language, const std::string& object) {
    std::string escaped;
    for (char c : object) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    return R"([{"languageCode":")" + language + R"(","eventlanguage":")" + escaped + R"("}])";
  }
  std::string Line() { return TextAt("Home/Home/holdNotiServer/Window/Line"); }
  bool Strip() { return ActiveAt("Home/Home/holdNotiServer"); }
  /// The ticker's next tick: the countdown runs out.
  void NextTick() {
    Home().curTime = 0.0f;
    Tick();
  }
};

// Each badge is walked from lit to unlit by the claim that empties it, and back where a new day
// or a change of the state brings something to claim again.
TEST_F(HomeBadgesTest, EachBadgeIsLitExactlyWhenSomethingWaits) {
  Start();
  MainUI& home = Home();
  home.SetNotification();
  // A fresh start: today's login gift, the free spin, the rank's gift and month day 0 wait.
  EXPECT_TRUE(Lit(home.notiDailyGift));
  EXPECT_TRUE(Lit(home.notiSpin));
  EXPECT_TRUE(Lit(home.notiMilitary));
  EXPECT_TRUE(Lit(home.notiEvent));
  EXPECT_FALSE(Lit(home.notiMail));

  DataManager::SetIsDailyGiftClaim(true);
  DataManager::SetLastSpin();
  DataManager::SetIsClaimMilitaryInDay(true);
  QuestManager::ClaimMonlyMilestoneGift(0);
  home.SetNotification();
  EXPECT_FALSE(Lit(home.notiDailyGift));
  EXPECT_FALSE(Lit(home.notiSpin));
  EXPECT_FALSE(Lit(home.notiMilitary));
  EXPECT_FALSE(Lit(home.notiEvent));

  // The next tech, once the rank opens it, lights its badge with the gold for it and not before.
  const auto& techs = TechData::Hub().allDataInfos;
  ASSERT_FALSE(techs.empty());
  const int price = techs[0].price;
  GameRes::AddRes(RES_type::GOLD, price - 1 - GameRes::getRes(RES_type::GOLD, 0), "test");
  home.SetNotification();
  EXPECT_FALSE(Lit(home.notiTech));
  GameRes::AddRes(RES_type::GOLD, 1, "test");
  home.SetNotification();
  EXPECT_EQ(Lit(home.notiTech), techs[0].isUnlock());

  // A chest held waits in the shop's chest tab.
  EXPECT_FALSE(Lit(home.notiShop));
  DataManager::AddChestData(RewardType::CHEST_COMMON, 1);
  home.SetNotification();
  EXPECT_TRUE(Lit(home.notiShop));
  DataManager::MinusChestData(RewardType::CHEST_COMMON, 1);
  home.SetNotification();
  EXPECT_FALSE(Lit(home.notiShop));

  // The badges follow the claims of other screens through the shared request.
  clock->Set(clock->NowUtcMs() + 20 * kHour);
  MainUIBadges::SetNotification();
  EXPECT_TRUE(Lit(home.notiSpin));
}

TEST_F(HomeBadgesTest, VipGiftsLightTheirBadgeUpToThePlayersLevel) {
  Start();
  EXPECT_FALSE(MainUI::canReceiveVip());  // VIP level 0
  DataManager::SetVip(3);
  DataManager::ReceiveFirstVip(1);
  DataManager::ReceiveFirstVip(2);
  EXPECT_TRUE(MainUI::canReceiveVip());
  DataManager::ReceiveFirstVip(3);
  EXPECT_FALSE(MainUI::canReceiveVip());
}

TEST_F(HomeBadgesTest, TheTickerShowsEachNoticeOnceAndPassesOverOneWithoutTexts) {
  const int64_t later = clock->NowUtcMs() + kDay;
  FileCacheNotiServer received;
  received.listNoti = {Notice(1, later, Texts("vi", R"({"a":"Xin chao"})")),  // no English, no "default"
                       Notice(2, later, Texts("default", R"({"a":"One","b":"Two","c":"Three"})")),
                       Notice(3, later, Texts("default", R"({"a":"Next"})"))};
  Start();
  hub->AddCacheNotiServer(received);
  // The first tick comes five seconds after the home screen shows; it passes the notice without a
  // usable language (marked shown, never asked for again) and shows nothing.
  EXPECT_FALSE(Strip());
  Run(5.1f);
  EXPECT_TRUE(hub->cacheNotiServer()->listNoti[0].hasShow);
  EXPECT_FALSE(Strip());
  NextTick();
  EXPECT_TRUE(Strip());
  EXPECT_EQ(Line(), "One");
  EXPECT_TRUE(hub->cacheNotiServer()->listNoti[1].hasShow);  // marked at once
  NextTick();
  EXPECT_EQ(Line(), "Two");
  NextTick();
  EXPECT_EQ(Line(), "Three");
  NextTick();
  EXPECT_EQ(Line(), "Next");
  // Each line passes twice, then the strip hides.
  Run(2 * Home().duMoveNoti + 0.2f);
  EXPECT_FALSE(Strip());
  // Nothing pending: the ticker stops for this run, also when a notice comes in afterwards.
  NextTick();
  EXPECT_EQ(Home().idxNoti, -1);
  FileCacheNotiServer more;
  more.listNoti = {Notice(4, later, Texts("default", R"({"a":"Late"})"))};
  hub->AddCacheNotiServer(more);
  NextTick();
  EXPECT_FALSE(Strip());
  EXPECT_FALSE(hub->cacheNotiServer()->listNoti[3].hasShow);
}

}  // namespace
