/*
 * Starts the outside services, applies remote values and reports events. OnStart first acts on
 * stored settings, then asks whether the remote service can run; a usable answer leads to
 * InitializeFirebase on the main thread, and from there through a fetch to OnFetched, activation
 * and parserConfig. The parsers write to the preferences, from which checkUpdate takes its offer.
 * Named events pass through logEvent, which tells local listeners at once but queues the service's
 * share until Ready; flushWaitLog sends that queue. Mediation revenue also builds up stored sums
 * until they reach a threshold.
 */
#include "platform/fir_helper.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

#include "data/config/remote_ranges.h"
#include "data/data_hooks.h"
#include "data/player/sdk_util.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/json_fields.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "platform/ads_face.h"
#include "platform/app_config.h"
#include "platform/fir_parser_other_config.h"
#include "platform/game_helper.h"
#include "platform/remote_values.h"
#include "platform/sdk_manager.h"

ENGINE_COMPONENT(FIRhelper);

namespace {

using Json = nlohmann::ordered_json;
using data::config::RemoteNumber;
using platform::AnalyticsParams;
using platform::Checked;
using platform::CheckedMember;
using platform::CheckedMemberOf;
using platform::NumberOfText;
using platform::OutsideServices;
using platform::ParseObject;
using platform::RemoteConfigService;
using platform::RemoteText;
using platform::RemoteValueError;
using platform::SetRevenueDivide;
using platform::SplitCodes;
using platform::TextOfMember;

constexpr std::string_view kUpdateKey = "cf_game_update_android";
constexpr std::string_view kMoreGameKey = "cf_more_game_android";

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMsPerMinute = 60'000;
constexpr int kDaysPerYearNumber = 365;
// A status-1 update is offered again after this many minutes.
constexpr int64_t kUpdateRepeatMinutes = 1800;
constexpr size_t kMinUpdateGameIdLength = 4;
constexpr size_t kMinUpdateLinkLength = 11;
constexpr size_t kMinBoardLinkLength = 6;

std::string OptionalText(const Json& object, const char* name, const std::string& fallback) {
  auto found = object.find(name);
  return found == object.end() ? fallback : TextOfMember(*found, name);
}

/// Stores the update offer; true when one was read.
bool ParseUpdateGame() {
  const std::string text = RemoteText(kUpdateKey);
  if (text.empty()) return false;
  const Json update = ParseObject(kUpdateKey, text);
  engine::SettingsStore& prefs = engine::Prefs();
  // `at` throws when a member is absent, and both reads come before the first write, so an offer
  // without its status or version leaves the stored one whole.
  const std::optional<int32_t> status = CheckedMember(kUpdateKey, update.at("status"), "status");
  const std::optional<int32_t> version = CheckedMember(kUpdateKey, update.at("version"), "version");
  // An absent day counts as 0 and is stored, which lifts an earlier waiting time; a refused one
  // comes back empty and leaves it.
  const std::optional<int32_t> dayCf = update.contains("day") ? CheckedMemberOf(kUpdateKey, update, "day") : 0;
  // A member that is refused keeps what was stored.
  if (version) prefs.SetInt("update_ver", *version);
  if (status) prefs.SetInt("update_status", *status);
  if (dayCf) prefs.SetInt("update_day_cf", *dayCf);
  // These four texts are written every time, so a member absent now falls back to its default and
  // nothing of an older offer lingers.
  prefs.SetString("update_gameid", OptionalText(update, "gameid", AppConfig::appid));
  prefs.SetString("update_link", OptionalText(update, "link", ""));
  prefs.SetString("update_title", OptionalText(update, "title", ""));
  prefs.SetString("update_des", OptionalText(update, "des", ""));
  return true;
}

void ParseMoreGame() {
  const std::string text = RemoteText(kMoreGameKey);
  if (text.empty()) return;
  const Json more = ParseObject(kMoreGameKey, text);
  const std::optional<int32_t> id = CheckedMember(kMoreGameKey, more.at("id"), "id");
  // The id has to grow: with 5 stored, 5 is skipped and 6 is taken. Nothing stored counts as 0, so
  // a first list needs at least 1.
  if (!id || *id <= engine::Prefs().GetInt("my_more_game_id_mem", 0)) return;
  SDKManager::listMoreGame.clear();
  if (auto button = more.find("btMore"); button != more.end())
    engine::Prefs().SetString("my_more_game_btmore_mem", TextOfMember(*button, "btMore"));
  if (auto games = more.find("games"); games != more.end()) {
    for (const Json& entry : *games) {
      MoreGameOb game;
      game.gameName = TextOfMember(entry.at("name"), "name");
      game.icon = TextOfMember(entry.at("icon"), "icon");
      game.gameId = TextOfMember(entry.at("gameId"), "gameId");
      game.playAbleAds = TextOfMember(entry.at("playAbleAds"), "playAbleAds");
      game.isStatic = CheckedMember(kMoreGameKey, entry.at("isStatic"), "isStatic").value_or(0);
      game.linkStore = TextOfMember(entry.at("linkStore"), "linkStore");
      SDKManager::listMoreGame.push_back(std::move(game));
    }
  }
  SDKManager::saveMoreGame();
  // Written last: an entry that throws above skips this line, so the same id is accepted again at
  // the next parse.
  engine::Prefs().SetInt("my_more_game_id_mem", *id);
}

void ParseCfGame() {
  engine::SettingsStore& prefs = engine::Prefs();
  // Copies one whole number from a remote key to a stored key. An empty text or a refused number
  // writes nothing, so the earlier setting stays.
  auto whole = [&](const char* remote, const char* stored) {
    const std::string text = RemoteText(remote);
    if (text.empty()) return;
    if (auto value = Checked(remote, NumberOfText(remote, text))) prefs.SetInt(stored, *value);
  };
  constexpr int kIdfaPromptDefault = 2;
  if (const std::string idfa = RemoteText("level_show_request_IDFA_iOS"); !idfa.empty()) {
    const auto level = Checked("level_show_request_IDFA_iOS", NumberOfText("level_show_request_IDFA_iOS", idfa));
    // The remote level is taken only while the stored one is 1 or more. With nothing stored the
    // default 2 lets it in; once 0 or less is stored, later values are ignored.
    if (level && prefs.GetInt("lv_show_request_idfa", kIdfaPromptDefault) >= 1)
      prefs.SetInt("lv_show_request_idfa", *level);
  }
  whole("cf_ver_os_show_idfa", "cf_ver_os_show_idfa");
  whole("cf_ver_game_show_idfa", "cf_ver_game_show_idfa");
  if (const std::string levels = RemoteText("LvShowRate"); !levels.empty()) prefs.SetString("mem_lv_showrate", levels);
  whole("cf_count_open_checkcon", "cf_count_open_checkcon");
  whole("cf_lv_checkcon", "cf_lv_checkcon");
  whole("cf_adcanvas_CMP", "cf_adcanvas_CMP");
  whole("cf_adcanvas_enable", "cf_adcanvas_enable");
  whole("cf_adcanvas_alshow", "cf_adcanvas_alshow");
  whole("cf_adcanvas_click", "cf_adcanvas_click");
  whole("cf_flag_mylog", "mem_flag_log");
  if (const std::string url = RemoteText("cf_url_mylog"); !url.empty()) prefs.SetString("mem_url_log", url);
  whole("is_unload_when_lowmem", "is_unload_when_lowmem");
  // The default boards and their lists belong to the billboard controller; a desktop has none, so
  // adcanvas_df_v1_android, adcanvas_cf_list_show_and and adcanvas_cf_listvideo_and are left alone.
}

}  // namespace

void FIRhelper::OnCreate() {
  // A second helper leaves here without touching the shared state; OnStart and OnDestroy make the
  // matching test.
  if (instance_) return;
  instance_ = this;
  engine::SettingsStore& prefs = engine::Prefs();
  gcm_id = prefs.GetString("get_gcm_id", "");
  isLogAdmobRevenueAppsFlyer = prefs.GetInt("is_log_admob_va2af", 1);
  constexpr int32_t kDefaultDivide = 10'000'000;
  AdmobRevenewDivide = kDefaultDivide;
  SetRevenueDivide(prefs.GetInt("ad_va_divide", kDefaultDivide));
  Mirror("Login", AnalyticsParams{{"Login", int64_t{1}}});
  // The static logging methods share this queue, so entries from before this helper are dropped
  // for the service; local listeners already had them through Mirror.
  listWaitLog.clear();
}

void FIRhelper::OnDestroy() {
  // A duplicate going away must not stop the push service that the registered helper started.
  if (instance_ != this) return;
  if (platform::PushService* push = OutsideServices::Installed().push) push->Stop();
  instance_ = nullptr;
}

void FIRhelper::OnStart() {
  if (instance_ != this) return;
  checkcounty();
  // Works on the offer stored by an earlier run and stands ahead of the service test, so an update
  // can be offered with no remote service installed.
  checkUpdate();
  statusInitFir = 0;
  dependencyStatus = kDependenciesUnchecked;
  RemoteConfigService* remote = OutsideServices::Installed().remoteConfig;
  if (!remote) {
    engine::Log::Info("Could not resolve all remote services: none installed");
    return;
  }
  engine::Scene* scene = engine::Scene::Current();
  // The answer may come after the helper is gone, so the callback holds a Ref and tests it before
  // use.
  remote->CheckDependencies([scene, self = engine::Ref<FIRhelper>(this)](int status) {
    dependencyStatus = status;
    if (status != RemoteConfigService::kUsable) {
      engine::Log::Warn("Could not resolve all remote services: status {}", status);
      return;
    }
    // The callback itself only notes the status; the start is posted, so that InitializeFirebase
    // runs on the main thread.
    scene->PostToMainThread([self] {
      if (FIRhelper* helper = self.Get()) helper->InitializeFirebase();
    });
  });
}

void FIRhelper::InitializeFirebase() {
  statusInitFir = 1;
  OutsideServices& services = OutsideServices::Installed();
  if (services.push) {
    engine::Scene* scene = engine::Scene::Current();
    auto self = engine::Ref<FIRhelper>(this);
    services.push->Start(
        [scene, self](const std::string& token) {
          scene->PostToMainThread([self, token] {
            // The token identifies this device to the push service; it never goes to the log.
            engine::Log::Info("push token received");
            FIRhelper* helper = self.Get();
            if (!helper || token.empty()) return;
            helper->gcm_id = token;
            engine::Prefs().SetString("get_gcm_id", token);
          });
        },
        [scene](const std::string& from, const std::vector<std::pair<std::string, std::string>>& data) {
          scene->PostToMainThread([from, data] {
            engine::Log::Info("push message from {}", from);
            for (const auto& [key, value] : data) engine::Log::Info("  {}: {}", key, value);
          });
        });
  }
  if (services.remoteConfig) {
    services.remoteConfig->Fetch([self = engine::Ref<FIRhelper>(this)](const RemoteConfigService::FetchResult& result) {
      if (FIRhelper* helper = self.Get()) helper->OnFetched(result);
    });
  }
  if (services.analytics) services.analytics->LogLogin();
  flushWaitLog();
}

// A fetch that fails is routine (no network, no configuration given): the service itself warns
// about a source that is broken, so these lines stay informative.
void FIRhelper::OnFetched(const RemoteConfigService::FetchResult& result) {
  using Outcome = RemoteConfigService::FetchOutcome;
  using Last = RemoteConfigService::LastFetch;
  // The outcome only picks a log line; the switch on status below decides whether values are
  // applied.
  if (result.outcome == Outcome::Canceled)
    engine::Log::Info("Fetch canceled.");
  else if (result.outcome == Outcome::Failed)
    engine::Log::Info("Fetch encountered an error.");
  else
    engine::Log::Info("Fetch completed successfully!");
  switch (result.status) {
    case Last::Success: {
      engine::Log::Info("Remote data loaded and ready (last fetch time {}).", result.fetchTimeMs);
      RemoteConfigService* remote = OutsideServices::Installed().remoteConfig;
      if (!remote) return;
      // parserConfig runs from the completion callback and not right after the call, so it reads
      // the values once they are active.
      remote->Activate([self = engine::Ref<FIRhelper>(this)] {
        if (FIRhelper* helper = self.Get()) helper->parserConfig();
      });
      break;
    }
    case Last::Throttled: engine::Log::Info("Fetch throttled until {}", result.throttleEndMs); break;
    case Last::Failed: engine::Log::Info("Fetch failed for unknown reason"); break;
    case Last::Pending: engine::Log::Info("Latest Fetch call still pending."); break;
  }
}

void FIRhelper::parserConfig() {
  // One try covers all the parsers: the first exception skips the ones after it and the
  // CBGetconfig signal, while what was stored before it stays. With no ads controller nothing is
  // applied.
  try {
    AdsFace* ads = AdsFace::Current();
    if (!ads) throw RemoteValueError("the ads controller is missing");
    ads->ApplyRemoteConfig();
    // The promoted-game list and the house app-open ads come with their screens.
    if (ParseUpdateGame()) checkUpdate();
    ParseMoreGame();
    ParseCfGame();
    FIRParserOtherConfig::parserInGameConfig();
  } catch (const std::exception& error) {
    engine::Log::Warn(
        "remote configuration stopped at a value it cannot use; it and the values after it keep what was stored: {}",
        error.what());
    return;
  }
  CBGetconfig.Emit();
}

void FIRhelper::checkUpdate() {
  engine::SettingsStore& prefs = engine::Prefs();
  // With no offer stored, the version equals this build's and the status is 0, so the method notes
  // the install day if needed and ends at the status test.
  const int32_t version = prefs.GetInt("update_ver", kBuildVersion);
  const int32_t status = prefs.GetInt("update_status", 0);
  const int32_t dayCf = prefs.GetInt("update_day_cf", 0);
  const std::string gameId = prefs.GetString("update_gameid", AppConfig::appid);
  const std::string link = prefs.GetString("update_link", "");
  const std::string title = prefs.GetString("update_title", "");
  const std::string des = prefs.GetString("update_des", "");
  const int32_t shownFor = prefs.GetInt("update_ver_show", 0);
  const int32_t installDay = prefs.GetInt("update_day_install", -1);

  const int64_t nowMs = mygame::sdk::SdkUtil::systemCurrentMiliseconds();
  const auto now = mygame::sdk::SdkUtil::DateTimeFromTimeStamp(nowMs / kMsPerSecond);
  const int32_t today = now.Year() * kDaysPerYearNumber + now.DayOfYear();
  int32_t age = 0;
  // The first call notes its day and leaves the age at 0, so an offer with a day count of 1 or
  // more has to wait. Noted on day 100 of 2023 (738495), a count of 3 still holds the offer at
  // 738497 and lets it through at 738498.
  if (installDay < 0)
    prefs.SetInt("update_day_install", today);
  else
    age = today - installDay;
  if (version < kBuildVersion || age < dayCf) return;

  const int64_t minute = nowMs / kMsPerMinute;
  bool wanted = false;
  // 0 means no offer, 1 an offer spaced out by time, and any other value an offer wanted at every
  // check that gets this far.
  if (status == 0) return;
  if (status == 1) {
    const int64_t lastShown = prefs.GetInt("update_memtime_show", 0);
    // OnStart and parserConfig can both lead here in one run, and a fetch may store status 1
    // again. After this build showed the offer at minute 1000, minute 2800 is still refused, since
    // 1800 is not more than 1800, and 2801 passes.
    wanted = shownFor < kBuildVersion || minute - lastShown > kUpdateRepeatMinutes;
  } else {
    wanted = true;
  }
  if (!wanted) return;
  // Either one is enough: a link of 11 characters or more carries an offer whose id is shorter
  // than 4, and the reverse.
  if (gameId.size() < kMinUpdateGameIdLength && link.size() < kMinUpdateLinkLength) return;
  SDKManager::showUpdate(version, status, gameId, link, title, des);
  if (status == 1) {
    // Switched off once shown, until a remote value stores 1 again; the build and the minute are
    // kept so that the test above can space the showings.
    prefs.SetInt("update_status", 0);
    prefs.SetInt("update_ver_show", kBuildVersion);
    prefs.SetInt("update_memtime_show", static_cast<int32_t>(minute));
  }
}

void FIRhelper::checkcounty() {
  // The check is delayed because a country code that is still empty would pass the test in
  // checkCoty.
  Invoke("checkCoty", kCountryCheckSeconds, [this] { checkCoty(); });
}

void FIRhelper::checkCoty() {
  if (GameHelper::Instance().countryCode != "cn") return;
  engine::Log::Warn("advertising is not offered in this country");
  AdsFace::Forget();
}

// Analytics.

void FIRhelper::Mirror(const std::string& name, const AnalyticsParams& params) {
  onEvent.Emit(name);
  onEventParams.Emit(name, params);
}

void FIRhelper::SendToService(const std::string& name, const AnalyticsParams* params) {
  platform::AnalyticsService* analytics = OutsideServices::Installed().analytics;
  if (!analytics) return;
  static const AnalyticsParams kNone;
  analytics->LogEvent(name, params ? *params : kNone);
}

void FIRhelper::logEvent(const std::string& title) {
  // Only the service's share waits for Ready. Mirror runs at once in both cases, so local
  // listeners need no service and no flush.
  if (Ready())
    SendToService(title, nullptr);
  else
    listWaitLog.push_back({title, std::nullopt});
  Mirror(title, {});
}

void FIRhelper::logEvent(const std::string& name, const AnalyticsParams& dicParams) {
  // Empty parameters go out as none, like the other overload; the queue stores its own copy
  // because the caller's object may be gone by the flush.
  if (Ready())
    SendToService(name, dicParams.empty() ? nullptr : &dicParams);
  else
    listWaitLog.push_back({name, dicParams});
  Mirror(name, dicParams);
}

void FIRhelper::flushWaitLog() {
  // Sends straight to the service in the order logged; going through logEvent would mirror each
  // event to the listeners a second time.
  for (const QueueLogFir& waiting : listWaitLog) {
    const bool bare = !waiting.memdic || waiting.memdic->empty();
    SendToService(waiting.nameevent, bare ? nullptr : &*waiting.memdic);
  }
  listWaitLog.clear();
}

void FIRhelper::setUserProperty(const std::string& name, const std::string& property) {
  // Unlike an event, a property set before Ready is dropped and not queued, so the caller has to
  // set it again.
  if (!Ready()) return;
  if (platform::AnalyticsService* analytics = OutsideServices::Installed().analytics)
    analytics->SetUserProperty(name, property);
}

void FIRhelper::logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                     const std::string& currencyCode, int64_t valueMicros) {
  engine::Log::Info("ad paid: kind {}, unit {}, precision {}, {} {} micros", typeAds, adunitId, precisionType,
                    currencyCode, valueMicros);
  // OnCreate reads this switch from the settings with 1 as the default; any other value leaves the
  // payment in the log alone.
  if (isLogAdmobRevenueAppsFlyer != 1) return;
  platform::AttributionService* attribution = OutsideServices::Installed().attribution;
  if (!attribution) return;
  const char* kinds[] = {"banner", "interstitial", "reward_video"};
  // Only 0, 1 and 2 index the table; the test keeps other kinds from reading outside it and sends
  // them with an empty ad_type.
  const std::string kind = typeAds >= 0 && typeAds <= 2 ? kinds[typeAds] : "";
  constexpr int kInHouseMediation = 1;
  attribution->LogAdRevenue("googleadmob", kInHouseMediation,
                            static_cast<double>(valueMicros) / static_cast<double>(AdmobRevenewDivide), currencyCode,
                            {{"ad_unit", adunitId}, {"ad_type", kind}});
}

void FIRhelper::logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                   const std::string& adSource, const std::string& adformat, double revenue,
                                   const std::string& countrycode, const std::string& netplacement) {
  LogMediationPaid(true, adunitId, adUnitIdentifier, adSource, adformat, revenue, countrycode, netplacement);
}

void FIRhelper::logEventAdsPaidIron(const std::string& adunitId, const std::string& instanceName,
                                    const std::string& adSource, const std::string& adformat, double revenue,
                                    const std::string& countrycode, const std::string& netplacement) {
  LogMediationPaid(false, adunitId, instanceName, adSource, adformat, revenue, countrycode, netplacement);
}

void FIRhelper::LogMediationPaid(bool max, const std::string& adunitId, const std::string& unitName,
                                 const std::string& adSource, const std::string& adformat, double revenue,
                                 const std::string& countrycode, const std::string& netplacement) {
  engine::Log::Info("ad paid: {} unit {} ({}), source {}, format {}, {} USD, {}, {}", max ? "max" : "iron", adunitId,
                    unitName, adSource, adformat, revenue, countrycode, netplacement);
  if (platform::AttributionService* attribution = OutsideServices::Installed().attribution) {
    std::string network = adSource;
    for (char& c : network) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    constexpr int kMaxMediation = 3;
    constexpr int kIronMediation = 2;
    attribution->LogAdRevenue(
        network, max ? kMaxMediation : kIronMediation, revenue, "USD",
        {{"ad_unit", adunitId}, {"ad_type", adformat}, {"country", countrycode}, {"placement", netplacement}});
  }
  const AnalyticsParams params = {{"ad_platform", std::string(max ? "AppLovin" : "ironSource")},
                                  {"ad_source", adSource},
                                  {"ad_unit_name", unitName},
                                  {"ad_format", adformat},
                                  {"value", revenue},
                                  {"currency", std::string("USD")}};
  engine::SettingsStore& prefs = engine::Prefs();
  const float maxSum = prefs.GetFloat("mem_paid_max_ltv", 0.0f);
  const float ironSum = prefs.GetFloat("mem_paid_iron_ltv", 0.0f);
  const int32_t admobMicros = prefs.GetInt("mem_paid_admob_ltv", 0);
  // The new payment joins all the stored sums before the test. With a threshold of 0.5, sums of
  // 0.3 and 0.1 and a payment of 0.15 make 0.55: the stored sums return to 0 and 0.55 is passed
  // on. A payment of 0.05 makes 0.45, and only its own mediation's sum grows.
  const double sum = static_cast<double>(maxSum) + static_cast<double>(ironSum) + revenue +
                     static_cast<double>(admobMicros) / static_cast<double>(AdmobRevenewDivide);
  // Has to stay the same test as in logEventAdsPaid, which receives this sum; if they differed,
  // the sums could be cleared with no revenue event sent, or the event sent while they keep
  // growing.
  if (sum >= static_cast<double>(ValueDailyAdRevenew)) {
    prefs.SetFloat("mem_paid_max_ltv", 0.0f);
    prefs.SetFloat("mem_paid_iron_ltv", 0.0f);
    prefs.SetInt("mem_paid_admob_ltv", 0);
  } else if (max) {
    prefs.SetFloat("mem_paid_max_ltv", static_cast<float>(static_cast<double>(maxSum) + revenue));
  } else {
    prefs.SetFloat("mem_paid_iron_ltv", static_cast<float>(static_cast<double>(ironSum) + revenue));
  }
  logEventAdsPaid(params, sum);
}

void FIRhelper::logEventAdsPaid(const AnalyticsParams& paramspaid, double ltv) {
  // Bypasses logEvent, so a paid impression is neither queued nor mirrored to local listeners.
  if (!paramspaid.empty()) SendToService("ad_impression", &paramspaid);
  if (ltv >= static_cast<double>(ValueDailyAdRevenew)) {
    engine::Log::Info("daily ad revenue reached {}", ltv);
    logEventTroasAdrevenue(ltv);
  }
}

void FIRhelper::logEventTroasAdrevenue(double ltv) {
  const AnalyticsParams params = {{"value", ltv}, {"currency", std::string("USD")}};
  SendToService("Daily_Ads_Revenue", &params);
}

namespace {

// Runs during static initialisation and exists for its effect: the hook reaches the static
// logEvent, so no helper object is needed to install it. The constant merely holds the lambda's
// result.
const bool kFillsDataHooks = [] {
  DataHooks::Installed().logEvent = [](const std::string& name) { FIRhelper::logEvent(name); };
  return true;
}();

}  // namespace
