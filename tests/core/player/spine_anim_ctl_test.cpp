/*
 * Drives the keeper of a tank's animation state on a real rig and checks which state it holds and
 * which clip lies on track 1, above the base animation. The fixture makes the keeper watch the
 * player through `game->Player`. Tests set a state or drive command, let time pass, then read the
 * state and overlay back.
 */
#include "core/player/spine_anim_ctl.h"

#include <gtest/gtest.h>

#include "../../data/tables/game_data_fixture.h"
#include "../../framework/save/temp_data_folder.h"
#include "core/player/player_controller.h"
#include "engine/anim/animation_state.h"
#include "engine/core/object.h"
#include "engine/drawing/skeleton_animation.h"
#include "test_assets.h"

namespace {

// Being the first base, it is built before GameDataTest and destroyed after it, so the folder
// outlasts the game data.
struct WithDataFolder {
  TempDataFolder folder;
};

// The player tank's rig under the keeper, and the player's tank that it watches.
class SpineAnimCtlTest : private WithDataFolder, public GameDataTest {
 protected:
  SpineAnimCtlTest() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    engine::Object* tank = scene.CreateObject("Tank");
    player = tank->AddComponent<PlayerController>();
    player->isDeath = true;  // a stand-in: the keeper reads only its drive command
    engine::Object* look = scene.CreateObject("Skeleton", tank);
    skeleton = look->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeleton.path = "tanks/tank_1";
    skeleton->Initialize();
    keeper = look->AddComponent<SpineAnimCtl>();
    keeper->skeletonAnimation.Reset(skeleton);
    game->Player.Reset(player);
    scene.Tick();
  }

  // Gives "" alike for no animation state, no entry on track 1 and an empty entry.
  std::string Overlay() const {
    engine::TrackEntry* entry = skeleton->State() ? skeleton->State()->GetCurrent(1) : nullptr;
    return entry && !entry->IsEmpty() ? entry->AnimationName() : "";
  }

  PlayerController* player = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
  SpineAnimCtl* keeper = nullptr;
};

TEST_F(SpineAnimCtlTest, AShotPlaysOverIdleForAMomentAndASecondShotDoesNotRestartIt) {
  ASSERT_TRUE(skeleton->Valid());
  EXPECT_EQ(keeper->animState, AnimState::IDLE);
  keeper->animState = AnimState::SHOOT;
  Run(0.1f);
  EXPECT_EQ(Overlay(), "Shoot");
  EXPECT_FALSE(skeleton->loop);
  // Only 0.17 s follow this shot, so a restarted 0.233 s overlay would still be playing at the
  // last checks.
  keeper->animState = AnimState::SHOOT;  // a second shot 0.1 s later
  Run(0.1f);
  EXPECT_EQ(keeper->animState, AnimState::SHOOT);
  // 0.233 s after the first shot the overlay is gone and the tank stands idle again.
  Run(0.07f);
  EXPECT_EQ(keeper->animState, AnimState::IDLE);
  EXPECT_EQ(Overlay(), "");
  EXPECT_TRUE(skeleton->loop);
}

TEST_F(SpineAnimCtlTest, ADriveOfAtLeastFiveHundredthsCountsAsMoving) {
  struct Case {
    float drive;
    AnimState state;
  };
  // The negative case shows that size counts, not direction; the last also shows a moving tank
  // returning to idle.
  for (const Case& c : {Case{0.05f, AnimState::MOVE}, Case{-0.05f, AnimState::MOVE}, Case{0.049f, AnimState::IDLE}}) {
    player->horizontalMove = c.drive;
    scene.Tick();
    EXPECT_EQ(keeper->animState, c.state) << c.drive;
  }
}

TEST_F(SpineAnimCtlTest, WithoutAPlayerTankTheStateStays) {
  game->Player.Reset();
  keeper->animState = AnimState::SHOOT;
  // Twice the length of a shot overlay, so a running countdown would have ended it.
  Run(0.5f);
  EXPECT_EQ(keeper->animState, AnimState::SHOOT);
  EXPECT_EQ(Overlay(), "");
}

}  // namespace
