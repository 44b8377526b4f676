// The camera rig in a bare scene: a rig with its battle camera, a followed object, and the
// battle HUD's control holder where the boss intro needs it.

#include "core/camera/camera_controller.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/render_system.h"
#include "engine/tween/tween.h"
#include "screens/battle/gameplay_ui.h"
#include "screens/ui_manager.h"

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
    camera->orthographicSize = 6.0f;
    rig = rigObject->AddComponent<CameraController>();
    rig->cameraMain.Reset(camera);

    engine::Object* hudObject = scene.CreateObject("Gameplay");
    controls = scene.CreateObject("Controls");
    controls->SetParent(hudObject);
    hud = hudObject->AddComponent<GameplayUI>();
    hud->uiName = UIName::GAMEPLAY;
    hud->inputObj.Reset(controls);
    UIManager* screens = scene.CreateObject("Canvas")->AddComponent<UIManager>();
    screens->listScreen.emplace_back(hud);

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
  Run(2.0f);
  // The offset moves a tenth of the way towards the target's and stays there.
  EXPECT_NEAR(rig->offset.y, 4.0f, 0.15f);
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

TEST_F(CameraControllerTest, OutOfScreenWidensByTheOffsetsAndNeverInCommander) {
  // Ortho size 6 on 16:9: the view spans 32/3 units either side of the rig at x 0.
  const float half = 6.0f * 1280.0f / 720.0f;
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

}  // namespace
