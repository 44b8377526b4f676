// Input kinds of remote configuration: a whole configuration document read by the desktop's source
// and run through the game's parse chain, the text of the per-country advertising policy (and of the
// unit ids and price floors, which share its form), and the policy's own small texts (show steps,
// interval lists, excluded levels). None may crash or log an error; a parse either reaches its
// listeners or says with a warning where it stopped, and the revenue divisor never falls below 1.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "ads/ads_helper.h"
#include "ads/object_ads_cf.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "fuzz_data.h"
#include "host/desktop_remote_config.h"
#include "platform/fir_helper.h"
#include "platform/outside_services.h"

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

[[noreturn]] void Broken(const char* kind, const char* rule) {
  std::fprintf(stderr, "fuzz_data (%s): %s\n", kind, rule);
  std::abort();
}

/// Activated values that the fuzzer sets; nothing is ever fetched.
class FixedValues : public platform::RemoteConfigService {
 public:
  void CheckDependencies(std::function<void(int)>) override {}
  void Fetch(std::function<void(const FetchResult&)>) override {}
  void Activate(std::function<void()>) override {}
  std::string GetText(std::string_view key) const override {
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  }
  Values values;
};

FixedValues& Remote() {
  static FixedValues remote;
  return remote;
}

// The parse chain's singletons, made once beside the fuzzer's hub.
FIRhelper& ConfigSetUp() {
  static FIRhelper* helper = [] {
    engine::Scene* scene = engine::Scene::Current();
    scene->CreateObject("AdsHelper")->AddComponent<AdsHelper>();
    FIRhelper* made = scene->CreateObject("FIRhelper")->AddComponent<FIRhelper>();
    scene->Tick();
    return made;
  }();
  platform::OutsideServices services;
  services.remoteConfig = &Remote();
  platform::OutsideServices::Install(services);
  return *helper;
}

void CheckQuiet(const char* kind) {
  if (engine::Log::ErrorCount() > 0) Broken(kind, engine::Log::FirstError().c_str());
  if (mygame::sdk::PlayerPrefsBase::Instance().getInt("fuzz_marker_setting", 0) == 0)
    Broken(kind, "a setting was lost");
  if (FIRhelper::AdmobRevenewDivide < 1) Broken(kind, "the revenue divisor fell below 1");
}

/// One parse of these values: it reaches the listeners, or a warning says where it stopped.
void Parse(const char* kind, Values values) {
  FIRhelper& helper = ConfigSetUp();
  Remote().values = std::move(values);
  bool reached = false;
  FIRhelper::CBGetconfig.Connect(nullptr, [&] { reached = true; });
  const int warnings = engine::Log::WarnCount();
  helper.parserConfig();
  FIRhelper::CBGetconfig.Clear();
  if (!reached && engine::Log::WarnCount() == warnings) Broken(kind, "a parse stopped without a word");
  Remote().values.clear();
  platform::OutsideServices::Install({});
  CheckQuiet(kind);
}

void FeedDocument(std::string_view input) {
  Values values;
  std::string reason;
  if (!host::DesktopRemoteConfig::ReadDocument(std::string(input), values, reason)) {
    if (reason.empty()) Broken("document", "a refused document has no reason");
    CheckQuiet("document");
    return;
  }
  Parse("document", std::move(values));
}

std::vector<std::string> DocumentSeeds() {
  return {
      R"({"cf_enemy_base_hp": 1200, "cf_enemy_hp_level_multiple": 80, "cf_type_move": 1, "cf_auto_mode": 1,
          "LvShowRate": ",6,10,30,", "cf_game_update_android": {"status": 1, "version": 36, "link": "https://example.org/x"},
          "ads_region_android_iron": {"default": {"maskAdsStatus": 15, "fullDeltatime": 60, "interval_showfull": "1,10,3;11,50,2",
          "step_show_full": "cir:3", "ad_va_divide": 10000000}, "vn,th": {"fullTotalOfday": 10}}})",
      R"({"admob_defaultid_android": {"iron": {"cf_banner": "b", "cf_full_img": "s", "cf_gift": "g"}},
          "admob_floor_cpm_android": {"us, gb": {"cf_full": "1,2"}}, "cf_tank_data_v1.0": "[{\"rality\": 2}]"})",
      R"({"cf_more_game_android": {"id": 3, "btMore": "https://example.org/b.png", "games": [{"name": "n", "icon": "i",
          "gameId": "g", "playAbleAds": "p", "isStatic": 1, "linkStore": "l"}]}, "cf_boss_hp_rate_7": 1500,
          "cf_data_promo": "[{\"promoType\": 1, \"valueCheck\": 2, \"typeCf\": 0}]", "is_unload_when_lowmem": true})",
      R"({"cf_enemy_base_dmg": "12x", "cf_type_barrel": [1]})",
      R"([1, 2])",
      R"({"cf_type_move": [[[[[[[[]]]]]]]], "cf_tank_data_v1.0": "[[[[{}]]]]"})",
  };
}

void FeedRegionPolicy(std::string_view input) {
  const std::string text(input);
  for (const char* key : {"ads_region_android_iron", "admob_floor_cpm_android", "admob_defaultid_android"})
    Parse("region policy", Values{{key, text}});
  // The policy's small texts, each parsed on a record of its own.
  ObjectAdsCf record("fuzz");
  record.parSerStepBN(text);
  record.parSerStepFull(text);
  record.parSerStepGift(text);
  record.parSerStepNative(text);
  record.parSerExcluseFull(text);
  record.parserIntervalnumoverfull(text);
  record.changeTypeBanner();
  CheckQuiet("region policy");
}

std::vector<std::string> RegionSeeds() {
  return {
      R"({"default": {"fullTotalOfday": 4, "step_show_full": "cir:3"}, "vn,th": {"giftDeltatime": "5"}})",
      R"({"us": {"maskAdsStatus": 1}, "default": {"ad_va_divide": 0, "is_log_admob_va2af": 1}, "us": {}})",
      R"({"default": {"interval_showfull": "1,10,3;11,50,2", "fullExcluseRun": "2,5", "step_show_native": "1,2"}})",
      "cir:3",
      "re:1,2,3;cir:2",
      "1,10,3;11,50,2",
      "0,-1,99999999999",
  };
}

}  // namespace

std::vector<FuzzKind> ConfigFuzzKinds() {
  return {{"remote document", FeedDocument, DocumentSeeds}, {"region policy", FeedRegionPolicy, RegionSeeds}};
}
