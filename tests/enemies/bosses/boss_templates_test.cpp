// What every boss template must hold to for its class to work: checked over the shipped bosses and
// the test bosses alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
constexpr int kShippedBosses = 25;

/// The templates of the bosses that the levels send, Boss_1 to Boss_25.
std::vector<std::string> ShippedBosses() {
  std::vector<std::string> paths;
  for (int boss = 1; boss <= kShippedBosses; ++boss) paths.push_back("Units/Bosses/Boss_" + std::to_string(boss));
  return paths;
}

TEST_F(BossTest, EveryBossTemplateKeepsTheRulesOfItsClass) {
  std::vector<std::string> templates = ShippedBosses();
  for (const char* rig : {"Test/Bosses/Boss", "Test/Bosses/Turtle", "Test/Bosses/Scorpion", "Test/Bosses/Scorpion11",
                          "Test/Bosses/TwoHead", "Test/Bosses/Fortress", "Test/Bosses/LongLegs", "Test/Bosses/Crab",
                          "Test/Bosses/DevilKabut", "Test/Bosses/Skills"})
    templates.emplace_back(rig);
  for (const std::string& path : templates) {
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
  std::vector<std::string> bosses = ShippedBosses();
  for (const char* rig : {"Test/Bosses/Boss", "Test/Bosses/Scorpion", "Test/Bosses/TwoHead", "Test/Bosses/Fortress",
                          "Test/Bosses/LongLegs", "Test/Bosses/Crab", "Test/Bosses/DevilKabut", "Test/Bosses/Skills"})
    bosses.emplace_back(rig);
  for (const std::string& path : bosses) {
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
