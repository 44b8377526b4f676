#pragma once
// The rows of a global ranking. RankObject fills one row: its place (the first places show their
// medal in place of the number), the player's name as typed, the country, and the boss-mode best.
// RankScrollView binds a whole ranking to a looping list, so a long board costs the rows on screen.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "online/player_data_rank.h"

namespace engine {
class Image;
class Text;
class LoopScrollList;
}  // namespace engine

class RankObject : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// Fills the row of place `index` (from 1; 0 or less: not known, shown as "--"). `flag` is the
  /// country's picture, empty for none; places 1 to iconTopSprite's size show their medal.
  void Initialized(int index, const std::string& flag, const PlayerDataRank::Infor& infor,
                   const std::vector<std::string>& iconTopSprite);

  engine::Ref<engine::Text> rankText, nameText, scoreText, countryText;
  engine::Ref<engine::Image> topIcon, flagIcon;
};

class RankScrollView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  /// Shows this ranking, its first row at the top.
  void Initialized(const PlayerDataRank& rank, const std::vector<std::string>& iconTopSprite);

  engine::Ref<engine::LoopScrollList> list;

 private:
  void Bind(int index, engine::Object& item);

  PlayerDataRank rank_;
  std::vector<std::string> icons_;
};
