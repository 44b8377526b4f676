#pragma once
// UIWin closes a won adventure level: it grants the level's gold, gems and evolution cards (a
// twentieth of them when the battle cleared nothing new), offers four times the gold on top for a
// rewarded ad a few times a day, starts the upgrade and evolve tutorials at their levels, and leads
// on to the next level, a replay, home or the garage.

#include <cstdint>
#include <string>
#include <vector>

#include "ads/ads_helper.h"
#include "screens/battle/end_screen.h"
#include "screens/battle/ui_motion.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIWin : public EndScreen {
 public:
  static constexpr float kActiveDelay = 0.75f;  // seconds before the buttons answer
  static constexpr float kJingleDelay = 0.4f;
  static constexpr float kReplayShare = 0.05f;  // of each reward on a replay
  static constexpr int kAdMultiplier = 4;

  void Describe(engine::Fields& fields) override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  void SetCoinEarn(int coin, int gem, int evolveCard, bool isLevelUp);
  void Active();
  void ClickUpgrade() override;
  void ClickNext() override;
  void ClickX2Coin() override;
  /// Credits the event items of a win to the running events; bound on the layout.
  void onEventActive();
  void onClickGoToTutorialCM() {}
  /// Whether the garage can be reached yet; without it the upgrade button and its tutorial stay off.
  bool CanUpgrade() const;

  /// A reward as paid: all of it, or a twentieth (truncated) on a replay.
  static int PaidShare(int value, bool isLevelUp);

  engine::Ref<engine::Object> upgradeTutorial;
  engine::Ref<engine::Object> holdReward;
  engine::Ref<engine::Object> x4Object;
  engine::Ref<engine::Text> levelTxt;
  engine::Ref<engine::Object> eventItemTemplate;
  engine::Ref<engine::Text> cardEvoTxt;
  engine::Ref<engine::Text> x4CountText;
  engine::Ref<AttentionPulse> animShowAds;
  std::vector<std::string> spBtnShowAds;  // 0 spent, 1 offered
  engine::Ref<engine::Image> imgBtnAds;
  engine::Ref<engine::Object> ojLight;
  std::vector<engine::Ref<engine::Object>> listEventCollection;

 private:
  void ShowPromo();
  void CheckUnlockFeature();
  void clearEventCollection();
  void PlaySound();
  void DrawX4Count();
  void OnAdResult(AD_State state);
};
