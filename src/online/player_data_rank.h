#pragma once
// A global-ranking reply: the player's positions and the rows of the board. The game manager keeps
// three of them in cache files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

class PlayerDataRank {
 public:
  struct Infor {
    std::string userId;
    std::string name;
    std::string country;
    int32_t power = 0;
    int32_t level = 0;
    int32_t top = 0;
    int32_t highscore_survival = 0;
    int32_t highscore_boss = 0;

    void Describe(engine::Fields& fields);
  };

  int32_t top_global = 0;
  int32_t top_country = 0;
  int32_t status = 0;
  std::vector<Infor> data;

  void Describe(engine::Fields& fields);
  std::string ToJsonText() const;
  bool FromJsonText(std::string_view text);
};
