#include "data/config/remote_ranges.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "data/config/band_list.h"
#include "engine/base/log.h"

namespace data::config {
namespace {

using K = RemoteKind;
constexpr PastEnd kClamp = PastEnd::Clamp;
constexpr PastEnd kRefuse = PastEnd::Refuse;
constexpr int64_t kIntMost = std::numeric_limits<int32_t>::max();
constexpr int64_t kIntLeast = std::numeric_limits<int32_t>::min();
// Ad spacing is kept in milliseconds in 32-bit settings, so seconds stay well below 2^31 / 1000.
constexpr int64_t kMostSeconds = 2'000'000;
constexpr int kBossFamily = 30;
// What a number too small for a double reads as: not whole, and inside no range by itself.
constexpr double kSomeFraction = 0.5;

constexpr RemoteRange Flag(std::string_view key, int64_t fallback) {
  return {key, K::Flag, 0, 1, fallback, kClamp, kClamp};
}
constexpr RemoteRange Whole(std::string_view key, int64_t least, int64_t most, int64_t fallback,
                            PastEnd below = kRefuse, PastEnd above = kClamp) {
  return {key, K::Whole, least, most, fallback, below, above};
}
/// A count, level, version or mask: any whole number that is not negative.
constexpr RemoteRange Count(std::string_view key, int64_t fallback) { return Whole(key, 0, kIntMost, fallback); }
/// A number whose meaning belongs to a service outside the game: any 32-bit number.
constexpr RemoteRange Any(std::string_view key, int64_t fallback) { return Whole(key, kIntLeast, kIntMost, fallback); }
/// A choice among a few numbers: anything else is refused.
constexpr RemoteRange Choice(std::string_view key, int64_t least, int64_t most, int64_t fallback) {
  return {key, K::Whole, least, most, fallback, kRefuse, kRefuse};
}
constexpr RemoteRange PerMille(std::string_view key, int64_t least, int64_t most, int64_t fallback, int family = 0) {
  return {key, K::PerMille, least, most, fallback, kRefuse, kClamp, family};
}
constexpr RemoteRange Seconds(std::string_view key, int64_t fallback) {
  return {key, K::Seconds, 0, kMostSeconds, fallback, kRefuse, kClamp};
}
constexpr RemoteRange Bands(std::string_view key, int64_t least, int64_t most) {
  return {key, K::Bands, least, most, 0, kRefuse, kRefuse};
}
constexpr RemoteRange Text(std::string_view key) { return {key, K::Text}; }

// Balance values that shape a battle may be tuned from a tenth to ten times their default: past that
// a battle never ends or is won at once. Whatever a player earns or pays is never negative. Counts,
// levels and versions of the platform keys only have to be whole and not negative.
constexpr auto kTable = std::to_array<RemoteRange>({
    // Balancing values and switches (stored by ConfigStats).
    Whole("cf_ads_free_chest", 0, 100'000, 40),
    Flag("cf_enable_booster", 1),
    Flag("cf_enable_slot_machine", 1),
    Flag("cf_enable_event", 1),
    Flag("cf_login_fb", 0),
    Whole("cf_ads_free_chest_in_day", 0, 1000, 5),
    Text("cf_tank_data_v1.0"),
    Whole("cf_enemy_base_dmg", 6, 600, 60),
    Whole("cf_max_count_x4_win_in_day", 0, 1000, 5),
    Whole("cf_enemy_base_hp", 100, 10'000, 1000),
    PerMille("cf_enemy_hp_level_multiple", 0, 1000, 75),
    PerMille("cf_enemy_hp_wave_multiple", 0, 1500, 150),
    PerMille("cf_enemy_dmg_wave_multiple", 0, 1500, 150),
    PerMille("cf_enemy_dmg_level_multiple", 0, 1000, 40),
    Whole("cf_default_gold_pass", 0, 5000, 500),
    Bands("cf_gold_in_milestone", 0, 100'000),
    Bands("cf_gold_rate_in_milestone", 0, 100'000),
    Flag("cf_map_level_ui_in_main", 1),
    Flag("cf_unlimited_backward", 1),
    Flag("cf_map_level_ui_in_win", 1),
    Whole("cf_remove_ads_interval", 0, 1000, 1),
    Whole("cf_time_remove_ads_interval", 1, 24 * 365, 72),  // hours
    Whole("cf_tankd_milestone_gold_upgrade", 0, 10'000, 10),
    Whole("cf_tankc_milestone_gold_upgrade", 0, 10'000, 10),
    Whole("cf_tankb_milestone_gold_upgrade", 0, 10'000, 15),
    Whole("cf_tanka_milestone_gold_upgrade", 0, 10'000, 15),
    Whole("cf_tanks_milestone_gold_upgrade", 0, 10'000, 20),
    Whole("cf_tankd_default_gem_upgrade", 0, 10'000, 10),
    Whole("cf_tankc_default_gem_upgrade", 0, 10'000, 10),
    Whole("cf_tankb_default_gem_upgrade", 0, 10'000, 10),
    Whole("cf_tanka_default_gem_upgrade", 0, 10'000, 10),
    Whole("cf_tanks_default_gem_upgrade", 0, 10'000, 10),
    Whole("cf_tankd_default_gold_upgrade", 0, 1'000'000, 100),
    Whole("cf_tankc_default_gold_upgrade", 0, 1'000'000, 125),
    Whole("cf_tankb_default_gold_upgrade", 0, 1'000'000, 150),
    Whole("cf_tanka_default_gold_upgrade", 0, 1'000'000, 175),
    Whole("cf_tanks_default_gold_upgrade", 0, 1'000'000, 200),
    Bands("cf_gold_upgrade_in_milestone", 0, 100'000),
    Whole("cf_gold_upgrade_level", 0, 100'000, 100),
    Text("cf_data_promo"),
    // The members of each offer row; a row with a member past its range is left out.
    Choice("cf_data_promo.promoType", 0, 16, 0),  // the pack kinds
    Choice("cf_data_promo.valueCheck", 0, 1'000'000, 0),
    Choice("cf_data_promo.typeCf", 0, 2, 0),  // win, losses, login day
    Bands("cf_tank_d_rate_in_up_level", 0, 10'000),
    Bands("cf_tank_d_rate_in_up_milestone", 0, 100'000),
    Bands("cf_tank_c_rate_in_up_level", 0, 10'000),
    Bands("cf_tank_c_rate_in_up_milestone", 0, 100'000),
    Bands("cf_tank_b_rate_in_up_level", 0, 10'000),
    Bands("cf_tank_b_rate_in_up_milestone", 0, 100'000),
    Bands("cf_tank_a_rate_in_up_level", 0, 10'000),
    Bands("cf_tank_a_rate_in_up_milestone", 0, 100'000),
    Bands("cf_tank_s_rate_in_up_level", 0, 10'000),
    Bands("cf_tank_s_rate_in_up_milestone", 0, 100'000),
    Flag("cf_auto_mode", 0),
    Choice("cf_type_move", 0, 2, 1),    // joystick, buttons, circle
    Choice("cf_auto_attack", 0, 1, 1),  // auto fire, fire button
    Choice("cf_type_barrel", 0, 2, 2),  // none, joystick, buttons
    Flag("cf_default_disable_music", 0),
    Flag("cf_reset_month_gift", 0),
    Whole("cf_step_level_drop_chest_min", 1, 100, 2),
    Whole("cf_step_level_drop_chest_max", 1, 100, 3),
    Flag("cf_can_drop_item", 0),
    Whole("cf_level_drop_chest", 0, 600, 3),
    Whole("cf_turn_watch_ads_attack_cm_in_day", 0, 100, 3),
    Whole("cf_turn_free_attack_cm_in_day", 0, 100, 5),
    Whole("cf_time_out_social_login", 1, 600, 10),  // seconds
    PerMille("cf_boss_damage_rate_{n}", 100, 10'000, 1000, kBossFamily),
    PerMille("cf_boss_hp_rate_{n}", 100, 10'000, 1000, kBossFamily),

    // The advertising policy: one object per list of countries, with these members.
    Text("ads_region_android_iron"),
    Count("ads_region_android_iron.maskAdsStatus", 15),  // bits of the ad kinds
    Whole("ads_region_android_iron.fullTotalOfday", 0, 100'000, 200),
    Whole("ads_region_android_iron.fullLevelStart", 0, 100'000, 1),
    Seconds("ads_region_android_iron.fullTimeStart", 0),
    Whole("ads_region_android_iron.defaultFullNumover", 0, 100'000, 2),
    Count("ads_region_android_iron.fullLoadAdsMobStatic", 0),
    Count("ads_region_android_iron.fullShowPlaying", 0),
    Text("ads_region_android_iron.fullExcluseRun"),
    Seconds("ads_region_android_iron.fullDeltatime", 30),
    Count("ads_region_android_iron.loadMaxLow", 0),
    Whole("ads_region_android_iron.giftTotalOfday", 0, 100'000, 200),
    Seconds("ads_region_android_iron.giftDeltatime", 5),
    Count("ads_region_android_iron.Sdk_version_show_banner", 0),
    Text("ads_region_android_iron.interval_showfull"),
    Count("ads_region_android_iron.bn_change_static", 0),
    Text("ads_region_android_iron.step_show_banner"),
    Text("ads_region_android_iron.step_show_native"),
    Text("ads_region_android_iron.step_show_full"),
    Text("ads_region_android_iron.step_show_gift"),
    Count("ads_region_android_iron.cf_state_show_applovin", 0),
    Count("ads_region_android_iron.lv_show_apploovin", 10),
    Count("ads_region_android_iron.cf_try_reload_applovin", 1),
    Count("ads_region_android_iron.cf_load_other_max_loaded", 0),
    Count("ads_region_android_iron.cf_open_ad_typen", 4),
    Count("ads_region_android_iron.cf_open_ad_showat", 2),
    Count("ads_region_android_iron.cf_open_ad_show_firstopen", 0),
    Count("ads_region_android_iron.cf_open_ad_deltime", 30),
    Count("ads_region_android_iron.cf_open_ad_level_show", 3),
    Count("ads_region_android_iron.cf_open_ad_wait_first", 60),
    Count("ads_region_android_iron.cf_type_myopenad", 0),
    Count("ads_region_android_iron.cf_lv_static_ads", 0),
    Any("ads_region_android_iron.is_log_admob_va2af", 1),
    // The revenue divisor must be able to divide.
    Whole("ads_region_android_iron.ad_va_divide", 1, kIntMost, 10'000'000),
    Text("admob_defaultid_android"),
    Text("admob_floor_cpm_android"),

    // The update offer and the other-games list.
    Text("cf_game_update_android"),
    Choice("cf_game_update_android.status", 0, 2, 0),  // off, once, always
    Count("cf_game_update_android.version", 0),
    Whole("cf_game_update_android.day", 0, 36'500, 0),
    Text("cf_more_game_android"),
    Any("cf_more_game_android.id", 0),
    Any("cf_more_game_android.isStatic", 0),

    // Platform keys.
    Count("level_show_request_IDFA_iOS", 2),
    Count("cf_ver_os_show_idfa", 0),
    Count("cf_ver_game_show_idfa", 0),
    Text("LvShowRate"),
    Count("cf_count_open_checkcon", 0),
    Count("cf_lv_checkcon", 0),
    Any("cf_adcanvas_CMP", 0),
    Any("cf_adcanvas_enable", 0),
    Any("cf_adcanvas_alshow", 0),
    Any("cf_adcanvas_click", 0),
    Any("cf_flag_mylog", 0),
    Text("cf_url_mylog"),
    Any("is_unload_when_lowmem", 0),
});

// Stands in for a key that has no row: refuses every number.
constexpr RemoteRange kNoRow = {"", K::Whole, 1, 0, 0, kRefuse, kRefuse};

constexpr std::string_view kFamilyMark = "{n}";

/// Whether `key` is member n of the family row, 1 <= n <= familySize.
bool InFamily(const RemoteRange& row, std::string_view key) {
  const std::string_view stem = row.key.substr(0, row.key.size() - kFamilyMark.size());
  if (!key.starts_with(stem)) return false;
  const std::string_view digits = key.substr(stem.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return !digits.empty() && digits.front() != '0' && error == std::errc() && end == digits.data() + digits.size() &&
         n >= 1 && n <= row.familySize;
}

std::string Shown(const RemoteNumber& number) {
  return number.whole ? std::to_string(number.integer) : fmt::format("{}", number.real);
}

}  // namespace

std::span<const RemoteRange> RemoteRanges() { return kTable; }

const RemoteRange& RangeOf(std::string_view key) {
  for (const RemoteRange& row : kTable) {
    if (row.familySize > 0 ? InFamily(row, key) : row.key == key) return row;
  }
  engine::Log::Error("remote key {} has no declared range", key);
  return kNoRow;
}

std::optional<RemoteNumber> ParseRemoteNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  const char* first = text.data();
  const char* last = first + text.size();
  int64_t whole = 0;
  if (auto [end, error] = std::from_chars(first, last, whole); end == last && error == std::errc())
    return RemoteNumber::Whole(whole);
  double real = 0.0;
  const auto [end, error] = std::from_chars(first, last, real);
  if (end != last) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Too large for a double is past every end all the same; too small is a fraction of 1.
    const size_t exponent = text.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < text.size() && text[exponent + 1] == '-';
    const double magnitude = tiny ? kSomeFraction : std::numeric_limits<double>::max();
    return RemoteNumber::Real(text.front() == '-' ? -magnitude : magnitude);
  }
  if (error != std::errc() || !std::isfinite(real)) return std::nullopt;
  return RemoteNumber::Real(real);
}

std::optional<int64_t> CheckedValue(std::string_view key, const RemoteNumber& number) {
  const RemoteRange& row = RangeOf(key);
  if (row.kind == K::Text || row.kind == K::Bands) {
    engine::Log::Warn("remote value {} is a text, not the number {}", key, Shown(number));
    return std::nullopt;
  }
  if (row.kind == K::Flag) return (number.whole ? number.integer == 1 : number.real == 1.0) ? 1 : 0;
  int64_t value = number.integer;
  if (!number.whole) {
    if (std::trunc(number.real) != number.real) {
      engine::Log::Warn("remote value {} refused: {} is not a whole number", key, Shown(number));
      return std::nullopt;
    }
    // Only a real inside the range is converted; the rest is judged as a real.
    if (number.real < static_cast<double>(row.least) || number.real > static_cast<double>(row.most)) {
      const bool low = number.real < static_cast<double>(row.least);
      value = low ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    } else {
      value = static_cast<int64_t>(number.real);
    }
  }
  if (value >= row.least && value <= row.most) return value;
  const bool low = value < row.least;
  const PastEnd rule = low ? row.below : row.above;
  const int64_t end = low ? row.least : row.most;
  if (rule == PastEnd::Refuse) {
    engine::Log::Warn("remote value {} refused: {} is outside {}..{}", key, Shown(number), row.least, row.most);
    return std::nullopt;
  }
  engine::Log::Warn("remote value {} clamped to {}: {} is outside {}..{}", key, end, Shown(number), row.least,
                    row.most);
  return end;
}

bool CheckedBands(std::string_view key, std::string_view text) {
  const RemoteRange& row = RangeOf(key);
  const std::optional<BandList> bands = BandList::TryParse(text);
  if (!bands) return true;
  for (int j = 0; j < bands->Size(); ++j) {
    if (!InRange(row, bands->At(j))) {
      engine::Log::Warn("remote value {} refused: entry {} is {}, outside {}..{}", key, j + 1, bands->At(j), row.least,
                        row.most);
      return false;
    }
  }
  return true;
}

bool InRange(const RemoteRange& range, int64_t value) { return value >= range.least && value <= range.most; }

std::string FamilyKey(std::string_view familyKey, int n) {
  std::string key(familyKey.substr(0, familyKey.size() - kFamilyMark.size()));
  return key + std::to_string(n);
}

}  // namespace data::config
