#pragma once
// FIRhelper: the platform's scene singleton for remote configuration and analytics.
//
// When the game starts it checks that the outside services are usable, initialises them, fetches
// remote configuration without a cache, activates it and runs a fixed chain of parsers that store
// every value where its readers look for it: plain settings, the balancing values, and the policy
// table of the ads controller. Values stored by a successful run are read again by later runs, so a
// run without network plays with the last good values. One bad value ends the chain at once (the
// values applied before it stay) and the configuration listeners are not called for that fetch.
//
// Every analytics event of the game goes through logEvent. It works from the first frame: until the
// analytics service is initialised the event waits in a queue and is sent, in order, afterwards.
// Each event is also mirrored at once to onEvent, the game's own record of events.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_scene.h"
#include "engine/core/signal.h"
#include "platform/outside_services.h"

class FIRhelper : public engine::Component {
 public:
  using AnalyticsParams = platform::AnalyticsParams;

  /// One event that waits for the analytics service.
  struct QueueLogFir {
    std::string nameevent;
    std::optional<AnalyticsParams> memdic;
  };

  /// The registered singleton: the first one created; null while there is none.
  static FIRhelper* Instance() { return instance_; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Analytics.
  static void logEvent(const std::string& title);
  static void logEvent(const std::string& name, const AnalyticsParams& dicParams);
  /// Dropped while the analytics service is not initialised.
  static void setUserProperty(const std::string& name, const std::string& property);
  /// A paid event of the in-house ad plugin; typeAds 0 banner, 1 interstitial, 2 rewarded.
  static void logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                   const std::string& currencyCode, int64_t valueMicros);
  static void logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                 const std::string& adSource, const std::string& adformat, double revenue,
                                 const std::string& countrycode, const std::string& netplacement);
  static void logEventAdsPaidIron(const std::string& adunitId, const std::string& instanceName,
                                  const std::string& adSource, const std::string& adformat, double revenue,
                                  const std::string& countrycode, const std::string& netplacement);
  static void logEventAdsPaid(const AnalyticsParams& paramspaid, double ltv);
  static void logEventTroasAdrevenue(double ltv);

  // Remote configuration.
  /// The parse chain, after a successful fetch and activation.
  void parserConfig();
  /// Offers the update popup when the stored update values ask for it.
  void checkUpdate();
  /// Checks the device's country again in 30 s; called when the country arrives.
  void checkcounty();

  /// The build's own version number, as the update rules compare it.
  static constexpr int kBuildVersion = 35;
  static constexpr float kCountryCheckSeconds = 30.0f;
  static constexpr int kDependenciesUnchecked = 7;

  /// Configuration listeners, called once after each complete parse.
  static inline engine::Signal<> CBGetconfig;
  /// The game's own record of every analytics event, sent at once whether or not the service is
  /// ready; by name, and with its parameters.
  static inline engine::Signal<std::string> onEvent;
  static inline engine::Signal<std::string, const AnalyticsParams&> onEventParams;

  int statusInitFir = 0;
  static inline int dependencyStatus = kDependenciesUnchecked;
  std::string gcm_id;
  static inline int isLogAdmobRevenueAppsFlyer = 1;
  static inline int64_t AdmobRevenewDivide = 10'000'000;
  static inline float ValueDailyAdRevenew = 0.003f;
  static inline std::vector<QueueLogFir> listWaitLog;

 private:
  static bool Ready() { return instance_ && instance_.Get()->statusInitFir == 1; }
  static void Mirror(const std::string& name, const AnalyticsParams& params);
  static void SendToService(const std::string& name, const AnalyticsParams* params);
  static void LogMediationPaid(bool max, const std::string& adunitId, const std::string& unitName,
                               const std::string& adSource, const std::string& adformat, double revenue,
                               const std::string& countrycode, const std::string& netplacement);
  void InitializeFirebase();
  void OnFetched(const platform::RemoteConfigService::FetchResult& result);
  void checkCoty();
  void flushWaitLog();

  // Registered in the scene that holds it, so that another scene starts without one.
  static inline engine::PerScene<FIRhelper*> instance_{nullptr};
};
