#pragma once
// The chest-opening screen (CHEST_OPEN_UI): the chest shakes and bursts open, the rewards come out
// one at a time (a tap, or three seconds, for the next), then the whole haul shows as a list and the
// next tap closes the screen. It only shows: whoever opens a chest has granted its rewards before
// (so a kill during the show loses nothing). Taps are ignored while an animation runs.
//
// The screen has no close button and no set-up of the base: its continue button is its only
// control. ChestOpenPopup is an inert marker component that older layouts carry.

#include <functional>
#include <string>
#include <string_view>

#include "data/gift_data.h"
#include "engine/core/routine.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
class RewardListUI;
class SkeletonGraphic;

class ChestOpenUI : public UIBase {
 public:
  static constexpr float kOpenRevealSeconds = 0.85f;  // the lid flies at this point of "ChestUI_Open"
  static constexpr float kOpenSeconds = 1.0f;
  static constexpr float kNextRevealSeconds = 0.15f;  // the burst of "ChestUI_Open_2"
  static constexpr float kNextSeconds = 0.4f;
  static constexpr float kAutoNextSeconds = 3.0f;
  static constexpr float kSummarySecondsPerReward = 0.25f;
  static constexpr std::string_view kOpenClip = "ChestUI_Open";
  static constexpr std::string_view kNextClip = "ChestUI_Open_2";

  /// Shows the screen with the top bar over the current one and presents rewards that the caller
  /// has granted already; the chest wears `chestSkin` (a skin of the chest rig). False without the
  /// screen.
  static bool Present(const GiftList& rewards, std::function<void()> cb = {}, std::string_view chestSkin = "common");

  void Describe(engine::Fields& fields) override;
  /// Binds the continue button, once; the base's set-up (its close button) does not run here.
  void SetUp() override;

  void OpenGift(const GiftList& reward, std::function<void()> cb);
  /// The chest rig's skin for the next opening.
  void SetChestSkin(std::string_view skinName);
  void OnNextGift();
  void OnOpenEvent();
  void OnCompleteEvent();
  void AutoNextGift();
  void ShowAllGift();
  void SetComplete();

  engine::Ref<engine::Object> chestAnim;  // the single reward's display; it swells in when switched on
  engine::Ref<SkeletonGraphic> chestSkeleton;
  engine::Ref<RewardListUI> rewardListUI;
  engine::Ref<engine::Image> chestGift;
  engine::Ref<engine::Text> nameItemText;
  engine::Ref<engine::Text> itemAmount;
  engine::Ref<engine::Button> continueBtn;
  GiftList allReward;
  bool isOpening = false;
  int idx = 0;
  bool isComplete = false;

 private:
  engine::Routine CompleteThenCall(std::function<void()> cb);
  void ShowSummary(bool show);
  engine::RoutineHandle completeRoutine_;
};

class ChestOpenPopup : public engine::Component {};
