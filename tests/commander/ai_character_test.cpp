// A commander unit's autopilot: the player's controller, which names no class of commander mode,
// makes commander mode's own and hands it the unit.

#include "commander/ai_character.h"

#include <gtest/gtest.h>

#include "../core/player/player_fixture.h"

namespace {

using AutopilotTest = PlayerTankTest;

TEST_F(AutopilotTest, AUnitTheComputerDrivesGetsTheCommandersAutopilotAndLosesItAgain) {
  player->initAI(true);
  auto* ai = dynamic_cast<AICharacter*>(player->m_aiCharacter.Get());
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->unit.Get(), player);
  EXPECT_TRUE(ai->Obj().IsChildOf(&player->Obj()));

  player->initAI(false);
  EXPECT_EQ(player->m_aiCharacter.Get(), nullptr);
}

}  // namespace
