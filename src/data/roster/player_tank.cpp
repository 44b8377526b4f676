/*
 * Finds tank models in the roster, applies the remote table to them and decides how a model is
 * drawn. Callers reach a model by saved key, by granting RewardType or by roster position, and a
 * failed lookup gives null, NONE or 0. The preview and skin methods share one path: find the tank,
 * settle the evolution, build a TankLook in LookOf and pass it to the target. Positions serve as
 * ids, so the roster order matters.
 */
#include "data/roster/player_tank.h"

#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/numbers.h"
#include "data/player/game_res.h"
#include "data/tables/game_tables.h"
#include "data/tables/table_reader.h"
#include "engine/base/log.h"

namespace {

// The current tank of a fresh install, and of a saved key that names no model.
constexpr const char* kFirstTank = "Tank_1";

// What the remote tank table may change of a model; other fields of its records are ignored.
struct RemoteTankRecord {
  // UpdateTankData copies all four fields, so a default left in a record replaces the model's own
  // value.
  UnlockType unlockType = UnlockType::NONE;
  Rality rality = Rality::D;
  int32_t price = 0;
  int32_t levelStart = 0;

  void Describe(engine::Fields& fields) {
    fields("unlockType", unlockType)("rality", rality)("price", price)("levelStart", levelStart);
  }
};

Tank* ByKey(std::vector<Tank>& roster, std::string_view key) {
  Tank* found = nullptr;
  for (Tank& tank : roster) {
    if (tank.keyData != key) continue;
    if (found) return nullptr;  // two models with one key: no answer
    found = &tank;
  }
  return found;
}

// The pointer leads into the roster vector and is valid only while that vector is not resized.
Tank* AtIndex(int id) {
  std::vector<Tank>& roster = PlayerTank::Hub().playerTank;
  return id >= 0 && id < static_cast<int>(roster.size()) ? &roster[static_cast<size_t>(id)] : nullptr;
}

}  // namespace

PlayerTank& PlayerTank::Hub() { return data::tables::GameTables::Get().tanks; }

Tank* PlayerTank::GetCurrentTank() {
  std::vector<Tank>& roster = Hub().playerTank;
  const DataManager* hub = DataManager::Instance();
  // Without a data manager the lookup goes straight to the first tank, so this can be called
  // before one exists.
  if (hub) {
    if (Tank* current = ByKey(roster, hub->CurrentTank())) return current;
  }
  // A saved key that names no model (an older build's, or a damaged one) reads as the default.
  if (Tank* first = ByKey(roster, kFirstTank)) return first;
  engine::Log::Error("no current tank: the roster has no model {}", kFirstTank);
  return nullptr;
}

Tank* PlayerTank::GetTank(RewardType tankType) {
  Tank* found = nullptr;
  for (Tank& tank : Hub().playerTank) {
    if (tank.rewardType != tankType) continue;
    // The walk goes on after a match to detect a second model with the same reward; an ambiguous
    // kind gives null rather than whichever came first.
    if (found) {
      engine::Log::Error("two roster models are granted by {}", RewardTypeName(tankType));
      return nullptr;
    }
    found = &tank;
  }
  if (!found) engine::Log::Error("no roster model is granted by {}", RewardTypeName(tankType));
  return found;
}

int PlayerTank::SumPower() {
  // Summed in 64 bits and saturated only at the end, so large rosters cannot overflow on the way.
  int64_t sum = 0;
  for (const Tank& tank : Hub().playerTank) {
    if (tank.isUnlock()) sum += tank.GetDamage();
  }
  return data::SaturateToInt(sum);
}

RewardType PlayerTank::GetEvoCardType(int id) {
  const Tank* tank = AtIndex(id);
  return tank ? tank->evoCardType : RewardType::NONE;
}

int PlayerTank::GetEvoCard(int id) {
  const Tank* tank = AtIndex(id);
  return tank ? mygame::sdk::GameRes::getRes(tank->evoCardType, 0) : 0;
}

void PlayerTank::AddEvoCard(int id, int value, std::string_view where) {
  if (const Tank* tank = AtIndex(id))
    mygame::sdk::GameRes::AddRes(tank->evoCardType, value, where, true, 0.0f, nullptr);
}

void PlayerTank::UpdateTankData() {
  const std::string text = ConfigStats::tankDataConfig();
  if (text.empty()) return;
  std::vector<RemoteTankRecord> records;
  std::vector<std::string> errors;
  // Records are read into a separate list first, so a table that fails to parse leaves the roster
  // untouched.
  if (!data::tables::ReadList(text, "cf_tank_data_v1", records, errors, data::tables::Strictness::SkipUnknown)) {
    engine::Log::Warn("remote tank table ignored: {}", errors.empty() ? std::string("unreadable") : errors.front());
    return;
  }
  std::vector<Tank>& roster = Hub().playerTank;
  // Records match models by position, not by key, and surplus entries on either side are ignored:
  // 3 records change only the first 3 models.
  for (size_t i = 0; i < records.size() && i < roster.size(); ++i) {
    roster[i].unlockType = records[i].unlockType;
    roster[i].rality = records[i].rality;
    roster[i].price = records[i].price;
    roster[i].levelStart = records[i].levelStart;
  }
}

TankLook PlayerTank::LookOf(const Tank& tank, int evolution, bool initialiseWithoutSecond, bool playIdle) {
  TankLook look;
  look.playIdle = playIdle;
  // With a second skeleton, evolution 3 shows that skeleton with skin "Level_2"; without one, it
  // shows the only skeleton with skin "Level_3".
  if (!tank.skeletonDataVer2.empty()) {
    const bool second = evolution >= 2;
    look.skeleton = second ? tank.skeletonDataVer2 : tank.skeletonData;
    look.initialise = true;
    look.skin = second ? "Level_2" : "default";
    if (second && tank.skinSelected() != -1) look.skinIndex = 2;
  } else {
    look.skeleton = tank.skeletonData;
    look.initialise = initialiseWithoutSecond;
    look.skin = "Level_" + std::to_string(evolution);
  }
  return look;
}

void PlayerTank::SetTankGraphicPreview(SkeletonTarget& skeletonGraphic, int id, int evolv) {
  const Tank* tank = AtIndex(id);
  if (!tank) return;
  // An evolution of -1 asks for the tank's saved one.
  const int evolution = evolv == -1 ? tank->evolveLevel() : evolv;
  // An evolution beyond the model's levels leaves the target showing what it showed before.
  if (evolution > tank->EvolutionLevels()) return;
  skeletonGraphic.ShowLook(LookOf(*tank, tank->BoundedEvolveLevel(evolution), true, true));
}

void PlayerTank::SetTankGraphicPreview(SkeletonTarget& skeletonGraphic, RewardType tankType, int elv) {
  const Tank* tank = GetTank(tankType);
  if (!tank) return;
  int evolution = elv == -1 ? tank->evolveLevel() : elv;
  if (evolution > tank->EvolutionLevels()) {
    // Here a saved evolution that is too high changes nothing, but a requested one is lowered to
    // the top: with 4 levels, a request for 6 shows 4.
    if (elv == -1) return;
    evolution = tank->EvolutionLevels();
  }
  skeletonGraphic.ShowLook(LookOf(*tank, tank->BoundedEvolveLevel(evolution), true, true));
}

void PlayerTank::SetSkinTank(SkeletonTarget& skeletonAnimation, RewardType tankType, int evolv, bool isSkeInit) {
  const Tank* tank = GetTank(tankType);
  if (!tank) return;
  const int evolution = evolv == -1 ? tank->evolveLevel() : evolv;
  if (evolution > tank->EvolutionLevels()) return;
  // Unlike the previews, this does not ask for the idle animation, and isSkeInit decides about
  // initialising only for tanks without a second skeleton.
  skeletonAnimation.ShowLook(LookOf(*tank, tank->BoundedEvolveLevel(evolution), isSkeInit, false));
}
