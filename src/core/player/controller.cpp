/*
 * Turns button, stick and pointer input into calls on the player's tank and walks a new player
 * through the tutorial. OnStart binds the pointer events to the handlers and lays out the controls
 * by the configured schemes. From then on OnFrame advances the tutorial, refreshes the gauges,
 * repeats a held shot and feeds the joysticks into the same drive and aim handlers that the
 * buttons use. The tutorial step is kept in GameManager, and the handlers read it to decide
 * whether an input counts. Pausing or disabling lets go of held drive, aim and fire input.
 */
#include "core/player/controller.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/player/keyboard_control.h"
#include "core/player/player_controller.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

ENGINE_COMPONENT(Controller);

namespace {

// A stick exactly on the edge of its dead zone still counts as released, since Joysticks()
// compares strictly.
constexpr float kJoystickDeadZone = 0.1f;
constexpr float kCircleDeadZone = 0.15f;

// Tutorial thresholds, world units of the tank's position and its barrel's aim point.
constexpr float kCircleMovedX = 1.45f;
constexpr float kCircleAimedY = 6.75f;
constexpr float kButtonsMovedX = 1.65f;
constexpr float kButtonsMovedSpeed = 3.0f;
constexpr float kButtonsMovedFarX = 2.5f;
constexpr float kButtonsAimedAboveGun = 1.75f;
// The aim check is a strict "greater than", so a barrel resting exactly at its top would never
// pass without this slack.
constexpr float kAimTopSlack = 0.05f;

void Show(engine::Object* object, bool show) {
  if (object) object->SetActive(show);
}

template <class T>
void Show(const engine::Ref<T>& control, bool show) {
  // Switches the whole object that carries the control, not just the component.
  if (T* target = control.Get()) target->Obj().SetActive(show);
}

template <class T>
void Place(const engine::Ref<T>& control, glm::vec2 at) {
  T* target = control.Get();
  if (!target) return;
  if (auto* rect = target->Obj().template GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
}

}  // namespace

// Without a manager the step reads as kTutorialOff, so the aim and fire handlers do not hold input
// back.
int Controller::Step() const {
  const GameManager* manager = game.Get();
  return manager ? manager->stepTutorial : kTutorialOff;
}

void Controller::SetStep(int step) {
  if (GameManager* manager = game.Get()) manager->stepTutorial = step;
}

void Controller::EngineSound(bool on) {
  if (AudioManager* sound = audio.Get()) {
    if (on)
      sound->PlayMove(true);
    else
      sound->StopMove(true);
  }
}

// game and audio are not listed because OnStart looks them up.
void Controller::Describe(engine::Fields& fields) {
  fields("moveLeft", moveLeft);
  fields("moveRight", moveRight);
  fields("barrelUp", barrelUp);
  fields("barrelDown", barrelDown);
  fields("buttonShoot", buttonShoot);
  fields("buttonSpecialSkill", buttonSpecialSkill);
  fields("reload", reload);
  fields("reloadSpecial", reloadSpecial);
  fields("JoyBarrel", JoyBarrel);
  fields("JoyMovement", JoyMovement);
  fields("CircleMoveJoystick", CircleMoveJoystick);
  fields("moveTutorial", moveTutorial);
  fields("barrelTutorial", barrelTutorial);
  fields("moveButtonTutorial", moveButtonTutorial);
  fields("barrelButtonTutorial", barrelButtonTutorial);
  fields("attackTutorial", attackTutorial);
  fields("placement", placement);
}

void Controller::Placement::Describe(engine::Fields& fields) {
  fields("moveLeft", moveLeft);
  fields("moveRight", moveRight);
  fields("moveLeftBesideAim", moveLeftBesideAim);
  fields("moveRightBesideAim", moveRightBesideAim);
  fields("joyBarrelAutoFire", joyBarrelAutoFire);
  fields("joyBarrelFireButton", joyBarrelFireButton);
}

// Asked of the manager on each call instead of being kept, so callers follow a change of tank and
// must allow for null.
PlayerController* Controller::Player() const {
  const GameManager* manager = game.Get();
  return manager ? manager->Player.Get() : nullptr;
}

void Controller::OnStart() {
  // Looked up once: the handlers also run while the scene is taken down, after the managers.
  game = GameManager::Instance();
  audio = AudioManager::Instance();
  // The handler is passed as a member pointer so that one lambda can bind any control; a control
  // that is not set is skipped.
  auto down = [this](engine::Ref<engine::EventTrigger>& trigger,
                     void (Controller::*handler)(const engine::UiPointerData&)) {
    if (engine::EventTrigger* control = trigger.Get())
      control->onPointerDown.AddListener(
          *this, [this, handler](const engine::UiPointerData& data) { (this->*handler)(data); });
  };
  auto up = [this](engine::Ref<engine::EventTrigger>& trigger,
                   void (Controller::*handler)(const engine::UiPointerData&)) {
    if (engine::EventTrigger* control = trigger.Get())
      control->onPointerUp.AddListener(*this,
                                       [this, handler](const engine::UiPointerData& data) { (this->*handler)(data); });
  };
  down(moveLeft, &Controller::MoveLeft);
  down(moveRight, &Controller::MoveRight);
  down(buttonShoot, &Controller::OnClickShootDown);
  up(moveLeft, &Controller::StopMove);
  up(moveRight, &Controller::StopMove);
  up(buttonShoot, &Controller::OnClickShootUp);
  down(barrelDown, &Controller::BarrelDown);
  down(barrelUp, &Controller::BarrelUp);
  up(barrelDown, &Controller::BarrelStop);
  // Letting go of the right drive button also stops aiming.
  up(barrelUp, &Controller::BarrelStop);
  up(moveRight, &Controller::BarrelStop);
  down(buttonSpecialSkill, &Controller::OnClickSpecialSkillDown);
  up(buttonSpecialSkill, &Controller::OnClickSpecialSkillUp);
  PlaceControls();
  if (!Obj().GetComponent<KeyBoardControl>()) Obj().AddComponent<KeyBoardControl>();
}

void Controller::PlaceControls() {
  const int typeMove = ConfigStats::cfTypeMove();
  const int typeAttack = ConfigStats::cfTypeAttack();
  const int typeBarrel = ConfigStats::cfTypeBarrel();
  Show(JoyMovement, typeMove == kMoveJoystick);
  Show(CircleMoveJoystick, typeMove == kMoveCircle);
  Show(moveLeft, typeMove == kMoveButtons);
  Show(moveRight, typeMove == kMoveButtons);
  // The drive buttons get their normal places first; the branch for aim buttons below moves them
  // again, so this must come before it.
  Place(moveLeft, placement.moveLeft);
  Place(moveRight, placement.moveRight);
  Show(buttonShoot, typeAttack != kAttackAuto);
  if (typeBarrel == kBarrelNone) {
    Show(JoyBarrel, false);
    Show(barrelUp, false);
    Show(barrelDown, false);
  } else if (typeBarrel == kBarrelJoystick) {
    // The circle steers and aims with one stick, so a separate aim control is shown only beside
    // the other drive schemes.
    Show(JoyBarrel, typeMove != kMoveCircle);
    Show(barrelUp, false);
    Show(barrelDown, false);
    if (typeAttack == kAttackAuto) Place(JoyBarrel, placement.joyBarrelAutoFire);
    if (typeAttack == 2) Place(JoyBarrel, placement.joyBarrelFireButton);
  } else if (typeBarrel == kBarrelButtons) {
    Show(JoyBarrel, false);
    Show(barrelUp, typeMove != kMoveCircle);
    Show(barrelDown, typeMove != kMoveCircle);
    if (typeMove == kMoveButtons) {
      Place(moveLeft, placement.moveLeftBesideAim);
      Place(moveRight, placement.moveRightBesideAim);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Handlers

void Controller::MoveLeft(const engine::UiPointerData&) {
  // Driving is locked from kMovingDone on, so the tank stays where the tutorial stopped it.
  // Joysticks() calls this on every frame the stick is pushed over, so the steps below must bear
  // repeating.
  if (Step() >= kMovingDone) return;
  PlayerController* player = Player();
  if (!player) return;
  EngineSound(true);
  player->MoveLeft();
}

void Controller::MoveRight(const engine::UiPointerData&) {
  if (Step() >= kMovingDone) return;
  PlayerController* player = Player();
  if (!player) return;
  EngineSound(true);
  player->MoveRight();
}

// Not held back by the tutorial step: TutorialStep, the boss intro and OnStopAction rely on it to
// halt the tank at any time.
void Controller::StopMove(const engine::UiPointerData&) {
  EngineSound(false);
  if (PlayerController* player = Player()) player->StopMove();
}

void Controller::BarrelUp(const engine::UiPointerData&) {
  const int step = Step();
  // During the tutorial the barrel answers only while the aim hint is up; before and after that
  // step the input is dropped.
  if (step != kTutorialOff && step != kAimHintShown) return;
  if (PlayerController* player = Player()) player->BarrelUp();
}

void Controller::BarrelDown(const engine::UiPointerData&) {
  const int step = Step();
  if (step != kTutorialOff && step != kAimHintShown) return;
  if (PlayerController* player = Player()) player->BarrelDown();
}

void Controller::BarrelStop(const engine::UiPointerData&) {
  if (PlayerController* player = Player()) player->BarrelStop();
}

void Controller::OnClickShootDown(const engine::UiPointerData&) {
  // In the tutorial the first press counts only once the enemy has arrived, and that press ends
  // the tutorial: the step goes to kTutorialOff and the hint is hidden. A press at any other step
  // does nothing, so isHoldShoot stays unset.
  const int step = Step();
  if (step != kTutorialOff && step != kEnemyArrived) return;
  SetStep(kTutorialOff);
  Show(attackTutorial.Get(), false);
  // Only marks the shot as held; OnFrame calls OnHoldAttack each frame until OnClickShootUp clears
  // the mark.
  if (PlayerController* player = Player()) player->isHoldShoot = true;
}

void Controller::OnClickShootUp(const engine::UiPointerData&) {
  PlayerController* player = Player();
  if (!player) return;
  player->isHoldShoot = false;
  player->OnEndAttack();
}

void Controller::OnClickSpecialSkillDown(const engine::UiPointerData&) {
  const int step = Step();
  // Same gate as the fire button: using the skill on the arrived enemy also ends the tutorial.
  if (step != kTutorialOff && step != kEnemyArrived) return;
  SetStep(kTutorialOff);
  Show(attackTutorial.Get(), false);
  if (PlayerController* player = Player()) player->SpecialSkill();
}

void Controller::OnClickSpecialSkillUp(const engine::UiPointerData&) {
  if (PlayerController* player = Player()) {
    player->isPressSkill = false;
    player->OnEndSpecial();
  }
}

// Acts as if the player had let go of the aim, drive and fire controls. The joysticks are reset
// too, or one still pushed over would start the tank again on the next frame.
void Controller::OnStopAction() {
  BarrelStop();
  StopMove();
  OnClickShootUp();
  ResetJoysticks();
}

// The flag is ignored, so held input is dropped on leaving and on coming back alike.
void Controller::OnApplicationPause(bool) { OnStopAction(); }

void Controller::OnDisable() {
  HideHints();
  ResetJoysticks();
  OnStopAction();
  EngineSound(false);
  // The step lives in GameManager and would outlast this component, leaving input locked. A
  // tutorial cut short here does not start again, since TutorialStep has already stored that it
  // began.
  SetStep(kTutorialOff);
}

void Controller::HideHints() {
  for (auto* hint : {&moveTutorial, &barrelTutorial, &moveButtonTutorial, &barrelButtonTutorial, &attackTutorial})
    Show(hint->Get(), false);
}

void Controller::ResetJoysticks() {
  // A joystick lets go of its finger and goes back to rest when it is switched off.
  for (auto* joystick : {&JoyBarrel, &JoyMovement, &CircleMoveJoystick}) {
    engine::Joystick* stick = joystick->Get();
    // Sticks nobody holds are left alone.
    if (!stick || !stick->IsHeld()) continue;
    stick->SetEnabled(false);
    stick->SetEnabled(true);
  }
}

// ---------------------------------------------------------------------------------------------
// Each frame

void Controller::OnFrame() {
  PlayerController* player = Player();
  if (!player) return;
  // game needs no null check here, because Player() returns a tank only when the manager exists.
  // Returning early also halts the tutorial, the gauges and the held shot during the intro;
  // isHoldShoot itself is not cleared.
  if (game->subState == SubState::INTROBOSS) {
    StopMove();
    BarrelStop();
    return;
  }
  // Runs before Joysticks(), so a step that locks driving or aiming already holds for this frame's
  // stick input.
  if (game->gameMode == GameMode::ADVENTURE) TutorialStep(*player);

  if (engine::Image* gauge = reload.Get()) {
    const float rate = player->BulletReloadRate();
    const bool powerWeapon = player->thunder.Get() || player->flameGun.Get();
    // For rates from 0 to 1 the fill never passes one half. With thunder or flameGun it grows
    // evenly, so 0.5 gives 0.25 and 1 gives 0.5; otherwise it falls and rises again, so 0 gives
    // 0.5, 0.5 gives 0 and 1 gives 0.5.
    gauge->fillAmount = powerWeapon ? rate * 0.5f : std::fabs(rate - 0.5f);
  }
  if (player->hasSpecialSkill()) {
    Show(buttonSpecialSkill, true);
    // The fill runs against the rate: 0.25 shows as 0.75, and a rate of 1 empties the gauge.
    if (engine::Image* gauge = reloadSpecial.Get()) gauge->fillAmount = 1.0f - player->SpecialSKillReloadRate();
  } else {
    Show(buttonSpecialSkill, false);
  }
  if (player->isHoldShoot) player->OnHoldAttack();
  Joysticks();
}

void Controller::Joysticks() {
  const int typeMove = ConfigStats::cfTypeMove();
  const int typeBarrel = ConfigStats::cfTypeBarrel();
  // A stick that is not set reads as centred, which ends in a stop call below and not in a crash.
  auto value = [](const engine::Ref<engine::Joystick>& stick) {
    const engine::Joystick* joystick = stick.Get();
    return joystick ? joystick->Value() : glm::vec2(0.0f);
  };
  if (typeMove == kMoveCircle) {
    const glm::vec2 circle = value(CircleMoveJoystick);
    // The two axes are judged apart: a circle at (0.5, 0.1) drives right and stops the barrel.
    // While keyDrive or keyAim is set its axis is skipped, because a centred stick would otherwise
    // call the stop handler every frame and cancel that input.
    if (!keyDrive) {
      if (circle.x > kCircleDeadZone)
        MoveRight();
      else if (circle.x < -kCircleDeadZone)
        MoveLeft();
      else
        StopMove();
    }
    if (!keyAim) {
      if (circle.y > kCircleDeadZone)
        BarrelUp();
      else if (circle.y < -kCircleDeadZone)
        BarrelDown();
      else
        BarrelStop();
    }
    return;
  }
  // With drive buttons this is skipped, or the resting stick would stop the tank on each frame
  // while a button is held down.
  if (typeMove == kMoveJoystick && !keyDrive) {
    const float x = value(JoyMovement).x;
    if (x > kJoystickDeadZone)
      MoveRight();
    else if (x < -kJoystickDeadZone)
      MoveLeft();
    else
      StopMove();
  }
  // Aim buttons act through their own pointer events; reading a resting stick here would cancel
  // them in the same way.
  if (typeBarrel == kBarrelButtons || keyAim) return;
  const float y = value(JoyBarrel).y;
  if (y > kJoystickDeadZone)
    BarrelUp();
  else if (y < -kJoystickDeadZone)
    BarrelDown();
  else
    BarrelStop();
}

void Controller::TutorialStep(PlayerController& player) {
  // Stored as begun at once, so the tutorial starts a single time. The step is already
  // kTutorialStarted below, so the first hint appears in this same call.
  if (DataManager::TutorialControl() == 0) {
    SetStep(kTutorialStarted);
    DataManager::SetTutorialControl(1);
  }
  if (Step() == kTutorialOff) {
    HideHints();
    return;
  }
  const int typeMove = ConfigStats::cfTypeMove();
  const float x = player.Obj().Position().x;
  const engine::Object* aim = player.RootBarrel.Get();
  const float aimY = aim ? aim->LocalPosition().y : 0.0f;
  // Steps the scheme has no control for are passed over, so that every scheme reaches the fight.
  const bool canAim = typeMove == kMoveCircle || ConfigStats::cfTypeBarrel() != kBarrelNone;

  // Driving: a stick (the drive joystick as the circle) or the drive buttons.
  if (typeMove == kMoveButtons) {
    const engine::Rigidbody2D* body = player.rb.Get();
    const float speed = body ? body->Velocity().x : 0.0f;
    // Two ways to pass: at x = 2 a speed of 3.5 is enough but a speed of 1 is not, while at x =
    // 2.6 any speed will do once the hint has been shown.
    if ((x > kButtonsMovedX && speed > kButtonsMovedSpeed) || (x > kButtonsMovedFarX && Step() == kMoveHintShown)) {
      Show(moveButtonTutorial.Get(), false);
      StopMove();
      SetStep(kMovingDone);
    } else if (Step() == kTutorialStarted) {
      Show(moveButtonTutorial.Get(), true);
      SetStep(kMoveHintShown);
    }
  } else {
    if (Step() == kMoveHintShown && x > kCircleMovedX) {
      Show(moveTutorial.Get(), false);
      StopMove();
      SetStep(kMovingDone);
    } else if (Step() == kTutorialStarted) {
      Show(moveTutorial.Get(), true);
      SetStep(kMoveHintShown);
    }
  }

  // Aiming: the circle, or the aim buttons or joystick beside the drive controls.
  if (typeMove == kMoveCircle) {
    // A barrel whose aim point cannot climb that high passes at the top of its travel.
    const engine::Object* gun = player.GunPoint.Get();
    const float top = (gun ? gun->LocalPosition().y : 0.0f) + player.maxAngle - kAimTopSlack;
    // The lower of the two heights decides. With the gun at 1.5 and maxAngle 4, top is 5.45 and
    // the aim point need only pass that; with the gun at 2 and maxAngle 6, top is 7.95 and 6.75
    // decides.
    if (Step() == kAimHintShown && aimY > std::min(kCircleAimedY, top)) {
      Show(barrelTutorial.Get(), false);
      StopMove();
      BarrelStop();
      SetStep(kAimingDone);
    } else if (Step() == kMovingDone) {
      Show(barrelTutorial.Get(), true);
      SetStep(kAimHintShown);
    }
  } else {
    const engine::Object* gun = player.GunPoint.Get();
    const float gunY = gun ? gun->LocalPosition().y : 0.0f;
    // Measured from the gun, not from a fixed height: with the gun at 1.0 the aim point must climb
    // past 2.75.
    if (Step() == kAimHintShown && aimY > gunY + kButtonsAimedAboveGun) {
      Show(barrelButtonTutorial.Get(), false);
      StopMove();
      BarrelStop();
      SetStep(kAimingDone);
    } else if (Step() == kMovingDone) {
      if (canAim) {
        Show(barrelButtonTutorial.Get(), true);
        SetStep(kAimHintShown);
      } else {
        // Skips the aim hint, which could never be fulfilled without an aim control.
        SetStep(kAimingDone);
      }
    }
  }
  // This class never sets kEnemyArrived itself; until the step gets there from kAimingDone, aiming
  // and firing stay refused. With automatic fire there is no button to teach, so the tutorial ends
  // at once; otherwise the hint stays up until the fire or skill handler ends it.
  if (Step() == kEnemyArrived) {
    if (ConfigStats::cfTypeAttack() != kAttackAuto)
      Show(attackTutorial.Get(), true);
    else
      SetStep(kTutorialOff);
  }
}
