#pragma once
// Controller: the battle's input. It turns presses on the on-screen drive, aim, fire and skill
// controls (and the keyboard, through the same handlers) into commands to the player's tank,
// fills the reload gauges, and walks a new player through the first adventure battle: drive,
// then aim, then fire. Three remote settings choose the control scheme.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_events.h"

namespace engine {
class EventTrigger;
class Image;
class Joystick;
}  // namespace engine
class PlayerController;
class GameManager;
class AudioManager;

class Controller : public engine::Component {
 public:
  // Control schemes, as the remote settings number them.
  static constexpr int kMoveJoystick = 0;
  static constexpr int kMoveButtons = 1;
  static constexpr int kMoveCircle = 2;
  static constexpr int kAttackAuto = 0;
  static constexpr int kBarrelNone = 0;
  static constexpr int kBarrelJoystick = 1;
  static constexpr int kBarrelButtons = 2;

  // Tutorial steps of GameManager::stepTutorial.
  static constexpr int kTutorialOff = -1;
  static constexpr int kTutorialStarted = 0;
  static constexpr int kMoveHintShown = 1;
  static constexpr int kMovingDone = 2;
  static constexpr int kAimHintShown = 3;
  static constexpr int kAimingDone = 4;
  static constexpr int kEnemyArrived = 5;

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // Touch handlers; the pointer data is not used.
  void MoveLeft(const engine::UiPointerData& data = {});
  void MoveRight(const engine::UiPointerData& data = {});
  void StopMove(const engine::UiPointerData& data = {});
  void BarrelUp(const engine::UiPointerData& data = {});
  void BarrelDown(const engine::UiPointerData& data = {});
  void BarrelStop(const engine::UiPointerData& data = {});
  void OnClickShootDown(const engine::UiPointerData& data = {});
  void OnClickShootUp(const engine::UiPointerData& data = {});
  void OnClickSpecialSkillDown(const engine::UiPointerData& data = {});
  void OnClickSpecialSkillUp(const engine::UiPointerData& data = {});
  /// Lets go of every held command and puts the joysticks to rest.
  void OnStopAction();

  engine::Ref<engine::EventTrigger> moveLeft, moveRight;
  engine::Ref<engine::EventTrigger> barrelUp, barrelDown;
  engine::Ref<engine::EventTrigger> buttonShoot;
  engine::Ref<engine::EventTrigger> buttonSpecialSkill;
  engine::Ref<engine::Image> reload, reloadSpecial;
  engine::Ref<engine::Joystick> JoyBarrel;
  engine::Ref<engine::Joystick> JoyMovement;
  engine::Ref<engine::Joystick> CircleMoveJoystick;
  /// Where each scheme puts the drive buttons and the aim joystick, canvas units from their
  /// anchors; a layout whose art is laid out otherwise gives its own.
  struct Placement {
    void Describe(engine::Fields& fields);
    glm::vec2 moveLeft{220.0f, 212.0f};
    glm::vec2 moveRight{330.0f, 212.0f};
    glm::vec2 moveLeftBesideAim{169.95f, 261.0f};  // drive buttons with aim buttons beside them
    glm::vec2 moveRightBesideAim{376.46f, 261.0f};
    glm::vec2 joyBarrelAutoFire{-373.0f, 0.0f};
    glm::vec2 joyBarrelFireButton{-330.0f, 209.0f};
  };
  Placement placement;

  /// Set while a key drives or aims, so that a joystick at rest does not cancel it.
  bool keyDrive = false;
  bool keyAim = false;

  engine::Ref<engine::Object> moveTutorial, barrelTutorial, moveButtonTutorial, barrelButtonTutorial, attackTutorial;

 private:
  engine::Ref<GameManager> game;
  engine::Ref<AudioManager> audio;

  PlayerController* Player() const;
  int Step() const;
  void SetStep(int step);
  void EngineSound(bool on);
  void PlaceControls();
  void TutorialStep(PlayerController& player);
  void Joysticks();
  void HideHints();
  void ResetJoysticks();
};
