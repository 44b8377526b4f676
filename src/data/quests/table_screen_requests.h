#pragma once
// What the quest, rank and evolution records ask of the screens above them: the home screen's
// badges, the top bar's card counters, the notification popup, the garage and the quest screen,
// and the sounds of a claim. Each request is an event that the screens connect to when they exist;
// with nobody listening (before the screens are built, and in tests that do not listen) a request
// changes nothing.

#include <functional>
#include <string>

#include "engine/core/signal.h"

/// The home screen's notification dots (MainUI.SetNotification).
class MainUIBadges {
 public:
  static void SetNotification() { onSetNotification.Emit(); }
  static inline engine::Signal<> onSetNotification;
};

/// The top bar's count of a tank's own evolution cards (TopUI.SetEvoTankCardText).
class TopUICards {
 public:
  static void SetEvoTankCardText(int startValue, int endValue, float delayTime, bool showAnim) {
    onSetEvoTankCardText.Emit(startValue, endValue, delayTime, showAnim);
  }
  static inline engine::Signal<int, int, float, bool> onSetEvoTankCardText;
  /// The shared evolution cards (TopUI.SetEvoCardText).
  static void SetEvoCardText(int startValue, int endValue, float delayTime, bool showAnim) {
    onSetEvoCardText.Emit(startValue, endValue, delayTime, showAnim);
  }
  static inline engine::Signal<int, int, float, bool> onSetEvoCardText;
};

/// The notification popup (screen NOTIFICATION, NotificationPopup.Initialized): a title, a message
/// and a callback run each time it is hidden.
class NotificationRequests {
 public:
  static void Show(const std::string& tile, const std::string& desc, std::function<void()> onHide) {
    onShow.Emit(tile, desc, onHide);
  }
  static inline engine::Signal<std::string, std::string, std::function<void()>> onShow;
};

/// The garage (screen UPGRADE, UpgradeUI): its evolution tab reopened, its evolution view refreshed
/// after a step, its carousel's swiping switched, and the tutorial's pin of its page released.
class GarageRequests {
 public:
  static void OnClickEvoTab() { onEvoTab.Emit(); }
  static void Evolution() { onEvolution.Emit(); }
  static void AbleSwip(bool able) { onAbleSwip.Emit(able); }
  static void ReleaseUpgradeLock() { onReleaseUpgradeLock.Emit(); }
  static inline engine::Signal<> onEvoTab;
  static inline engine::Signal<> onEvolution;
  static inline engine::Signal<bool> onAbleSwip;
  static inline engine::Signal<> onReleaseUpgradeLock;
};

/// The quest screen (screen DAILY_QUEST).
class UIQuest {
 public:
  static void Initialized(bool isFillMileStoneBar) { onInitialized.Emit(isFillMileStoneBar); }
  static inline engine::Signal<bool> onInitialized;
};

/// The sounds of the widgets' actions.
class SoundRequests {
 public:
  enum class Sound { Reward, Upgrade, Evolution };
  static void Play(Sound sound) { onPlay.Emit(sound); }
  static inline engine::Signal<Sound> onPlay;
};
