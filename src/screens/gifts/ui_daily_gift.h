#pragma once
// UIDailyGift is the seven-day login calendar: one gift for each of the player's first seven login
// days. Only today's gift can be claimed, once; earlier days wear their claimed mark. The gifts come
// from the login-gift table; each day cell shows its gift's picture and amount.

#include <vector>

#include "data/gift_data.h"
#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class UIDailyGift : public UIBase {
 public:
  static constexpr int kDays = 7;

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;

  /// Draws the highlights and marks of the seven days.
  void Refresh();
  /// Claims day `day` (1-based) when it is today's and not claimed yet.
  void ClaimGift(int day);

  std::vector<engine::Ref<engine::Button>> claimButton;
  std::vector<engine::Ref<engine::Image>> dayBg;
  std::vector<engine::Ref<engine::Object>> doneObjects;
  engine::Ref<engine::Image> day7Bg;
  engine::Ref<engine::Object> done7Objects;
  /// Each day cell's heading, its gift's picture and its amount.
  std::vector<engine::Ref<engine::Text>> dayTexts;
  std::vector<engine::Ref<engine::Image>> giftIcons;
  std::vector<engine::Ref<engine::Text>> giftAmounts;
  /// Day d's gift at index d − 1.
  GiftList giftData;

 private:
  void ShowReward();
};
