// The helper skills: the shield's timing, the repair kit, and the cool-down read-out.

#include <gtest/gtest.h>

#include "core/player/helper_skills.h"
#include "player_fixture.h"

namespace {

// Presses helper skills on the fixture's tank and runs time forward to see when their effects and
// looks end. The shield is judged by its flag, its look and the damage it stops, the repair kit by
// the tank's health. Both looks are assigned before the constructor's tick, so the component has
// them when it starts.
class HelperSkillsTest : public PlayerTankTest {
 protected:
  HelperSkillsTest() {
    helpers = AddHelperSkills();
    helpers->shield = scene.CreateObject("Shield", &helpers->Obj());
    helpers->repairKit = scene.CreateObject("RepairKit", &helpers->Obj());
    scene.Tick();
  }
  HelperSkills* helpers = nullptr;
};

TEST_F(HelperSkillsTest, PressingTheShieldAgainRestartsItsFullTime) {
  EXPECT_FALSE(helpers->shield->ActiveSelf());  // hidden from the start
  helpers->PressSkill(SkillHelp::Shield);
  EXPECT_TRUE(helpers->isShieldActive);
  EXPECT_TRUE(helpers->shield->ActiveSelf());
  Run(2.0f);
  helpers->PressSkill(SkillHelp::Shield);
  Run(2.0f);  // four seconds after the first press, two after the second
  EXPECT_TRUE(helpers->isShieldActive);
  player->TakeDamgeFlame(100);
  EXPECT_EQ(player->currentHealth, kMaxHealth);
  // Now 3.1 seconds after the second press, which puts the shield's full time between 2 and 3.1
  // seconds.
  Run(1.1f);
  EXPECT_FALSE(helpers->isShieldActive);
  EXPECT_FALSE(helpers->shield->ActiveSelf());
}

TEST_F(HelperSkillsTest, RepairKitHealsAndItsLookGoesAfterThreeSecondsEvenWithoutATank) {
  player->currentHealth = 100;
  helpers->PressSkill(SkillHelp::RepairKit);
  // The kit heals half of the full 999, cut to 499, not half of the 899 missing.
  EXPECT_EQ(player->currentHealth, 100 + 499);
  EXPECT_TRUE(helpers->repairKit->ActiveSelf());
  EXPECT_FLOAT_EQ(helpers->GetTimeRemain(SkillHelp::RepairKit), 0.0f);

  game->Player = nullptr;
  // Lit by hand, so the last check rests on the hiding alone, whether or not a press without a
  // tank lights it.
  helpers->repairKit->SetActive(true);
  helpers->PressSkill(SkillHelp::RepairKit);
  Run(3.1f);
  EXPECT_FALSE(helpers->repairKit->ActiveSelf());
}

TEST_F(HelperSkillsTest, TimeRemainIsTheShareOfTheCoolDownPassedUnclamped) {
  helpers->PressSkill(SkillHelp::Shield);
  Run(10.0f);
  EXPECT_NEAR(helpers->GetTimeRemain(SkillHelp::Shield), 0.5f, 0.01f);
  Run(30.0f);
  // Half at 10 seconds means a cool-down of 20, so 40 seconds read 40 / 20 = 2; a caller wanting a
  // share up to 1 must clamp it.
  EXPECT_NEAR(helpers->GetTimeRemain(SkillHelp::Shield), 2.0f, 0.01f);
  // Never pressed reads 0, just like freshly pressed, so the value alone cannot tell the two
  // apart.
  EXPECT_FLOAT_EQ(helpers->GetTimeRemain(SkillHelp::ShockWave), 0.0f);
}

}  // namespace
