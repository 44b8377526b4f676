// The shipped tables, read as the game reads them, against the rules the game relies on.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "data/config/config_stats.h"
#include "data/lang/mutil_language.h"
#include "data/tables/game_tables.h"
#include "data/tables/gift_fields.h"
#include "data/tables/table_reader.h"
#include "engine/core/assets.h"

namespace {

using data::tables::GameTables;
using Json = nlohmann::ordered_json;

// The texts are opened straight from this folder, while docs/content.md is looked for one level
// above it.
const std::string kAssets = TREADLINE_ASSETS;
// Base names of the JSON files in both text folders. The first one, "default", is the table that
// the other languages are compared with.
const char* const kLanguages[] = {"default", "es", "vi"};

// Records of the tables that the hub reads with its own reader, mirrored for a strict read.
struct VipRow {
  // A field that the JSON leaves out keeps the value given here, so a level without requirePoint
  // would read as 0 and, after the first row, break the rising order that is tested below.
  int32_t requirePoint = 0;
  float buffDame = 0.0f;
  int32_t bonusTurnBoss = 0;
  int32_t weekX2Daily = 0;
  std::vector<GiftData> rewardFirstUnlock;
  // Ties each JSON name to its member. In a strict read a JSON field with no entry here is
  // reported as unknown, so a new field in the VIP table needs a member and an entry in this
  // record too.
  void Describe(engine::Fields& fields) {
    fields("requirePoint", requirePoint)("buffDame", buffDame)("bonusTurnBoss", bonusTurnBoss)("weekX2Daily",
                                                                                               weekX2Daily);
    data::tables::DescribeGifts(fields, "rewardFirstUnlock", rewardFirstUnlock);
  }
};
// The root of vip_levels.json is an object with the rows under "levels", not a bare array.
struct VipTable {
  std::vector<VipRow> levels;
  void Describe(engine::Fields& fields) { fields("levels", levels); }
};
// Three gift lists with nothing around them. PlainGiftLists hands out each one, so they are held
// to the same gift rules as the game's own tables.
struct SubscriptionTable {
  std::vector<GiftData> subWeek, subMonth, subThreeMonth;
  void Describe(engine::Fields& fields) {
    data::tables::DescribeGifts(fields, "subWeek", subWeek);
    data::tables::DescribeGifts(fields, "subMonth", subMonth);
    data::tables::DescribeGifts(fields, "subThreeMonth", subThreeMonth);
  }
};

// A file that cannot be opened gives an empty string and no error. The callers notice it later:
// the JSON parse gives a value that is not an object, and the headings of the document are not
// found.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ContentTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. All tests then share what is loaded here, so a
  // test must not change it, or the outcome of the others would depend on their order. The asset
  // root has to be set before the first table is loaded.
  static void SetUpTestSuite() {
    engine::Assets::SetRoots({kAssets});
    std::vector<std::string> errors;
    // release() gives up the smart pointer's ownership, and TearDownTestSuite deletes the object.
    tables = GameTables::Load(errors).release();
    // The errors of the game's loader are taken over first, because the two reads below append to
    // the same list and a later assignment would wipe out what they report.
    loadErrors = errors;
    data::tables::LoadTable("tables/vip_levels.json", vip, loadErrors);
    data::tables::LoadTable("tables/subscription.json", subscription, loadErrors);
    for (const char* language : kLanguages) {
      // The last argument turns parse exceptions off. Broken or missing text becomes a discarded
      // value, for which is_object() is false, so the text tests fail with a message instead of
      // the set-up throwing.
      texts[language] = Json::parse(ReadFile(kAssets + "/texts/Langs/" + language + ".json"), nullptr, false);
      localTexts[language] = Json::parse(ReadFile(kAssets + "/texts/LangsLocal/" + language + ".json"), nullptr, false);
    }
    const std::string doc = ReadFile(kAssets + "/../docs/content.md");
    // Both headings must stay in the document word for word, with the sprites first. If one is
    // renamed, both name lists stay empty.
    const size_t sprites = doc.find("## Sprites to draw");
    const size_t models = doc.find("## Skeletons and templates to make");
    // Every `set/part` name between two headings.
    auto collect = [&](size_t from, size_t to, std::set<std::string>& into) {
      // Walks over pairs of backticks. With an opening mark at 10 and a closing one at 23, the
      // name is the 12 characters from 11 on, as in ui_icons/gem. The loop has no step of its own;
      // the last line of the body moves it on.
      for (size_t open = doc.find('`', from); open != std::string::npos && open < to;) {
        const size_t close = doc.find('`', open + 1);
        // A mark without a partner inside the section ends the walk, so no name is put together
        // across the next heading.
        if (close == std::string::npos || close > to) break;
        const std::string name = doc.substr(open + 1, close - open - 1);
        // Quoted words without a slash, and quoted text with a space in it, are not asset names
        // and are passed over.
        if (name.find('/') != std::string::npos && name.find(' ') == std::string::npos) into.insert(name);
        // The search goes on behind the closing mark; starting at it would take it for the next
        // opening one and collect the text between the names.
        open = doc.find('`', close + 1);
      }
    };
    // The second heading is also the end of the first section, so neither list can be cut out
    // without it. The models run on to the end of the document.
    if (sprites != std::string::npos && models != std::string::npos) {
      collect(sprites, models, listedSprites);
      collect(models, doc.size(), listedModels);
    }
  }
  static void TearDownTestSuite() { delete tables; }

  // Every plain gift list of the tables, with where it is.
  static std::vector<std::pair<std::string, const std::vector<GiftData>*>> PlainGiftLists() {
    // The pointers lead into the shared tables, so they hold only while those vectors stay
    // unchanged. A gift list added to a table has to be added here as well, or the gift rules do
    // not reach it.
    std::vector<std::pair<std::string, const std::vector<GiftData>*>> lists;
    lists.push_back({"login_gifts", &tables->loginGifts.giftData});
    // Labels each list with its position from 0, so the third daily gift shows up in a failure as
    // dailyMilestoneGift[2].
    auto milestones = [&](const char* what, const std::vector<QuestManager::MilestoneGift>& gifts) {
      for (size_t i = 0; i < gifts.size(); ++i)
        lists.push_back({std::string(what) + "[" + std::to_string(i) + "]", &gifts[i].rewards});
    };
    milestones("dailyMilestoneGift", tables->quests.dailyMilestoneGift);
    milestones("weeklyMilestoneGift", tables->quests.weeklyMilestoneGift);
    milestones("monthlyMilestoneGift", tables->quests.monthlyMilestoneGift);
    // Every tier gives a list of its own, but the tiers of one group share a label, so a failure
    // names the group and not the tier.
    for (const auto& group : tables->quests.achievementDataGroup) {
      for (const auto& tier : group.achievementData)
        lists.push_back({"achievement " + group.description, &tier.giftData});
    }
    for (const auto& rank : tables->militaryRanks.militaryRank)
      lists.push_back({rank.militaryName, &rank.rewardDailys});
    for (const auto& reward : tables->bossRewards.rewards)
      lists.push_back({"boss reward " + reward.rankIcon, &reward.allGift});
    for (const auto& level : vip.levels) lists.push_back({"vip level", &level.rewardFirstUnlock});
    lists.push_back({"subWeek", &subscription.subWeek});
    lists.push_back({"subMonth", &subscription.subMonth});
    lists.push_back({"subThreeMonth", &subscription.subThreeMonth});
    return lists;
  }

  // True only if the key is in all the languages of texts. The tables in localTexts are not looked
  // at, and a language that failed to parse makes every key count as missing.
  static bool HasText(const std::string& key) {
    for (const char* language : kLanguages) {
      if (!texts[language].is_object() || !texts[language].contains(key)) return false;
    }
    return true;
  }

  // Static because the test framework builds a new fixture object for each test, while the tables
  // are to be loaded only once.
  static inline GameTables* tables = nullptr;
  static inline std::vector<std::string> loadErrors;
  static inline VipTable vip;
  static inline SubscriptionTable subscription;
  // Keyed by language name: texts comes from the Langs folder, localTexts from LangsLocal.
  static inline std::map<std::string, Json> texts, localTexts;
  static inline std::set<std::string> listedSprites, listedModels;
};

// Turns each stored load error into a failure of its own. The check on the sprite list catches a
// document that was not read or has lost a heading, which would otherwise show only as a long row
// of unlisted pictures.
TEST_F(ContentTest, EveryTableReadsCleanly) {
  for (const std::string& error : loadErrors) ADD_FAILURE() << error;
  EXPECT_FALSE(listedSprites.empty());
}

TEST_F(ContentTest, TheTankRosterFollowsTheRules) {
  const std::vector<Tank>& roster = tables->tanks.playerTank;
  // An assertion rather than an expectation, since the end of the test reads fixed positions up to
  // 11.
  ASSERT_EQ(roster.size(), 17u);
  std::set<Rality> rarities;
  std::set<std::string> names;
  for (size_t i = 0; i < roster.size(); ++i) {
    const Tank& tank = roster[i];
    // Positions count from 0 and names from 1: the tank at position 0 must be Tank_1, with the
    // rewards TANK_1 and EVOLUTION_CARD_TANK_1. Moving a row in the table therefore breaks all
    // three names.
    const std::string n = std::to_string(i + 1);
    SCOPED_TRACE(tank.keyData);
    EXPECT_EQ(tank.keyData, "Tank_" + n);
    EXPECT_EQ(RewardTypeName(tank.rewardType), "TANK_" + n);
    EXPECT_EQ(RewardTypeName(tank.evoCardType), "EVOLUTION_CARD_TANK_" + n);
    EXPECT_TRUE(names.insert(tank.name).second) << "two models named " << tank.name;
    rarities.insert(tank.rality);
    // Holds in both directions: the first tank needs no unlocking, and every other tank has some
    // way to be unlocked.
    EXPECT_EQ(tank.unlockType == UnlockType::NONE, i == 0);
    const bool priced = tank.unlockType == UnlockType::COIN || tank.unlockType == UnlockType::GEM ||
                        tank.unlockType == UnlockType::WATCH_ADS;
    // Also an equality in both directions. A tank for coins, gems or watched ads must have a
    // price, and one from a spin, a purchase or the login calendar must not have one above 0.
    EXPECT_EQ(tank.price > 0, priced);

    // Leaving evolution level e needs tank level 20 × e; the last level has no step.
    const int levels = tank.EvolutionLevels();
    ASSERT_GE(levels, 2);
    // A tank with 4 evolution levels has 3 steps, the last of which needs level 20 × 3 = 60. If
    // its rarity stopped below that, the final evolution could never be reached.
    EXPECT_LE(20 * (levels - 1), ConfigStats::GetMaxLevelUpgrade(tank.rality));
    // Evolution levels count from 1, so with 4 levels the costs of steps 1, 2 and 3 are checked.
    for (int e = 1; e < levels; ++e) EXPECT_GT(tank.EvolveCost(e), 0) << "step " << e;
    EXPECT_EQ(tank.evolveResource.back(), 0);
    // One picture for each evolution level, no more and no fewer.
    EXPECT_EQ(static_cast<int>(tank.avatars.size()), levels);
    EXPECT_GT(tank.stats.tankDmg, 0);
    EXPECT_GT(tank.stats.tankHp, 0);
    EXPECT_LE(tank.statsCM.manaSpawn, 255);
    EXPECT_LE(tank.statsCM.manaDrop, 255);
  }
  // The set drops repeats, so this asks for six different rarities across the roster, however the
  // tanks are spread over them.
  EXPECT_EQ(rarities.size(), 6u);
  // These are positions, not tank numbers: 1 and 2 stand for Tank_2 and Tank_3, the list below for
  // Tank_4 to Tank_7 and Tank_10, and 11 for Tank_12.
  for (size_t spin : {1u, 2u}) EXPECT_EQ(roster[spin].unlockType, UnlockType::SPIN);
  for (size_t pack : {3u, 4u, 5u, 6u, 9u}) EXPECT_EQ(roster[pack].unlockType, UnlockType::IN_APP);
  EXPECT_EQ(roster[11].unlockType, UnlockType::DAILYLOGIN);
}

TEST_F(ContentTest, TheDroneRosterFollowsTheRules) {
  const std::vector<Drone>& drones = tables->drones.playerDrone;
  ASSERT_EQ(drones.size(), 8u);
  for (size_t i = 0; i < drones.size(); ++i) {
    // The same shift as for tanks: position 0 holds Drone_1 with the reward DRONE_1. Unlike tanks,
    // every drone is bought with coins or gems, so none may be free.
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(drones[i].keyData, "Drone_" + n);
    EXPECT_EQ(RewardTypeName(drones[i].rewardType), "DRONE_" + n);
    EXPECT_TRUE(drones[i].unlockType == UnlockType::COIN || drones[i].unlockType == UnlockType::GEM);
    EXPECT_GT(drones[i].price, 0);
  }
}

TEST_F(ContentTest, RanksTechAndBosses) {
  const auto& ranks = tables->militaryRanks.militaryRank;
  ASSERT_EQ(ranks.size(), 19u);
  for (size_t i = 0; i < ranks.size(); ++i) {
    // The type of a rank is its position plus one, so the 19 ranks run from 1 to 19 without a gap.
    EXPECT_EQ(static_cast<int>(ranks[i].dataType), static_cast<int>(i) + 1);
    if (i == 0) {
      EXPECT_EQ(ranks[i].requireStar, 0);
    } else {
      // Strictly more stars than the rank before, so no two ranks share a threshold.
      EXPECT_GT(ranks[i].requireStar, ranks[i - 1].requireStar);
    }
    // A multiset also counts repeats: gold twice and gems once would pass as a plain set but fails
    // here. The order of the two gifts does not matter.
    std::multiset<RewardType> kinds;
    for (const GiftData& gift : ranks[i].rewardDailys) kinds.insert(gift.rewardType);
    EXPECT_EQ(kinds, (std::multiset<RewardType>{RewardType::GOLD, RewardType::GEM})) << ranks[i].militaryName;
  }
  // Since the thresholds only rise, holding the last rank to this cap holds all of them to it.
  EXPECT_LE(ranks.back().requireStar, 3 * ConfigStats::MaxLevel);

  std::set<std::string> techKeys;
  int lastLevel = 0;
  for (const auto& tech : tables->tech.allDataInfos) {
    // The key is the name of the setting that stores the purchase. Two techs with the same key
    // would be bought together.
    EXPECT_TRUE(techKeys.insert(tech.ActiveKey()).second) << tech.ActiveKey();
    // Equal levels may follow each other, but a lower one may not come after a higher one. As
    // lastLevel starts at 0, a negative first level fails too.
    EXPECT_GE(tech.level, lastLevel);
    // With 19 ranks the highest level allowed is 18, the position of the last rank.
    EXPECT_LT(tech.level, static_cast<int>(ranks.size()));
    EXPECT_GT(tech.price, 0);
    lastLevel = tech.level;
  }
  EXPECT_FALSE(techKeys.empty());

  EXPECT_EQ(tables->bossTank.bossDatas.size(), 25u);
  const auto& stats = tables->bossStats.bossStatsDatas;
  ASSERT_EQ(stats.size(), 25u);
  // Counts from 1 to match the labels: for n = 3 the row at position 2 must read "Level 12 Boss
  // 3". The first boss has none before it to be compared with.
  for (size_t n = 1; n <= stats.size(); ++n) {
    EXPECT_EQ(stats[n - 1].Level, "Level " + std::to_string(4 * n) + " Boss " + std::to_string(n));
    if (n > 1) {
      EXPECT_GT(stats[n - 1].heath, stats[n - 2].heath);
    }
  }
  const auto& bossRewards = tables->bossRewards.rewards;
  ASSERT_FALSE(bossRewards.empty());
  for (size_t i = 1; i < bossRewards.size(); ++i) EXPECT_GT(bossRewards[i].requireExp, bossRewards[i - 1].requireExp);
}

TEST_F(ContentTest, ChaptersUnlocksVipAndCalendars) {
  // The chapters must cover the levels exactly: one chapter too many fails just as one too few
  // does.
  EXPECT_EQ(tables->chapters.chapterDatas.size() * Chapter::kLevelsPerChapter,
            static_cast<size_t>(ConfigStats::MaxLevel));
  std::map<UnlockData::UnlockType, int> opens;
  std::set<int> levels;
  for (const auto& feature : tables->unlocks.unlockObject) {
    opens[feature.unlockType] = feature.unlockLevel;
    // No two features may open at the same level.
    EXPECT_TRUE(levels.insert(feature.unlockLevel).second);
  }
  // Compares the whole map, so a feature added to the table fails here until it is listed, as does
  // one that is missing or moved to another level.
  EXPECT_EQ(opens, (std::map<UnlockData::UnlockType, int>{{UnlockData::UnlockType::BossMode, 8},
                                                          {UnlockData::UnlockType::Commander, 12},
                                                          {UnlockData::UnlockType::Survival, 20}}));
  // Needed because the loop below does not run at all for an empty list and would let it pass.
  ASSERT_FALSE(vip.levels.empty());
  for (size_t i = 1; i < vip.levels.size(); ++i) EXPECT_GT(vip.levels[i].requirePoint, vip.levels[i - 1].requirePoint);
  EXPECT_EQ(tables->loginGifts.giftData.size(), 7u);
  EXPECT_EQ(tables->quests.monthlyMilestoneGift.size(), static_cast<size_t>(28));
  EXPECT_EQ(tables->avatars.avatars.empty(), false);
  EXPECT_EQ(tables->avatars.frames.empty(), false);
}

TEST_F(ContentTest, QuestsComeInEnumOrderAndFillTheirBars) {
  const auto& quests = tables->quests;
  // The right number of rows, together with each type standing at its own position, means that
  // every quest type appears exactly once.
  ASSERT_EQ(quests.dailyQuestData.size(), static_cast<size_t>(kDailyQuestTypeCount));
  ASSERT_EQ(quests.weeklyQuestData.size(), static_cast<size_t>(kWeeklyQuestTypeCount));
  int dailyPoints = 0, weeklyPoints = 0;
  for (size_t i = 0; i < quests.dailyQuestData.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(quests.dailyQuestData[i].questType), i);
    EXPECT_GT(quests.dailyQuestData[i].require, 0);
    dailyPoints += quests.dailyQuestData[i].milestonePoint;
  }
  for (size_t i = 0; i < quests.weeklyQuestData.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(quests.weeklyQuestData[i].questType), i);
    weeklyPoints += quests.weeklyQuestData[i].milestonePoint;
  }
  ASSERT_EQ(quests.dailyMilestoneGift.size(), 4u);
  ASSERT_EQ(quests.weeklyMilestoneGift.size(), 4u);
  // Doing every quest must earn enough points for all four gifts. With a smaller sum the last gift
  // would be out of reach.
  EXPECT_GE(dailyPoints, QuestManager::kPointsPerMilestone * 4);
  EXPECT_GE(weeklyPoints, QuestManager::kPointsPerMilestone * 4);
  std::set<AchievementType> kinds;
  for (const auto& group : quests.achievementDataGroup) {
    EXPECT_TRUE(kinds.insert(group.questType).second);
    ASSERT_FALSE(group.achievementData.empty());
    // Each tier of an achievement must ask for more than the one before it.
    for (size_t i = 1; i < group.achievementData.size(); ++i)
      EXPECT_GT(group.achievementData[i].require, group.achievementData[i - 1].require) << group.description;
  }
}

TEST_F(ContentTest, RewardGroupsHaveNoCyclesAndServeTheChests) {
  RewardDataCtrl& ctrl = tables->rewards.RewardData;
  // The pointers lead into initListGroup, which must not grow or shrink while they are in use.
  std::map<RewardType, const DataRewardGroup*> groups;
  for (const DataRewardGroup& group : ctrl.initListGroup) {
    // emplace refuses a key that is already there, which is how two groups of the same type are
    // found.
    EXPECT_TRUE(groups.emplace(group.groupType, &group).second) << RewardTypeName(group.groupType);
    EXPECT_FALSE(group.initDataGroup.empty()) << RewardTypeName(group.groupType);
    // Equal bounds are allowed and stand for a fixed amount.
    for (const RewardData& row : group.initDataGroup) EXPECT_LE(row.MinAmount, row.MaxAmount);
  }
  // Depth-first walk: a group on the current path met again is a cycle.
  std::set<RewardType> onPath, done;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(RewardType)> visit = [&](RewardType key) {
    if (done.count(key)) return;
    // If A lists B and B lists A, the walk enters A, then B, and meets A while it is still on the
    // path. The assertion leaves only this one call, which also stops the recursion.
    ASSERT_FALSE(onPath.count(key)) << "reward groups lead back to " << RewardTypeName(key);
    onPath.insert(key);
    for (const RewardData& row : groups.at(key)->initDataGroup) {
      // A kind without a group is a plain reward and ends the walk. This check also keeps at(key)
      // above from being asked for a missing group.
      if (groups.count(row.dataType)) visit(row.dataType);
    }
    onPath.erase(key);
    done.insert(key);
  };
  for (const auto& [key, group] : groups) visit(key);

  using T = RewardType;
  for (T needed :
       {T::EVOLUTION_CARD_TANK_RANDOM, T::ITEM_BOOSTER_RANDOM, T::EVOLUTION_CARD_TYPE_D, T::EVOLUTION_CARD_TYPE_C,
        T::EVOLUTION_CARD_TYPE_B, T::EVOLUTION_CARD_TYPE_A, T::EVOLUTION_CARD_TYPE_S, T::EVOLUTION_CARD_TYPE_SSS})
    EXPECT_TRUE(groups.count(needed)) << RewardTypeName(needed);
  const std::pair<T, T> dropPairs[] = {{T::EVOLUTION_CARD_TYPE_C, T::EVOLUTION_CARD_TYPE_D},
                                       {T::EVOLUTION_CARD_TYPE_B, T::EVOLUTION_CARD_TYPE_D},
                                       {T::EVOLUTION_CARD_TYPE_A, T::EVOLUTION_CARD_TYPE_C},
                                       {T::EVOLUTION_CARD_TYPE_S, T::EVOLUTION_CARD_TYPE_B},
                                       {T::EVOLUTION_CARD_TYPE_SSS, T::EVOLUTION_CARD_TYPE_A}};
  // Each pair needs at least three rows in total: groups of 1 and 2 rows pass, two groups of 1 row
  // do not. A missing group is skipped, as the loop before has already reported it.
  for (auto [a, b] : dropPairs) {
    if (groups.count(a) && groups.count(b)) {
      EXPECT_GE(groups.at(a)->initDataGroup.size() + groups.at(b)->initDataGroup.size(), 3u);
    }
  }
  // A rarity group holds exactly the cards of that rarity's models.
  const std::vector<Tank>& roster = tables->tanks.playerTank;
  // Builds the key from the name of the rarity, so rarity D leads to EVOLUTION_CARD_TYPE_D. The
  // assertion guards both the optional and the lookup that follow.
  for (int r = 0; r <= static_cast<int>(Rality::SSS); ++r) {
    const auto key = ParseRewardType(std::string("EVOLUTION_CARD_TYPE_") + RalityName(static_cast<Rality>(r)));
    ASSERT_TRUE(key && groups.count(*key));
    std::set<RewardType> expected, listed;
    for (const Tank& tank : roster) {
      if (static_cast<int>(tank.rality) == r) expected.insert(tank.evoCardType);
    }
    for (const RewardData& row : groups.at(*key)->initDataGroup) listed.insert(row.dataType);
    // Fails both for a card that is missing from the group and for one that belongs to another
    // rarity. A tank whose rarity changes must have its card moved to the other group.
    EXPECT_EQ(listed, expected) << RewardTypeName(*key);
  }
}

TEST_F(ContentTest, PlainGiftListsHoldOnlyKindsThatAreGranted) {
  std::set<RewardType> groupKeys;
  for (const DataRewardGroup& group : tables->rewards.RewardData.initListGroup) groupKeys.insert(group.groupType);
  std::set<RewardType> rosterTanks;
  for (const Tank& tank : tables->tanks.playerTank) rosterTanks.insert(tank.rewardType);
  for (const auto& [where, gifts] : PlainGiftLists()) {
    // An empty list would pass all the checks of the inner loop unseen.
    EXPECT_FALSE(gifts->empty()) << where;
    for (const GiftData& gift : *gifts) {
      const std::string_view name = RewardTypeName(gift.rewardType);
      SCOPED_TRACE(where + ": " + std::string(name));
      EXPECT_GT(gift.amount, 0);
      EXPECT_NE(gift.rewardType, RewardType::NONE);
      EXPECT_FALSE(RewardTypeHasPrefix(gift.rewardType, "DRONE_"));
      // Searches the whole name, so a kind with RANDOM in any place is refused.
      EXPECT_EQ(name.find("RANDOM"), std::string_view::npos);
      // A card of a rarity is allowed only if there is a reward group for it.
      if (RewardTypeHasPrefix(gift.rewardType, "EVOLUTION_CARD_TYPE_")) {
        EXPECT_TRUE(groupKeys.count(gift.rewardType));
      }
      // Only names that begin with TANK_ count here, so EVOLUTION_CARD_TANK_1 is not taken for a
      // tank.
      if (RewardTypeHasPrefix(gift.rewardType, "TANK_")) {
        EXPECT_TRUE(rosterTanks.count(gift.rewardType));
      }
    }
  }
  // Quests carry a bare reward kind instead of a gift list, so all that is asked is that the item
  // table knows it.
  for (const auto& quest : tables->quests.dailyQuestData) EXPECT_TRUE(tables->items.Find(quest.rewardType));
  for (const auto& quest : tables->quests.weeklyQuestData) EXPECT_TRUE(tables->items.Find(quest.rewardType));
}

TEST_F(ContentTest, EveryRewardKindHasOneIconAndName) {
  std::map<RewardType, int> entries;
  for (const GiftData& entry : tables->items.allGift) {
    ++entries[entry.rewardType];
    EXPECT_FALSE(entry.icon.empty()) << RewardTypeName(entry.rewardType);
    EXPECT_TRUE(HasText(entry.name)) << entry.name;
  }
  for (RewardType type : Master::Enum::S_LoopU<RewardType>::Ordered()) {
    if (type == RewardType::NONE) continue;
    // Reading a kind that has no entry creates it with 0, so a missing kind fails with 0 and a
    // doubled one with 2.
    EXPECT_EQ(entries[type], 1) << RewardTypeName(type);
  }
}

TEST_F(ContentTest, EveryTextKeyExistsInAllThreeLanguages) {
  // Both sets go through the same checks, each measured against its own default table.
  for (const auto* set : {&texts, &localTexts}) {
    const Json& english = set->at("default");
    ASSERT_TRUE(english.is_object());
    // The length is that of the compact form without line breaks, not of the file on disk.
    EXPECT_GT(english.dump().size(), MutilLanguage::kShortestTable);
    for (const char* language : kLanguages) {
      const Json& table = set->at(language);
      ASSERT_TRUE(table.is_object()) << language;
      // Equal sizes together with every default key being present mean that the key sets are the
      // same. A key found only in a translation shows up here.
      EXPECT_EQ(table.size(), english.size()) << language;
      for (auto it = english.begin(); it != english.end(); ++it) {
        ASSERT_TRUE(table.contains(it.key())) << language << " lacks " << it.key();
        ASSERT_TRUE(table[it.key()].is_string()) << language << " " << it.key();
        // The placeholder must be in both texts or in neither: "Level {0}" translated without {0}
        // would lose its number.
        const bool placeholder = it.value().get<std::string>().find("{0}") != std::string::npos;
        EXPECT_EQ(table[it.key()].get<std::string>().find("{0}") != std::string::npos, placeholder)
            << language << " " << it.key();
      }
    }
  }
  // These keys are given by hand, the rest are gathered from the tables. A table that gains a text
  // key has to be added below to be covered.
  std::vector<std::string> keys = {"Power", "freq_day", "Complete", "noti_warning", "noti_content_evolve", "Require_x"};
  for (const auto& rank : tables->militaryRanks.militaryRank) keys.push_back(rank.militaryName);
  for (const auto& tech : tables->tech.allDataInfos) {
    keys.push_back(tech.tileKey);
    keys.push_back(tech.descKey);
  }
  for (const auto& quest : tables->quests.dailyQuestData) keys.push_back(quest.description);
  for (const auto& quest : tables->quests.weeklyQuestData) keys.push_back(quest.description);
  for (const auto& group : tables->quests.achievementDataGroup) keys.push_back(group.description);
  for (const auto& feature : tables->unlocks.unlockObject) {
    keys.push_back(feature.tile);
    keys.push_back(feature.description);
  }
  for (const std::string& key : keys) EXPECT_TRUE(HasText(key)) << key;
}

TEST_F(ContentTest, TablesNameOnlyListedPicturesAndModels) {
  std::vector<std::string> sprites;
  for (const Tank& tank : tables->tanks.playerTank) {
    sprites.insert(sprites.end(), tank.avatars.begin(), tank.avatars.end());
    sprites.insert(sprites.end(), tank.avatarsSkins.begin(), tank.avatarsSkins.end());
    // Models are checked at once, while pictures are gathered first and checked together at the
    // end.
    for (const std::string& model : {tank.skeletonData, tank.prefabTankDir})
      EXPECT_TRUE(listedModels.count(model)) << model;
    // The second version is optional. A tank that names its skeleton must also have a template
    // under the first one's name with _v2 added.
    if (!tank.skeletonDataVer2.empty()) {
      EXPECT_TRUE(listedModels.count(tank.skeletonDataVer2)) << tank.skeletonDataVer2;
      EXPECT_TRUE(listedModels.count(tank.prefabTankDir + "_v2")) << tank.prefabTankDir;
    }
  }
  for (const Drone& drone : tables->drones.playerDrone) {
    sprites.push_back(drone.avatar);
    EXPECT_TRUE(listedModels.count(drone.skeletonData)) << drone.skeletonData;
    EXPECT_TRUE(listedModels.count(drone.prefabDroneDir)) << drone.prefabDroneDir;
  }
  for (const BossData& boss : tables->bossTank.bossDatas) EXPECT_TRUE(listedModels.count(boss.bossSkeletonDir));
  for (const auto& rank : tables->militaryRanks.militaryRank) sprites.push_back(rank.militaryIcon);
  for (const auto& tech : tables->tech.allDataInfos)
    sprites.insert(sprites.end(), {tech.bgSpr, tech.icSpr, tech.disIcSpr});
  for (const auto& reward : tables->bossRewards.rewards) sprites.push_back(reward.rankIcon);
  for (const GiftData& entry : tables->items.allGift) sprites.push_back(entry.icon);
  sprites.insert(sprites.end(), tables->avatars.avatars.begin(), tables->avatars.avatars.end());
  sprites.insert(sprites.end(), tables->avatars.frames.begin(), tables->avatars.frames.end());
  sprites.insert(sprites.end(), tables->chapters.chapter.begin(), tables->chapters.chapter.end());
  for (const ChapterData& chapter : tables->chapters.chapterDatas) sprites.push_back(chapter.chapterImage);
  for (const auto& feature : tables->unlocks.unlockObject) sprites.push_back(feature.icon);
  for (const auto& quest : tables->quests.dailyQuestData) sprites.push_back(quest.icon);
  for (const auto& quest : tables->quests.weeklyQuestData) sprites.push_back(quest.icon);
  for (const auto& group : tables->quests.achievementDataGroup) {
    for (const auto& tier : group.achievementData) sprites.push_back(tier.iconAchievement);
  }
  // The match is exact, so a picture counts as listed only if the document has the same set/part
  // name in backticks in its sprite section.
  for (const std::string& sprite : sprites)
    EXPECT_TRUE(listedSprites.count(sprite)) << sprite << " is not in docs/content.md";
}

}  // namespace
