#pragma once
// The outside services that the platform layer talks to: remote configuration, analytics,
// attribution and push messaging. A phone port implements each anew; the desktop's versions live in
// the host. Every service answers on a later frame, never inside the call that asked. The program
// installs them once at start-up; until then (and in tests that install none) every slot is empty
// and the platform layer behaves as on a device whose services are unusable.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// One analytics parameter value; its text form is what the services record.
using AnalyticsValue = std::variant<std::string, int64_t, double>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;
std::string TextOf(const AnalyticsValue& value);

/// The remote configuration service: a dependency check, one fetch, activation and the activated
/// values as text. Values are read only after activation.
class RemoteConfigService {
 public:
  enum class FetchOutcome { Completed, Canceled, Failed };
  enum class LastFetch { Success, Throttled, Failed, Pending };
  struct FetchResult {
    FetchOutcome outcome = FetchOutcome::Failed;
    LastFetch status = LastFetch::Failed;
    int64_t fetchTimeMs = 0;    // UTC ms of the fetch that succeeded
    int64_t throttleEndMs = 0;  // UTC ms until which fetches are refused, when throttled
  };
  /// 0 when the service is usable.
  static constexpr int kUsable = 0;

  virtual ~RemoteConfigService() = default;
  /// Answers with the dependency status; the answer may come on another thread.
  virtual void CheckDependencies(std::function<void(int status)> done) = 0;
  /// Fetches the values without any cache; answers on the main thread on a later frame.
  virtual void Fetch(std::function<void(const FetchResult&)> done) = 0;
  /// Makes the fetched values the ones that GetText reads; answers on a later frame.
  virtual void Activate(std::function<void()> done) = 0;
  /// The activated text of a key; empty when there is none.
  virtual std::string GetText(std::string_view key) const = 0;
  /// Moves pending work on; the loop calls it once a frame.
  virtual void Update() {}
};

/// The analytics service.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
  /// The service's standard login event.
  virtual void LogLogin() = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The attribution service, as far as ad revenue goes.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void LogAdRevenue(std::string_view network, int mediationKind, double revenue, std::string_view currency,
                            const std::vector<std::pair<std::string, std::string>>& extra) = 0;
};

/// Push messaging: registration tokens and messages. Both arrive on any thread.
class PushService {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler =
      std::function<void(const std::string& from, const std::vector<std::pair<std::string, std::string>>& data)>;
  virtual ~PushService() = default;
  virtual void Start(TokenHandler onToken, MessageHandler onMessage) = 0;
  /// Drops both handlers; nothing is delivered after this returns.
  virtual void Stop() = 0;
};

/// The installed services; each may be null. Not owned: they outlive their use.
struct OutsideServices {
  RemoteConfigService* remoteConfig = nullptr;
  AnalyticsService* analytics = nullptr;
  AttributionService* attribution = nullptr;
  PushService* push = nullptr;

  static OutsideServices& Installed();
  static void Install(const OutsideServices& services) { Installed() = services; }
  /// Calls every installed service's Update; the loop calls it once a frame.
  static void Update();
};

}  // namespace platform
