#pragma once
// MilitaryRankInfo lists the military ranks with the stars each needs, its damage bonus and its
// daily gift; the player's current rank offers today's gift. Rows are copies of one template row,
// reused, and the list only grows. MilitaryRankRowView draws one row of the rank data.

#include <vector>

#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MilitaryRank;

// In a namespace of its own: the rank data keeps an empty record of the same name.
namespace ui {

class MilitaryRankRowView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  /// Writes what the row holds into its labels and button.
  void Refresh();

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameText, bonusText, goldText, gemText, requireText;
  engine::Ref<engine::Button> claimButton;
  /// Marks a rank the player has reached.
  engine::Ref<engine::Object> reachedMark;
};

class MilitaryRankInfo : public UIBase {
 public:
  void Describe(engine::Fields& fields) override;
  /// Fills the rank list for the player's present star total.
  void Initialized();

  engine::Ref<MilitaryRank> uiItem;
  std::vector<engine::Ref<MilitaryRank>> allItems;
};

}  // namespace ui
