// The camera rig in a bare scene: a rig with its battle camera, a followed object, and the
// battle HUD's control holder where the boss intro needs it.

#include "core/camera/camera_controller.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/render_system.h"
#include "engine/tween/tween.h"
#include "screens/battle/gameplay_ui.h"

namespace {

class CameraControllerTest : public ::testing::Test {
 protected:
  CameraControllerTest() {
    scene.MakeCurrent();
    scene.System<engine::RenderSystem>().SetScreenSize({1280, 720});
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->SetEnabled(false);  // its start-up reaches the data hub; the rig only reads its state
    engine::Object* rigObject = scene.CreateObject("CameraRig");
    engine::Object* cameraObject = scene.CreateObject("Camera");
    cameraObject->SetParent(rigObject);
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    rig = rigObject->AddComponent<CameraController>();
    rig->cameraMain.Reset(camera);

    engine::Object* hudObject = scene.CreateObject("Gameplay");
    controls = scene.CreateObject("Controls");
    controls->SetParent(hudObject);
    hud = hudObject->AddComponent<GameplayUI>();
    hud->uiName = UIName::GAMEPLAY;
    hud->inputObj.Reset(controls);

    tank = scene.CreateObject("Tank");
    boss = scene.CreateObject("Boss");
    boss->SetPosition(glm::vec3(30.0f, 2.0f, 0.0f));
    scene.Tick();
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += engine::kStepSeconds) scene.Tick();
  }

  engine::Scene scene;
  GameManager* game = nullptr;
  engine::Camera* camera = nullptr;
  CameraController* rig = nullptr;
  GameplayUI* hud = nullptr;
  engine::Object* controls = nullptr;
  engine::Object* tank = nullptr;
  engine::Object* boss = nullptr;
};

TEST_F(CameraControllerTest, FollowSettlesAtTheOffsetTenthOfTheWayAndResetJumps) {
  rig->target.Reset(tank);
  rig->ResetPosition();
  EXPECT_EQ(rig->Obj().Position().x, 5.5f);
  EXPECT_EQ(rig->Obj().Position().y, 3.0f);

  tank->SetPosition(glm::vec3(20.0f, -4.0f, 0.0f));
  rig->offsetTarget = glm::vec3(5.5f, 13.0f, 0.0f);
  Run(1.0f);
  const glm::vec3 settled = rig->offset;
  Run(1.0f);
  // The offset turns a tenth of the way towards the target's and stays there.
  EXPECT_EQ(rig->offset, settled);
  EXPECT_GT(rig->offset.y, 3.5f);
  EXPECT_LT(rig->offset.y, 4.5f);
  EXPECT_NEAR(rig->Obj().Position().x, 20.0f + rig->offset.x, 0.01f);
  EXPECT_NEAR(rig->Obj().Position().y, -4.0f + rig->offset.y, 0.01f);

  rig->IsIntro(true);
  tank->SetPosition(glm::vec3(60.0f, 0.0f, 0.0f));
  Run(0.5f);
  EXPECT_LT(rig->Obj().Position().x, 30.0f);  // the follow waits while an intro runs
}

TEST_F(CameraControllerTest, SecondShakeIsDroppedAndTheCameraComesHome) {
  rig->ShakeCamera(0.5f, 1.0f, 10, 90, true);
  engine::TweenHandle first = rig->TW_Shaking;
  Run(0.1f);
  rig->ShakeCamera(0.5f, 3.0f, 10, 90, true);
  EXPECT_EQ(rig->TW_Shaking.Id(), first.Id());
  Run(0.2f);
  EXPECT_GT(glm::length(glm::vec2(camera->Obj().LocalPosition())), 0.0f);
  Run(0.4f);
  EXPECT_EQ(camera->Obj().LocalPosition(), glm::vec3(0.0f));
  rig->ShakeCamera(0.2f, 1.0f, 10, 90, true);
  EXPECT_NE(rig->TW_Shaking.Id(), first.Id());
}

// Off the reference shape the battle camera has a place of its own inside the rig; a shake ends
// there, and a square screen sees the reference width.
TEST_F(CameraControllerTest, OtherScreenShapesKeepTheirFramingThroughAShake) {
  struct Case {
    glm::ivec2 screen;
    float ortho;  // at least
  };
  for (const Case& shape : {Case{{2340, 1080}, 5.0f}, Case{{1024, 768}, 5.0f * (16.0f / 9.0f) / (4.0f / 3.0f)}}) {
    scene.System<engine::RenderSystem>().SetScreenSize(shape.screen);
    scene.Tick();
    const glm::vec3 framing = rig->Framing();
    EXPECT_GT(glm::length(framing), 0.1f) << shape.screen.x;
    EXPECT_EQ(camera->Obj().LocalPosition(), framing);
    EXPECT_GE(camera->orthographicSize, shape.ortho - 1e-4f);
    rig->ShakeCamera(0.3f, 1.0f, 10, 90, true);
    Run(0.5f);
    EXPECT_EQ(camera->Obj().LocalPosition(), framing) << shape.screen.x;
  }
  scene.System<engine::RenderSystem>().SetScreenSize({1280, 720});
  scene.Tick();
  EXPECT_EQ(camera->Obj().LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(camera->orthographicSize, 5.0f);
}

TEST_F(CameraControllerTest, OutOfScreenWidensByTheOffsetsAndNeverInCommander) {
  // Ortho size 5 on 16:9: the view spans 80/9 units either side of the rig at x 0.
  const float half = 5.0f * 1280.0f / 720.0f;
  struct Case {
    float x, left, right;
    bool out;
  };
  const Case cases[] = {{0.0f, -1.0f, 1.0f, false},        {half + 0.5f, -1.0f, 1.0f, false},
                        {half + 1.5f, -1.0f, 1.0f, true},  {-half - 0.5f, -1.0f, 1.0f, false},
                        {-half - 1.5f, -1.0f, 1.0f, true}, {half - 0.5f, -1.0f, -1.0f, true},
                        {half + 5.0f, -1.0f, 10.0f, false}};
  for (const Case& c : cases)
    EXPECT_EQ(CameraController::IsOutOfScreen(c.x, c.left, c.right), c.out) << c.x << " " << c.left << " " << c.right;
  // A shake moves the picture, not the edges that hits are counted by.
  rig->ShakeCamera(1.0f, 3.0f, 10, 90, true);
  for (int i = 0; i < 6; ++i) {
    scene.Tick();
    for (const Case& c : cases) EXPECT_EQ(CameraController::IsOutOfScreen(c.x, c.left, c.right), c.out) << c.x;
  }
  game->gameMode = GameMode::COMMANDER;
  EXPECT_FALSE(CameraController::IsOutOfScreen(1000.0f, 0.0f, 0.0f));
}

TEST_F(CameraControllerTest, BossIntroWithoutThePlayersTankLeavesTheControlsOff) {
  rig->IntroBoss(boss, 6.0f, 1.25f, 1.0f);
  EXPECT_EQ(game->subState, SubState::INTROBOSS);
  EXPECT_FALSE(controls->ActiveSelf());
  Run(8.0f);
  EXPECT_EQ(game->subState, SubState::INTROBOSS);
  EXPECT_FALSE(controls->ActiveSelf());
}

// The whole intro on a player's tank, and the same intro cut short by a revive (the tank's object
// goes off and on, which ends its routines) or by the tank's destruction.
class BossIntroTest : public CameraControllerTest {
 protected:
  BossIntroTest() {
    engine::Object* playerObject = scene.CreateObject("Player");
    player = playerObject->AddComponent<PlayerController>();
    game->Player.Reset(player);
    rig->target.Reset(playerObject);
    scene.Tick();
    rig->ResetPosition();
  }

  void ExpectFollowingThePlayerWithControls() {
    EXPECT_EQ(game->subState, SubState::NONE);
    EXPECT_FALSE(rig->isIntro);
    EXPECT_EQ(rig->offsetDefault, glm::vec3(5.5f, 3.0f, 0.0f));
    EXPECT_EQ(rig->smoothTime, 0.1f);
    EXPECT_TRUE(controls->ActiveSelf());
  }

  PlayerController* player = nullptr;
};

TEST_F(BossIntroTest, SwingsToTheBossAndBackThenGivesTheControlsBack) {
  const float duration = 1.25f, entrance = 1.0f;
  rig->IntroBoss(boss, 6.0f, duration, entrance);
  EXPECT_EQ(game->subState, SubState::INTROBOSS);
  EXPECT_FALSE(controls->ActiveSelf());
  EXPECT_TRUE(rig->IntroRunning());

  Run(1.5f + duration + 0.25f + 0.5f);  // warning, the swing and part of the boss's entrance
  EXPECT_EQ(rig->target.Get(), boss);
  EXPECT_NEAR(camera->orthographicSize, 6.0f * rig->ipadScaleRate, 0.05f);
  EXPECT_NEAR(rig->Obj().Position().x, 30.0f, 0.1f);
  EXPECT_NEAR(rig->Obj().Position().y, 4.0f, 0.1f);

  Run(entrance + 0.25f + duration);  // the rest of the entrance and the swing back
  EXPECT_EQ(rig->target.Get(), &player->Obj());
  EXPECT_NEAR(rig->Obj().Position().x, 5.5f, 0.6f);
  EXPECT_NEAR(camera->orthographicSize, 5.0f, 0.05f);
  EXPECT_FALSE(controls->ActiveSelf());  // a tenth of a second after the boss bar
  Run(0.15f);
  ExpectFollowingThePlayerWithControls();
  EXPECT_FALSE(rig->IntroRunning());

  // A second boss's intro, cut short by a revive, closes in full as well.
  rig->IntroBoss(boss, 6.0f, duration, entrance);
  Run(2.0f);
  player->Obj().SetActive(false);
  player->Obj().SetActive(true);
  Run(0.2f);
  ExpectFollowingThePlayerWithControls();
  EXPECT_EQ(rig->target.Get(), &player->Obj());
}

TEST_F(BossIntroTest, ReviveOrDestructionInTheMiddleStillClosesTheIntro) {
  for (float cutAt : {0.5f, 3.0f, 5.5f}) {
    SCOPED_TRACE(cutAt);
    rig->IntroBoss(boss, 6.0f, 1.25f, 1.0f);
    Run(cutAt);
    player->Obj().SetActive(false);  // a revive takes the tank down and puts it back
    player->Obj().SetActive(true);
    Run(0.2f);
    ExpectFollowingThePlayerWithControls();
    EXPECT_EQ(rig->target.Get(), &player->Obj());
    Run(1.0f);
    EXPECT_NEAR(camera->orthographicSize, rig->orthoDefault, 0.01f);
  }

  rig->IntroBoss(boss, 6.0f, 1.25f, 1.0f);
  Run(2.0f);
  scene.Destroy(&player->Obj());
  Run(0.2f);
  EXPECT_EQ(game->subState, SubState::NONE);
  EXPECT_TRUE(controls->ActiveSelf());
}

}  // namespace
