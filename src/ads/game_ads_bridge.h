#pragma once
// GameAdsHelperBridge: the receiver of the device's messages about ads and consent.

#include <string>

#include "engine/core/signal.h"

/// The receiver of the device's messages, each with one text. The app-open ones are handed to the
/// ads' main-thread queue and act on a later frame.
class GameAdsHelperBridge {
 public:
  /// The device asks for an app-open ad of the game's own: the house ad, else an interstitial.
  static void showOpenAd(const std::string& text);
  /// The device's app-open ad could not show: the game's own stands in for type 2 only.
  static void showOpenAdsRe(const std::string& text);
  /// The device's app-open ad opened ("onFirstAdOpen") or closed ("onAdClose").
  static void onShowOpenNative(const std::string& text);
  /// The answer to the tracking-permission prompt; "3" is a yes. The networks start after it.
  static void requestIDFACallBack(const std::string& text);
  /// The app went to the background, and came back.
  static void gameIsResignActive(const std::string& text);
  static void gameIsBecomeActive(const std::string& text);
  /// The consent form is on screen: CBRequestGDPR with stage 0.
  static void AndroidCBOnShowCMP(const std::string& text);
  /// The consent form's result, in the device's encoding: CBRequestGDPR with stage 1 and the text
  /// in UTF-8.
  static void AndroidCBCMP(const std::string& text);

  /// Consent: stage 0 when the form shows, 1 with its result.
  static inline engine::Signal<int, std::string> CBRequestGDPR;
  static constexpr int kConsentShown = 0;
  static constexpr int kConsentResult = 1;
  /// No app-open request of the game's has passed its gates in this process yet.
  static inline bool isFirst = true;
  /// Seconds after the return from the background before a show that never ended is reported.
  static constexpr float kResumeCheckSeconds = 2.0f;

 private:
  static void RequestOpenAd();
};
