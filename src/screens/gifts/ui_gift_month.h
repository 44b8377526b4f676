#pragma once
// UIGiftMonth is the monthly login-gift panel: one gift for each day of a 28-day cycle, as cells
// copied from a hidden template cell. Every day up to today stays claimable until the cycle starts
// again; the claim button follows today's cell. In the cycle that runs by the calendar a countdown
// tells the time to the next gift, which opens at 00:00 UTC.

#include <vector>

#include "data/quests/quest_manager.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine
class GiftMonthComponent;

class UIGiftMonth : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;
  /// The countdown to the next gift.
  void OnFrame() override;

  void setupUI();
  void spawnGiftComponent();
  /// Claims today's gift when it waits.
  void OnClaimClick();
  /// Claims gift `giftId`: any day up to today that is not claimed yet.
  void OnClickGift(int giftId, GiftMonthComponent* cell);
  /// Today's gift day, kept inside the gift list (-1 with no gifts).
  int TodayIndex() const;

  engine::Ref<engine::Text> titleRightTxt, titleTxt, timeTxt;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<GiftMonthComponent> giftMonthPrefab;
  engine::Ref<engine::Object> holdGift;
  engine::Ref<GiftMonthComponent> currentDayGift;
  engine::Ref<engine::Object> timeObject;
  std::vector<QuestManager::MilestoneGift> m_GiftMonth;
  std::vector<engine::Ref<GiftMonthComponent>> m_GiftMonthCops;

 private:
  bool started_ = false;
};
