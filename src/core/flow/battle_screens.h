#pragma once
// What the game flow asks of the screens, which stand above it: the heads-up display of a battle,
// the end screens with what the player earned, the revive offer, the lose screen, the way home and
// the gift popup of a chest picked up in battle. UIManager is the one; the flow finds it in the scene
// as a component of this kind, and a scene without one (a test scene of a single part) goes without.

#include <functional>
#include <vector>

#include "data/gift_data.h"
#include "data/reward_type.h"
#include "engine/core/scene.h"

namespace engine {
class Object;
}
class BattleHud;

class BattleScreens {
 public:
  virtual ~BattleScreens() = default;

  /// The screens of the current scene; null without them.
  static BattleScreens* Find() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->FindComponent<BattleScreens>() : nullptr;
  }

  /// The heads-up display of commander mode, or the tank's with its boss bar hidden.
  virtual void ShowBattleHud(bool commander) = 0;
  /// The tank's heads-up display as it stands, shown or hidden; null before it was made.
  virtual BattleHud* TankHud() const = 0;
  virtual void HideBattleHud() = 0;
  /// After a revive: the top bar off and the tank's display back, its counters and timer going on.
  virtual void ContinueBattleHud() = 0;

  /// The end screens, each with what the battle earned.
  virtual void ShowWin(int coin, int gem, int evolveCard, bool isLevelUp) = 0;
  /// The boss fight's end screen comes first; its earnings follow once the kill is counted.
  virtual void ShowBossFightEnd() = 0;
  virtual void SetBossFightEarn(int coin, int gem) = 0;
  virtual void ShowSurvivalEnd(int coin, int gem) = 0;
  /// The lose screen with the gold that a lost battle still pays.
  virtual void ShowLose(int coin) = 0;
  virtual void ShowRevive() = 0;
  virtual void ShowHome() = 0;

  /// The gift popup of a battle chest with the plain gifts and those an ad doubles; onHide runs when it
  /// closes. False when there is no popup to show, and onHide does not run.
  virtual bool ShowBattleGift(const std::vector<GiftData>& gifts, const std::vector<GiftData>& adsGifts,
                              std::function<void()> onHide) = 0;
};
