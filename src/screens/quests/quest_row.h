#pragma once
// DailyQuestObj and WeeklyQuestObj: one quest of the day or of the week as a row of the quests
// screen. A row shows the quest's text with its requirement, its icon, the points it adds to the
// bar, the progress bar and text, the reward, and the claim button, which takes its bright face
// once the quest is complete. Claiming pays the reward, marks the quest and refreshes the screen.

#include <string>
#include <vector>

#include "data/quests/quest_manager.h"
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

/// The fields and the look that both rows share.
class QuestRowBase : public engine::Component {
 public:
  /// Claim-button faces.
  static constexpr size_t kButtonNormal = 0, kButtonClaimable = 1;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

  /// The claim button's faces: still to do, then complete and claimable.
  std::vector<engine::Asset<engine::SpriteAsset>> buttonIcon;
  engine::Ref<engine::Text> milestonePoint, description, progress, rewardAmount;
  engine::Ref<engine::Image> iconReward, progressBar;
  /// The picture of the reward's kind beside its amount.
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Object> disableReward, completeObj, noti;

 protected:
  /// What a row shows of its quest; `weekly` also hides the dot of a claimed quest.
  template <class Quest>
  void Show(const Quest& quest, bool weekly);
  /// The look right after a claim.
  void ShowClaimed(bool hideDot);
  virtual void ClickClaim() = 0;
};

class DailyQuestObj : public QuestRowBase {
 public:
  void Initialized(const QuestManager::DailyQuestData& entry);
  void ClickClaim() override;

  QuestManager::DailyQuestData data;
};

class WeeklyQuestObj : public QuestRowBase {
 public:
  void Initialized(const QuestManager::WeeklyQuestData& entry);
  void ClickClaim() override;

  QuestManager::WeeklyQuestData data;
};
