#pragma once
// What the save-data hub asks of the screens above it: show a gift popup, refresh the lucky spin and
// the home screen's tank, animate the top bar's card counter, and the store layer's subscription callbacks.
// Each request is an event that the screens connect to when they exist; with no screen listening
// (before the screens are built, and in tests that do not listen) a request changes nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/gift_data.h"
#include "engine/core/signal.h"

/// The gift popup (screen GIFTPOPUP).
class UIGiftPopup {
 public:
  static void ShowGift(std::function<void()> hideCb, bool isShowX2, const GiftList& giftData) {
    onShowGift.Emit(hideCb, isShowX2, giftData);
  }
  /// The same for a caller that keeps its records: a paying x2 doubles them too (a record that the
  /// grant resolved to another kind stays as it was).
  static void ShowKeptGift(std::function<void()> hideCb, bool isShowX2, const GiftList& giftData,
                           std::shared_ptr<GiftList> records) {
    onShowKeptGift.Emit(hideCb, isShowX2, giftData, records);
  }
  static inline engine::Signal<std::function<void()>, bool, const GiftList&> onShowGift;
  static inline engine::Signal<std::function<void()>, bool, const GiftList&, std::shared_ptr<GiftList>> onShowKeptGift;
};

/// The subscription gift popup (screen GIFTSUBPOPUP), with the day of the subscription period.
class UISubGiftPopup {
 public:
  static void ShowGift(std::function<void()> hideCb, int daily, int dayTotal, bool isShowX2, const GiftList& giftData) {
    onShowGift.Emit(hideCb, daily, dayTotal, isShowX2, giftData);
  }
  static inline engine::Signal<std::function<void()>, int, int, bool, const GiftList&> onShowGift;
};

/// The home screen's tank carousel (MainUI.ChangeCurrentTank).
class MainUITank {
 public:
  static void ChangeCurrentTank() { onChangeCurrentTank.Emit(); }
  static inline engine::Signal<> onChangeCurrentTank;
};

class UISpin {
 public:
  static void ChangeState() { onChangeState.Emit(); }
  static inline engine::Signal<> onChangeState;
};

/// The store's subscription callbacks, which the store front (`InappHelper`, in the screens) passes
/// on: SubCallback when a subscription product is received (daily 1), FakeSubDailyCallback for each
/// further day of an active one. The store front answers the period of a product once it has its
/// catalogue; before that, and for a product not in it, the period is 0 days.
class InappRequests {
 public:
  static inline engine::Signal<std::string, int> SubCallback;
  static inline engine::Signal<std::string, int> FakeSubDailyCallback;
  /// Days of a subscription product's period; 0 for a product not in the catalogue.
  static int periodSub(const std::string& skuId);
  /// Filled by the store front while it is there.
  static inline std::function<int(const std::string&)> periodOf;
};
