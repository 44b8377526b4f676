#pragma once
// AchievementObj: one achievement tier as a row of the quest screen. It shows the tier's text with
// its requirement, its icon and rewards, the progress bar and text, and offers the claim while the
// tier is complete and unclaimed. What the row shows is held in its fields for the layout to draw.

#include <string>
#include <vector>

#include "data/gift_data.h"
#include "data/quests/quest_manager.h"
#include "engine/core/component.h"

class AchievementObj : public engine::Component {
 public:
  /// Claim-button faces.
  static constexpr int kButtonNormal = 0, kButtonClaimable = 1;

  void Initialized(const QuestManager::AchievementData& tier);
  /// Grants the tier's gifts once it is complete and still to claim; nothing otherwise.
  void ClickClaim();

  QuestManager::AchievementData data;

  // What the row shows.
  std::string description;
  std::string icon;
  std::vector<GiftData> rewards;
  float progressFill = 0.0f;  // 0..1
  std::string progressText;
  bool claimButtonShown = false;
  int claimButtonFace = kButtonNormal;
  bool doneMarkShown = false;
  bool notificationShown = false;
  bool rewardCoverShown = false;

 private:
  void ShowClaimed();
};
