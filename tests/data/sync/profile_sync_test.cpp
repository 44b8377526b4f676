/*
 * Checks that a player's profile survives the trip from the local stores into a JSON record and
 * back. Pack collects the profile from the hub into text, and Apply parses such text, unpacks its
 * parts and hands the record to the hub, which writes it into the stores and tables. Other tests
 * apply hand-made records to see what happens to parts that are absent, short, unreadable or out
 * of range. State lies in the preference store, in statics and singletons and in the fake tables,
 * so a fresh device has to be simulated by resetting all of these.
 */
#include <gtest/gtest.h>

#include "../hub/hub_fixture.h"
#include "data/catalogue/adventure_map_ui.h"
#include "data/sync/data_user_infor.h"
#include "events/event_manager.h"
#include "platform/game_helper.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;
using mygame::sdk::RES_type;

class ProfileSyncTest : public HubTest {
 protected:
  ProfileSyncTest() {
    // The country code sits in a singleton and would otherwise carry over from an earlier test.
    GameHelper::Instance().countryCode.clear();
    DataVipSO table;
    table.dataVip = {{500, 0.05f, 1, 0, {}}, {1000, 0.1f, 2, 0, {}}, {2000, 0.2f, 3, 0, {}}, {4000, 0.3f, 4, 0, {}}};
    hub->SetDataVipSO(table);
  }

  /// The record as the server facade packs it.
  std::string Pack() {
    // Resources and preferences are not part of what GetDataUserInfor fills in, so they are
    // attached here before the record is turned into text.
    DataUserInfor record = hub->GetDataUserInfor();
    record.SetDataResources(hub->GetDataResources());
    record.SetDataPlayerPref(hub->GetDataPlayerPrefs());
    return record.ToJsonText();
  }
  void Apply(std::string_view text) {
    DataUserInfor record;
    // A failed ASSERT leaves only this helper; the calling test goes on to its next statement.
    ASSERT_TRUE(record.FromJsonText(text));
    // Init turns the parts, which travel as JSON inside strings, into typed members, so it has to
    // run between parsing and synchronization.
    record.Init();
    hub->DataSynchronization(record);
  }
  /// A new device: empty store, tables at their defaults.
  void Wipe() {
    engine::Prefs().DeleteAll();
    // DeleteAll reaches only the store. The level static, the tables and the country code live in
    // memory and are reset one by one.
    GameRes::lvCommon = -1;
    tables = FakeTables();
    GameHelper::Instance().countryCode.clear();
  }
};

TEST_F(ProfileSyncTest, PackedProfileAppliedToAnEmptyStoreGivesTheSameProfile) {
  GameRes::SetPlayerName("Rook");
  GameRes::SetLevel(Level_type::Normal, 17);
  GameHelper::Instance().countryCode = "VN";
  DataManager::SetAvatarID(3);
  DataManager::SetFrameId(2);
  DataManager::SetGoogleId("g-1");
  DataManager::SetEloRankCommander(1450);
  DataManager::SetVip(3);
  DataManager::SetPointVip(120);
  DataManager::ReceiveFirstVip(2);
  AdventureMapUI::SetChapter(0, 3);
  AdventureMapUI::SetChapter(5, 1);
  tables.lastTech = 4;
  DataManager::SetTotalDayLogin(9);
  DataManager::SetIsDailyGiftClaim(true);
  DataManager::SetCountTurnFreeAttackCMInDay(2);
  tables.UnLockTank(2);
  tables.SetTankLevel(2, 12, 2);
  DataManager::SetCurrentListCardTank({RewardType::TANK_3});
  tables.SetDrone(1, 4, "Tank_3,0");
  hub->AddCoin(800, 0.0f, "t", false);
  hub->AddGem(55, 0.0f, "t", false);
  DataManager::SetChip(ESlotMachineChip::CHIP_2, 6);
  DataManager::AddChestData(RewardType::CHEST_EPIC, 2);
  GameRes::AddRes(RewardType::EVOLUTION_CARD_TANK_3, 14, "t");
  // Taken before the wipe, since the id must come back from the record and not from the store.
  const std::string playerId = GameRes::PlayerId();

  const std::string packed = Pack();
  Wipe();
  Apply(packed);

  EXPECT_EQ(GameRes::PlayerId(), playerId);
  // Comparing the whole text catches any packed field that the restore loses or changes, including
  // those without a check of their own below.
  EXPECT_EQ(Pack(), packed);
  EXPECT_EQ(DataManager::Vip(), 3);
  EXPECT_EQ(DataManager::PointVip(), 120);
  // VIP 3 was packed, so level 3 must be unlocked and level 4 must not.
  EXPECT_TRUE(DataManager::IsUnclockVip(3));
  EXPECT_FALSE(DataManager::IsUnclockVip(4));
  EXPECT_TRUE(DataManager::IsReceiveFirstUnlockVip(2));
  EXPECT_EQ(DataManager::TutorialEvolve(), 4);
  EXPECT_EQ(tables.tanks[2].level, 12);
}

TEST_F(ProfileSyncTest, TankPartIsWrittenAsTheServerReadsIt) {
  tables.SetTankLevel(0, 10, 2);
  DataManager::SetCurrentListCardTank({RewardType::TANK_1});
  DataUserInfor record = hub->GetDataUserInfor();
  // Kinds are written as numbers, 66 for TANK_1. The last flag is true because the tank is in the
  // current card list set above.
  EXPECT_EQ(*record.userTanks, R"([{"tankType":66,"levelTank":10,"evolveLevel":2,"usedModeCommander":true}])");
  // An empty country code is sent as "default".
  EXPECT_EQ(*record.country, "default");
  EXPECT_EQ(record.sumStar, 42);
  // Without the attaching step in Pack the part stays unset, and it is written as null instead of
  // being left out.
  EXPECT_FALSE(record.userResources);
  EXPECT_NE(record.ToJsonText().find(R"("userResources":null)"), std::string::npos);
}

TEST_F(ProfileSyncTest, ShortChapterListAndTechIndexRestore) {
  // All 80 chapters start at 2, so a 0 found later must have been written by the restore.
  for (int c = 0; c < 80; ++c) AdventureMapUI::SetChapter(c, 2);
  DataPlayerPrefs prefs;
  // Three entries with a closing comma: chapters 0 and 1 become 1, chapter 2 becomes 0, and
  // chapters past the list, such as 79, go back to 0.
  prefs.chapterClaimd = "1,1,0,";
  prefs.lastTechActive = 4;
  prefs.Init();
  DataUserInfor record;
  record.SetDataPlayerPref(prefs);
  Apply(record.ToJsonText());
  EXPECT_EQ(AdventureMapUI::ChapterChestClaim(1), 1);
  EXPECT_EQ(AdventureMapUI::ChapterChestClaim(2), 0);
  EXPECT_EQ(AdventureMapUI::ChapterChestClaim(79), 0);
  EXPECT_EQ(tables.lastTech, 4);
}

TEST_F(ProfileSyncTest, ResourcesPartSetsEveryKindAndItsAbsenceChangesNone) {
  hub->AddCoin(300, 0.0f, "t", false);
  hub->AddGem(20, 0.0f, "t", false);
  DataManager::AddChestData(RewardType::CHEST_COMMON, 1);
  DataManager::SetChip(ESlotMachineChip::CHIP_1, 2);
  GameRes::AddRes(RewardType::ITEM_SHIELD, 4, "t");

  // A record without a resources part leaves the amounts alone: the 20 gems are still there.
  Apply(R"({"level":1})");  // no parts at all
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), 20);

  DataUserInfor record;
  // A part that is present replaces everything. Gold becomes 500, not 300 plus 500, and each kind
  // it does not list drops to 0.
  record.SetDataResources(DataUserResources{{{"", RewardType::GOLD, 500}}});
  Apply(record.ToJsonText());
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 500);
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), 0);
  EXPECT_EQ(DataManager::GetChestData(RewardType::CHEST_COMMON), 0);
  EXPECT_EQ(DataManager::GetChip(ESlotMachineChip::CHIP_1), 0);
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_SHIELD, 0), 0);
}

TEST_F(ProfileSyncTest, TanksMissingFromTheRecordAreLockedAgain) {
  tables.UnLockTank(1);
  tables.SetTankLevel(1, 8, 1);
  DataUserInfor record;
  // Only TANK_1 is listed, at level 3. The tank at index 1 is therefore locked and falls from
  // level 8 to 1, and since the listed tank is not flagged as used, the card list ends up empty.
  record.SetData({{RewardType::TANK_1, 3, 1, false}}, {});
  Apply(record.ToJsonText());
  EXPECT_FALSE(tables.tanks[1].isUnlock);
  EXPECT_EQ(tables.tanks[1].level, 1);
  EXPECT_TRUE(tables.tanks[0].isUnlock);
  EXPECT_EQ(tables.tanks[0].level, 3);
  EXPECT_EQ(DataManager::currentListCardTankPlayer(), "");
}

TEST_F(ProfileSyncTest, UnreadablePartsAreSkippedAndUnknownKindsLeftOut) {
  DataUserInfor record;
  // One bad field does not fail the whole parse. The tanks text is cut off, the level is a word,
  // and 999 and 3000 are kinds the build does not know.
  ASSERT_TRUE(record.FromJsonText(
      R"({"level":"high","userTanks":"[{","userResources":"{\"resource\":[{\"rewardType\":999,\"amount\":5},{\"rewardType\":0,\"amount\":7}]}","userDrones":"[{\"droneType\":3000}]"})"));
  record.Init();
  EXPECT_FALSE(record.UserTanks);
  ASSERT_TRUE(record.UserResources);
  ASSERT_EQ(record.UserResources->resource.size(), 1u);
  EXPECT_EQ(record.UserResources->resource[0].amount, 7);
  ASSERT_TRUE(record.UserDrones);
  // A readable list whose entries are all dropped is present but empty, unlike the unreadable
  // tanks part, which stays unset.
  EXPECT_TRUE(record.UserDrones->empty());
  EXPECT_EQ(record.level, 0);
  // The outermost value has to be an object.
  EXPECT_FALSE(DataUserInfor().FromJsonText("[1]"));
}

TEST_F(ProfileSyncTest, EventCollectionsTravelWithTheirEvents) {
  EventManager* events = scene.CreateObject("EventManager")->AddComponent<EventManager>();
  EventGame game;
  // Two running events share one collection kind and the third event is closed.
  game.listEvent = {
      {7, EEventStatus::ACTION_EVENT, EEventName::EVENT_FILL, RewardType::EVENT_COLLECTION_FILL, 0},
      {8, EEventStatus::ACTION_EVENT, EEventName::EVENT_FILL, RewardType::EVENT_COLLECTION_FILL, 0},
      {9, EEventStatus::CLOSE_EVENT, EEventName::EVENT_EXCHANGE, RewardType::EVENT_COLLECTION_EXCHANGE, 0}};
  events->cache = game;
  bool shown = false;
  events->SetEventGame(game);
  events->AddEventCollection(RewardType::EVENT_COLLECTION_FILL, 12, shown);
  DataPlayerPrefs prefs = hub->GetDataPlayerPrefs();
  ASSERT_TRUE(prefs.collectionType);
  EXPECT_EQ(*prefs.collectionType, std::vector<RewardType>{RewardType::EVENT_COLLECTION_FILL});
  EXPECT_EQ(*prefs.collectionValues, std::vector<int32_t>{12});
  // The shared kind yields a single entry, carrying the id of the first event, 7; event 8 adds
  // none, and the closed one is left out.
  EXPECT_EQ(*prefs.idEvent, std::vector<int32_t>{7});

  // Clearing the totals means the 12 checked at the end can only come from the record.
  events->totals.clear();
  DataUserInfor record;
  record.SetDataPlayerPref(prefs);
  Apply(record.ToJsonText());
  EXPECT_EQ(events->GetAllEventCollection(RewardType::EVENT_COLLECTION_FILL), 12);
}

// Valid ids run from 0 to one less than the list size: frame 7 is kept, while avatar 12 and frame
// 8 are one too far and become 0, as do negative ids. The last case shows that each id is judged
// on its own, since frame 3 survives next to a bad avatar.
TEST_F(ProfileSyncTest, AvatarAndFrameIdsTheListsDoNotHoldComeBackAsTheFirstPicture) {
  struct Case {
    int avaId, frameId, avatar, frame;
  };
  // The fake lists hold 12 avatars and 8 frames.
  for (const Case& c : {Case{5, 7, 5, 7}, Case{12, 8, 0, 0}, Case{-1, -4, 0, 0}, Case{99999, 3, 0, 3}}) {
    DataUserInfor record;
    record.avaId = c.avaId;
    record.frameId = c.frameId;
    Apply(record.ToJsonText());
    EXPECT_EQ(DataManager::AvatarID(), c.avatar) << c.avaId;
    EXPECT_EQ(DataManager::FrameId(), c.frame) << c.frameId;
  }
}

}  // namespace
