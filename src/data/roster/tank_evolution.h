#pragma once
// TankEvolution: the evolution panel of the garage. It shows the current and next look and numbers
// of the selected model, checks the level requirement (20 × e for the step from evolution level
// e, except the first tank's first step) and performs a step: the model's own cards pay first and
// the generic cards the rest, then the result plays for 0.8 seconds.
//
// What the panel shows is held in its fields (texts, looks, star states, shown flags) for the
// layout to draw.

#include <array>
#include <string>
#include <vector>

#include "data/roster/tank_look.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

class Tank;

class TankEvolution : public engine::Component {
 public:
  static constexpr int kStarCount = 10;
  /// Star states of the image switcher.
  static constexpr int kStarEmpty = 0, kStarFull = 1, kStarUpgraded = 2, kStarHidden = -1;
  static constexpr float kResultSeconds = 0.8f;
  static constexpr int kLevelsPerStep = 20;

  /// Shows roster model id.
  void Initialized(int id);
  /// Tries one evolution step of the model shown.
  void OnClickEvolve();
  /// Closes the result: the garage reopens its evolution tab while steps remain, else refreshes.
  void OnClickEvoComplete();
  /// The timed result show of the step from evolution level e.
  engine::Routine Evolution(int evolveLevel);

  /// The star states of a row of n stars for a rarity and a step count.
  static std::array<int, kStarCount> StarRow(int n, int rality, int stepCount);

  int tankId = 0;

  // What the panel shows.
  TankLook curTank, nextTank, evoTankPreview;
  std::string priceEvolve, priceEvolveCard, priceTankEvolveCard;
  std::array<int, kStarCount> curStarImages{}, nextStarImages{};
  std::array<std::string, 2> hp, damage, speed;
  std::string iconTankEvoCard;
  bool evolveTutorialShown = false;
  bool evoPanelShown = false;
  bool lockObShown = false;
  bool noLockObShown = false;
  bool evolveCompleteBtnShown = false;
  bool evoFxPlaying = false;

 private:
  class LookSlot : public SkeletonTarget {
   public:
    explicit LookSlot(TankLook& into) : into_(into) {}
    void ShowLook(const TankLook& look) override { into_ = look; }

   private:
    TankLook& into_;
  };

  Tank* Shown() const;
  engine::RoutineHandle evolution_;
};
