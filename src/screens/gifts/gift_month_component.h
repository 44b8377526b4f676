#pragma once
// GiftMonthComponent is one day cell of the monthly gift panel: the reward cell with the day's
// number, a claimed mark and a claimable mark. PoolGiftMonth pools such cells; the panel makes its
// cells directly and does not use it.

#include "framework/pool/pool.h"
#include "screens/widgets/reward_list_ui.h"

class GiftMonthComponent : public GiftDataMonoUI {
 public:
  void Describe(engine::Fields& fields) override;
  /// Shows or hides the claimable and the claimed mark.
  void SetStateGift(bool isCanClaim, bool isDoneGift);

  engine::Ref<engine::Text> dayText;
  engine::Ref<engine::Object> doneGift;
  engine::Ref<engine::Object> canClaimGift;
};

class PoolGiftMonth : public Master::PoolUtils::T_Pool<GiftMonthComponent> {};
