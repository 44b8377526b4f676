/*
 * Copies remote configuration into ConfigStats, one key after another in a fixed order.
 * parserInGameConfig wraps the text source in a Reader, whose methods fetch a key's text, convert
 * and check it, and call the setter only when a usable value came out; an absent or refused key
 * leaves the stored setting alone. Numbers pass through Whole, lists through Bands. Text that is
 * no number throws BadValue out of the whole run, so a key's position decides whether it is still
 * applied when another one is bad.
 */
#include "platform/fir_parser_other_config.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <array>

#include "data/config/config_stats.h"
#include "data/config/remote_ranges.h"
#include "data/promo/promo_offer_table.h"
#include "data/roster/player_tank.h"
#include "engine/core/json_fields.h"
#include "platform/outside_services.h"

namespace {

// The rarities that remote configuration feeds, in this order; none feeds SSS.
constexpr std::array<Rality, 5> kRemoteRarities = {Rality::D, Rality::C, Rality::B, Rality::A, Rality::S};

// Folds the letters A to Z only, whatever the locale: 'S' becomes 's' and other bytes pass
// through. Keys are built from the result, so it must match their spelling exactly.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

/// Reads the keys of one parse, converting as the balancing values want them.
class Reader {
 public:
  // Keeps a reference, so the source must outlive the Reader; inside parserInGameConfig the
  // caller's argument lasts until the last key is read.
  explicit Reader(const FIRParserOtherConfig::RemoteValues& remote) : remote_(remote) {}

  std::string Text(std::string_view key) const {
    data::config::RangeOf(key);  // every key, texts too, is declared in the table
    return remote_(key);
  }

  /// The value checked against its declared range; false when the key is absent or empty or the
  /// value is refused.
  bool Whole(std::string_view key, int32_t& value) const {
    const std::string text = remote_(key);
    // Leaves before parsing, so a key the service lacks is skipped quietly instead of throwing as
    // a bad number.
    if (text.empty()) return false;
    const std::optional<data::config::RemoteNumber> number = data::config::ParseRemoteNumber(text);
    if (!number) throw FIRParserOtherConfig::BadValue(fmt::format("{} is not a number: \"{}\"", key, text));
    const std::optional<int64_t> checked = data::config::CheckedValue(key, *number);
    if (!checked) return false;
    // Every range of the table lies inside 32 bits.
    value = static_cast<int32_t>(*checked);
    return true;
  }

  void Int(std::string_view key, void (*set)(int)) const {
    int32_t value = 0;
    if (Whole(key, value)) set(value);
  }
  // An accepted number other than 1 switches the flag off, but an absent or refused one calls no
  // setter: "0" turns a feature off, empty text keeps its stored state.
  void Flag(std::string_view key, void (*set)(bool)) const {
    int32_t value = 0;
    if (Whole(key, value)) set(value == 1);
  }
  // Fractions arrive as whole thousandths: an accepted 1250 reaches the setter as 1.25.
  void PerMille(std::string_view key, void (*set)(float)) const {
    int32_t value = 0;
    if (Whole(key, value)) set(static_cast<float>(value) / data::config::kPerMille);
  }
  /// A band list, stored when its entries lie in the key's range.
  template <class Set>
  void Bands(std::string_view key, Set set) const {
    // A list that fails the check is dropped whole, so the stored list stays and the run goes on
    // with the next key.
    const std::string text = Text(key);
    if (!text.empty() && data::config::CheckedBands(key, text)) set(text);
  }

 private:
  const FIRParserOtherConfig::RemoteValues& remote_;
};

}  // namespace

// Looks the service up again for each key. Without one every text is empty, so the run ends
// normally and changes no setting.
void FIRParserOtherConfig::parserInGameConfig() {
  parserInGameConfig([](std::string_view key) {
    platform::RemoteConfigService* remote = platform::OutsideServices::Installed().remoteConfig;
    return remote ? remote->GetText(key) : std::string();
  });
}

void FIRParserOtherConfig::parserInGameConfig(const RemoteValues& remote) {
  const Reader read(remote);
  read.Int("cf_ads_free_chest", ConfigStats::SetCfAdsFreeChest);
  read.Flag("cf_enable_booster", ConfigStats::SetCfEnableBooster);
  read.Flag("cf_enable_slot_machine", ConfigStats::SetCfEnableSlotMachine);
  read.Flag("cf_enable_event", ConfigStats::SetCfEnableEvent);
  read.Flag("cf_login_fb", ConfigStats::SetCfLoginFb);
  read.Int("cf_ads_free_chest_in_day", ConfigStats::SetCfAdsFreeChestInDay);
  // Stored before the roster takes it, so a table that fails to apply is still there next start.
  if (const std::string tankTable = read.Text("cf_tank_data_v1.0"); !tankTable.empty()) {
    ConfigStats::SetTankDataConfig(tankTable);
    PlayerTank::UpdateTankData();
  }
  read.Int("cf_enemy_base_dmg", ConfigStats::SetEnemyBaseDmg);
  read.Int("cf_max_count_x4_win_in_day", ConfigStats::SetCfMaxCountX4WinInDay);
  read.Int("cf_enemy_base_hp", ConfigStats::SetEnemyBaseHp);
  read.PerMille("cf_enemy_hp_level_multiple", ConfigStats::SetEnemyHpLevelMultiple);
  read.PerMille("cf_enemy_hp_wave_multiple", ConfigStats::SetEnemyHpWaveMultiple);
  read.PerMille("cf_enemy_dmg_wave_multiple", ConfigStats::SetEmemyDmgWaveMultiple);
  read.PerMille("cf_enemy_dmg_level_multiple", ConfigStats::SetEnemyDmgLevelMultiple);
  read.Int("cf_default_gold_pass", ConfigStats::SetDefaultGoldPass);
  read.Bands("cf_gold_in_milestone", ConfigStats::SetGoldInMileStone);
  read.Bands("cf_gold_rate_in_milestone", ConfigStats::SetGoldRateInMileStone);
  read.Flag("cf_map_level_ui_in_main", ConfigStats::SetCfMapLevelUIInMain);
  read.Flag("cf_unlimited_backward", ConfigStats::SetCfUnlimitBackward);
  read.Flag("cf_map_level_ui_in_win", ConfigStats::SetCfMapLevelUIInWin);
  read.Int("cf_remove_ads_interval", ConfigStats::SetCfRemoveAdsInterval);
  read.Int("cf_time_remove_ads_interval", ConfigStats::SetCfTimeRemoveAdsInterval);

  // Shared by the loops below. Whole writes it only when it returns true, and the setters run only
  // then, so a number left by an earlier key never reaches one.
  int32_t value = 0;
  // The three price families run through every rarity in turn; their keys join "cf_tank", the
  // rarity and the suffix with no separator.
  for (Rality rality : kRemoteRarities)
    if (read.Whole("cf_tank" + Lower(RalityName(rality)) + "_milestone_gold_upgrade", value))
      ConfigStats::SetGemUpgradeMilestone(rality, value);
  // For the letter d the key is cf_tankd_default_gem_upgrade, whereas the rate lists below put an
  // underscore before the letter, as in cf_tank_d_rate_in_up_level.
  for (Rality rality : kRemoteRarities)
    if (read.Whole("cf_tank" + Lower(RalityName(rality)) + "_default_gem_upgrade", value))
      ConfigStats::SetDefaultGemUpgrade(rality, value);
  for (Rality rality : kRemoteRarities)
    if (read.Whole("cf_tank" + Lower(RalityName(rality)) + "_default_gold_upgrade", value))
      ConfigStats::SetDefaultGoldUpgrade(rality, value);

  read.Bands("cf_gold_upgrade_in_milestone", ConfigStats::SetGoldUpgradeInMileStone);
  read.Int("cf_gold_upgrade_level", ConfigStats::SetGoldUpgradeLevel);
  // Only a table that parses is kept, so a broken one neither replaces the offers nor comes back next start.
  if (const std::string promo = read.Text("cf_data_promo"); !promo.empty()) {
    // Throwing here leaves the keys below unread in this run, from the per-rarity rate lists to
    // the boss rates.
    if (!data::promo::ParseOfferTable(promo)) throw BadValue("cf_data_promo is not a list of promotion records");
    ConfigStats::SetPromoData(promo);
  }
  for (Rality rality : kRemoteRarities) {
    const std::string letter = Lower(RalityName(rality));
    // The setter needs the rarity as well as the list, hence a capturing lambda; Bands can take
    // one because its setter type is a template parameter, unlike the function pointers of Int,
    // Flag and PerMille.
    read.Bands("cf_tank_" + letter + "_rate_in_up_level",
               [rality](std::string_view list) { ConfigStats::SetTankStatsRateInUpLevel(rality, list); });
    read.Bands("cf_tank_" + letter + "_rate_in_up_milestone",
               [rality](std::string_view list) { ConfigStats::SetTankStatsRateInUpMileStone(rality, list); });
  }
  read.Flag("cf_auto_mode", ConfigStats::SetCfAutoMode);
  read.Int("cf_type_move", ConfigStats::SetCfTypeMove);
  read.Int("cf_auto_attack", ConfigStats::SetCfTypeAttack);
  read.Int("cf_type_barrel", ConfigStats::SetCfTypeBarrel);
  read.Flag("cf_default_disable_music", ConfigStats::SetCfDefaultDisableMusic);
  read.Flag("cf_reset_month_gift", ConfigStats::SetCfResetMonthGiftByTime);
  read.Int("cf_step_level_drop_chest_min", ConfigStats::SetCfStepLevelDropChestMin);
  read.Int("cf_step_level_drop_chest_max", ConfigStats::SetCfStepLevelDropChestMax);
  read.Flag("cf_can_drop_item", ConfigStats::SetCfCanDropChest);
  read.Int("cf_level_drop_chest", ConfigStats::SetCfLevelDropChest);
  read.Int("cf_turn_watch_ads_attack_cm_in_day", ConfigStats::SetCfTurnWatchAdsAttackCMInDay);
  read.Int("cf_turn_free_attack_cm_in_day", ConfigStats::SetCfTurnFreeAttackCMInDay);
  read.Int("cf_time_out_social_login", ConfigStats::SetCfTimeOutSocialLogin);
  // Bosses count from 1 up to and including kRemoteBossCount. The division is done here because a
  // PerMille setter has no place for n; an accepted 1500 is set as 1.5.
  for (int n = 1; n <= ConfigStats::kRemoteBossCount; ++n) {
    if (read.Whole(data::config::FamilyKey("cf_boss_damage_rate_{n}", n), value))
      ConfigStats::SetBossDamageRate(n, static_cast<float>(value) / data::config::kPerMille);
    if (read.Whole(data::config::FamilyKey("cf_boss_hp_rate_{n}", n), value))
      ConfigStats::SetBossHpRate(n, static_cast<float>(value) / data::config::kPerMille);
  }
}
