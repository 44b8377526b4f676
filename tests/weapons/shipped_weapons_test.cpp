// Every shipped weapon fired from its own template at a stand-in target: what the target takes
// follows the weapon's rule, and once its effects are over the weapon has left nothing behind.
// Timing and geometry that can go wrong have their own cases below the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ads/ads_helper.h"
#include "engine/core/assets.h"
#include "engine/drawing/particle_system.h"
#include "shipped_weapon_fixture.h"
#include "weapons/bursting_shells.h"
#include "weapons/grenades.h"
#include "weapons/homing_projectiles.h"
#include "weapons/punches.h"
#include "weapons/repair_kit.h"
#include "weapons/spikes_and_poison.h"
#include "weapons/spread_attacks.h"
#include "weapons/target_gun.h"

namespace {

using layertag::LayerTagCtrl;
using shipped_weapon::Dummy;
using shipped_weapon::ShippedWeaponTest;
using shipped_weapon::Side;

constexpr int kDamage = 100;  // the owner's damage in every row

struct Row {
  const char* weapon;  // template path
  float distance;      // from the shooter to the near side of the target
  float bulletSpeed;   // the owner's bullet speed
  float seconds;       // how long the battle clock runs before the damage is read
  int dummies;         // targets in a row, 3 units apart
  // What the targets must have taken, by the weapon's rule.
  std::function<void(const std::vector<Dummy*>&)> expect;
  float settle = 6.0f;    // further seconds until everything the weapon made is gone
  bool bothSides = true;  // false: a weapon only the player's side carries (a drone's)
};

std::string Joined(const std::vector<std::string>& names) {
  std::string all;
  for (const auto& n : names) all += n + " ";
  return all;
}

// Every entry equals `each`, and there are `count` of them.
void AllEqual(const std::vector<int>& taken, int each, size_t count, const char* what) {
  EXPECT_EQ(taken.size(), count) << what;
  for (int d : taken) EXPECT_EQ(d, each) << what;
}

// An area blast of `damage` and radius `radius` deals damage ÷ distance, the distance taken to the
// unit's centre: a unit whose box reaches into the circle by its edge is up to the circle plus its
// half diagonal away, and none is closer than `nearest`. There is no cap.
void WithinBlast(int d, int damage, float radius, const char* what, float nearest = 0.5f) {
  constexpr float kHalfDiagonal = 1.07f;  // of the 1.5-unit stand-in
  EXPECT_GE(d, static_cast<int>(static_cast<float>(damage) / (radius + kHalfDiagonal))) << what;
  EXPECT_LE(d, static_cast<int>(static_cast<float>(damage) / nearest) + 1) << what;
}

const Row kRows[] = {
    {"Weapons/Bramble/Scattergun", 4.0f, 16.0f, 1.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 30, 4, "four pellets of 0.3 × 100"); }},
    {"Weapons/Gale/TwinGun", 4.0f, 16.0f, 1.5f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 20, 6, "six rounds of 0.2 × 100"); }},
    {"Weapons/Magpie/WaveBeak", 4.0f, 16.0f, 2.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 36, 3, "three orbs of 0.36 × 100"); }},
    {"Weapons/Tempest/HailStream", 4.0f, 16.0f, 1.5f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 18, 10, "ten hailstones of 0.18 × 100"); }},
    {"Weapons/Quill/NeedleSpray", 4.0f, 16.0f, 1.5f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 15, 8, "eight needles of 0.15 × 100"); }},
    {"Weapons/Vanguard/TripleGun", 4.0f, 16.0f, 1.5f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 50, 3, "a bolt from each of three muzzles"); }},
    {"Weapons/Hornet/DartPod", 4.0f, 16.0f, 3.5f, 1,
     [](const std::vector<Dummy*>& d) {
       // A dart poisons in three ticks: (1.3 × 40) ÷ 3, whole numbers, for each of three darts.
       AllEqual(d[0]->taken, 52 / 3, 9, "three darts of three ticks");
     }},
    {"Weapons/Hornet/ChainSting", 2.0f, 16.0f, 2.5f, 4,
     [](const std::vector<Dummy*>& d) {
       // The three nearest are struck, nearest first; the fourth is left.
       for (int i = 0; i < 3; ++i) AllEqual(d[static_cast<size_t>(i)]->taken, 120, 1, "a chained strike");
       EXPECT_TRUE(d[3]->taken.empty());
     }},
    {"Weapons/Thistle/SeedLauncher", 4.0f, 9.0f, 3.0f, 1,
     [](const std::vector<Dummy*>& d) {
       ASSERT_FALSE(d[0]->taken.empty());
       EXPECT_EQ(d[0]->taken[0], 100);  // the seed itself
       // Then the thorns of the group raised beneath it, half the seed's damage each.
       for (size_t i = 1; i < d[0]->taken.size(); ++i) EXPECT_EQ(d[0]->taken[i], 50);
     }},
    {"Weapons/Thistle/SporeGun", 5.0f, 12.0f, 3.5f, 1,
     [](const std::vector<Dummy*>& d) {
       AllEqual(d[0]->taken, 150, 1, "the spore itself");
       // The cloud burns a tenth of that per tick, a tick every quarter second and a frame, for 3 s.
       EXPECT_GE(d[0]->flame.size(), 9u);
       EXPECT_LE(d[0]->flame.size(), 12u);
       for (int f : d[0]->flame) EXPECT_EQ(f, 15);
     }},
    {"Weapons/Quill/ClusterRocket", 4.0f, 10.0f, 2.5f, 1,
     [](const std::vector<Dummy*>& d) {
       ASSERT_FALSE(d[0]->taken.empty());
       EXPECT_EQ(d[0]->taken[0], 100);  // the shell, then any shard that falls on it
       for (size_t i = 1; i < d[0]->taken.size(); ++i) EXPECT_EQ(d[0]->taken[i], 25);
     }},
    {"Weapons/Mule/SatchelLauncher", 3.5f, 9.6f, 3.0f, 1,
     [](const std::vector<Dummy*>& d) {
       EXPECT_EQ(d[0]->taken.size(), 2u);
       for (int t : d[0]->taken) WithinBlast(t, 55, 2.3f, "a satchel's blast");
     }},
    {"Weapons/Lynx/BombletFan", 2.5f, 8.0f, 3.0f, 1,
     [](const std::vector<Dummy*>& d) {
       EXPECT_GE(d[0]->taken.size(), 3u);
       for (int t : d[0]->taken) WithinBlast(t, 35, 1.8f, "a bomblet's blast");
     }},
    {"Weapons/Cinder/FireballLauncher", 4.0f, 16.0f, 6.5f, 1,
     [](const std::vector<Dummy*>& d) {
       // One blast only, although the five-second fuse runs out after it.
       ASSERT_EQ(d[0]->taken.size(), 1u);
       WithinBlast(d[0]->taken[0], 200, 3.0f, "the fireball's blast", 0.75f);
     }},
    {"Weapons/Rampart/MineFan", 3.5f, 10.7f, 4.0f, 1,
     [](const std::vector<Dummy*>& d) {
       EXPECT_GE(d[0]->taken.size(), 1u);
       // Mine blasts of 120 within 2.5 units, and the mini bombs' direct hits of 0.2 × 120.
       for (int t : d[0]->taken) {
         if (t != 24) WithinBlast(t, 120, 2.5f, "a mine's blast", 0.3f);
       }
     }},
    {"Weapons/Rampart/MissileFan", 6.0f, 16.0f, 4.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 45, 4, "four homing missiles"); }},
    {"Weapons/Test/Attack1", 4.0f, 16.0f, 1.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 100, 3, "three test rounds"); }},
    {"Weapons/Ironclad/Broadside", 4.0f, 16.0f, 1.5f, 1,
     [](const std::vector<Dummy*>& d) {
       // The cannon at 0.8 and two rockets at 0.3 of the owner's damage, in one use.
       std::vector<int> taken = d[0]->taken;
       std::sort(taken.begin(), taken.end());
       EXPECT_EQ(taken, (std::vector<int>{30, 30, 80}));
     }},
    {"Weapons/Drones/Mortar", 4.0f, 16.0f, 2.5f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 100, 1, "a shell lobbed onto the target"); }, 6.0f,
     false},
    // The drones' own guns, each with its own bullet: the burst shares the drone's damage.
    {"Weapons/Drones/Gnat", 4.0f, 14.0f, 1.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 100, 1, "one bolt"); }, 6.0f, false},
    {"Weapons/Drones/Wisp", 4.0f, 14.0f, 1.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 100, 1, "one needle"); }, 6.0f, false},
    {"Weapons/Drones/Sparrow", 4.0f, 14.0f, 1.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 60, 2, "two mini rockets of 0.6 × 100"); }, 6.0f, false},
    {"Weapons/Drones/Kestrel", 4.0f, 14.0f, 1.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 100, 1, "one rail slug"); }, 6.0f, false},
    {"Weapons/Drones/Lumen", 4.0f, 14.0f, 1.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 60, 2, "two pulses of 0.6 × 100"); }, 6.0f, false},
    {"Weapons/Drones/Falcon", 4.0f, 14.0f, 1.0f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 52, 3, "three sparks of 0.53 × 100, truncated"); }, 6.0f,
     false},
    {"Weapons/Drones/Aurora", 4.0f, 14.0f, 1.5f, 1,
     [](const std::vector<Dummy*>& d) { AllEqual(d[0]->taken, 55, 4, "four prism shards of 0.55 × 100"); }, 6.0f,
     false},
};

std::string RowName(const Row& row) {
  const std::string name = row.weapon;
  std::string clean;
  for (char c : name.substr(name.find('/') + 1)) clean += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return clean;
}

// Each row is fired twice: by an ally facing right, as in an adventure battle, and by a foe facing
// left in a commander battle, where the same tank serves the other side on its layers.
class ShippedWeapons : public ShippedWeaponTest, public ::testing::WithParamInterface<std::tuple<Row, bool>> {};

TEST_P(ShippedWeapons, HitsByItsRuleAndLeavesNothingBehind) {
  const auto& [row, otherSide] = GetParam();
  const int facing = otherSide ? -1 : 1;
  if (otherSide) Commander();
  BaseAttack* attack = Mount(row.weapon, {0.0f, 1.0f}, facing, otherSide ? Side::Enemies : Side::Allies);
  ASSERT_TRUE(attack);
  std::vector<Dummy*> dummies;
  for (int i = 0; i < row.dummies; ++i) {
    const float x = row.distance + 0.75f + 3.0f * static_cast<float>(i);
    dummies.push_back(AddDummy({x * static_cast<float>(facing), kGroundTop}));
  }
  Run(1.0f);  // the targets settle on the ground
  Fire(attack, kDamage, row.bulletSpeed);
  Run(row.seconds);
  row.expect(dummies);
  Run(row.settle);
  EXPECT_TRUE(LeftOnMap().empty()) << row.weapon << " left: " << Joined(LeftOnMap());
  // A commander unit hears from every bullet it fired, at least when the bullet goes.
  if (otherSide) {
    EXPECT_FALSE(reports.empty());
  }
}

// Every row as the player's side fires it, and again mirrored for the other side where both carry it.
std::vector<std::tuple<Row, bool>> BothSides() {
  std::vector<std::tuple<Row, bool>> cases;
  for (const Row& row : kRows) {
    cases.emplace_back(row, false);
    if (row.bothSides) cases.emplace_back(row, true);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ShippedWeapons, ::testing::ValuesIn(BothSides()), [](const auto& row) {
  return RowName(std::get<0>(row.param)) + (std::get<1>(row.param) ? "_Mirrored" : "");
});

// --- Rules that the table's rows cannot pin down ---

class ShippedProjectiles : public ShippedWeaponTest {
 protected:
  /// A copy of a shipped bullet template at `at`, not yet started.
  template <class T>
  T* Place(const std::string& path, glm::vec2 at) {
    auto prototype = engine::Assets::Load<engine::Template>(path);
    EXPECT_TRUE(prototype) << path;
    if (!prototype) return nullptr;
    engine::Object* made = engine::Instantiate(*prototype);
    made->SetPosition(at);
    T* part = made->GetComponentInChildren<T>(true);
    EXPECT_TRUE(part) << path;
    return part;
  }
};

TEST_F(ShippedProjectiles, AFireballBlastsOnceAndDealsDamageOverDistance) {
  firingSide = Side::Allies;
  Dummy* near = AddDummy({2.0f, kGroundTop}, {1.0f, 1.0f});  // centre (2, 0.5)
  Dummy* far = AddDummy({-2.5f, kGroundTop}, {1.0f, 1.0f}, "Far");
  FireBall* ball = Place<FireBall>("Weapons/Bullets/CinderFireball", {0.0f, 0.5f});
  ASSERT_TRUE(ball);
  ball->Init({0.0f, 0.0f, 0.0f}, 90, 0.0f, TargetMask(Side::Allies), 11, nullptr);
  ball->OnExplosion();
  ball->OnExplosion();  // the timer's call after a contact blast
  Run(0.1f);
  // 90 ÷ 2 = 45 at two units; 90 ÷ 2.5 = 36 at two and a half.
  EXPECT_EQ(near->taken, std::vector<int>{45});
  EXPECT_EQ(far->taken, std::vector<int>{36});
  Run(6.0f);
  EXPECT_EQ(near->taken.size(), 1u);
  EXPECT_TRUE(LeftOnMap().empty()) << Joined(LeftOnMap());
}

TEST_F(ShippedProjectiles, AnAreaBlastRoundsHalvesToEvenAndHitsTheCentreWithThePlainDamage) {
  EXPECT_EQ(weapons::DamageByDistance(100, 0.0f), 100);
  EXPECT_EQ(weapons::DamageByDistance(100, 2.0f), 50);
  EXPECT_EQ(weapons::DamageByDistance(100, 0.5f), 200);  // no cap inside the circle
  EXPECT_EQ(weapons::DamageByDistance(5, 2.0f), 2);      // 2.5 goes to the even 2
  EXPECT_EQ(weapons::DamageByDistance(7, 2.0f), 4);      // 3.5 goes to 4
}

TEST_F(ShippedProjectiles, AMineCountsItsTicksOnItsPinsAndOneWithoutPinsStillGoesOff) {
  firingSide = Side::Allies;
  Dummy* target = AddDummy({1.5f, kGroundTop}, {1.0f, 1.0f});
  Mine* mine = Place<Mine>("Weapons/Bullets/RampartMine", {0.0f, 1.0f});
  ASSERT_TRUE(mine);
  mine->miniBullet.Reset(nullptr);
  mine->Init({0.0f, -1.0f, 0.0f}, 100, 1.0f, TargetMask(Side::Allies), 11, nullptr);
  Run(0.8f);  // it has landed and counts
  ASSERT_FALSE(mine->active);
  EXPECT_FALSE(mine->activeMine);
  Run(1.6f);
  // Four ticks on three pins: the last pin lights twice, then the blast.
  EXPECT_EQ(mine->count, 4);
  EXPECT_TRUE(mine->activeMine);
  ASSERT_EQ(target->taken.size(), 1u);
  WithinBlast(target->taken[0], 100, 2.5f, "the mine's blast");

  Mine* bare = Place<Mine>("Weapons/Bullets/RampartMine", {-6.0f, 1.0f});
  bare->sprPin.clear();
  bare->miniBullet.Reset(nullptr);
  bare->Init({0.0f, -1.0f, 0.0f}, 100, 1.0f, TargetMask(Side::Allies), 11, nullptr);
  Run(2.5f);
  EXPECT_TRUE(bare->activeMine);
  EXPECT_EQ(bare->count, 4);
}

TEST_F(ShippedProjectiles, AStuckDartTicksAtItsTimesAndThenGoes) {
  firingSide = Side::Allies;
  Dummy* target = AddDummy({1.0f, kGroundTop}, {1.0f, 1.5f});
  Run(0.1f);
  StickPoison* dart = Place<StickPoison>("Weapons/Bullets/HornetDart_1", {0.2f, 0.8f});
  ASSERT_TRUE(dart);
  dart->Init({1.0f, 0.0f, 0.0f}, 30, 12.0f, TargetMask(Side::Allies), 11, nullptr);
  int stuckAt = -1;
  std::vector<int> tickAt;
  for (int tick = 0; tick < 200; ++tick) {
    const size_t before = target->taken.size();
    scene.Tick();
    if (stuckAt < 0 && dart->active) stuckAt = tick;
    if (target->taken.size() > before) tickAt.push_back(tick);
  }
  ASSERT_GE(stuckAt, 0);
  // 1.3 × 30 = 39 over three ticks of 13, one every 0.6 s (36 frames) after sticking.
  AllEqual(target->taken, 13, 3, "a dart's ticks");
  ASSERT_EQ(tickAt.size(), 3u);
  EXPECT_NEAR(tickAt[1] - tickAt[0], 36, 1);
  EXPECT_NEAR(tickAt[2] - tickAt[1], 36, 1);
  EXPECT_TRUE(LeftOnMap().empty()) << Joined(LeftOnMap());
}

TEST_F(ShippedProjectiles, APoisonCloudStrikesOneTargetATickAndWaitsForOneWhenEmpty) {
  firingSide = Side::Allies;
  Poison* cloud = Place<Poison>("Weapons/Bullets/ThistleCloud", {0.0f, 0.4f});
  ASSERT_TRUE(cloud);
  cloud->Initialized(100, LayerTagCtrl::Mask({LayerTagCtrl::L_Enemy}), 11, nullptr);
  Run(1.0f);
  EXPECT_TRUE(cloud->ready2SendDamage);  // nothing in the box: the tick stays due
  Dummy* target = AddDummy({0.0f, kGroundTop}, {1.0f, 1.0f});
  Run(1.0f / 60.0f * 2.0f);
  AllEqual(target->flame, 10, 1, "the first tick as the target enters");
  Run(3.0f);
  EXPECT_TRUE(LeftOnMap().empty()) << Joined(LeftOnMap());
}

TEST_F(ShippedProjectiles, ASmashStrikesOnceAndNotAUnitThatRefuses) {
  firingSide = Side::Allies;
  Dummy* shielded = AddDummy({-0.5f, kGroundTop}, {1.0f, 1.0f});
  shielded->accepts = false;
  GorillaSmash* smash = Place<GorillaSmash>("Weapons/Bullets/BadgerSlam", {0.0f, 0.5f});
  ASSERT_TRUE(smash);
  smash->Init(80, TargetMask(Side::Allies), 11, nullptr);
  Run(0.5f);
  EXPECT_TRUE(shielded->taken.empty());
  EXPECT_FALSE(smash->active);  // it does not try again
  Run(2.0f);
  EXPECT_TRUE(LeftOnMap().empty()) << Joined(LeftOnMap());
}

TEST_F(ShippedProjectiles, AShockWavePulsesATenthOfTheWayOutAtATime) {
  firingSide = Side::Allies;
  auto prototype = engine::Assets::Load<engine::Template>("Weapons/Test/ShockWave");
  ASSERT_TRUE(prototype);
  engine::Object* wave = engine::Instantiate(*prototype);
  wave->SetPosition(glm::vec2(0.0f, 0.0f));
  fixtureRoots.insert(wave);
  ShockWave* shock = wave->GetComponent<ShockWave>();
  Dummy* close = AddDummy({0.6f, kGroundTop}, {0.5f, 0.5f});  // centre 0.65 from the middle
  Dummy* away = AddDummy({2.5f, kGroundTop}, {0.5f, 0.5f}, "Away");
  shock->OnShockWave();
  Run(0.8f);
  // Radius 10: the first pulse reaches one unit, the second 1.9.
  EXPECT_EQ(close->taken, std::vector<int>{40});
  EXPECT_FLOAT_EQ(close->lastKnockBack, 800.0f);
  EXPECT_TRUE(away->taken.empty());
  shock->OnShockWave();
  Run(0.8f);
  EXPECT_EQ(close->taken.size(), 2u);
  EXPECT_NEAR(shock->currentRadius, 1.9f, 1e-5f);
}

TEST_F(ShippedProjectiles, AnAirStrikeFiresItsRowAndItsStream) {
  firingSide = Side::Allies;
  auto prototype = engine::Assets::Load<engine::Template>("Weapons/Test/AirStrike");
  ASSERT_TRUE(prototype);
  engine::Object* launcher = engine::Instantiate(*prototype);
  launcher->SetPosition(glm::vec2(0.0f, 0.0f));
  fixtureRoots.insert(launcher);
  AirStrike* strike = launcher->GetComponent<AirStrike>();
  Dummy* target = AddDummy({3.0f, kGroundTop}, {6.0f, 1.0f});
  strike->SpawnMissle(3, 1.0f, 0.2f);
  strike->SpawnMissle1Point(2, 0.3f);
  Run(2.0f);
  AllEqual(target->taken, 50, 5, "five missiles of 50");
  Run(5.0f);
  EXPECT_TRUE(LeftOnMap().empty()) << Joined(LeftOnMap());
}

TEST_F(ShippedProjectiles, TheFirstTwoRepairKitsAreFreeAndTheThirdAsksForAnAd) {
  firingSide = Side::Allies;
  std::vector<std::string> asked;
  const uint64_t listening =
      AdsHelper::onShowGiftRequest.Connect(nullptr, [&](const std::string& where) { asked.push_back(where); });
  auto prototype = engine::Assets::Load<engine::Template>("Weapons/RepairKit");
  ASSERT_TRUE(prototype);
  for (int kit = 0; kit < 3; ++kit) {
    engine::Object* crate = engine::Instantiate(*prototype);
    crate->GetComponent<RepairKit>()->TakeDamgeFlame(1);
    // No tank to heal here: a free kit is used up all the same.
    EXPECT_EQ(RepairKit::freeCount(), std::min(kit + 1, RepairKit::MaxFreeGet));
  }
  AdsHelper::onShowGiftRequest.Disconnect(listening);
  EXPECT_EQ(asked, std::vector<std::string>{"repair_kit"});
}

TEST_F(ShippedProjectiles, AChainSkipsATargetThatWentBeforeItWasReached) {
  firingSide = Side::Allies;
  std::vector<Dummy*> row;
  for (int i = 0; i < 3; ++i) row.push_back(AddDummy({3.0f + 3.0f * static_cast<float>(i), kGroundTop}));
  Run(0.2f);
  JumpBullet* chain = Place<JumpBullet>("Weapons/Bullets/HornetChain", {0.0f, 1.0f});
  ASSERT_TRUE(chain);
  chain->Init({1.0f, 0.0f, 0.0f}, 60, 16.0f, TargetMask(Side::Allies), 11, nullptr);
  ASSERT_EQ(chain->listTarget.size(), 3u);
  scene.Destroy(&row[0]->Obj());  // taken away by the battle before the bullet gets there
  Run(2.0f);
  EXPECT_EQ(row[1]->taken, std::vector<int>{60});
  EXPECT_EQ(row[2]->taken, std::vector<int>{60});
  Run(3.0f);
  EXPECT_TRUE(LeftOnMap().empty()) << Joined(LeftOnMap());
}

TEST_F(ShippedProjectiles, CommanderPoisonBurnsTheSideTheSeedWasFiredAt) {
  Commander();
  firingSide = Side::Enemies;  // a foe's seed, at the player's units
  Dummy* target = AddDummy({1.2f, kGroundTop});
  Run(0.2f);
  PoisonAttack* spore = Place<PoisonAttack>("Weapons/Bullets/ThistleSpore", {0.0f, 1.0f});
  ASSERT_TRUE(spore);
  spore->Init({1.0f, 0.0f, 0.0f}, 100, 8.0f, TargetMask(Side::Enemies), Layer(LayerTagCtrl::L_Bullet_Enemy), nullptr);
  EXPECT_EQ(spore->layerPoison, TargetMask(Side::Enemies));
  Run(1.5f);
  EXPECT_EQ(target->taken, std::vector<int>{100});
  EXPECT_FALSE(target->flame.empty());  // the clouds burn the player's side, not the seed's own
  for (int f : target->flame) EXPECT_EQ(f, 10);
}

TEST_F(ShippedProjectiles, APulseSpikeGrowsIntoItsTargetOnceAndGoes) {
  firingSide = Side::Allies;
  Dummy* target = AddDummy({0.0f, kGroundTop}, {1.0f, 1.0f});
  Run(0.2f);
  Spike* pulse = Place<Spike>("Weapons/Bullets/WardenPulse_2", {0.0f, 0.0f});
  ASSERT_TRUE(pulse);
  pulse->Initialized(80.0f, 0, TargetMask(Side::Allies), 11, nullptr);
  EXPECT_TRUE(pulse->impulse);
  Run(1.0f);
  EXPECT_EQ(target->taken, std::vector<int>{80});
  EXPECT_TRUE(LeftOnMap().empty()) << Joined(LeftOnMap());
}

TEST_F(ShippedProjectiles, ASummoningShellLetsOutUnitsOnTheGroundButNoneOnATarget) {
  firingSide = Side::Enemies;
  SummonBullet* shell = Place<SummonBullet>("Weapons/Bullets/SummonShell", {0.0f, 1.0f});
  ASSERT_TRUE(shell);
  shell->Init({0.0f, -1.0f, 0.0f}, 50, 2.0f, TargetMask(Side::Enemies), 13, nullptr);
  Run(1.0f);
  auto summoned = [&] {
    return std::count_if(scene.Roots().begin(), scene.Roots().end(),
                         [](engine::Object* o) { return o->Name() == "BossHand"; });
  };
  EXPECT_EQ(summoned(), 2);

  Dummy* target = AddDummy({6.0f, kGroundTop});
  Run(0.2f);
  SummonBullet* onTarget = Place<SummonBullet>("Weapons/Bullets/SummonShell", {6.0f, 2.5f});
  onTarget->Init({0.0f, -1.0f, 0.0f}, 50, 2.0f, TargetMask(Side::Enemies), 13, nullptr);
  Run(1.0f);
  EXPECT_EQ(target->taken, std::vector<int>{50});
  EXPECT_EQ(summoned(), 2);
}

TEST_F(ShippedProjectiles, ATanksDartsStopTheirEffectAtTheEndOfEveryBurstWithoutABoss) {
  DartAttack* darts = Mount<DartAttack>("Weapons/Quill/NeedleSpray");
  ASSERT_TRUE(darts);
  ASSERT_FALSE(darts->bossBase.Get());
  auto* glow = darts->subFX.Get() ? darts->subFX->GetComponent<engine::ParticleSystem>() : nullptr;
  ASSERT_TRUE(glow);
  Fire(darts, kDamage);
  Run(0.3f);
  EXPECT_TRUE(glow->IsPlaying());
  // Eight darts 0.06 s apart, then as long again: the effect stops about 1 s after the start.
  Run(1.5f);
  EXPECT_FALSE(glow->IsPlaying());
}

}  // namespace
