/*
 * Polls the keys once a frame and turns them into the Controller calls that the touch controls
 * use. `held` keeps what the last frame sent, so a release can be told from a key that was not
 * down and the stop calls go out once. Drive, aim and fire repeat their call while held, whereas
 * the special skill is sent on the press alone.
 */
#include "core/player/keyboard_control.h"

#include <span>
#include <string_view>

#include "core/player/controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"

ENGINE_COMPONENT(KeyBoardControl);

namespace {

using Keys = std::span<const std::string_view>;
constexpr std::string_view kLeftKeys[] = {"A", "Left"};
constexpr std::string_view kRightKeys[] = {"D", "Right"};
constexpr std::string_view kUpKeys[] = {"W", "Up"};
constexpr std::string_view kDownKeys[] = {"S", "Down"};
constexpr std::string_view kFireKeys[] = {"F", "Space", "Keypad 0"};
constexpr std::string_view kSkillKeys[] = {"G", "Keypad 1"};

bool AnyHeld(Keys keys) {
  for (std::string_view key : keys)
    if (engine::Input().KeyHeld(key)) return true;
  return false;
}

bool AnyDown(Keys keys) {
  for (std::string_view key : keys)
    if (engine::Input().KeyDown(key)) return true;
  return false;
}

}  // namespace

void KeyBoardControl::Describe(engine::Fields& fields) { fields("controller", controller); }

Controller* KeyBoardControl::Target() const {
  if (Controller* set = controller.Get()) return set;
  return Obj().GetComponent<Controller>();
}

void KeyBoardControl::OnFrame() {
  Controller* target = Target();
  if (!target) return;

  // Driving: the direction whose key is held wins; the last one pressed when both are.
  Drive drive = Drive::None;
  const bool left = AnyHeld(kLeftKeys), right = AnyHeld(kRightKeys);
  // With D held, pressing A turns to Left on the frame of the press; on later frames neither key
  // is newly down, so held.drive keeps Left. Letting go of A gives Right again. If both go down in
  // one frame, left wins.
  if (left && right)
    drive = AnyDown(kLeftKeys) ? Drive::Left : AnyDown(kRightKeys) ? Drive::Right : held.drive;
  else if (left)
    drive = Drive::Left;
  else if (right)
    drive = Drive::Right;
  if (drive != held.drive) {
    if (drive == Drive::Left)
      target->MoveLeft();
    else if (drive == Drive::Right)
      target->MoveRight();
    else
      target->StopMove();
  } else if (drive != Drive::None) {
    // Held keys go through the handler every frame, as a held joystick does, so a drive that the
    // tutorial refused starts once the tutorial allows it.
    if (drive == Drive::Left)
      target->MoveLeft();
    else
      target->MoveRight();
  }
  held.drive = drive;
  target->keyDrive = drive != Drive::None;

  Aim aim = Aim::None;
  const bool up = AnyHeld(kUpKeys), down = AnyHeld(kDownKeys);
  // Up and down together cancel out and count as no aim, so BarrelStop is sent once when the
  // second key joins.
  if (up != down) aim = up ? Aim::Up : Aim::Down;
  if (aim == Aim::Up)
    target->BarrelUp();
  else if (aim == Aim::Down)
    target->BarrelDown();
  else if (held.aim != Aim::None)
    target->BarrelStop();
  held.aim = aim;
  target->keyAim = aim != Aim::None;

  // Held fire is asked for every frame, so a key held through the tutorial fires once it may.
  const bool fire = AnyHeld(kFireKeys);
  if (fire)
    target->OnClickShootDown();
  else if (!fire && held.fire)
    target->OnClickShootUp();
  held.fire = fire;

  const bool skill = AnyHeld(kSkillKeys);
  if (skill && !held.skill)
    target->OnClickSpecialSkillDown();
  else if (!skill && held.skill)
    target->OnClickSpecialSkillUp();
  held.skill = skill;
}

// Sends the matching release for each command still held. `held` is reset last because the tests
// above read it; after the reset, a key still down when the component is enabled again counts as a
// fresh press.
void KeyBoardControl::Release(Controller& target) {
  if (held.drive != Drive::None) target.StopMove();
  if (held.aim != Aim::None) target.BarrelStop();
  if (held.fire) target.OnClickShootUp();
  if (held.skill) target.OnClickSpecialSkillUp();
  target.keyDrive = target.keyAim = false;
  held = Held{};
}

// OnFrame no longer runs while disabled, so a drive or shot held at that moment has to be ended
// here.
void KeyBoardControl::OnDisable() {
  if (Controller* target = Target()) Release(*target);
}
