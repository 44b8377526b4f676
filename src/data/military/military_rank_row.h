#pragma once
// MilitaryRank (the component): one row of the rank list. It shows the rank's icon, name, damage
// bonus and daily reward, the requirement of a rank not reached, and the claim of today's reward
// on the rank reached. A rank counts as reached on the list from exactly its requireStar stars.
// What the row shows is held in its fields for the layout to draw.

#include <string>
#include <vector>

#include "data/gift_data.h"
#include "engine/core/component.h"

class MilitaryRank : public engine::Component {
 public:
  /// Claim-button faces.
  static constexpr int kButtonClaimed = 0, kButtonClaimable = 1;

  void Initialized(int index, int starCount, int buffDame, const std::string& icon, const std::string& name,
                   int levelRequire, const std::vector<GiftData>& rewardDaily);
  /// Grants today's rank reward once a day.
  void OnClickClaim();

  int index = 0;
  std::vector<GiftData> rewardDaily;

  // What the row shows.
  std::string iconSprite;
  std::string nameText;
  std::string bonusText;
  std::string goldText;
  std::string gemText;
  std::string requireText;
  bool requireShown = false;
  bool claimShown = false;
  bool claimInteractable = false;
  int claimFace = kButtonClaimed;
};
