#pragma once
// UIEndSurvival closes every survival battle: the score and the best score, gold and gems by waves
// survived, the live-event items of the run, four times the gold for a rewarded ad (from the win
// screen's daily allowance), and next, replay, home or the garage.

#include <cstdint>
#include <vector>

#include "ads/ads_helper.h"
#include "screens/battle/end_screen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class GiftDataMonoUI;

class UIEndSurvival : public EndScreen {
 public:
  static constexpr float kActiveDelay = 0.75f;
  static constexpr int kAdMultiplier = 4;

  void Describe(engine::Fields& fields) override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  void SetCoinEarn(int coin, int gem);
  void Active();
  void ClickNext() override;
  void ClickX2Coin() override;

  engine::Ref<engine::Object> bestScore;
  engine::Ref<engine::Text> x4CountText;
  engine::Ref<GiftDataMonoUI> itemTemplate;
  engine::Ref<engine::Object> holdItem;
  engine::Ref<engine::Text> highScoreText;
  engine::Ref<engine::Text> scoreText;
  std::vector<engine::Ref<GiftDataMonoUI>> listItem;

 private:
  void ShowEventItems();
  void DrawX4Count();
  void OnAdResult(AD_State state);
};
