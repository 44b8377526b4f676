// The battle input: what each control does at each step of the first battle's lessons, where the
// controls sit for a scheme, the lessons themselves, and the keyboard that shares the handlers.

#include <gtest/gtest.h>

#include <string>

#include "core/player/controller.h"
#include "core/player/keyboard_control.h"
#include "data/hub/data_manager.h"
#include "data/store/player_prefs_base.h"
#include "engine/platform/input.h"
#include "engine/platform/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "player_fixture.h"

namespace {

// Drives the battle controls against the fixture's player tank, by calling the controller's
// handlers, invoking its button triggers, or feeding key events into an installed InputState.
// Results are read back from the tank's horizontalMove, barrelUp and isHoldShoot, and from
// game->stepTutorial, which also decides which commands get through. MakeControls builds the
// controls and ticks the scene once, so whatever the controller must see at its start is set
// before that call. The lessons move on only with the scene's ticks and with firing, so tests
// place the tank or its barrel by hand and then tick.
class ControllerTest : public PlayerTankTest {
 protected:
  ControllerTest() {
    engine::InstallInput(&keys);
    game->gameMode = GameMode::SURVIVAL;  // no lessons unless a test asks for them
    // Marks the once-only lessons as already given; the test that wants them from the start sets
    // this back to 0.
    DataManager::SetTutorialControl(1);
  }
  // The engine was handed a pointer to the keys member, so it is taken back here, before that
  // member is destroyed.
  ~ControllerTest() override { engine::InstallInput(nullptr); }

  /// The battle controls, made and started; the scheme settings must be set before.
  void MakeControls() {
    engine::Object* hud = scene.CreateObject("Input");
    auto trigger = [&](const char* name) {
      engine::Object* object = scene.CreateObject(name, hud);
      object->AddComponent<engine::RectTransform>();
      return object->AddComponent<engine::EventTrigger>();
    };
    // Hints start hidden, so one found active later was shown by the controller.
    auto hint = [&](const char* name) {
      engine::Object* object = scene.CreateObject(name, hud);
      object->SetActive(false);
      return object;
    };
    engine::Object* holder = scene.CreateObject("Controller", hud);
    controller = holder->AddComponent<Controller>();
    controller->moveLeft = trigger("moveLeft");
    controller->moveRight = trigger("moveRight");
    controller->barrelUp = trigger("barrelUp");
    controller->barrelDown = trigger("barrelDown");
    controller->buttonShoot = trigger("buttonShoot");
    controller->buttonSpecialSkill = trigger("buttonSpecialSkill");
    controller->moveTutorial = hint("moveTutorial");
    controller->barrelTutorial = hint("barrelTutorial");
    controller->moveButtonTutorial = hint("moveButtonTutorial");
    controller->barrelButtonTutorial = hint("barrelButtonTutorial");
    controller->attackTutorial = hint("attackTutorial");
    // Ticks only after every reference is set, so the controller starts with its controls and
    // hints in place.
    scene.Tick();
  }

  // As the tests use the values: move 1 gives drive buttons, attack 0 fires by itself, barrel 0
  // has no aim control and barrel 2 is the circle.
  static void Scheme(int move, int attack, int barrel) {
    auto& prefs = mygame::sdk::PlayerPrefsBase::Instance();
    prefs.setInt("cf_type_move", move);
    prefs.setInt("cf_type_attack", attack);
    prefs.setInt("cf_type_barrel", barrel);
  }

  // Clearing the frame before and after keeps the press or release to one tick. A key stays held
  // through later calls until its own KeyUp, which lets a test hold two keys at once.
  void Key(engine::InputEventType type, const char* name) {
    keys.BeginFrame();
    keys.Apply(engine::InputEvent::Key(type, name));
    scene.Tick();
    keys.BeginFrame();
  }

  static glm::vec2 At(const engine::Ref<engine::EventTrigger>& control) {
    return control->Obj().GetComponent<engine::RectTransform>()->AnchoredPosition();
  }

  engine::InputState keys;
  Controller* controller = nullptr;
};

TEST_F(ControllerTest, EachStepOfTheLessonsLetsOnlyItsOwnControlsThrough) {
  MakeControls();
  struct Case {
    int step;
    bool drives, aims, fires;
  };
  // Steps 2 and 4 are the waits between lessons and let nothing through; -1 stands outside the
  // lessons and lets everything through.
  const Case cases[] = {
      {-1, true, true, true},  {0, true, false, false},  {1, true, false, false}, {2, false, false, false},
      {3, false, true, false}, {4, false, false, false}, {5, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    // Commands stay on the tank between cases. Without this, the drive command given at step 1
    // would look like one let through at step 2.
    player->StopMove();
    player->BarrelStop();
    player->isHoldShoot = false;
    game->stepTutorial = c.step;
    controller->MoveRight();
    controller->BarrelUp();
    // Firing comes last because it can change stepTutorial: at step 5 it ends the lessons, and the
    // other two handlers would then meet a different gate.
    controller->OnClickShootDown();
    EXPECT_EQ(player->horizontalMove == 1.0f, c.drives);
    EXPECT_EQ(player->barrelUp, c.aims);
    EXPECT_EQ(player->isHoldShoot, c.fires);
    // Firing ends the lessons.
    EXPECT_EQ(game->stepTutorial, c.fires ? Controller::kTutorialOff : c.step);
  }
}

TEST_F(ControllerTest, ReleasingTheRightPedalAlsoStopsAiming) {
  MakeControls();
  controller->barrelUp->onPointerDown.Invoke(engine::UiPointerData{});
  controller->moveRight->onPointerDown.Invoke(engine::UiPointerData{});
  EXPECT_TRUE(player->barrelUp);
  EXPECT_FLOAT_EQ(player->horizontalMove, 1.0f);
  // barrelUp gets no pointer-up of its own, so only the pedal's release can have stopped the
  // aiming.
  controller->moveRight->onPointerUp.Invoke(engine::UiPointerData{});
  EXPECT_FALSE(player->barrelUp);
  EXPECT_FLOAT_EQ(player->horizontalMove, 0.0f);
}

TEST_F(ControllerTest, SchemesPlaceAndHideTheControls) {
  MakeControls();  // the default: drive buttons, fire button, aim buttons
  // The triggers were made with bare RectTransforms, so these positions come from the controller's
  // own layout at its start.
  EXPECT_EQ(At(controller->moveLeft), glm::vec2(169.95f, 261.0f));
  EXPECT_EQ(At(controller->moveRight), glm::vec2(376.46f, 261.0f));
  EXPECT_TRUE(controller->barrelUp->Obj().ActiveSelf());
  EXPECT_TRUE(controller->buttonShoot->Obj().ActiveSelf());
  EXPECT_FALSE(controller->buttonSpecialSkill->Obj().ActiveSelf());  // the tank has no special skill
}

TEST_F(ControllerTest, AutoFireHidesTheFireButtonAndTheCircleHidesTheAimButtons) {
  Scheme(2, 0, 2);
  MakeControls();
  EXPECT_FALSE(controller->buttonShoot->Obj().ActiveSelf());
  EXPECT_FALSE(controller->barrelUp->Obj().ActiveSelf());
  EXPECT_FALSE(controller->moveLeft->Obj().ActiveSelf());
}

TEST_F(ControllerTest, LessonsWithTheDriveButtonsGoFromDrivingToAimingToFiring) {
  game->gameMode = GameMode::ADVENTURE;
  DataManager::SetTutorialControl(0);
  MakeControls();
  EXPECT_EQ(DataManager::TutorialControl(), 1);  // once after installation
  EXPECT_EQ(game->stepTutorial, Controller::kMoveHintShown);
  EXPECT_TRUE(controller->moveButtonTutorial->ActiveSelf());

  player->Obj().SetPosition(glm::vec2(2.6f, 0.0f));
  // One tick both closes the driving lesson and opens the aiming one.
  scene.Tick();
  EXPECT_FALSE(controller->moveButtonTutorial->ActiveSelf());
  EXPECT_EQ(game->stepTutorial, Controller::kAimHintShown);
  EXPECT_TRUE(controller->barrelButtonTutorial->ActiveSelf());

  // The fixture rests the aim point at height 1, so this raises it by 1.8, to 2.8.
  player->RootBarrel->SetLocalPosition(glm::vec2(1.5f, 1.0f + 1.8f));
  scene.Tick();
  EXPECT_EQ(game->stepTutorial, Controller::kAimingDone);
  EXPECT_FALSE(controller->barrelButtonTutorial->ActiveSelf());

  game->stepTutorial = Controller::kEnemyArrived;  // the lesson's enemy has come
  scene.Tick();
  EXPECT_TRUE(controller->attackTutorial->ActiveSelf());
  // Firing hides the hint and ends the lessons within the call; no tick follows before the checks.
  controller->OnClickShootDown();
  EXPECT_EQ(game->stepTutorial, Controller::kTutorialOff);
  EXPECT_FALSE(controller->attackTutorial->ActiveSelf());
}

TEST_F(ControllerTest, EverySchemeReachesTheFightAndSkipsWhatItHasNoControlFor) {
  struct Case {
    const char* name;
    int move, barrel;
    // A pointer to member, because the table is built before the controller exists; the case picks
    // the field, and the object is supplied later.
    engine::Ref<engine::Object> Controller::*moveHint;
    bool aimLesson;
    float aimedY;  // local height of the barrel's aim point that ends the aiming lesson
  };
  const Case cases[] = {
      {"drive joystick", 0, 2, &Controller::moveTutorial, true, 3.0f},
      {"no aim control", 1, 0, &Controller::moveButtonTutorial, false, 0.0f},
      // The circle asks for 6.75, above what this barrel reaches (1 + 5): the top of its travel serves.
      {"circle on a short barrel", 2, 2, &Controller::moveTutorial, true, 5.99f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scheme(c.move, 1, c.barrel);
    game->gameMode = GameMode::ADVENTURE;
    // The lessons flag is already 1 here, so the step is set by hand to start them again for each
    // case.
    game->stepTutorial = Controller::kTutorialStarted;
    // The previous case left the tank at x 3 and may have left the barrel raised, so both go back
    // to the same starting pose.
    player->Obj().SetPosition(glm::vec2(0.0f, 0.0f));
    player->RootBarrel->SetLocalPosition(glm::vec2(1.5f, 1.0f));
    // Made once, under the first case's scheme. Later cases change the settings beneath a running
    // controller, so they pass only if it reads them again.
    if (!controller) MakeControls();
    scene.Tick();
    EXPECT_EQ(game->stepTutorial, Controller::kMoveHintShown);
    EXPECT_TRUE(((*controller).*(c.moveHint))->ActiveSelf());
    player->Obj().SetPosition(glm::vec2(3.0f, 0.0f));
    scene.Tick();
    // With no aim control the aiming lesson could never be finished, so the tick that ends driving
    // has to go straight to kAimingDone.
    if (c.aimLesson) {
      EXPECT_EQ(game->stepTutorial, Controller::kAimHintShown);
      player->RootBarrel->SetLocalPosition(glm::vec2(1.5f, c.aimedY));
      scene.Tick();
    }
    EXPECT_EQ(game->stepTutorial, Controller::kAimingDone);
  }
}

TEST_F(ControllerTest, KeysDriveAimAndFireThroughTheSameGates) {
  MakeControls();
  Key(engine::InputEventType::KeyDown, "D");
  EXPECT_FLOAT_EQ(player->horizontalMove, 1.0f);
  Key(engine::InputEventType::KeyDown, "Left");  // the last pressed wins
  EXPECT_FLOAT_EQ(player->horizontalMove, -1.0f);
  // D is still down, so letting go of Left falls back to it; the tank stops only when no drive key
  // is left.
  Key(engine::InputEventType::KeyUp, "Left");
  EXPECT_FLOAT_EQ(player->horizontalMove, 1.0f);
  Key(engine::InputEventType::KeyUp, "D");
  EXPECT_FLOAT_EQ(player->horizontalMove, 0.0f);

  Key(engine::InputEventType::KeyDown, "W");
  EXPECT_TRUE(player->barrelUp);
  Key(engine::InputEventType::KeyUp, "W");
  EXPECT_FALSE(player->barrelUp);

  // Fire held through a lesson that does not allow it yet fires once the lesson does.
  game->stepTutorial = Controller::kAimingDone;
  Key(engine::InputEventType::KeyDown, "Space");
  EXPECT_FALSE(player->isHoldShoot);
  game->stepTutorial = Controller::kEnemyArrived;
  // No key event comes with this tick, so the shot has to come from Space being held, not from its
  // press.
  scene.Tick();
  EXPECT_TRUE(player->isHoldShoot);
  EXPECT_EQ(game->stepTutorial, Controller::kTutorialOff);
  Key(engine::InputEventType::KeyUp, "Space");
  EXPECT_FALSE(player->isHoldShoot);

  // No key destroys the tank.
  Key(engine::InputEventType::KeyDown, "K");
  EXPECT_FALSE(player->isDeath);
}

TEST_F(ControllerTest, LettingGoOfTheAppReleasesEveryHeldCommand) {
  MakeControls();
  controller->MoveRight();
  controller->BarrelUp();
  controller->OnClickShootDown();
  // No release is sent for any of the three commands, and no tick follows; the pause alone has to
  // clear them.
  scene.SetApplicationPaused(true);
  EXPECT_FLOAT_EQ(player->horizontalMove, 0.0f);
  EXPECT_FALSE(player->barrelUp);
  EXPECT_FALSE(player->isHoldShoot);
}

}  // namespace
