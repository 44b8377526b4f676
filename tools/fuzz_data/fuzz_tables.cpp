// Input kinds of the player-data tables: the remote balancing lists and the remote tank table. A
// damaged list must read as the built-in default, and a damaged tank table must leave the roster
// as it was; neither may crash, log an error or lose a setting.

#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/game_manager.h"
#include "data/config/band_list.h"
#include "data/config/config_stats.h"
#include "data/roster/player_tank.h"
#include "data/roster/tank_stats.h"
#include "data/store/player_prefs_base.h"
#include "data/tables/game_tables.h"
#include "data/tables/table_reader.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "fuzz_data.h"
#include "platform/fir_parser_other_config.h"

namespace {

constexpr std::array<Rality, 6> kRarities = {Rality::D, Rality::C, Rality::B, Rality::A, Rality::S, Rality::SSS};
constexpr std::array<int, 6> kLevels = {1, 9, 10, 55, 100, 600};

[[noreturn]] void Broken(const char* kind, const char* rule) {
  std::fprintf(stderr, "fuzz_data (%s): %s\n", kind, rule);
  std::abort();
}

// A small roster of three models and a game manager, installed once beside the fuzzer's hub.
void TablesSetUp() {
  static bool done = false;
  if (done) return;
  done = true;
  auto tables = std::make_unique<data::tables::GameTables>();
  const std::array<Rality, 3> rarities = {Rality::D, Rality::B, Rality::SSS};
  for (int i = 0; i < 3; ++i) {
    Tank tank;
    tank.keyData = "Tank_" + std::to_string(i + 1);
    tank.rewardType = i == 0 ? RewardType::TANK_1 : static_cast<RewardType>(i + 1);
    tank.unlockType = i == 0 ? UnlockType::NONE : UnlockType::GEM;
    tank.rality = rarities[static_cast<size_t>(i)];
    tank.price = 100 * i;
    tank.stats = {100 + 50 * i, 1000 + 300 * i, 1.0f};
    tank.evolveResource = {10, 20, 0};
    tables->tanks.playerTank.push_back(tank);
  }
  data::tables::GameTables::Use(std::move(tables));
  engine::Scene::Current()->CreateObject("GameManager")->AddComponent<GameManager>();
}

// Everything the lists feed, as one number per formula.
std::vector<int> ListResults() {
  std::vector<int> results;
  for (Rality r : kRarities) {
    for (int level : kLevels) {
      results.push_back(BandFormula(1500, level, r));
      results.push_back(ConfigStats::GetTankUpgradeGold(level, r));
      results.push_back(ConfigStats::GetDroneUpgradeGold(level, r));
    }
    results.push_back(ConfigStats::CalculatorHpCastle(90, r));
  }
  for (int level : kLevels) {
    results.push_back(ConfigStats::GetGoldPassLevel(level, ELevelDiff::HARD));
    results.push_back(ConfigStats::GetNewGoldPassLevel(level));
  }
  return results;
}

void ClearLists() {
  for (Rality r : kRarities) {
    ConfigStats::SetTankStatsRateInUpLevel(r, "");
    ConfigStats::SetTankStatsRateInUpMileStone(r, "");
  }
  ConfigStats::SetGoldInMileStone("");
  ConfigStats::SetGoldRateInMileStone("");
  ConfigStats::SetGoldUpgradeInMileStone("");
}

void CheckQuiet(const char* kind) {
  if (engine::Log::ErrorCount() > 0) Broken(kind, engine::Log::FirstError().c_str());
  if (mygame::sdk::PlayerPrefsBase::Instance().getInt("fuzz_marker_setting", 0) == 0)
    Broken(kind, "a setting was lost");
}

void FeedRemoteLists(std::string_view input) {
  TablesSetUp();
  // With the other balancing values as they stand, empty lists read as the built-in defaults.
  ClearLists();
  const std::vector<int> defaults = ListResults();
  const std::string text(input);
  // Every list takes the input, once directly and once through remote configuration.
  for (Rality r : kRarities) {
    ConfigStats::SetTankStatsRateInUpLevel(r, text);
    ConfigStats::SetTankStatsRateInUpMileStone(r, text);
  }
  ConfigStats::SetGoldInMileStone(text);
  ConfigStats::SetGoldRateInMileStone(text);
  ConfigStats::SetGoldUpgradeInMileStone(text);
  const std::vector<int> results = ListResults();
  if (!data::config::BandList::TryParse(text) && results != defaults)
    Broken("remote lists", "an unreadable list did not read as the default");
  try {
    FIRParserOtherConfig::parserInGameConfig([&](std::string_view key) {
      // Numbers and flags get the input too; the tank table keeps its own kind.
      return key == "cf_tank_data_v1.0" ? std::string() : text;
    });
  } catch (const FIRParserOtherConfig::BadValue&) {
    // A value that does not read ends the remote chain there, as the game's own parse does.
  }
  ListResults();
  engine::Prefs().DeleteKey("cf_time_span_save_login");
  // The lists set directly above skipped the range check of remote configuration; they go, so that
  // the configuration kinds find only what that check let through.
  ClearLists();
  CheckQuiet("remote lists");
}

void FeedTankTable(std::string_view input) {
  TablesSetUp();
  std::vector<Tank>& roster = PlayerTank::Hub().playerTank;
  const std::vector<Tank> before = roster;
  ConfigStats::SetTankDataConfig(input);
  PlayerTank::UpdateTankData();
  if (roster.size() != before.size()) Broken("tank table", "the roster changed its length");
  struct Remote {
    int32_t unlockType = 0, rality = 0, price = 0, levelStart = 0;
    void Describe(engine::Fields&) {}
  };
  std::vector<Remote> probe;
  std::vector<std::string> errors;
  const bool readable = data::tables::ReadList(input, "fuzz", probe, errors, data::tables::Strictness::SkipUnknown);
  for (size_t i = 0; i < roster.size(); ++i) {
    const Tank& tank = roster[i];
    if (!IsRality(static_cast<int>(tank.rality))) Broken("tank table", "a rarity outside D..SSS");
    if (!DescribeEnum(tank.unlockType).NameOf(static_cast<int64_t>(tank.unlockType)))
      Broken("tank table", "an unlock way that is not one");
    if (!readable && (tank.unlockType != before[i].unlockType || tank.price != before[i].price ||
                      tank.rality != before[i].rality || tank.levelStart != before[i].levelStart))
      Broken("tank table", "an unreadable table changed the roster");
    tank.GetDamage();
    tank.GetHp(tank.level() + tank.levelStart, 2);
  }
  PlayerTank::SumPower();
  roster = before;
  ConfigStats::SetTankDataConfig("");
  CheckQuiet("tank table");
}

std::vector<std::string> ListSeeds() { return {"25", "25,30,40", "1000,1100,1250", " 7 , 8", "-5,0", "2147483647"}; }

std::vector<std::string> TankTableSeeds() {
  return {R"([{"unlockType":2,"rality":3,"price":400,"levelStart":5}])",
          R"([{"unlockType":1},{"rality":5,"price":-3,"name":"x","stats":{"tankDmg":1}}])", "[]",
          R"([{"unlockType":"GEM","rality":"SSS"}])"};
}

}  // namespace

std::vector<FuzzKind> TableFuzzKinds() {
  return {{"remote lists", FeedRemoteLists, ListSeeds}, {"tank table", FeedTankTable, TankTableSeeds}};
}
