#pragma once
// AchievementRowView draws one achievement row of the quest screen from the AchievementObj beside
// it: the tier's text, icon and rewards, the progress bar and text, and the claim button with its
// two faces, the done mark, the red dot and the cover over claimed rewards. A tap on the claim
// button claims through the row and draws it again.

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/drawing/sprite_asset.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
class RewardListUI;

class AchievementRowView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  /// Shows what the row component holds now.
  void Refresh();

  engine::Ref<engine::Text> description;
  engine::Ref<engine::Image> icon;
  engine::Ref<RewardListUI> rewardList;
  engine::Ref<engine::Image> progressBar;  // filled from the left
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Button> claimButton;
  /// The claim button's faces: still to do, then complete and claimable.
  std::vector<engine::Asset<engine::SpriteAsset>> claimSprites;
  engine::Ref<engine::Object> doneMark;
  engine::Ref<engine::Object> notification;
  engine::Ref<engine::Object> rewardCover;
};
