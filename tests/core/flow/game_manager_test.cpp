/*
 * Checks the game manager's work around battles: trimming the mail cache, asking for server time,
 * keeping leaderboards in files and taking boosters from stock. The mail cache, login times and
 * fake-time flag are static or saved, so they outlive a manager object and the tests set them by
 * hand. Cached mail is read on a manager's first tick, so it has to be stored before that tick.
 */
#include <gtest/gtest.h>

#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "flow_fixture.h"
#include "framework/save/binary_cache.h"
#include "online/mail_data.h"
#include "online/player_data_rank.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

// The creation time is in seconds while the fixture's clock runs in milliseconds, hence the
// division of kNow by 1000 in the caller.
MailData::MailInfo Mail(const std::string& id, int64_t createdSeconds, bool read = false) {
  MailData::MailInfo mail;
  mail.id = id;
  mail.mailCreateDate = createdSeconds;
  mail.isRead = read;
  return mail;
}

TEST_F(FlowTest, MailsOlderThanSevenDaysGoAndTheCacheIsRewrittenOnlyThen) {
  const int64_t now = kNow / 1000;
  // The first mail is exactly kMailLifeSeconds old and must stay; further down, one that is a
  // single second older must go.
  const std::string kept =
      MailData::ListToJsonText({Mail("week", now - GameManager::kMailLifeSeconds, true), Mail("new", now)});
  DataManager::SetCacheMail(kept);
  Start();
  ASSERT_EQ(manager->mailData->allMails.size(), 2u);
  EXPECT_EQ(DataManager::cacheMail(), kept);  // nothing dropped: left as it was
  // True means that some mail is still unread, here "new", although the name suggests the
  // opposite. An empty box gives false.
  EXPECT_TRUE(manager->CheckMailIsRead());

  DataManager::SetCacheMail(MailData::ListToJsonText(
      {Mail("old", now - GameManager::kMailLifeSeconds - 1), Mail("week", now - GameManager::kMailLifeSeconds, true)}));
  // A second manager repeats the start-up read, this time with an outdated mail in the cache.
  scene.CreateObject("Second")->AddComponent<GameManager>();
  scene.Tick();
  std::vector<MailData::MailInfo> saved;
  ASSERT_TRUE(MailData::ListFromJsonText(DataManager::cacheMail(), saved));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].id, "week");
  EXPECT_FALSE(GameManager::Instance()->CheckMailIsRead());  // the one mail left is read
}

TEST_F(FlowTest, ADamagedMailCacheGivesAnEmptyBox) {
  DataManager::SetCacheMail("{not a list");
  Start();
  EXPECT_TRUE(manager->mailData->allMails.empty());
  EXPECT_FALSE(manager->CheckMailIsRead());
}

TEST_F(FlowTest, OnlineTimeIsRetriedFourTimesAMinuteApartAndAnySuccessStops) {
  struct Case {
    int answersBeforeSuccess;  // failures before the server answers; 99: never
    int expectedAttempts;
    bool known;
  };
  scene.CreateObject("DataManager")->AddComponent<DataManager>();
  // With no answer there is the first request plus four retries, at about 0, 1, 2, 3 and 4
  // minutes. Six minutes of running leave room for a sixth request to show itself. With two
  // failures the third request succeeds and the rest are dropped.
  for (const Case& c : {Case{99, 5, false}, Case{2, 3, true}, Case{0, 1, true}}) {
    SCOPED_TRACE(c.answersBeforeSuccess);
    int attempts = 0;
    // The callback refers to locals of this loop pass, so it must not be called after the pass
    // ends. The next pass replaces it and the fixture's destructor clears the last one.
    ApiManager::Instance().timeSource = [&](const std::function<void(bool, int64_t)>& callback) {
      ++attempts;
      if (attempts > c.answersBeforeSuccess)
        callback(true, clock->NowUtcMs());
      else
        callback(false, -1);
    };
    // The value is static and would carry over a success from an earlier case; -1 means not known.
    GameManager::loginServerTime = -1;
    auto* made = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    scene.Tick();
    RunSeconds(6 * 60.0);
    EXPECT_EQ(attempts, c.expectedAttempts);
    EXPECT_EQ(GameManager::loginServerTime != -1, c.known);
    // The manager goes before the next case, so that its retries cannot add to that case's count.
    scene.Destroy(&made->Obj());
    scene.Tick();
  }
}

TEST_F(FlowTest, AClockMoreThanAnHourOffFiresFakeTimeOnceAtTheCheck) {
  // An offset equal to the limit is still accepted and expects no event; one millisecond more
  // expects one.
  for (int64_t offset : {GameManager::kFakeTimeLimitMs + 0, GameManager::kFakeTimeLimitMs + 1}) {
    SCOPED_TRACE(offset);
    events.clear();
    GameManager::isFakeTime = false;
    GameManager::loginServerTime = clock->NowUtcMs() + offset;
    GameManager::loginClientTime = clock->NowUtcMs();
    GameManager::CheckTimeSync();
    // The second check finds the flag already set and must not send the event again.
    GameManager::CheckTimeSync();
    const int expected = offset > static_cast<int64_t>(GameManager::kFakeTimeLimitMs) ? 1 : 0;
    EXPECT_EQ(Count("user_fake_time"), expected);
    EXPECT_EQ(GameManager::isFakeTime, expected == 1);
  }
  GameManager::isFakeTime = false;
  GameManager::loginServerTime = -1;  // never known: silent
  GameManager::CheckTimeSync();
  EXPECT_FALSE(GameManager::isFakeTime);
}

TEST_F(FlowTest, TimeHelpers) {
  EXPECT_EQ(GameManager::GetTimestamp(621355968000000000LL), 0);
  // 10000 input units make one unit of the result and the rest is cut off, so 15 * 10000 + 9999
  // past the zero point gives 15, not 16.
  EXPECT_EQ(GameManager::GetTimestamp(621355968000000000LL + 15 * 10000 + 9999), 15);
  EXPECT_EQ(GameManager::GetCurrentUtcTime(), kNow);
  // A zone 120 minutes ahead of UTC moves the local time by 7,200,000 ms.
  scene.SetClock(std::make_shared<engine::ManualClock>(kNow, 120));
  EXPECT_EQ(GameManager::GetCurrentTime(), kNow + 120 * 60000);
}

TEST_F(FlowTest, LeaderboardsAreReadFromTheirFilesOnceAndWrittenAtOnce) {
  Start();
  EXPECT_TRUE(manager->rankLevelGlobal().data.empty());  // no file: a new empty record, not written
  EXPECT_FALSE(std::filesystem::exists(folder.path / GameManager::kRankLevelFile));
  PlayerDataRank board;
  board.top_global = 7;
  board.data.push_back({"u1", "Rook", "DE", 900, 12, 1, 3, 4});
  manager->SetRankPowerGlobal(board);
  EXPECT_EQ(manager->rankPowerGlobal().top_global, 7);

  // A separate object has loaded nothing yet, so the 7 it returns must come from the file and not
  // from the first manager's memory.
  GameManager next;  // the next run reads the file
  EXPECT_EQ(next.rankPowerGlobal().top_global, 7);
  ASSERT_EQ(next.rankPowerGlobal().data.size(), 1u);
  EXPECT_EQ(next.rankPowerGlobal().data[0].name, "Rook");
  EXPECT_TRUE(next.rankBossMode().data.empty());
}

TEST_F(FlowTest, CurrentLevelFollowsTheMode) {
  Start();
  // The two levels may start out equal; raising one lets a mix-up between the modes show.
  GameRes::IncreaseLevel(Level_type::Normal);
  EXPECT_EQ(manager->CurrLevel(), GameRes::GetLevel(Level_type::Normal));
  manager->gameMode = GameMode::SURVIVAL;
  EXPECT_EQ(manager->CurrLevel(), GameRes::GetLevel(Level_type::Survival));
}

}  // namespace

namespace {

TEST_F(FlowTest, ABattleTakesOneOfEachChosenBoosterAndDropsWhatIsOutOfStock) {
  Start();
  DataManager* hub = DataManager::Instance();
  GameRes::AddRes(RewardType::ITEM_SHIELD, 2, "test", false, 0.0f, nullptr);
  // Shields are in stock, HP is not and NONE is no item, so only the shield stays on the list. HP
  // must remain at 0 and not drop to -1.
  hub->listUseBooster = {EBoosterType::HP, EBoosterType::SHIELD, EBoosterType::NONE};
  manager->TakeBoostersForBattle();
  EXPECT_EQ(hub->listUseBooster, std::vector<EBoosterType>{EBoosterType::SHIELD});
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_SHIELD, 0), 1);
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_HP, 0), 0);
  // Stock goes from 2 to 1 in the first battle and to 0 here. The call after it finds none left
  // and takes the shield off the list.
  manager->TakeBoostersForBattle();
  manager->TakeBoostersForBattle();  // the last shield went in the battle before
  EXPECT_TRUE(hub->listUseBooster.empty());
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_SHIELD, 0), 0);
}

}  // namespace
