#pragma once
// GameplayUI is the heads-up display of every battle outside commander mode: the level label and
// kill counter, the boss bar with the boss fight's countdown and chest counter, one counter per
// live-event item picked up, the booster buttons, the pause button, and the holder of the battle
// controls, which the boss intro switches off. Its frame work includes the boss fight's timer,
// which ends the fight when it runs out.
//
// The screen is cached and reused from battle to battle; each showing starts a battle's HUD.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/flow/battle_hud.h"
#include "data/reward_type.h"
#include "engine/tween/tween.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace engine
namespace ui::booster {
class BoosterButtonUI;
}
class GiftDataMonoUI;
class GameplayCtrl;
class GameManager;

class GameplayUI : public UIBase, public BattleHud {
 public:
  static constexpr float kBossFightSeconds = 90.0f;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;
  void Show() override;

  void ActiveHpBoss(bool isActive) override;
  void ActiveInput(bool isActive) override;
  void ActiveWarning(bool isActive) override;
  /// Brings the HUD back after a revive; the counters and the timer carry on.
  void ContinueGame();
  /// Adds to the battle's count of a collection item; ignored for an item without a counter.
  void SetTextCollection(RewardType type, int value) override;
  /// Redraws the boss bar: health left, or in a boss fight the damage dealt to this boss.
  void UpdateHpBoss(bool isLerp, int currentHealth, int maxHealth) override;
  void UpdateBossChest() override;
  engine::Button* PauseButton() const override;
  bool CountsCollection(RewardType type) const override;
  engine::Object* CollectionCounter(RewardType type) const override;
  void ClickButtonPause();
  void initCollectionValue();

  // Pure rules of the HUD, for the screen and its tests.
  /// "12" in survival, "12/30" otherwise.
  static std::string KillCounterText(bool survival, int kills, int count);
  /// "mm:ss" of whole seconds.
  static std::string ClockText(float seconds);
  /// The chest sprite for a number of chests: one sprite per four chests, the last for the rest.
  static int ChestSpriteIndex(int chestAmount, int spriteCount);

  engine::Ref<engine::Object> hpBoss;
  engine::Ref<engine::Object> infoLevel;
  engine::Ref<engine::Image> hpBossFill;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Object> inputObj;
  engine::Ref<engine::Object> warning;
  engine::Ref<engine::Text> txtAllEnemy;  // on the layout; never written
  engine::Ref<engine::Text> txtEnemyKill;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtChest;
  engine::Ref<engine::Image> chestIcon;
  engine::Ref<engine::Button> ButtonPause;
  std::vector<std::string> bossChestIcon;  // sprite names, one per tier of four chests
  std::vector<engine::Ref<ui::booster::BoosterButtonUI>> boosterButton;
  engine::Ref<engine::Text> healthText;
  engine::Ref<GiftDataMonoUI> cellCollection;  // template of one collection counter
  engine::Ref<engine::RectTransform> rootCollection;
  std::map<RewardType, engine::Ref<GiftDataMonoUI>> dicIconCollection;
  engine::TweenHandle tw_Health;
  std::map<RewardType, int32_t> dicValueCollection;

 private:
  void DrawBossBar(int x, int maxHealth);

  engine::Ref<GameplayCtrl> battle_;
  engine::Ref<GameManager> game_;
};
