// The bosses that send small foes: the suicide tanks out of a gate, hatch or bay, and the units
// that a summoning shell lets out where it lands.

#include <gtest/gtest.h>

#include <string>

#include "boss_fixture.h"
#include "data/store/player_prefs_base.h"
#include "enemies/minions/base_summoner_unit.h"
#include "enemies/minions/tank_suicide.h"
#include "engine/base/numbers.h"
#include "engine/core/layers.h"
#include "weapons/self_destruct_attacks.h"
#include "weapons/straight_fire_attacks.h"

namespace {

using boss_test::BossTest;

constexpr float kSummonerAt = 11.0f;  // the shell's lob is laid for a player this far off
constexpr float kBossAt = 9.5f;       // inside the bosses' working range, so that the boss stands where it is put
constexpr int kBossHealth = 5000;
constexpr int kBossDamage = 60;
constexpr float kLongestWait = 30.0f;  // seconds: the slowest gate's first tank has blown up by then
constexpr float kStep = 0.1f;

struct GateBoss {
  const char* path;
  float gateX;  // where the rig's gate, hatch or bay lets the tanks out, from the boss's origin
};

// The tank leaves at the gate, rolls out through the boss (Gearfang's hatch is at its back), drives
// at a player who does nothing and blows up on it for the mini-tank's share of the boss's damage
// (its health is the skill's share of the boss's health).
// Neither its blast nor its death counts toward the wave or the kill quests.
TEST_F(BossTest, EveryGateBossSendsSuicideTanksThatHurtAndCountNoKill) {
  const GateBoss bosses[] = {{"Units/Bosses/Boss_8", -1.8f},
                             {"Units/Bosses/Boss_12", 3.6f},
                             {"Units/Bosses/Boss_18", -3.74f},
                             {"Units/Bosses/Boss_23", -2.709f}};
  const int enemyLayer = engine::Layers::NameToLayer("Enemy");
  for (const GateBoss& gate : bosses) {
    SCOPED_TRACE(gate.path);
    PlayerController* target = Player(0.0f);
    BossBase* boss = Spawn(gate.path, kBossAt, kBossHealth, kBossDamage);
    ASSERT_NE(boss, nullptr);
    boss->skillCf.clear();  // only the gate fights
    const SuicideTankAttack* skill = boss->Obj().GetComponentInChildren<SuicideTankAttack>();
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->gateClip.empty());

    TankSuicide* first = nullptr;
    for (float t = 0.0f; t < kLongestWait && target->currentHealth == target->maxHealth; t += kStep) {
      Run(kStep);
      if (!first) {
        first = scene.FindComponent<TankSuicide>();
        if (!first) continue;
        EXPECT_NEAR(first->Obj().Position().x, kBossAt + gate.gateX, 0.5f) << "it leaves at the gate";
        EXPECT_EQ(first->maxHealth, engine::TruncToInt(skill->hpRate * static_cast<float>(kBossHealth)));
      }
    }
    ASSERT_NE(first, nullptr) << "no tank came out";
    EXPECT_EQ(target->maxHealth - target->currentHealth,
              engine::TruncToInt(skill->dameRate * static_cast<float>(kBossDamage)));
    EXPECT_EQ(first->Obj().Layer(), enemyLayer) << "out of the boss, the player's shots find it again";

    Run(2.0f);  // the blast's owner dies on its own
    EXPECT_TRUE(first->isDeath);
    EXPECT_EQ(battle->enemyKill, 0);
    EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("daily_quest_KILLENEMY", 0), 0);
    for (TankSuicide* mini : scene.FindComponents<TankSuicide>()) scene.Destroy(mini->ObjPtr());
    scene.Destroy(boss->ObjPtr());
    scene.Destroy(target->ObjPtr());
    scene.Tick();
  }
}

// Cragcrusher's hatch and Magmahulk's launcher lob a summoning shell between the boss and a player
// in its range; the units it lets out take their shares of the boss's health and damage, so they
// keep up with it, and they hurt the player without counting as kills.
TEST_F(BossTest, TheSummoningBossesLetOutUnitsWithTheBosssShares) {
  for (const char* path : {"Units/Bosses/Boss_8", "Units/Bosses/Boss_20"}) {
    SCOPED_TRACE(path);
    PlayerController* target = Player(0.0f);
    BossBase* boss = Spawn(path, kSummonerAt, kBossHealth, kBossDamage);
    ASSERT_NE(boss, nullptr);
    boss->skillCf.clear();
    for (SuicideTankAttack* gate : boss->Obj().GetComponentsInChildren<SuicideTankAttack>()) gate->tankCount = 0;
    engine::Object* hatch = boss->Obj().Find("Hatch");
    RifleAttack* launcher = hatch ? hatch->GetComponent<RifleAttack>() : nullptr;
    ASSERT_NE(launcher, nullptr);
    Run(kStep);
    launcher->OnShoot(boss->damage, boss->speedBullet, false, boss->layerTarget);

    BaseSummonerUnit* unit = nullptr;
    for (float t = 0.0f; t < 5.0f && !unit; t += kStep) {
      Run(kStep);
      unit = scene.FindComponent<BaseSummonerUnit>();
    }
    ASSERT_NE(unit, nullptr) << "the shell let nothing out";
    EXPECT_GT(unit->Obj().Position().x, 0.0f);
    EXPECT_LT(unit->Obj().Position().x, kSummonerAt - 4.0f) << "well in front of the boss";
    const BaseSummonerUnit& shares = *unit;
    EXPECT_EQ(shares.maxHealth, engine::TruncToInt(shares.hpRate * static_cast<float>(kBossHealth)));
    EXPECT_EQ(shares.damage, engine::TruncToInt(shares.dmgRate * static_cast<float>(kBossDamage)));
    Run(5.0f);
    EXPECT_LT(target->currentHealth, target->maxHealth);
    EXPECT_EQ(battle->enemyKill, 0);
    for (BaseSummonerUnit* made : scene.FindComponents<BaseSummonerUnit>()) scene.Destroy(made->ObjPtr());
    scene.Destroy(boss->ObjPtr());
    scene.Destroy(target->ObjPtr());
    scene.Tick();
  }
}

}  // namespace
