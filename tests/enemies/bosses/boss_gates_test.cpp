// The bosses with a gate, hatch or bay: the suicide tanks they keep sending out of it.

#include <gtest/gtest.h>

#include <string>

#include "boss_fixture.h"
#include "data/store/player_prefs_base.h"
#include "enemies/minions/tank_suicide.h"
#include "engine/core/layers.h"
#include "weapons/self_destruct_attacks.h"

namespace {

using boss_test::BossTest;

constexpr float kBossAt = 11.0f;
constexpr int kBossDamage = 60;
constexpr float kLongestWait = 30.0f;  // seconds: the slowest gate's first tank has blown up by then
constexpr float kStep = 0.1f;

struct GateBoss {
  const char* path;
  float gateX;  // where the rig's gate, hatch or bay lets the tanks out, from the boss's origin
};

// The tank leaves at the gate, rolls out through the boss (Gearfang's hatch is at its back), drives
// at a player who does nothing and blows up on it for the mini-tank's share of the boss's damage.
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
    BossBase* boss = Spawn(gate.path, kBossAt, 5000, kBossDamage);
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
        EXPECT_EQ(first->maxHealth, 500) << "a tenth of the boss's health";
      }
    }
    ASSERT_NE(first, nullptr) << "no tank came out";
    EXPECT_EQ(target->maxHealth - target->currentHealth, kBossDamage / 2);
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

}  // namespace
