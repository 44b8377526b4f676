#pragma once
// What the garage asks of the drone panel that it hosts: the panel fills itself for a tank and one
// of its two drone slots. The panel lives under the garage's `DroneUI` slot; the garage activates
// its object and then calls Setup. On closing, the panel hides itself and asks the garage to redraw
// its slot icons (UpgradeUI::SetupDrone).

class GarageDronePanel {
 public:
  virtual ~GarageDronePanel() = default;
  /// Called right after the panel's object is activated: the tank's roster index and the slot
  /// (0 left, 1 right).
  virtual void Setup(int tankIndex, int dir) = 0;
};
