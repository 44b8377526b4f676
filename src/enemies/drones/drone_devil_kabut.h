#pragma once
// DroneDevilKabut: a drone that sets itself up. Placed under a player's tank, it starts on its own
// half a second after it is switched on, with the tank's own damage, roams one box around the body
// its template names (or its tank's), and fires at every attackable enemy in reach in turn, holding none.

#include "enemies/drones/base_drone_new.h"

class DroneDevilKabut : public BaseDroneNew {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

 protected:
  void AttackStep() override;

 private:
  engine::Routine SetUpOnItsOwn();
  bool settingUp = false;
};
