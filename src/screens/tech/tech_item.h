#pragma once
// TechItem is one cell of the tech tree: the tech's picture, bright once bought or when it is the
// next to buy, its bonus, the lock while the player's rank is too low, and for a health tech the
// badge of the rank that unlocks it. A tap opens the tech's info panel.

#include <string>
#include <vector>

#include "data/tech/tech_data.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class TechItem : public engine::Component {
 public:
  static constexpr engine::Color kLockedBadge{0.6f, 0.6f, 0.6f, 0.8f};

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

  void Initialized(int index, const TechData::TechDataInfo& data, const std::string& disBgSpr,
                   const std::vector<std::string>& ralityBg);
  /// Draws the cell for the tree's present state: disBgSpr is the background of a tech not bought,
  /// ralityBg the rank badge's background locked (0) and unlocked (1).
  void Refresh(const std::string& disBgSpr, const std::vector<std::string>& ralityBg);
  void ViewTech();

  engine::Ref<engine::Object> lockOb;
  engine::Ref<engine::Image> bg, icon, rality, ralityIcon;
  engine::Ref<engine::Text> inf;
  engine::Ref<engine::Button> viewInfo;
  TechData::TechDataInfo techData;
  int techIndex = 0;

 private:
  bool bound_ = false;
};
