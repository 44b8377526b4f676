// The JSON of the records that are saved, cached or synced, exactly as the game has always written
// it: each text is read and written back byte for byte, so that a change to a field list cannot
// quietly change what is on a player's disk or on the server.

#include <gtest/gtest.h>

#include <string>

#include "commander/data_user_mode_commander.h"
#include "data/sync/data_user_infor.h"
#include "data/sync/file_cache_noti_server.h"
#include "data/sync/gift_code_cache.h"
#include "engine/base/log.h"
#include "online/mail_data.h"
#include "online/player_data_rank.h"

namespace {

// The adjacent literals join into one line without blanks, as the writer emits it. Key order
// counts as well, because the comparison is on text. The sample mixes null, filled lists and a
// negative number, so a null that came back as an empty value would show.
constexpr const char* kPrefs =
    R"({"vip":3,"vipPoint":120,"vipReceiveFirst":"1,2,","chapterClaimd":null,"lastTechActive":-1,)"
    R"("collectionValues":[5,0],"collectionType":[42,73],"idEvent":null,"lastSpinTime":1767000000000,)"
    R"("isClaimMilitaryInDay":true,"totalDayLogin":9,"isDailyGiftClaim":false,"CountTurnFreeAttackCMInDay":2,)"
    R"("CountAdsWatchAttackCMInDay":0,"CountTurnAttackByGemInDay":1})";

// The numbers of the kinds belong to the saved format: the tests below read 66 as TANK_1 and 2 as
// TANK_2, so renumbering the enum would break existing data.
constexpr const char* kTanks = R"([{"tankType":66,"levelTank":10,"evolveLevel":2,"usedModeCommander":true},)"
                               R"({"tankType":2,"levelTank":1,"evolveLevel":1,"usedModeCommander":false}])";

// Covers an equipped drone and one whose equipInTank is null.
constexpr const char* kDrones =
    R"([{"droneType":75,"level":2,"equipInTank":"Tank_1,0"},{"droneType":76,"level":1,"equipInTank":null}])";

// The four user parts are strings that contain JSON, hence the escaped quotes inside them. The
// name checks that non-ASCII letters are written as they are and that quotes are escaped.
constexpr const char* kProfile =
    R"({"id":12,"fbId":null,"gameCenterId":null,"googleId":"g-1","userId":"u-77","name":"Đức \"Tank\"",)"
    R"("country":"vn","level":41,"avaId":3,"frameId":0,"sumStar":97,"eloCommander":1010,"timeShieldStart":0,)"
    R"("timeShieldEnd":1767000000000,)"
    R"("userTanks":"[{\"tankType\":66,\"levelTank\":10,\"evolveLevel\":2,\"usedModeCommander\":true}]",)"
    R"("userResources":"{\"resource\":[{\"rewardType\":0,\"amount\":500}]}",)"
    R"("userDrones":"[{\"droneType\":75,\"level\":2,\"equipInTank\":null}]",)"
    R"("userPlayerPrefs":"{\"vip\":1,\"vipPoint\":0,\"vipReceiveFirst\":\"\",\"chapterClaimd\":\"0,\",)"
    R"(\"lastTechActive\":2,\"collectionValues\":null,\"collectionType\":null,\"idEvent\":[4],)"
    R"(\"lastSpinTime\":0,\"isClaimMilitaryInDay\":false,\"totalDayLogin\":1,\"isDailyGiftClaim\":true,)"
    R"(\"CountTurnFreeAttackCMInDay\":0,\"CountAdsWatchAttackCMInDay\":0,\"CountTurnAttackByGemInDay\":0}"})";

// The mails form a bare list with no object around it, and mailGift is again JSON held in a
// string.
constexpr const char* kMails =
    R"([{"id":"m1","mailType":1,"mailGift":"[{\"rewardType\":0,\"amount\":100}]","mailTile":"Gift",)"
    R"("mailDesc":"For you","mailShortDesc":"Gift","isRead":false,"mailCreateDate":1766900000,"isClaim":false,)"
    R"("isLoad":true}])";

// The keys mix two naming styles; they are the format and must be kept letter for letter.
constexpr const char* kRank =
    R"({"top_global":7,"top_country":2,"status":1,"data":[{"userId":"u1","name":"A","country":"us","power":900,)"
    R"("level":30,"top":1,"highscore_survival":12,"highscore_boss":4}]})";

constexpr const char* kNotices =
    R"({"listNoti":[{"idNoti":1,"timeEnd":1767000000000,"notiContents":"[]","m_hasShow":false}]})";

constexpr const char* kGiftCodes = R"({"listGiftCodeCache":["A1","B2"]})";

// Works for any default-constructible type with FromJsonText and ToJsonText. It uses EXPECT
// because ASSERT returns without a value, which does not compile in a function returning a string.
template <class Record>
std::string ReadAndWrite(const std::string& text) {
  Record record;
  EXPECT_TRUE(record.FromJsonText(text)) << text;
  return record.ToJsonText();
}

TEST(SavedRecordsTest, EachRecordWritesBackWhatItRead) {
  EXPECT_EQ(ReadAndWrite<DataPlayerPrefs>(kPrefs), kPrefs);
  EXPECT_EQ(ReadAndWrite<DataUserInfor>(kProfile), kProfile);
  EXPECT_EQ(ReadAndWrite<PlayerDataRank>(kRank), kRank);
  EXPECT_EQ(ReadAndWrite<FileCacheNotiServer>(kNotices), kNotices);
  EXPECT_EQ(ReadAndWrite<GiftCodeCache>(kGiftCodes), kGiftCodes);
  // Wraps a whole profile in a list, so its escaped parts must also survive one level deeper.
  const std::string opponents = std::string(R"({"data":[)") + kProfile + "]}";
  EXPECT_EQ(ReadAndWrite<DataUserModeCommander>(opponents), opponents);

  // Tanks and drones are lists, not records, and go through static functions whose result can be
  // unset.
  const auto tanks = DataUserInfor::TanksFromJson(kTanks);
  ASSERT_TRUE(tanks);
  EXPECT_EQ(DataUserInfor::TanksToJson(*tanks), kTanks);
  const auto drones = DataUserInfor::DronesFromJson(kDrones);
  ASSERT_TRUE(drones);
  EXPECT_EQ(DataUserInfor::DronesToJson(*drones), kDrones);
  std::vector<MailData::MailInfo> mails;
  ASSERT_TRUE(MailData::ListFromJsonText(kMails, mails));
  EXPECT_EQ(MailData::ListToJsonText(mails), kMails);
}

TEST(SavedRecordsTest, TheProfilePartsReadFromTheirTexts) {
  DataUserInfor record;
  ASSERT_TRUE(record.FromJsonText(kProfile));
  // Until Init runs, the parts are only texts; it fills the capitalized members checked below.
  record.Init();
  ASSERT_TRUE(record.UserTanks && record.UserDrones && record.UserResources && record.UserPlayerPrefs);
  EXPECT_EQ(record.UserTanks->front().tankType, RewardType::TANK_1);
  // A null in the text becomes an unset member, not an empty string.
  EXPECT_FALSE(record.UserDrones->front().equipInTank);
  EXPECT_EQ(record.UserResources->resource.front().amount, 500);
  EXPECT_EQ(record.UserPlayerPrefs->lastTechActive, 2);
  // The text is "0,": the closing comma ends the entry and does not add another.
  EXPECT_EQ(record.UserPlayerPrefs->ChapterClaimd, std::vector<int32_t>{0});
}

TEST(SavedRecordsTest, KindsThisBuildDoesNotKnowAreLeftOut) {
  // Of the four entries, the first has an unknown kind, the second has no kind and the third is
  // not an object. The last is kept although its numbers are written as strings: "2" reads as
  // TANK_2 and "5" as level 5.
  const auto tanks = DataUserInfor::TanksFromJson(
      R"([{"tankType":999,"levelTank":3},{"levelTank":4},"x",{"tankType":"2","levelTank":"5"}])");
  ASSERT_TRUE(tanks);
  ASSERT_EQ(tanks->size(), 1u);
  EXPECT_EQ(tanks->front().tankType, RewardType::TANK_2);
  EXPECT_EQ(tanks->front().levelTank, 5);
  // An object where a list is expected gives an unset result, which callers can tell from an empty
  // list.
  EXPECT_FALSE(DataUserInfor::DronesFromJson(R"({"droneType":75})"));
}

TEST(SavedRecordsTest, ACacheOfAnOlderBuildKeepsWhatFitsAndSaysWhatDidNot) {
  // The counter runs on for the whole process, so the test compares differences and not absolute
  // counts.
  const int warnings = engine::Log::WarnCount();
  GiftCodeCache intact;
  ASSERT_TRUE(intact.FromJsonText(kGiftCodes));
  EXPECT_EQ(engine::Log::WarnCount(), warnings);
  GiftCodeCache damaged;
  ASSERT_TRUE(damaged.FromJsonText(R"({"listGiftCodeCache":["A1",7,"B2"]})"));
  // The number 7 is not a string and is dropped, while its neighbours keep their order.
  EXPECT_EQ(damaged.listGiftCodeCache, (std::vector<std::string>{"A1", "B2"}));
  FileCacheNotiServer older;
  // This entry lacks notiContents and m_hasShow, yet it is kept with the fields it has.
  ASSERT_TRUE(older.FromJsonText(R"({"listNoti":[{"idNoti":4,"timeEnd":9}]})"));
  ASSERT_EQ(older.listNoti.size(), 1u);
  EXPECT_EQ(older.listNoti[0].timeEnd, 9);
  // One wrong element and two absent keys raise the count by just 2, so warnings are not given per
  // misfit.
  EXPECT_EQ(engine::Log::WarnCount() - warnings, 2);
  EXPECT_FALSE(damaged.FromJsonText("[]"));
}

}  // namespace
