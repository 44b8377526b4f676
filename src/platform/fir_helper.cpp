#include "platform/fir_helper.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "data/data_hooks.h"
#include "data/player/sdk_util.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/json_fields.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "platform/app_config.h"
#include "platform/fir_parser_other_config.h"
#include "platform/game_helper.h"
#include "platform/sdk_manager.h"

ENGINE_COMPONENT(FIRhelper);

namespace {

using Json = nlohmann::ordered_json;
using platform::AnalyticsParams;
using platform::OutsideServices;
using platform::RemoteConfigService;

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMsPerMinute = 60'000;
constexpr int kDaysPerYearNumber = 365;
// A status-1 update is offered again after this many minutes.
constexpr int64_t kUpdateRepeatMinutes = 1800;
constexpr size_t kMinUpdateGameIdLength = 4;
constexpr size_t kMinUpdateLinkLength = 11;
constexpr size_t kMinBoardLinkLength = 6;

/// A remote value that cannot be used; it ends the parse chain.
class RemoteValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string RemoteText(std::string_view key) {
  RemoteConfigService* remote = OutsideServices::Installed().remoteConfig;
  return remote ? remote->GetText(key) : std::string();
}

int64_t WholeOfText(std::string_view key, std::string_view text) {
  std::string_view digits = text;
  while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
  while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    throw RemoteValueError(fmt::format("{} is not a whole number: \"{}\"", key, text));
  return value;
}

/// A remote value read as a whole number and cut to 32 bits, as the game's integers are.
int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

/// A JSON member as a whole number: a number, or text that reads as one.
int64_t WholeOf(const Json& value, std::string_view name) {
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number_float()) return static_cast<int64_t>(value.get<double>());
  if (value.is_string()) return WholeOfText(name, value.get<std::string>());
  throw RemoteValueError(fmt::format("{} is not a whole number", name));
}
int32_t Int32Of(const Json& value, std::string_view name) { return Low32(WholeOf(value, name)); }

std::string TextOfMember(const Json& value, std::string_view name) {
  if (!value.is_string()) throw RemoteValueError(fmt::format("{} is not a text", name));
  return value.get<std::string>();
}

Json ParseObject(std::string_view key, const std::string& text) {
  if (!engine::JsonNestsAtMost(text)) throw RemoteValueError(fmt::format("{} nests too deep", key));
  Json json = Json::parse(text);
  if (!json.is_object()) throw RemoteValueError(fmt::format("{} is not a JSON object", key));
  return json;
}

std::vector<std::string> SplitCodes(const std::string& names) {
  std::vector<std::string> codes;
  size_t begin = 0;
  while (true) {
    const size_t comma = names.find(',', begin);
    codes.push_back(names.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
    if (comma == std::string::npos) return codes;
    begin = comma + 1;
  }
}

/// The revenue divisor only ever takes a value that can divide.
bool SetRevenueDivide(int64_t divide) {
  if (divide < 1) {
    engine::Log::Warn("ignored an ad revenue divisor of {}", divide);
    return false;
  }
  FIRhelper::AdmobRevenewDivide = divide;
  return true;
}

/// Writes the members of one region entry over the record, in the order of the table.
void ApplyRegionMembers(ObjectAdsCf& record, const Json& entry) {
  using IntField = int32_t ObjectAdsCf::*;
  struct IntMember {
    const char* name;
    IntField field;
  };
  auto member = [&](const char* name) -> const Json* {
    auto found = entry.find(name);
    return found == entry.end() ? nullptr : &*found;
  };
  auto whole = [&](const char* name, IntField field) {
    if (const Json* value = member(name)) record.*field = Int32Of(*value, name);
  };
  auto seconds = [&](const char* name, int64_t ObjectAdsCf::*field) {
    if (const Json* value = member(name)) record.*field = static_cast<int64_t>(Int32Of(*value, name)) * kMsPerSecond;
  };
  auto text = [&](const char* name) -> std::optional<std::string> {
    if (const Json* value = member(name)) return TextOfMember(*value, name);
    return std::nullopt;
  };

  whole("maskAdsStatus", &ObjectAdsCf::maskAdsStatus);
  whole("fullTotalOfday", &ObjectAdsCf::fullTotalOfday);
  whole("fullLevelStart", &ObjectAdsCf::fullLevelStart);
  seconds("fullTimeStart", &ObjectAdsCf::fullTimeStart);
  whole("defaultFullNumover", &ObjectAdsCf::fullDefaultNumover);
  whole("fullLoadAdsMobStatic", &ObjectAdsCf::fullLoadAdsMobStatic);
  whole("fullShowPlaying", &ObjectAdsCf::fullShowPlaying);
  if (auto value = text("fullExcluseRun")) {
    record.excluseFullrunning = *value;
    record.parSerExcluseFull(*value);
  }
  seconds("fullDeltatime", &ObjectAdsCf::fullDeltatime);
  whole("loadMaxLow", &ObjectAdsCf::isLoadMaxLow);
  whole("giftTotalOfday", &ObjectAdsCf::giftTotalOfday);
  seconds("giftDeltatime", &ObjectAdsCf::giftDeltatime);
  whole("Sdk_version_show_banner", &ObjectAdsCf::verShowBanner);
  if (auto value = text("interval_showfull")) {
    record.intervalnumoverfull = *value;
    record.parserIntervalnumoverfull(*value);
  }
  whole("bn_change_static", &ObjectAdsCf::isChangeBNStatic);
  if (auto value = text("step_show_banner")) {
    record.stepShowBanner = *value;
    record.parSerStepBN(*value);
  }
  if (auto value = text("step_show_native")) record.parSerStepNative(*value);
  if (auto value = text("step_show_full")) {
    record.stepShowFull = *value;
    record.parSerStepFull(*value);
  }
  if (auto value = text("step_show_gift")) {
    record.stepShowGift = *value;
    record.parSerStepGift(*value);
  }
  const IntMember tail[] = {
      {"cf_state_show_applovin", &ObjectAdsCf::stateShowAppLlovin},
      {"lv_show_apploovin", &ObjectAdsCf::levelShowAppLovin},
      {"cf_try_reload_applovin", &ObjectAdsCf::tryloadApplovin},
      {"cf_load_other_max_loaded", &ObjectAdsCf::loadOtherWhenLoadedApplovinButNotReady},
      {"cf_open_ad_typen", &ObjectAdsCf::OpenAdShowtype},
      {"cf_open_ad_showat", &ObjectAdsCf::OpenAdShowat},
      {"cf_open_ad_show_firstopen", &ObjectAdsCf::OpenAdIsShowFirstOpen},
      {"cf_open_ad_deltime", &ObjectAdsCf::OpenAdDelTimeOpen},
      {"cf_open_ad_level_show", &ObjectAdsCf::OpenadLvshow},
      {"cf_open_ad_wait_first", &ObjectAdsCf::OpenAdTimeWaitShowFirst},
      {"cf_type_myopenad", &ObjectAdsCf::typeMyopenAd},
      {"cf_lv_static_ads", &ObjectAdsCf::cfLvStaticAds},
  };
  for (const IntMember& item : tail) whole(item.name, item.field);
}

/// A new record for a code: a copy of the base when one is known, else the stored copy.
ObjectAdsCf NewRecord(const std::string& code, const std::optional<ObjectAdsCf>& base) {
  ObjectAdsCf record(code);
  if (base)
    record.coppyFromOther(*base);
  else
    record.loadFromPlayerPrefs();
  return record;
}

AdsHelper& RequireAds() {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads) throw RemoteValueError("the ads controller is missing");
  return *ads;
}

void ParseRegions(std::optional<ObjectAdsCf>& base) {
  const std::string text = RemoteText("ads_region_android_iron");
  if (text.empty()) return;
  const Json regions = ParseObject("ads_region_android_iron", text);
  auto& table = RequireAds().adsConfigAllRegion;
  table.clear();
  for (const auto& [names, entry] : regions.items()) {
    if (!entry.is_object()) throw RemoteValueError(fmt::format("region \"{}\" is not an object", names));
    for (const std::string& code : SplitCodes(names)) {
      ObjectAdsCf record = NewRecord(code, base);
      ApplyRegionMembers(record, entry);
      if (code == "default") {
        if (auto found = entry.find("is_log_admob_va2af"); found != entry.end()) {
          FIRhelper::isLogAdmobRevenueAppsFlyer = Int32Of(*found, "is_log_admob_va2af");
          engine::Prefs().SetInt("is_log_admob_va2af", FIRhelper::isLogAdmobRevenueAppsFlyer);
        }
        if (auto found = entry.find("ad_va_divide"); found != entry.end()) {
          if (SetRevenueDivide(Int32Of(*found, "ad_va_divide")))
            engine::Prefs().SetInt("ad_va_divide", static_cast<int32_t>(FIRhelper::AdmobRevenewDivide));
        }
      }
      if (!table.emplace(code, record).second)
        throw RemoteValueError(fmt::format("country \"{}\" appears twice in the region policy", code));
      if (!base) {
        if (auto found = table.find("default"); found != table.end()) base = found->second;
      }
    }
  }
}

void ParseDefaultIds() {
  const std::string text = RemoteText("admob_defaultid_android");
  if (text.empty()) return;
  const Json ids = ParseObject("admob_defaultid_android", text);
  AdsHelper& ads = RequireAds();
  struct Network {
    const char* member;
    AdsBase* adapter;
    const char* openKey;
  };
  const Network networks[] = {{"admob", ads.adsAdmobMy.Get(), "mem_df0_open_id"},
                              {"applovin", ads.adsApplovinMax.Get(), "mem_df6_open_id"},
                              {"iron", ads.adsIron.Get(), "mem_df3_open_id"}};
  for (const auto& [name, entries] : ids.items()) {
    const Network* network = nullptr;
    for (const Network& candidate : networks)
      if (name == candidate.member) network = &candidate;
    if (!network || !network->adapter) continue;
    for (const auto& [entryName, value] : entries.items()) {
      const std::string id = TextOfMember(value, entryName);
      if (entryName.find("cf_banner") != std::string::npos)
        network->adapter->setBannerId(id);
      else if (entryName.find("cf_open") != std::string::npos)
        engine::Prefs().SetString(network->openKey, id);
      else if (entryName.find("cf_full_img") != std::string::npos)
        network->adapter->setSplashId(id);
      else if (entryName.find("cf_full") != std::string::npos)
        network->adapter->setFullId(id);
      else if (entryName.find("cf_gift") != std::string::npos)
        network->adapter->setGiftId(id);
    }
  }
}

void ParseFloors(const std::optional<ObjectAdsCf>& base) {
  const std::string text = RemoteText("admob_floor_cpm_android");
  if (text.empty()) return;
  const Json floors = ParseObject("admob_floor_cpm_android", text);
  auto& table = RequireAds().adsConfigAllRegion;
  for (const auto& [names, entry] : floors.items()) {
    for (const std::string& code : SplitCodes(names)) {
      auto found = table.find(code);
      if (found == table.end()) found = table.emplace(code, NewRecord(code, base)).first;
      if (auto member = entry.find("cf_banner"); member != entry.end())
        found->second.stepFloorECPMBanner = TextOfMember(*member, "cf_banner");
      if (auto member = entry.find("cf_full"); member != entry.end())
        found->second.stepFloorECPMFull = TextOfMember(*member, "cf_full");
      if (auto member = entry.find("cf_gift"); member != entry.end())
        found->second.stepFloorECPMGift = TextOfMember(*member, "cf_gift");
    }
  }
}

std::string OptionalText(const Json& object, const char* name, const std::string& fallback) {
  auto found = object.find(name);
  return found == object.end() ? fallback : TextOfMember(*found, name);
}

/// Stores the update offer; true when one was read.
bool ParseUpdateGame() {
  const std::string text = RemoteText("cf_game_update_android");
  if (text.empty()) return false;
  const Json update = ParseObject("cf_game_update_android", text);
  engine::SettingsStore& prefs = engine::Prefs();
  const int32_t status = Int32Of(update.at("status"), "status");
  const int32_t version = Int32Of(update.at("version"), "version");
  const auto day = update.find("day");
  prefs.SetInt("update_ver", version);
  prefs.SetInt("update_status", status);
  prefs.SetInt("update_day_cf", day == update.end() ? 0 : Int32Of(*day, "day"));
  prefs.SetString("update_gameid", OptionalText(update, "gameid", AppConfig::appid));
  prefs.SetString("update_link", OptionalText(update, "link", ""));
  prefs.SetString("update_title", OptionalText(update, "title", ""));
  prefs.SetString("update_des", OptionalText(update, "des", ""));
  return true;
}

void ParseMoreGame() {
  const std::string text = RemoteText("cf_more_game_android");
  if (text.empty()) return;
  const Json more = ParseObject("cf_more_game_android", text);
  const int32_t id = Int32Of(more.at("id"), "id");
  if (id <= engine::Prefs().GetInt("my_more_game_id_mem", 0)) return;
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
      game.isStatic = Int32Of(entry.at("isStatic"), "isStatic");
      game.linkStore = TextOfMember(entry.at("linkStore"), "linkStore");
      SDKManager::listMoreGame.push_back(std::move(game));
    }
  }
  SDKManager::saveMoreGame();
  engine::Prefs().SetInt("my_more_game_id_mem", id);
}

void ParseCfGame() {
  engine::SettingsStore& prefs = engine::Prefs();
  auto whole = [&](const char* remote, const char* stored) {
    const std::string text = RemoteText(remote);
    if (!text.empty()) prefs.SetInt(stored, Low32(WholeOfText(remote, text)));
  };
  constexpr int kIdfaPromptDefault = 2;
  if (const std::string idfa = RemoteText("level_show_request_IDFA_iOS"); !idfa.empty()) {
    const int32_t level = Low32(WholeOfText("level_show_request_IDFA_iOS", idfa));
    if (prefs.GetInt("lv_show_request_idfa", kIdfaPromptDefault) >= 1) prefs.SetInt("lv_show_request_idfa", level);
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
  if (instance_) return;
  instance_ = this;
  engine::SettingsStore& prefs = engine::Prefs();
  gcm_id = prefs.GetString("get_gcm_id", "");
  isLogAdmobRevenueAppsFlyer = prefs.GetInt("is_log_admob_va2af", 1);
  constexpr int32_t kDefaultDivide = 10'000'000;
  AdmobRevenewDivide = kDefaultDivide;
  SetRevenueDivide(prefs.GetInt("ad_va_divide", kDefaultDivide));
  Mirror("Login", AnalyticsParams{{"Login", int64_t{1}}});
  listWaitLog.clear();
}

void FIRhelper::OnDestroy() {
  if (instance_ != this) return;
  if (platform::PushService* push = OutsideServices::Installed().push) push->Stop();
  instance_ = nullptr;
}

void FIRhelper::OnStart() {
  if (instance_ != this) return;
  checkcounty();
  checkUpdate();
  statusInitFir = 0;
  dependencyStatus = kDependenciesUnchecked;
  RemoteConfigService* remote = OutsideServices::Installed().remoteConfig;
  if (!remote) {
    engine::Log::Info("Could not resolve all remote services: none installed");
    return;
  }
  engine::Scene* scene = engine::Scene::Current();
  remote->CheckDependencies([scene, self = engine::Ref<FIRhelper>(this)](int status) {
    dependencyStatus = status;
    if (status != RemoteConfigService::kUsable) {
      engine::Log::Warn("Could not resolve all remote services: status {}", status);
      return;
    }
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
  try {
    std::optional<ObjectAdsCf> base;
    ParseRegions(base);
    ParseDefaultIds();
    ParseFloors(base);
    RequireAds().configWithRegion();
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
  if (installDay < 0)
    prefs.SetInt("update_day_install", today);
  else
    age = today - installDay;
  if (version < kBuildVersion || age < dayCf) return;

  const int64_t minute = nowMs / kMsPerMinute;
  bool wanted = false;
  if (status == 0) return;
  if (status == 1) {
    const int64_t lastShown = prefs.GetInt("update_memtime_show", 0);
    wanted = shownFor < kBuildVersion || minute - lastShown > kUpdateRepeatMinutes;
  } else {
    wanted = true;
  }
  if (!wanted) return;
  if (gameId.size() < kMinUpdateGameIdLength && link.size() < kMinUpdateLinkLength) return;
  SDKManager::showUpdate(version, status, gameId, link, title, des);
  if (status == 1) {
    prefs.SetInt("update_status", 0);
    prefs.SetInt("update_ver_show", kBuildVersion);
    prefs.SetInt("update_memtime_show", static_cast<int32_t>(minute));
  }
}

void FIRhelper::checkcounty() {
  Invoke("checkCoty", kCountryCheckSeconds, [this] { checkCoty(); });
}

void FIRhelper::checkCoty() {
  if (GameHelper::Instance().countryCode != "cn") return;
  engine::Log::Warn("advertising is not offered in this country");
  AdsHelper::ClearInstance();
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
  if (Ready())
    SendToService(title, nullptr);
  else
    listWaitLog.push_back({title, std::nullopt});
  Mirror(title, {});
}

void FIRhelper::logEvent(const std::string& name, const AnalyticsParams& dicParams) {
  if (Ready())
    SendToService(name, dicParams.empty() ? nullptr : &dicParams);
  else
    listWaitLog.push_back({name, dicParams});
  Mirror(name, dicParams);
}

void FIRhelper::flushWaitLog() {
  for (const QueueLogFir& waiting : listWaitLog) {
    const bool bare = !waiting.memdic || waiting.memdic->empty();
    SendToService(waiting.nameevent, bare ? nullptr : &*waiting.memdic);
  }
  listWaitLog.clear();
}

void FIRhelper::setUserProperty(const std::string& name, const std::string& property) {
  if (!Ready()) return;
  if (platform::AnalyticsService* analytics = OutsideServices::Installed().analytics)
    analytics->SetUserProperty(name, property);
}

void FIRhelper::logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                     const std::string& currencyCode, int64_t valueMicros) {
  engine::Log::Info("ad paid: kind {}, unit {}, precision {}, {} {} micros", typeAds, adunitId, precisionType,
                    currencyCode, valueMicros);
  if (isLogAdmobRevenueAppsFlyer != 1) return;
  platform::AttributionService* attribution = OutsideServices::Installed().attribution;
  if (!attribution) return;
  const char* kinds[] = {"banner", "interstitial", "reward_video"};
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
  const double sum = static_cast<double>(maxSum) + static_cast<double>(ironSum) + revenue +
                     static_cast<double>(admobMicros) / static_cast<double>(AdmobRevenewDivide);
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

const bool kFillsDataHooks = [] {
  DataHooks::Installed().logEvent = [](const std::string& name) { FIRhelper::logEvent(name); };
  return true;
}();

}  // namespace
