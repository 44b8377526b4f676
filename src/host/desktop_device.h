#pragma once
// The desktop as a device. It presents itself as an Android phone, the platform that the game's
// device rules are written for; its language and country come from the locale, links open in the
// system's browser (started directly, without a shell), and the consent form reports itself shown
// and then answered, a frame apart. Its id is made once and kept in the data folder, so that it
// stays the same over restarts and differs between players. Its advertising id is the zeroed one of
// a phone that limits tracking, and it has no store to ask for a review. A desktop game has no
// reminder service of its own, so the local reminders it is handed are kept (tests read them) and
// wake nobody. Nor has it a phone's own app-open ad: it answers as a phone whose app-open ad never
// loads, so a request to show one shows nothing and the game's own ads take its place where the
// rules let them. Tests can make it fail, stay silent or answer late, and can take the links in
// place of the browser.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/later_frames.h"
#include "platform/device_service.h"

namespace host {

class DesktopDevice : public platform::DeviceService {
 public:
  enum class Behaviour { Normal, Fail, Silent, Slow };

  /// `locale` as "vi_VN.UTF-8"; empty reads the environment's. The id is kept in `dataFolder`; without
  /// one it lasts for this run only.
  explicit DesktopDevice(const std::string& locale = {}, std::filesystem::path dataFolder = {});

  std::string DeviceId() override;
  std::optional<std::string> LanguageCode() override;
  void RequestCountryCode(std::function<void(const std::string& code)> done) override;
  void RequestAdvertisingId(std::function<void(const std::string& id)> done) override;
  void SetupNotifications(const std::string& mainActivity, const std::string& iconName) override;
  void ScheduleNotifications(const std::string& list) override;
  /// The reminders handed over last; empty before any.
  const std::string& Notifications() const { return notifications_; }
  void Vibrate(int amplitude, int lengthMs) override;
  void OpenLink(const std::string& url) override;
  bool RequestReview() override;
  int FreeMemoryMb() override;
  void ShowConsent(bool isTest, std::function<void(const std::string& text)> shown,
                   std::function<void(const std::string& text)> result) override;
  void ConfigAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                       const std::string& adUnit) override;
  void SetRemoveAds4OpenAds(int isRemove) override { openAdRemoved = isRemove; }
  void ShowAppOpenAd(bool isShowFirst) override;
  bool IsOpenAdLoaded() override { return false; }
  void SetAllowShowOpen(bool allow) override { openAdAllowed = allow; }
  void Update() override;

  // What the game told the app-open ad, for tests.
  int openAdType = -1;  // -1 until configured
  int openAdRemoved = 0;
  bool openAdAllowed = true;
  int openAdShowRequests = 0;

  void SetBehaviour(Behaviour behaviour, int slowFrames = kDefaultSlowFrames);
  /// Takes every link in place of the system's browser (tests).
  std::function<void(const std::string& url)> linkHandler;

  /// The language and the country of a locale name such as "vi_VN.UTF-8"; empty for "C" and "POSIX".
  static void ReadLocale(const std::string& locale, std::string& language, std::string& country);

  static constexpr int kDefaultSlowFrames = 600;
  /// The consent text of a desktop: nothing is asked of the player, nothing is personalised.
  static constexpr const char* kConsentText = "desktop";
  static constexpr const char* kLimitedAdvertisingId = "00000000-0000-0000-0000-000000000000";
  /// The file in the data folder that keeps the device's id.
  static constexpr const char* kDeviceIdFile = "device_id";

 private:
  void Later(std::function<void()> call, int frames = 1);

  std::string language_;
  std::string country_;
  std::filesystem::path dataFolder_;
  std::string deviceId_;
  std::string notifications_;
  Behaviour behaviour_ = Behaviour::Normal;
  int slowFrames_ = kDefaultSlowFrames;
  LaterFrames later_;
};

}  // namespace host
