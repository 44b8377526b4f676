#pragma once
// What the device side asks of the folders above it besides the ads controller (platform/ads_face.h):
// the analytics log lines of the online services and the consent form's answers, which the device's
// message receiver passes on. Each is filled once, when the program starts, by a static object in the
// folder that answers it; a hook that nobody filled does nothing.

#include <functional>
#include <string>

struct PlatformHooks {
  /// The hooks of the running program.
  static PlatformHooks& Installed() {
    static PlatformHooks hooks;
    return hooks;
  }

  // The log lines of the online services (online, LogEventApi.logLogin and LogEventApi.pushMemLog).
  std::function<void()> logLogin;
  std::function<void()> pushMemLog;

  // The consent form is on screen, and its result in the device's encoding (ads,
  // GameAdsHelperBridge.AndroidCBOnShowCMP and GameAdsHelperBridge.AndroidCBCMP).
  std::function<void(const std::string& text)> consentShown;
  std::function<void(const std::string& text)> consentResult;
};
