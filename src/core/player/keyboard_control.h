#pragma once
// KeyBoardControl: the desktop keys of the battle, sent through the same handlers as the
// on-screen controls so that the tutorial's gates and held fire apply alike.
//   A / Left, D / Right   drive while held
//   W / Up, S / Down      aim while held
//   F / Space / Keypad 0  fire while held
//   G / Keypad 1          special skill
// Escape is the pause button's own shortcut (the interface presses it, as it does a popup's close
// button), so one key pauses and resumes.

#include "engine/core/component.h"

class Controller;

class KeyBoardControl : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override;

  engine::Ref<Controller> controller;  // none: the one on this object

 private:
  enum class Drive { None, Left, Right };
  enum class Aim { None, Up, Down };
  struct Held {
    Drive drive = Drive::None;
    Aim aim = Aim::None;
    bool fire = false;
    bool skill = false;
  };
  Controller* Target() const;
  void Release(Controller& target);
  Held held;
};
