/*
 * Covers the tanks and drones of the roster: their saved state, the numbers computed from level,
 * evolution, VIP and tech, the remote table that overrides them, and the looks and templates they
 * load. A model's own fields come from the game data, while level, unlock and equipment lie in the
 * preference store under the model's name, so the tests set one side and read the other. Looks go
 * to a recorder in place of a real skeleton. The last fixture puts a temporary folder ahead of the
 * game's assets, so that unit templates exist to be loaded.
 */
#include <gtest/gtest.h>

#include "../../framework/save/temp_data_folder.h"
#include "../tables/game_data_fixture.h"
#include "data/config/config_stats.h"
#include "data/roster/player_drone.h"
#include "data/roster/player_tank.h"
#include "data/store/player_prefs_base.h"
#include "data/tech/tech_data.h"
#include "engine/storage/files.h"

namespace {

using mygame::sdk::PlayerPrefsBase;

class TankTest : public GameDataTest {};

// Stands in for a skeleton and keeps the looks in the order they arrive, so a test can check both
// the last look and that none was sent.
struct Recorder : SkeletonTarget {
  void ShowLook(const TankLook& look) override { shown.push_back(look); }
  std::vector<TankLook> shown;
};

TEST_F(TankTest, AFreshModelAndItsSavedState) {
  Tank& pebble = TankAt(0);
  Tank& bramble = TankAt(1);
  EXPECT_EQ(bramble.level(), 1);
  EXPECT_EQ(bramble.evolveLevel(), 1);
  EXPECT_EQ(bramble.skinSelected(), -1);
  EXPECT_FALSE(bramble.isUnlock());
  EXPECT_TRUE(pebble.isUnlock());
  pebble.SetIsUnlock(false);
  // The default of 7 tells a stored 0 from a missing key. The first tank still counts as unlocked
  // with that 0 in the store, so a player always has one to use.
  EXPECT_EQ(PlayerPrefsBase::Instance().getInt("Tank_1_Unlock", 7), 0);
  EXPECT_TRUE(pebble.isUnlock());
  bramble.Upgrade();
  bramble.UnLock();
  EXPECT_EQ(PlayerPrefsBase::Instance().getInt("Tank_2_Level", 0), 2);
  bramble.DefaultValue();
  EXPECT_FALSE(bramble.isUnlock());
  EXPECT_EQ(bramble.level(), 1);
}

TEST_F(TankTest, AdViewsCountTowardTheAdUnlock) {
  Tank& magpie = TankAt(10);
  ASSERT_EQ(magpie.unlockType, UnlockType::WATCH_ADS);
  // For an ad unlock the price is the number of views needed, so two views are not enough and the
  // third is.
  magpie.price = 3;
  for (int i = 0; i < 2; ++i) magpie.AddViews();
  EXPECT_FALSE(magpie.CheckAdsView());
  magpie.AddViews();
  EXPECT_TRUE(magpie.CheckAdsView());
}

TEST_F(TankTest, DamageAddsEvolutionVipAndTech) {
  Tank& pebble = TankAt(0);
  pebble.SetLevel(20);
  EXPECT_EQ(pebble.GetDamage(), BandFormula(100, 20, Rality::D));
  pebble.SetEvolveLevel(2);
  // At level 20 the base is 204, and evolution level 2 adds the model's 100 once more; health
  // gains 1000 in the same way.
  EXPECT_EQ(pebble.GetDamage(), 204 + 100);
  EXPECT_EQ(pebble.GetHp(), BandFormula(1000, 20, Rality::D) + 1000);
  EXPECT_EQ(pebble.GetDamageTank(20, 2), 304);

  // Two techs bought: Hp level 0 and Damage level 0 (10 × 0 + 50).
  TechData::SetLastActiveTechIndex(1);
  EXPECT_EQ(pebble.GetDamage(), 304 + 50);
  EXPECT_EQ(pebble.GetHp(), BandFormula(1000, 20, Rality::D) + 1000 + 100);

  // VIP level 1 of the table adds its damage rate: (v × c + c) + t in single precision.
  DataManager::SetVip(1);
  const float rate = hub->GetRateBuffDame();
  ASSERT_GT(rate, 0.0f);
  // The VIP rate applies to the 304 of level and evolution, while the tech's 50 is added
  // afterwards. The cast drops the fraction, so another order of the float operations could end
  // one point off.
  EXPECT_EQ(pebble.GetDamage(), static_cast<int>(rate * 304.0f + 304.0f + 50.0f));
}

TEST_F(TankTest, CommanderUnitsScaleOnlyInCommanderMode) {
  Tank& pebble = TankAt(0);
  pebble.statsCM.rateDamage = 2.0f;
  pebble.statsCM.ratedelayAttack = 0.5f;
  pebble.statsCM.rateSpeed = 1.5f;
  const int plain = pebble.GetDamage(10, 3);
  // With level and evolution passed in, only a fifth of the evolution's 200 counts: 132 + 40 =
  // 172. Commander mode doubles that to 344.
  EXPECT_EQ(plain, static_cast<int>(132.0f + 200.0f * 0.2f));
  EXPECT_FLOAT_EQ(pebble.GetRateDelaySkill(), 1.0f);
  // The rates are already set here, yet the speed stays 4; they take effect only after the game
  // mode changes below.
  EXPECT_FLOAT_EQ(pebble.GetSpeed(4.0f), 4.0f);
  game->gameMode = GameMode::COMMANDER;
  EXPECT_EQ(pebble.GetDamage(10, 3), static_cast<int>(static_cast<float>(132.0f + 200.0f * 0.2f) * 2.0f));
  EXPECT_FLOAT_EQ(pebble.GetRateDelaySkill(), 0.5f);
  EXPECT_FLOAT_EQ(pebble.GetSpeed(4.0f), 6.0f);
}

TEST_F(TankTest, PowerCountsOwnedModelsOnly) {
  const int pebble = TankAt(0).GetDamage();
  EXPECT_EQ(PlayerTank::SumPower(), pebble);
  TankAt(7).UnLock();
  // The sum takes in the second tank only once it is unlocked.
  EXPECT_EQ(PlayerTank::SumPower(), pebble + TankAt(7).GetDamage());
}

TEST_F(TankTest, TheCurrentTankFallsBackToTheFirst) {
  EXPECT_EQ(PlayerTank::GetCurrentTank(), &TankAt(0));
  hub->SetCurrentTank("Tank_5");
  EXPECT_EQ(PlayerTank::GetCurrentTank(), &TankAt(4));
  // A saved name that matches no model must not leave the player without a tank, so the first one
  // is used.
  hub->SetCurrentTank("Tank_99");
  EXPECT_EQ(PlayerTank::GetCurrentTank(), &TankAt(0));
  EXPECT_EQ(PlayerTank::GetTank(RewardType::TANK_13), &TankAt(12));
}

TEST_F(TankTest, EvolutionCardsOfARosterIndex) {
  EXPECT_EQ(PlayerTank::GetEvoCardType(2), RewardType::EVOLUTION_CARD_TANK_3);
  PlayerTank::AddEvoCard(2, 12, "test");
  EXPECT_EQ(PlayerTank::GetEvoCard(2), 12);
  EXPECT_EQ(mygame::sdk::GameRes::getRes(RewardType::EVOLUTION_CARD_TANK_3, 0), 12);
  // Indexes outside the roster are answered with 0 cards or NONE instead of a failure.
  EXPECT_EQ(PlayerTank::GetEvoCard(99), 0);
  EXPECT_EQ(PlayerTank::GetEvoCardType(-1), RewardType::NONE);
}

TEST_F(TankTest, TheRemoteTankTableOverridesByPosition) {
  // Elements match tanks by position, not by name, and the name itself is not taken over. A field
  // missing from a listed element becomes zero, whereas tanks beyond the end of the list keep
  // their own values.
  ConfigStats::SetTankDataConfig(R"([{"unlockType": 2, "rality": 3, "price": 400, "levelStart": 5, "name": "x"},
                                     {"unlockType": 1, "rality": 1}])");
  PlayerTank::UpdateTankData();
  EXPECT_EQ(TankAt(0).unlockType, UnlockType::GEM);
  EXPECT_EQ(TankAt(0).rality, Rality::A);
  EXPECT_EQ(TankAt(0).price, 400);
  EXPECT_EQ(TankAt(0).levelStart, 5);
  EXPECT_EQ(TankAt(0).name, "Pebble");
  EXPECT_EQ(TankAt(1).price, 0);  // missing: its zero value
  EXPECT_EQ(TankAt(2).unlockType, UnlockType::SPIN);
}

TEST_F(TankTest, ADamagedRemoteTankTableLeavesTheRosterAndLaterStarts) {
  // The texts cover a wrong field type, a rarity out of range, an object in place of the list,
  // elements that are not objects, a list cut short and bytes that are not valid UTF-8.
  const char* damaged[] = {"[{\"price\": \"many\"}]", "[{\"rality\": 9}]", "{\"price\": 1}", "[1, 2]",
                           "[{\"price\": 5}",         "\xff\xfe"};
  for (const char* text : damaged) {
    ConfigStats::SetTankDataConfig(text);
    PlayerTank::UpdateTankData();
    EXPECT_EQ(TankAt(0).unlockType, UnlockType::NONE) << text;
    // Tank 7 is checked too, since a damaged table must leave the whole roster as it was, not just
    // the first entry.
    EXPECT_EQ(TankAt(7).price, 25000) << text;
  }
  // Far more elements than the roster: the extra ones are ignored.
  std::string many = "[";
  // 40 elements meet 17 tanks: the last tank, at index 16, still gets its price of 7, and the list
  // does not grow.
  for (int i = 0; i < 40; ++i) many += std::string(i ? "," : "") + R"({"unlockType": 1, "price": 7})";
  ConfigStats::SetTankDataConfig(many + "]");
  PlayerTank::UpdateTankData();
  EXPECT_EQ(Tables().tanks.playerTank.size(), 17u);
  EXPECT_EQ(TankAt(16).price, 7);
}

TEST_F(TankTest, LooksFollowTheSecondSkeletonAndTheLevel) {
  Recorder graphic;
  PlayerTank::SetTankGraphicPreview(graphic, 2, 2);  // no second skeleton
  ASSERT_EQ(graphic.shown.size(), 1u);
  EXPECT_EQ(graphic.shown[0].skeleton, "tanks/tank_3");
  EXPECT_EQ(graphic.shown[0].skin, "Level_2");
  EXPECT_TRUE(graphic.shown[0].playIdle);

  PlayerTank::SetTankGraphicPreview(graphic, 0, 1);  // Pebble has a second skeleton
  EXPECT_EQ(graphic.shown.back().skeleton, "tanks/tank_1");
  EXPECT_EQ(graphic.shown.back().skin, "default");
  // With a skin selected, level 3 moves to the second skeleton, and the skin index counts from 0:
  // 3 - 1 = 2.
  TankAt(0).SetSkinSelected(0);
  PlayerTank::SetTankGraphicPreview(graphic, 0, 3);
  EXPECT_EQ(graphic.shown.back().skeleton, "tanks/tank_1_v2");
  EXPECT_EQ(graphic.shown.back().skinIndex, 2);

  const size_t before = graphic.shown.size();
  // Thistle has four levels. Asked by index for level 5, or through SetSkinTank, nothing is shown
  // and the old look remains; asked by kind, as further down, the level is held at the last one.
  PlayerTank::SetTankGraphicPreview(graphic, 2, 5);  // past Thistle's four levels
  PlayerTank::SetSkinTank(graphic, RewardType::TANK_3, 5, true);
  EXPECT_EQ(graphic.shown.size(), before);
  PlayerTank::SetTankGraphicPreview(graphic, RewardType::TANK_3, 9);  // by kind: the last level
  EXPECT_EQ(graphic.shown.back().skin, "Level_4");

  // -1 falls back to the first level, and the false flag keeps the skeleton from being initialised
  // or set to its idle animation.
  PlayerTank::SetSkinTank(graphic, RewardType::TANK_3, -1, false);
  EXPECT_FALSE(graphic.shown.back().initialise);
  EXPECT_FALSE(graphic.shown.back().playIdle);
  EXPECT_EQ(graphic.shown.back().skin, "Level_1");
}

TEST_F(TankTest, DronesOnATank) {
  Drone& gnat = Tables().drones.playerDrone[0];
  Drone& wisp = Tables().drones.playerDrone[1];
  EXPECT_EQ(gnat.EquipPosition(), ",");
  EXPECT_EQ(TankAt(0).GetLeftDrone(), nullptr);
  wisp.EquipOn(TankAt(0), 1);
  // A place on a tank holds one drone, so putting Gnat in place 1 sends Wisp back to an empty
  // position.
  gnat.EquipOn(TankAt(0), 1);
  EXPECT_EQ(wisp.EquipPosition(), ",");
  // The position is stored as tank name and place joined by a comma; place 1 is the right one, and
  // a lone comma means not equipped.
  EXPECT_EQ(gnat.EquipPosition(), "Tank_1,1");
  EXPECT_EQ(TankAt(0).GetRightDrone(), &gnat);
  EXPECT_EQ(TankAt(0).GetLeftDrone(), nullptr);
  EXPECT_EQ(Drone::GetOwner(gnat), &TankAt(0));
  EXPECT_EQ(Drone::GetOwner(wisp), nullptr);
  gnat.DefaultValue();
  // A reset leaves an empty text instead of the lone comma, so code that reads the position has to
  // accept both as not equipped.
  EXPECT_EQ(gnat.EquipPosition(), "");
  EXPECT_EQ(TankAt(0).GetRightDrone(), nullptr);
}

TEST_F(TankTest, DroneNumbers) {
  Drone& gnat = Tables().drones.playerDrone[0];
  EXPECT_EQ(gnat.CalculatorDmg(1000 / 10, 1, Rality::D), 100);
  gnat.SetLevel(12);
  gnat.levelStart = 3;
  // The model's start level is added to the level before the formula: 12 + 3 = 15 here, and 7 + 3
  // = 10 for the level passed in below.
  EXPECT_EQ(gnat.GetDamage(), BandFormula(gnat.stats.tankDmg, 15, gnat.rality));
  EXPECT_EQ(gnat.GetDamage(7), BandFormula(gnat.stats.tankDmg, 10, gnat.rality));
  gnat.statsCM.rateHp = 2.0f;
  game->gameMode = GameMode::COMMANDER;
  EXPECT_EQ(gnat.GetHp(7), 2 * BandFormula(gnat.stats.tankHp, 10, gnat.rality));
  EXPECT_FALSE(gnat.isUnlock());
  gnat.UnLock();
  EXPECT_TRUE(gnat.isUnlock());
}

}  // namespace

namespace {

class TankTemplateTest : public GameDataTest {
 protected:
  TankTemplateTest() {
    std::filesystem::create_directories(extra.path / "templates/Units/Tanks");
    EXPECT_TRUE(engine::WriteFileAtomic(extra.path / "templates/Units/Tanks/Tank_1.json", R"({"layer": "Default"})"));
    EXPECT_TRUE(
        engine::WriteFileAtomic(extra.path / "templates/Units/Tanks/Tank_1_v2.json", R"({"layer": "Default"})"));
    // The temporary folder is listed along with the game's own assets, so the two templates
    // written above are found and the game data remains available.
    engine::Assets::SetRoots({extra.path, TREADLINE_ASSETS});
  }
  TempDataFolder extra;
};

TEST_F(TankTemplateTest, TemplatesLoadByPathAndAMissingSecondFormIsNone) {
  Tank& pebble = TankAt(0);
  EXPECT_NE(pebble.prefabTank(), nullptr);
  EXPECT_NE(pebble.prefabTankV2(), nullptr);     // Pebble's second form, from evolution 2
  EXPECT_EQ(TankAt(1).prefabTankV2(), nullptr);  // Bramble has none
  Tank& unbuilt = TankAt(8);
  // The path names a template that does not exist, and the model answers with null rather than
  // failing.
  unbuilt.prefabTankDir = "Units/Tanks/NotBuilt";  // a model whose unit template is not there
  EXPECT_EQ(unbuilt.prefabTank(), nullptr);
  game->IsCacheLoad = true;
  const auto first = pebble.prefabTank();
  // Emptying the asset cache rules it out as the source, so the same pointer must come from the
  // tank itself.
  engine::Assets::ClearCache();
  EXPECT_EQ(pebble.prefabTank(), first);  // kept by the model while caching is on
}

}  // namespace
