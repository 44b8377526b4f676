// What every boss template must hold to for its class to work: checked over the shipped bosses and
// the test bosses alike.

#include <gtest/gtest.h>

#include <string>

#include "boss_fixture.h"
#include "enemies/bosses/boss_fortress.h"
#include "enemies/bosses/boss_scorpion.h"
#include "enemies/bosses/boss_turtle.h"
#include "enemies/minions/base_summoner_unit.h"
#include "enemies/minions/tank_suicide.h"
#include "weapons/self_destruct_attacks.h"

namespace {

using boss_test::BossTest;

// The boss wave drops its boss this far ahead of the player's tank.
constexpr float kDropAhead = 21.0f;

TEST_F(BossTest, EveryBossTemplateKeepsTheRulesOfItsClass) {
  const char* const templates[] = {
      "Units/Bosses/Boss_1",    "Units/Bosses/Boss_2",    "Units/Bosses/Boss_3",  "Units/Bosses/Boss_4",
      "Units/Bosses/Boss_5",    "Units/Bosses/Boss_6",    "Units/Bosses/Boss_7",  "Units/Bosses/Boss_8",
      "Units/Bosses/Boss_9",    "Units/Bosses/Boss_10",   "Units/Bosses/Boss_11", "Units/Bosses/Boss_12",
      "Units/Bosses/Boss_13",   "Units/Bosses/Boss_14",   "Units/Bosses/Boss_15", "Units/Bosses/Boss_16",
      "Units/Bosses/Boss_17",   "Units/Bosses/Boss_18",   "Units/Bosses/Boss_19", "Units/Bosses/Boss_20",
      "Units/Bosses/Boss_21",   "Units/Bosses/Boss_22",   "Units/Bosses/Boss_23", "Units/Bosses/Boss_24",
      "Units/Bosses/Boss_25",   "Test/Bosses/Boss",       "Test/Bosses/Turtle",   "Test/Bosses/Scorpion",
      "Test/Bosses/Scorpion11", "Test/Bosses/TwoHead",    "Test/Bosses/Fortress", "Test/Bosses/LongLegs",
      "Test/Bosses/Crab",       "Test/Bosses/DevilKabut", "Test/Bosses/Skills"};
  for (const char* path : templates) {
    SCOPED_TRACE(path);
    const std::shared_ptr<engine::Template> prototype = engine::Assets::Load<engine::Template>(path);
    ASSERT_NE(prototype, nullptr);
    const BossBase* boss = prototype->Root()->GetComponent<BossBase>();
    ASSERT_NE(boss, nullptr);
    for (const SkillConfig& skill : boss->skillCf) {
      EXPECT_EQ(dynamic_cast<const SuicideTankAttack*>(skill.attackType.Get()), nullptr)
          << "mini-tanks keep coming by themselves; in the rotation they would be sent twice";
    }
    if (!dynamic_cast<const BossFortress*>(boss)) {
      EXPECT_LT(boss->detectRadius, kDropAhead) << "a boss must arrive out of its range";
    }
    if (dynamic_cast<const BossTurtle*>(boss) || dynamic_cast<const BossScorpion*>(boss)) {
      EXPECT_TRUE(boss->isRandom) << "or every form runs over the whole list";
    }
    if (const auto* turtle = dynamic_cast<const BossTurtle*>(boss); turtle && turtle->skillCf.size() > 1) {
      EXPECT_EQ(dynamic_cast<const JumpAttack*>(turtle->skillCf[1].attackType.Get()), nullptr)
          << "skill 1 cuts the jump's hops short";
    }
  }
}

}  // namespace

namespace {

// Long enough for the slowest rotation of two skills with their wind-ups.
constexpr float kStandSeconds = 30.0f;

// Each boss, at the spawner's numbers, against a player who stands in its range and never fires.
// The test turtle is not here: its rig is rooted at its foot, and its hop lands that foot 3.5 above
// the ground, over a player who stands still.
TEST_F(BossTest, EveryBossHurtsAPlayerWhoStandsInItsRange) {
  for (const char* path :
       {"Units/Bosses/Boss_1",  "Units/Bosses/Boss_2",  "Units/Bosses/Boss_3",  "Units/Bosses/Boss_4",
        "Units/Bosses/Boss_5",  "Units/Bosses/Boss_6",  "Units/Bosses/Boss_7",  "Units/Bosses/Boss_8",
        "Units/Bosses/Boss_9",  "Units/Bosses/Boss_10", "Units/Bosses/Boss_11", "Units/Bosses/Boss_12",
        "Units/Bosses/Boss_13", "Units/Bosses/Boss_14", "Units/Bosses/Boss_15", "Units/Bosses/Boss_16",
        "Units/Bosses/Boss_17", "Units/Bosses/Boss_18", "Units/Bosses/Boss_19", "Units/Bosses/Boss_20",
        "Units/Bosses/Boss_21", "Units/Bosses/Boss_22", "Units/Bosses/Boss_23", "Units/Bosses/Boss_24",
        "Units/Bosses/Boss_25", "Test/Bosses/Boss",     "Test/Bosses/Scorpion", "Test/Bosses/TwoHead",
        "Test/Bosses/Fortress", "Test/Bosses/LongLegs", "Test/Bosses/Crab",     "Test/Bosses/DevilKabut",
        "Test/Bosses/Skills"}) {
    SCOPED_TRACE(path);
    PlayerController* target = Player(0.0f);
    BossBase* boss = Spawn(path, 11.0f, 5000, 60);
    Run(kStandSeconds);
    EXPECT_LT(target->currentHealth, target->maxHealth);
    // What the boss sent out would stand in the next boss's way and hurt its player.
    for (TankSuicide* mini : scene.FindComponents<TankSuicide>()) scene.Destroy(mini->ObjPtr());
    for (BaseSummonerUnit* unit : scene.FindComponents<BaseSummonerUnit>()) scene.Destroy(unit->ObjPtr());
    scene.Destroy(boss->ObjPtr());
    scene.Destroy(target->ObjPtr());
    scene.Tick();
  }
}

}  // namespace
