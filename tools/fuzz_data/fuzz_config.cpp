// Input kinds of remote configuration: a whole configuration document read by the desktop's source
// and run through the game's parse chain, a random document over every key of the range table with
// hostile numbers, the text of the per-country advertising policy (and of the unit ids and price
// floors, which share its form), and the policy's own small texts (show steps, interval lists,
// excluded levels). None may crash or log an error; a parse either reaches its listeners or says
// with a warning where it stopped, the revenue divisor never falls below 1, and no stored value
// leaves the range that its key declares.

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "ads/ads_helper.h"
#include "ads/object_ads_cf.h"
#include "data/config/band_list.h"
#include "data/config/config_stats.h"
#include "data/config/remote_ranges.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "fuzz_data.h"
#include "host/desktop_remote_config.h"
#include "platform/fir_helper.h"
#include "platform/outside_services.h"

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Ends the process through abort, so a broken rule shows up as a crash on the input that caused
// it. It never returns, so callers may pass the c_str() of a temporary and need no code after the
// call.
[[noreturn]] void Broken(const char* kind, const char* rule) {
  std::fprintf(stderr, "fuzz_data (%s): %s\n", kind, rule);
  std::abort();
}

/// Activated values that the fuzzer sets; nothing is ever fetched.
class FixedValues : public platform::RemoteConfigService {
 public:
  // None of the three callbacks is ever called, so a flow that waits for one of them does not go
  // on. Values reach the game only through GetText, when Parse calls the parser itself.
  void CheckDependencies(std::function<void(int)>) override {}
  void Fetch(std::function<void(const FetchResult&)>) override {}
  void Activate(std::function<void()>) override {}
  // A key that is not set reads as empty text. The map compares with std::less<>, so the lookup
  // takes the string_view without building a string.
  std::string GetText(std::string_view key) const override {
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  }
  // Parse fills this before it runs the parser and clears it afterwards, so no value leaks from
  // one input into the next.
  Values values;
};

// One object for the whole process. ConfigSetUp installs its address, so it has to outlive each
// parse, which a function-local static does.
FixedValues& Remote() {
  static FixedValues remote;
  return remote;
}

// The parse chain's singletons, made once beside the fuzzer's hub.
FIRhelper& ConfigSetUp() {
  // Runs on the first call only; later calls reuse the same helper. A current scene must already
  // exist, as the pointer is used unchecked. Both components are added before the one Tick, and
  // the helper is handed out after it.
  static FIRhelper* helper = [] {
    engine::Scene* scene = engine::Scene::Current();
    scene->CreateObject("AdsHelper")->AddComponent<AdsHelper>();
    FIRhelper* made = scene->CreateObject("FIRhelper")->AddComponent<FIRhelper>();
    scene->Tick();
    return made;
  }();
  // Repeated on each call, unlike the block above, because Parse installs an empty set of services
  // when it finishes. Without this the second input would find no remote configuration.
  platform::OutsideServices services;
  services.remoteConfig = &Remote();
  platform::OutsideServices::Install(services);
  return *helper;
}

using data::config::RangeOf;
using data::config::RemoteKind;
using data::config::RemoteRange;

// Compares a value in the game's unit with a row in the remote key's unit. For a per-mille row a
// stored 0.08 becomes 80, and it passes from least - 1 to most + 1; other kinds are compared as
// they are, without slack. Both ends of the range are allowed.
void CheckValue(const char* kind, std::string_view key, double stored) {
  const RemoteRange& range = RangeOf(key);
  const double scale = range.kind == RemoteKind::PerMille ? 1000.0 : 1.0;
  // Per-mille values are stored as floats: a thousandth of slack for the rounding.
  const double slack = range.kind == RemoteKind::PerMille ? 1.0 : 0.0;
  const double value = stored * scale;
  if (value < static_cast<double>(range.least) - slack || value > static_cast<double>(range.most) + slack) {
    const std::string rule = fmt::format("{} holds {}, outside {}..{}", key, value, range.least, range.most);
    Broken(kind, rule.c_str());
  }
}

// The tank keys are built from this list, so a rarity left out of it has neither its defaults nor
// its stored values checked.
constexpr Rality kRemoteRarities[] = {Rality::D, Rality::C, Rality::B, Rality::A, Rality::S};

/// The rarity's letter as the remote keys write it ("b").
std::string LetterOf(Rality rality) {
  // The shift is right only for names made of capitals A to Z: 'B' - 'A' + 'a' is 'b', which makes
  // the key "cf_tankb_default_gem_upgrade".
  std::string letter = RalityName(rality);
  for (char& c : letter) c = static_cast<char>(c - 'A' + 'a');
  return letter;
}

// The balancing values as ConfigStats reads them, by remote key.
struct Balancing {
  // Must be the key as the range table spells it, since RangeOf looks the row up by this text.
  const char* key;
  // A plain function pointer, so the lambdas in the table must not capture anything. Returning
  // double lets whole numbers, fractions and switches share one check.
  double (*read)();
};
// Serves both the check of the defaults and the check after each input, so a row added here is
// covered by both. The readers return the game's own unit; the checks do the scaling.
const Balancing kBalancing[] = {
    {"cf_ads_free_chest", [] { return double(ConfigStats::cfAdsFreeChest()); }},
    {"cf_ads_free_chest_in_day", [] { return double(ConfigStats::cfAdsFreeChestInDay()); }},
    {"cf_enemy_base_dmg", [] { return double(ConfigStats::enemyBaseDmg()); }},
    {"cf_max_count_x4_win_in_day", [] { return double(ConfigStats::cfMaxCountX4WinInDay()); }},
    {"cf_enemy_base_hp", [] { return double(ConfigStats::enemyBaseHp()); }},
    {"cf_enemy_hp_level_multiple", [] { return double(ConfigStats::enemyHpLevelMultiple()); }},
    {"cf_enemy_hp_wave_multiple", [] { return double(ConfigStats::enemyHpWaveMultiple()); }},
    {"cf_enemy_dmg_wave_multiple", [] { return double(ConfigStats::ememyDmgWaveMultiple()); }},
    {"cf_enemy_dmg_level_multiple", [] { return double(ConfigStats::enemyDmgLevelMultiple()); }},
    {"cf_default_gold_pass", [] { return double(ConfigStats::defaultGoldPass()); }},
    {"cf_remove_ads_interval", [] { return double(ConfigStats::cfRemoveAdsInterval()); }},
    {"cf_time_remove_ads_interval", [] { return double(ConfigStats::cfTimeRemoveAdsInterval()); }},
    {"cf_gold_upgrade_level", [] { return double(ConfigStats::goldUpgradeLevel()); }},
    {"cf_type_move", [] { return double(ConfigStats::cfTypeMove()); }},
    {"cf_auto_attack", [] { return double(ConfigStats::cfTypeAttack()); }},
    {"cf_type_barrel", [] { return double(ConfigStats::cfTypeBarrel()); }},
    {"cf_step_level_drop_chest_min", [] { return double(ConfigStats::cfStepLevelDropChestMin()); }},
    {"cf_step_level_drop_chest_max", [] { return double(ConfigStats::cfStepLevelDropChestMax()); }},
    {"cf_level_drop_chest", [] { return double(ConfigStats::cfLevelDropChest()); }},
    {"cf_turn_watch_ads_attack_cm_in_day", [] { return double(ConfigStats::cfTurnWatchAdsAttackCMInDay()); }},
    {"cf_turn_free_attack_cm_in_day", [] { return double(ConfigStats::cfTurnFreeAttackCMInDay()); }},
    {"cf_time_out_social_login", [] { return double(ConfigStats::cfTimeOutSocialLogin()); }},
};

}  // namespace

// Has to run before the first parse: the readers return what is stored, and a parse may replace
// the defaults this compares with the table.
void CheckConfigDefaults() {
  const auto check = [](std::string_view key, double read) {
    const RemoteRange& range = RangeOf(key);
    const double scale = range.kind == RemoteKind::PerMille ? 1000.0 : 1.0;
    // The tolerance is in the key's unit and only absorbs float rounding: a fallback of 80 per
    // mille read as 0.08f gives about 79.999998, which passes, while 81 would not.
    if (std::abs(read * scale - static_cast<double>(range.fallback)) > 0.01)
      Broken("defaults",
             fmt::format("{} reads {} before any configuration, its row says {}", key, read * scale, range.fallback)
                 .c_str());
  };
  for (const Balancing& item : kBalancing) check(item.key, item.read());
  for (Rality rality : kRemoteRarities) {
    const std::string letter = LetterOf(rality);
    check("cf_tank" + letter + "_milestone_gold_upgrade", ConfigStats::GetGemUpgradeMilestone(rality));
    check("cf_tank" + letter + "_default_gem_upgrade", ConfigStats::GetDefaultGemUpgrade(rality));
    check("cf_tank" + letter + "_default_gold_upgrade", ConfigStats::GetDefaultGoldUpgrade(rality));
  }
}

namespace {

// What the game stored for each ranged key, read back the way the game reads it.
void CheckStoredRanges(const char* kind) {
  // Reads settings and live records, not the remote values, so it still works after Parse has
  // cleared those. The kind is captured so that a failure names the sort of input that led to it.
  const auto check = [kind](std::string_view key, double stored) { CheckValue(kind, key, stored); };
  for (const Balancing& item : kBalancing) check(item.key, item.read());
  // Checks each number of a band list against the one row of its key. Text that does not parse as
  // a list is passed over here and is not a failure.
  const auto bands = [&](std::string_view key, const std::string& stored) {
    if (auto list = data::config::BandList::TryParse(stored))
      for (int j = 0; j < list->Size(); ++j) check(key, list->At(j));
  };
  for (Rality rality : kRemoteRarities) {
    const std::string letter = LetterOf(rality);
    check("cf_tank" + letter + "_milestone_gold_upgrade", ConfigStats::GetGemUpgradeMilestone(rality));
    check("cf_tank" + letter + "_default_gem_upgrade", ConfigStats::GetDefaultGemUpgrade(rality));
    check("cf_tank" + letter + "_default_gold_upgrade", ConfigStats::GetDefaultGoldUpgrade(rality));
    // The band keys have an underscore before the letter, "cf_tank_b_rate_in_up_level", while the
    // keys just above have none, "cf_tankb_default_gold_upgrade".
    bands("cf_tank_" + letter + "_rate_in_up_level", ConfigStats::GetTankStatsRateInUpLevel(rality));
    bands("cf_tank_" + letter + "_rate_in_up_milestone", ConfigStats::GetTankStatsRateInUpMileStone(rality));
  }
  bands("cf_gold_in_milestone", ConfigStats::goldInMileStone());
  bands("cf_gold_rate_in_milestone", ConfigStats::goldRateInMileStone());
  bands("cf_gold_upgrade_in_milestone", ConfigStats::goldUpgradeInMileStone());
  // Bosses count from 1 and the last one is included. FamilyKey puts the number into the pattern,
  // giving keys such as "cf_boss_hp_rate_7".
  for (int n = 1; n <= ConfigStats::kRemoteBossCount; ++n) {
    check(data::config::FamilyKey("cf_boss_hp_rate_{n}", n), ConfigStats::GetBossHpRate(n));
    check(data::config::FamilyKey("cf_boss_damage_rate_{n}", n), ConfigStats::GetBossDamageRate(n));
  }
  // Checks one advertising record. Each member has its own row, named by the object's key, a dot
  // and the member. The names are the remote ones and sometimes differ from the field, as with
  // defaultFullNumover and fullDefaultNumover.
  const auto policy = [&](const ObjectAdsCf& record) {
    const auto member = [&](const char* name, double value) {
      check(fmt::format("ads_region_android_iron.{}", name), value);
    };
    member("maskAdsStatus", record.maskAdsStatus);
    member("fullTotalOfday", record.fullTotalOfday);
    member("fullLevelStart", record.fullLevelStart);
    // The record holds a thousand times the key's unit here and in the two Deltatime members, so a
    // 60 in the row is 60000 in the field. Dividing as double keeps a fraction visible: 60500 is
    // checked as 60.5, not 60.
    member("fullTimeStart", static_cast<double>(record.fullTimeStart) / 1000.0);
    member("defaultFullNumover", record.fullDefaultNumover);
    member("fullDeltatime", static_cast<double>(record.fullDeltatime) / 1000.0);
    member("giftTotalOfday", record.giftTotalOfday);
    member("giftDeltatime", static_cast<double>(record.giftDeltatime) / 1000.0);
    member("lv_show_apploovin", record.levelShowAppLovin);
    member("cf_open_ad_typen", record.OpenAdShowtype);
    member("cf_open_ad_deltime", record.OpenAdDelTimeOpen);
    member("cf_open_ad_wait_first", record.OpenAdTimeWaitShowFirst);
  };
  // The helper may not exist yet: a refused document comes here through CheckQuiet without
  // ConfigSetUp having run. Once it exists, the record in use is checked as well as those kept by
  // region.
  if (AdsHelper* ads = AdsHelper::Instance()) {
    for (const auto& [code, record] : ads->adsConfigAllRegion) policy(record);
    policy(ads->currConfig);
  }
  check("ads_region_android_iron.ad_va_divide", static_cast<double>(FIRhelper::AdmobRevenewDivide));
  // These settings are stored under names of their own, so each is paired by hand with its remote
  // key. One that was never stored reads as 0, and that 0 is then held against the row too.
  engine::SettingsStore& prefs = engine::Prefs();
  check("cf_game_update_android.status", prefs.GetInt("update_status", 0));
  check("cf_game_update_android.day", prefs.GetInt("update_day_cf", 0));
  check("cf_game_update_android.version", prefs.GetInt("update_ver", 0));
  check("cf_lv_checkcon", prefs.GetInt("cf_lv_checkcon", 0));
}

// Run after every input, accepted or refused. The error count is not reset here, so a single
// logged error is enough to fail. The marker setting reads as 0 when absent, so it must be stored
// with another value before the first input; losing it means that the settings were damaged.
void CheckQuiet(const char* kind) {
  if (engine::Log::ErrorCount() > 0) Broken(kind, engine::Log::FirstError().c_str());
  if (mygame::sdk::PlayerPrefsBase::Instance().getInt("fuzz_marker_setting", 0) == 0)
    Broken(kind, "a setting was lost");
  if (FIRhelper::AdmobRevenewDivide < 1) Broken(kind, "the revenue divisor fell below 1");
  CheckStoredRanges(kind);
}

/// One parse of these values: it reaches the listeners, or a warning says where it stopped.
void Parse(const char* kind, Values values) {
  // Comes first because it installs the service that the parser reads from; the values are put in
  // place only after that.
  FIRhelper& helper = ConfigSetUp();
  Remote().values = std::move(values);
  bool reached = false;
  // The listener writes to a local variable, so it has to be gone before this function returns;
  // the Clear after the parse sees to that.
  FIRhelper::CBGetconfig.Connect(nullptr, [&] { reached = true; });
  // The count keeps running, so only the difference tells about this parse. With 7 warnings before
  // and 7 after, the listener must have been reached; with 8, a stop is accepted.
  const int warnings = engine::Log::WarnCount();
  helper.parserConfig();
  FIRhelper::CBGetconfig.Clear();
  if (!reached && engine::Log::WarnCount() == warnings) Broken(kind, "a parse stopped without a word");
  Remote().values.clear();
  // Takes the fixed source out again, so that nothing outside a parse reads from it.
  platform::OutsideServices::Install({});
  CheckQuiet(kind);
}

// A refusal is a good outcome for arbitrary bytes, provided it gives a reason. The quiet check
// still follows, to catch a refusal that logged an error or touched the settings.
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

// The seeds go from ordinary documents to wrong types, numbers beyond any integer, a root that is
// not an object, and deep nesting. Some values are JSON inside a string, so that mutations also
// reach the parsers that read such text.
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
      R"({"cf_default_gold_pass": -100000, "cf_enemy_base_hp": 2147483647, "cf_boss_hp_rate_2": 1e300,
          "ads_region_android_iron": {"default": {"fullTotalOfday": 1.5, "fullDeltatime": 1e300, "ad_va_divide": 0.5}}})",
      R"([1, 2])",
      R"({"cf_type_move": [[[[[[[[]]]]]]]], "cf_tank_data_v1.0": "[[[[{}]]]]"})",
  };
}

// Numbers that have broken the game's readers before, and a few of each kind around them.
constexpr std::array<const char*, 24> kHostileNumbers = {"-100000",
                                                         "2147483647",
                                                         "2147483648",
                                                         "-2147483649",
                                                         "0",
                                                         "-1",
                                                         "1",
                                                         "1.5",
                                                         "-0.5",
                                                         "1e300",
                                                         "-1e300",
                                                         "1099511627781",
                                                         "18446744073709551615",
                                                         "99999999999999999999999",
                                                         "1e-400",
                                                         "3.0",
                                                         "1e3",
                                                         "\"7\"",
                                                         "\" +12 \"",
                                                         "\"1e5\"",
                                                         "true",
                                                         "false",
                                                         "4294968296",
                                                         "9223372036854775807"};

// Each pair of bytes sets one key of the range table (a member of an object key goes into that
// object, under "default" or a list of countries) to a hostile number or to the byte's own value.
void FeedRangedDocument(std::string_view input) {
  using Json = nlohmann::ordered_json;
  const auto ranges = data::config::RemoteRanges();
  Json document = Json::object();
  // An odd last byte is ignored. Empty input gives an empty object, which must still be read and
  // parsed.
  for (size_t i = 0; i + 1 < input.size(); i += 2) {
    // The cast comes before the remainder because char may be signed: a negative byte would
    // otherwise turn into a huge index value.
    const RemoteRange& row = ranges[static_cast<uint8_t>(input[i]) % ranges.size()];
    const auto choice = static_cast<uint8_t>(input[i + 1]);
    if (row.kind == RemoteKind::Text) continue;
    std::string key(row.key);
    // Members of a family count from 1: with a family of 10, a choice of 47 picks number 8.
    if (row.familySize > 0) key = data::config::FamilyKey(row.key, 1 + choice % row.familySize);
    // Bytes 0 to 47 pick from the 24 hostile numbers, two bytes for each: 9 / 2 is 4, which is
    // "0". From 48 on the number is computed, from 48 * 37 - 4000 = -2224 up to 255 * 37 - 4000 =
    // 5435.
    const std::string number =
        choice < 2 * kHostileNumbers.size() ? kHostileNumbers[choice / 2] : std::to_string(int(choice) * 37 - 4000);
    // Parsing without exceptions returns a discarded value on failure, which the next line skips.
    // Entries with quotes inside become JSON strings, so the readers also meet numbers sent as
    // text.
    const Json value = Json::parse(number, nullptr, false);
    if (value.is_discarded()) continue;
    // A dotted key is split into object and member. For "ads_region_android_iron.fullDeltatime" a
    // choice of 6 stores -2147483649 under "vn,th", as 6 divides by 3; a choice of 7 stores the
    // same number under "default". A later pair for the same place overwrites the earlier one.
    const size_t dot = key.find('.');
    if (dot == std::string::npos) {
      document[key] = value;
    } else {
      const char* country = choice % 3 == 0 ? "vn,th" : "default";
      document[key.substr(0, dot)][country][key.substr(dot + 1)] = value;
    }
  }
  // Objects go to the reader as the JSON values they are; the desktop's source gives them as text.
  Values values;
  std::string reason;
  // Unlike in FeedDocument, a refusal is a failure here: the document was built as a valid object,
  // so the reader has no ground to turn it down.
  if (!host::DesktopRemoteConfig::ReadDocument(document.dump(), values, reason)) Broken("ranged", reason.c_str());
  Parse("ranged document", std::move(values));
}

// The first seed holds one pair for each row, so unmutated it already visits the table from its
// start. Row 3 gets byte 21 and so "-1e300"; row 10 gets byte 70 and so 70 * 37 - 4000 = -1410.
std::vector<std::string> RangedSeeds() {
  std::string all;
  for (size_t row = 0; row < data::config::RemoteRanges().size(); ++row) {
    all += static_cast<char>(row);
    all += static_cast<char>(row * 7);
  }
  // The length is given because the text ends in a zero byte; without it the string would stop
  // there and the third pair would be lost.
  return {all, std::string("\x09\x0a\x09\x12\x0e\x00", 6)};
}

void FeedRegionPolicy(std::string_view input) {
  const std::string text(input);
  // The same text goes under one key at a time, in three separate parses, so a stop at one key
  // cannot hide what the others do with it.
  for (const char* key : {"ads_region_android_iron", "admob_floor_cpm_android", "admob_defaultid_android"})
    Parse("region policy", Values{{key, text}});
  // The policy's small texts, each parsed on a record of its own.
  ObjectAdsCf record("fuzz");
  // These parsers get the raw text, not a member taken out of JSON, so input that is no JSON at
  // all still exercises them. They share one record, so each runs on what the calls before it left
  // there.
  record.parSerStepBN(text);
  record.parSerStepFull(text);
  record.parSerStepGift(text);
  record.parSerStepNative(text);
  record.parSerExcluseFull(text);
  record.parserIntervalnumoverfull(text);
  record.changeTypeBanner();
  // The check inside Parse ran before the small texts were read, so errors logged by those parsers
  // need this second one.
  CheckQuiet("region policy");
}

// The first three seeds are whole policies for the JSON route; the rest are bare small texts for
// the parsers called directly. Each seed goes through both.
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

// The feeders and seed makers are local to this source, so this list is how the driver reaches
// them. Each entry pairs a name with the function that feeds one input and the one that makes its
// seeds; the seeds must suit the feeder beside them, as the ranged ones are byte pairs and not
// text.
std::vector<FuzzKind> ConfigFuzzKinds() {
  return {{"remote document", FeedDocument, DocumentSeeds},
          {"ranged document", FeedRangedDocument, RangedSeeds},
          {"region policy", FeedRegionPolicy, RegionSeeds}};
}
