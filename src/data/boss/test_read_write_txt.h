#pragma once
// A developer tool for filling the boss table by hand: it reads one health and one damage value a line
// from two text files in the working folder and writes them into the boss rows half a second later.
// Nothing of the game calls it.

#include <string>
#include <vector>

#include "engine/core/component.h"

class BossStats;

class Test_Read_WriteTxt : public engine::Component {
 public:
  static constexpr float kWriteDelay = 0.5f;  // seconds between reading and writing

  void Describe(engine::Fields& fields) override;

  /// Reads both files line by line, makes one boss row per health line and asks for "WriteData".
  void ReadFromTheFile();
  /// Row i gets the name "Level <4(i+1)> Boss <i+1>", damage value i and health value i.
  void WriteData();

  std::string fileNameHealth;
  std::string fileNameDamage;
  std::vector<std::string> healthArray;
  std::vector<std::string> damageArray;
  std::vector<int> ListHealth;
  std::vector<int> ListDamage;
  /// The table written into; the game's own boss table unless a developer points it elsewhere.
  BossStats* bossStats = nullptr;
};
