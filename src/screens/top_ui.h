#pragma once
// TopUI is the bar over the meta-game screens with the player's gold, gems and evolution cards. It
// follows the data hub's currency events, counts a figure up or down over a second when it changes,
// and its plus buttons open the shop. The manager switches it on and off with each screen it shows.

#include <cstdint>
#include <string>
#include <vector>

#include "data/quests/table_screen_requests.h"
#include "engine/core/signal.h"
#include "screens/ui_base.h"

namespace engine {
class Image;
class Text;
class Object;
}  // namespace engine

/// A set of the bar's objects shown together: 0 the currencies, 1 the evolution cards.
struct TopUIGroup {
  void Describe(engine::Fields& fields);
  std::vector<engine::Ref<engine::Object>> groupItem;
};

class TopUI : public UIBase {
 public:
  static constexpr int64_t kMillion = 1000000;
  static constexpr float kCountSeconds = 1.0f;  // length of a counter

  /// Plain digits below a million, whole millions and "M" from there.
  static std::string ConvertMoneyToString(int64_t money);

  /// Counts the shared evolution cards on the bar. The data hub calls it without a bar at hand, so
  /// it goes out as an event that the live bar follows.
  static void SetEvoCardText(int startValue, int endValue, float delayTime = 0.0f, bool showAnim = true) {
    TopUICards::SetEvoCardText(startValue, endValue, delayTime, showAnim);
  }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void SetUp() override;

  void ShowTopGroup(int index);
  void UpdateAllText();
  /// Count and icon of roster tank index's own evolution cards.
  void SetEvoTankCardText(int index);
  void SetCoinText(int startValue, int endValue, float delayTime, bool showAnim);
  void SetGemText(int startValue, int endValue, float delayTime, bool showAnim);
  void SetEvoTankCardText(int startValue, int endValue, float delayTime = 0.0f, bool showAnim = true);
  /// True while the feature-unlock popup or the chest opening is up; the plus buttons rest then.
  bool HasTopUI() const;

  void OnClickPlusCoin();
  void OnClickPlusGem();
  void OnClickPlusEvoCard();
  void OnClickPlusEvoTankCard();

  engine::Ref<engine::Text> coinText, gemText, evoCardText, evoTankCardText;
  engine::Ref<engine::Image> iconTankEvoCard;
  engine::Ref<engine::Button> plusCoin, plusGem, plusEvoCard, plusEvoTankCard;
  /// Played (a pop of the icon) when gold or gems grow.
  engine::Ref<engine::Object> coinFx, gemFx;
  std::vector<TopUIGroup> uiGroup;

 private:
  void Count(engine::Ref<engine::Text> label, engine::Ref<engine::Object> fx, int startValue, int endValue,
             float delayTime, bool showAnim);
};
