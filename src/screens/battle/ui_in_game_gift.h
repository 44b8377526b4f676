#pragma once
// UIInGameGift pops up in the middle of a battle when the tank picks up a dropped chest: a free
// reward, or a better one for a rewarded ad. The battle stays paused while it shows; hiding it, by
// either claim or by its close button, runs the callback that resumes the battle.

#include <functional>
#include <vector>

#include "ads/ads_helper.h"
#include "data/gift_data.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class RewardListUI;

class UIInGameGift : public UIBase {
 public:
  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Hide(bool hasShowOutAnim) override;

  void Initialized(const GiftList& defGift, const GiftList& adsGift, std::function<void()> cbHide);
  void OnClickClaim();
  void OnClickAdsClaim();

  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> adsClaimButton;
  engine::Ref<RewardListUI> listDefGift;
  engine::Ref<RewardListUI> listAdsGift;
  GiftList defGiftData;
  GiftList adsGiftData;
  engine::Ref<engine::Text> claimNoAdsTxt;
  engine::Ref<engine::Text> claimAdsTxt;
  std::function<void()> cbHide;

 private:
  void OnAdResult(AD_State state);
};
