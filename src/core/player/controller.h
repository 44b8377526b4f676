#pragma once
// Controller: the battle's input. It turns presses on the on-screen drive, aim, fire and skill
// controls (and the keyboard, through the same handlers) into commands to the player's tank,
// fills the reload gauges, and walks a new player through the first adventure battle: drive,
// then aim, then fire. Three remote settings choose the control scheme.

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
