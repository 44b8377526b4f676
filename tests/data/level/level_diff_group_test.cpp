/*
 * Checks how adventure stars are counted from the player's current level and the best difficulty
 * passed on each level. The level comes from GameRes, the passes and the running total from prefs,
 * which the fixture wipes before and after each test.
 */
#include "data/level/level_diff_group.h"

#include <gtest/gtest.h>

#include "data/player/game_res.h"
#include "data/store/player_prefs_base.h"
#include "engine/storage/prefs.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

class LevelDiffGroupTest : public ::testing::Test {
 protected:
  LevelDiffGroupTest() {
    engine::Prefs().DeleteAll();
    adventure.groupType = GameMode::ADVENTURE;
  }
  ~LevelDiffGroupTest() override { engine::Prefs().DeleteAll(); }

  LevelDiffGroup adventure;
};

TEST_F(LevelDiffGroupTest, AFreshStoreCountsNoStars) {
  EXPECT_EQ(adventure.GetStarTotal(1, 600), 0);
  // Asking for the total also stores it, even when it is 0.
  EXPECT_TRUE(engine::Prefs().HasKey("star_total"));
}

TEST_F(LevelDiffGroupTest, EarlierLevelsCountAsPassedAtEasy) {
  GameRes::SetLevel(Level_type::Normal, 5);
  // At level 5, levels 1 to 4 count one star each without any saved pass; passing level 5 at easy
  // makes it 5.
  EXPECT_EQ(adventure.GetStarTotal(1, 600), 4);
  EXPECT_EQ(adventure.DiffPassedLevel(3), 1);
  adventure.PassLevelDiff(5, ELevelDiff::EASY);
  EXPECT_EQ(adventure.GetStarTotal(1, 600), 5);
  EXPECT_EQ(adventure.PassKey(5), "level_diff_passADVENTURE_5");
}

TEST_F(LevelDiffGroupTest, AWinAtAHigherDifficultyAddsTheDifference) {
  GameRes::SetLevel(Level_type::Normal, 8);
  adventure.PassLevelDiff(7, ELevelDiff::EASY);
  const int before = adventure.GetStarTotal(1, 600);
  // Hard is worth 3 and easy 1, so the total grows by 2. The later normal win is below the stored
  // best and changes nothing.
  adventure.PassLevelDiff(7, ELevelDiff::HARD);
  EXPECT_EQ(adventure.DiffPassedLevel(7), 3);
  EXPECT_EQ(adventure.GetStarTotal(1, 600), before + 2);
  adventure.PassLevelDiff(7, ELevelDiff::NORMAL);
  EXPECT_EQ(adventure.GetStarTotal(1, 600), before + 2);
}

TEST_F(LevelDiffGroupTest, SumStarStopsAboveTheCurrentLevel) {
  GameRes::SetLevel(Level_type::Normal, 3);
  // Level 6 has 3 stars saved but lies above level 3, so only levels 1 and 2 count, one star each.
  mygame::sdk::PlayerPrefsBase::Instance().setInt(adventure.PassKey(6), 3);
  EXPECT_EQ(adventure.SumStar(1, 8), 2);
}

}  // namespace
