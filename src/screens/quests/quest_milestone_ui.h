#pragma once
// QuestMilestoneUI: the milestone bar of the daily and the weekly tab. Its fill shows the period's
// points out of 100; its four chests open at 25, 50, 75 and 100. A tap on a reached chest pays it
// in the gift popup; holding a chest that cannot be claimed shows what it holds beside it.

#include <vector>

#include "data/gift_data.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine
class RewardListUI;
class GlowPulse;

class QuestMilestoneUI : public engine::Component {
 public:
  static constexpr int kChests = 4;
  static constexpr float kFillSeconds = 0.25f;
  static constexpr float kPreviewGap = 10.0f;  // between the preview of chest 4 and the chest

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  void Initialized(bool dailyQuest, bool isFillBar);
  void UpdateFillBar(bool isFillBar);
  void SetButtonState();
  /// Chest `index` from 1.
  void ClickClaim(int index);
  void VisibleReward(int index, bool isVisible);

  /// Whether chest `index` (from 1) has been reached and not yet claimed.
  bool Claimable(int index) const;
  /// What chest `index` holds: its rewards and, on the daily bar, the live events' items.
  GiftList ChestGifts(int index) const;

  engine::Ref<engine::Image> progressBar;
  std::vector<engine::Ref<engine::Button>> claimButton;
  std::vector<engine::Ref<engine::Object>> disableObjs, activeObjs;
  /// Each chest's own motion, running while the chest can be claimed.
  std::vector<engine::Ref<GlowPulse>> imageChest;
  engine::Ref<RewardListUI> rewardListUI;
  bool isDailyQuest = true;
  /// The chests' pictures, and each bar's faces for them: the four closed, then the four opened.
  std::vector<engine::Ref<engine::Image>> chestImages;
  std::vector<engine::Asset<engine::SpriteAsset>> dailyChestSprites, weeklyChestSprites;

 private:
  int Points() const;
  bool Reached(int index) const;
  bool Unclaimed(int index) const;
  engine::TweenHandle fillTw_;
};
