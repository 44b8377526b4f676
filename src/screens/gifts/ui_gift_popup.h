#pragma once
// The popups that show what the player has just been given. UIGiftPopup (GIFTPOPUP) is the one way a
// grant is shown: the data hub grants first, then asks for it through its screen requests, and the
// manager shows it with the top bar over whatever is on screen. UISubGiftPopup (GIFTSUBPOPUP) is the
// same for a subscription's daily gift, with the day of the period. A lone tank shows as the tank
// itself; anything else as a reward list. Where the caller allows, an "x2" button doubles the gift
// for a rewarded ad: the same gifts are granted once more, then the shown amounts (and the records of
// a caller that keeps them) are doubled, so the player ends with twice what was first granted.

#include <functional>
#include <memory>
#include <optional>

#include "ads/ads_helper.h"
#include "data/gift_data.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class RewardListUI;
class SkeletonGraphic;
class UIManager;

namespace ui {

class GiftPopupBase : public UIBase {
 public:
  static constexpr const char* kAdPlacement = "gift_popup";
  static constexpr const char* kX2Where = "x2_gift";

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  /// Runs the hide callback of this showing, once, then hides.
  void Hide(bool hasShowOutAnim) override;

  void OnX2Click();

  engine::Ref<engine::Button> x2Button;
  engine::Ref<RewardListUI> rewardList;
  engine::Ref<SkeletonGraphic> skeletonGraphic;
  GiftList curGiftData;
  std::function<void()> hideCb;

 protected:
  /// Takes a new showing: its gifts, its hide callback and the caller's records (may be null).
  void Take(std::function<void()> hide, const GiftList& giftData, std::shared_ptr<GiftList> records);
  /// The reward list, with the x2 button as allowed.
  void ShowList(bool isShowX2);
  /// The tank preview in place of the list, without x2.
  void ShowTankPreview(int rosterIndex);

 private:
  void OnAdResult(AD_State state, int showing, const GiftList& paid, const std::shared_ptr<GiftList>& records);

  std::shared_ptr<GiftList> records_;
  int showing_ = 0;  // counts showings, so that a late ad result knows whether its list is still on screen
};

class UIGiftPopup : public GiftPopupBase {
 public:
  void Describe(engine::Fields& fields) override;

  void ShowGift(std::function<void()> hide, bool isShowX2, const GiftList& giftData,
                std::shared_ptr<GiftList> records = nullptr);

  engine::Ref<engine::Text> nameItem;
};

class UISubGiftPopup : public GiftPopupBase {
 public:
  void Describe(engine::Fields& fields) override;

  void ShowGift(std::function<void()> hide, int daily, int dayTotal, bool isShowX2, const GiftList& giftData);

  engine::Ref<engine::Text> dayText;
};

/// The roster position that a lone tank gift shows, by the number in its kind's name (TANK_3 shows
/// position 2); nullopt for anything else.
std::optional<int> LoneTankPosition(const GiftList& giftData);

/// Connects the data hub's gift requests to the manager's cached popups.
void ConnectGiftRequests(UIManager& manager);

}  // namespace ui
