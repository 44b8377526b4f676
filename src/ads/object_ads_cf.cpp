/*
 * Converts advertising rules between three forms: plain fields, the compact strings of the
 * configuration, and the id and interval lists parsed from those strings. A record is filled from
 * preferences or from another record, and both ways end in ParseAll, which rebuilds the lists and
 * supplies default steps. The parsers can also be called one at a time to lay single values over a
 * filled record. saveAllConfig writes the fields back under the keys that loading reads, so a key
 * has to be changed in both places.
 */
#include "ads/object_ads_cf.h"

#include <charconv>

#include "ads/ads_helper.h"
#include "data/player/sdk_util.h"
#include "engine/storage/prefs.h"
#include "framework/split_text.h"

namespace {

constexpr int64_t kMsPerSecond = 1000;

using Master::TextUtil::Split;

// Accepts a whole number with spaces around it and an optional plus sign; empty text, trailing
// characters and values outside int32_t fail. After a failure value may still have been written,
// as "12a" stores 12 before the end check, so callers must use it only on true.
bool ParseWhole(std::string_view text, int32_t& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars does not accept a leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

/// Clears the list and appends every piece of `ids` that reads as a whole number.
void FillIds(std::vector<int32_t>& list, std::string_view ids) {
  list.clear();
  for (std::string_view piece : Split(ids, ',')) {
    int32_t id = 0;
    // Pieces that do not parse are dropped without rejecting the rest: "0,x,10" gives 0 and 10.
    if (ParseWhole(piece, id)) list.push_back(id);
  }
}

// Replaces only the lists whose tag occurs in the step. "cir:0,3#re:10" sets the circle to 0, 3
// and the fallback to 10; a following "cir:5" changes the circle to 5 and keeps the fallback 10.
// An empty step changes nothing, and parts with other tags are ignored.
void ParseStep(std::string_view step, std::vector<int32_t>& circle, std::vector<int32_t>& fallback) {
  if (step.empty()) return;
  for (std::string_view part : Split(step, '#')) {
    if (part.starts_with("cir:"))
      FillIds(circle, part.substr(4));
    else if (part.starts_with("re:"))
      FillIds(fallback, part.substr(3));
  }
}

}  // namespace

ObjectAdsCf::ObjectAdsCf(std::string code) : countrycode(std::move(code)) {}

void ObjectAdsCf::parSerStepBN(std::string_view step) {
  if (step.empty()) return;
  // Only the local view is replaced, so stepShowBanner keeps the configured text and saveAllConfig
  // stores that, not the device's substitute. The rule is skipped while there is no AdsHelper, and
  // isChangeBNStatic must be set before this call.
  if (AdsHelper::Instance() && changeTypeBanner()) step = "cir:0";
  ParseStep(step, bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsCf::parSerStepFull(std::string_view step) { ParseStep(step, fullStepShowCircle, fullStepShowRe); }

void ObjectAdsCf::parSerStepGift(std::string_view step) { ParseStep(step, giftStepShowCircle, giftStepShowRe); }

void ObjectAdsCf::parSerStepNative(std::string_view ids) { FillIds(nativeStepShow, ids); }

void ObjectAdsCf::parSerExcluseFull(std::string_view ids) { FillIds(fullExcluseShowRunning, ids); }

// Unlike the step parsers, this one clears its list even for empty text, so an empty value removes
// all intervals. "1,10,3;11,50,2" gives two intervals.
void ObjectAdsCf::parserIntervalnumoverfull(std::string_view intervals) {
  listIntervalShow.clear();
  if (intervals.empty()) return;
  for (std::string_view entry : Split(intervals, ';')) {
    const auto pieces = Split(entry, ',');
    // An entry needs exactly three numbers and a start below its end. A bad entry is skipped
    // alone: "1,10,3;20,5,2" keeps just the first.
    if (pieces.size() != 3) continue;
    IntervalLevelShowfull interval;
    if (!ParseWhole(pieces[0], interval.startlevel) || !ParseWhole(pieces[1], interval.endLevel) ||
        !ParseWhole(pieces[2], interval.deltal4Show))
      continue;
    if (interval.startlevel >= interval.endLevel) continue;
    listIntervalShow.push_back(interval);
  }
}

bool ObjectAdsCf::changeTypeBanner() const {
  // The limit is inclusive: with the flag on, a device reporting 1499 MB counts as small and one
  // reporting 1500 MB does not. With the flag at 0 the memory is not queried.
  return isChangeBNStatic != 0 && mygame::sdk::SdkUtil::SystemMemoryMb() <= kSmallMemoryMb;
}

// The native ids come as an argument because the record has no text field for them.
void ObjectAdsCf::ParseAll(std::string_view nativeIds) {
  parSerStepBN(stepShowBanner);
  parSerStepFull(stepShowFull);
  parSerStepGift(stepShowGift);
  parSerStepNative(nativeIds);
  parSerExcluseFull(excluseFullrunning);
  parserIntervalnumoverfull(intervalnumoverfull);
  // The defaults apply only when both lists of a kind are empty, so this check has to follow the
  // parsing. With empty lists, "cir:x" yields no id and the kind falls back to "cir:3", while
  // "re:10" alone is enough to keep the default out.
  if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(kDefaultStep);
  if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(kDefaultStep);
  if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(kDefaultStep);
}

// The second argument of each getter is the value used when the key is not stored, as on a first
// launch. All plain fields are read before ParseAll, which depends on the strings and on
// isChangeBNStatic.
void ObjectAdsCf::loadFromPlayerPrefs() {
  const engine::SettingsStore& prefs = engine::Prefs();
  maskAdsStatus = prefs.GetInt("cf_mask_ads_status", 15);
  OpenAdShowtype = prefs.GetInt("cf_open_ad_type", 4);
  OpenAdShowat = prefs.GetInt("cf_open_ad_showat", 2);
  OpenAdIsShowFirstOpen = prefs.GetInt("cf_open_ad_show_firstopen", 0);
  OpenAdDelTimeOpen = prefs.GetInt("cf_open_ad_deltime", 30);
  OpenadLvshow = prefs.GetInt("cf_open_ad_level_show", 3);
  OpenAdTimeWaitShowFirst = prefs.GetInt("cf_open_ad_wait_first", 60);
  cfLvStaticAds = prefs.GetInt("cf_lv_static_ads", 0);
  typeMyopenAd = prefs.GetInt("cf_type_myopenad", 0);
  stateShowAppLlovin = prefs.GetInt("cf_state_show_applovin", 0);
  levelShowAppLovin = prefs.GetInt("lv_show_apploovin", 10);
  tryloadApplovin = prefs.GetInt("cf_try_reload_applovin", 1);
  loadOtherWhenLoadedApplovinButNotReady = prefs.GetInt("cf_load_other_max_loaded", 0);
  stepFloorECPMBanner = prefs.GetString("conf_banner_floor_ecpm", "");
  stepFloorECPMFull = prefs.GetString("conf_full_floor_ecpm", "");
  stepFloorECPMGift = prefs.GetString("conf_gift_floor_ecpm", "");
  isChangeBNStatic = prefs.GetInt("cf_change_bn_sta", 0);
  stepShowBanner = prefs.GetString("cf_step_banner", kDefaultStep);
  fullTotalOfday = prefs.GetInt("cf_fullTotalOfday", 200);
  fullLevelStart = prefs.GetInt("cf_fullLevelStart", 1);
  // This time is stored in whole seconds, while the two delta times below are stored in
  // milliseconds. A stored 90 becomes 90000 here.
  fullTimeStart = static_cast<int64_t>(prefs.GetInt("cf_fullTimeStart", 0)) * kMsPerSecond;
  fullDefaultNumover = prefs.GetInt("cf_fulldefaultnumover", 1);
  fullShowPlaying = prefs.GetInt("cf_fullShowPlaying", 0);
  fullLoadAdsMobStatic = prefs.GetInt("cf_fullLoadAdsMobStatic", 0);
  intervalnumoverfull = prefs.GetString("cf_fullNumover", "");
  fullDeltatime = prefs.GetInt("cf_fullDeltatime", 30000);
  typeLoadStart = prefs.GetInt("cf_type_full_start", 1);
  isLoadMaxLow = prefs.GetInt("cf_load_maxlow", 0);
  stepShowFull = prefs.GetString("cf_step_full", kDefaultStep);
  excluseFullrunning = prefs.GetString("cf_full_excluse_run", "");
  giftTotalOfday = prefs.GetInt("cf_giftTotalOfday", 200);
  giftDeltatime = prefs.GetInt("cf_giftDeltatime", 5000);
  stepShowGift = prefs.GetString("cf_step_gift", kDefaultStep);
  // ParseStep leaves a list alone when its tag is missing or the step is empty, so ids from an
  // earlier load would survive without these clears. The native, exclusion and interval lists are
  // cleared by their own parsers.
  bnStepShowCircle.clear();
  bnStepShowRe.clear();
  fullStepShowCircle.clear();
  fullStepShowRe.clear();
  giftStepShowCircle.clear();
  giftStepShowRe.clear();
  ParseAll(prefs.GetString("cf_step_native", "0,10"));
}

void ObjectAdsCf::coppyFromOther(const ObjectAdsCf& other) {
  // The assignment below overwrites every field, the code included, so it is set aside first and
  // put back afterwards.
  const std::string code = countrycode;
  *this = other;
  countrycode = code;
  ParseAll(engine::Prefs().GetString("cf_step_native", "0,10"));
}

void ObjectAdsCf::saveAllConfig() const {
  engine::SettingsStore& prefs = engine::Prefs();
  prefs.SetInt("cf_mask_ads_status", maskAdsStatus);
  prefs.SetInt("cf_open_ad_type", OpenAdShowtype);
  prefs.SetInt("cf_open_ad_showat", OpenAdShowat);
  prefs.SetInt("cf_open_ad_show_firstopen", OpenAdIsShowFirstOpen);
  prefs.SetInt("cf_open_ad_deltime", OpenAdDelTimeOpen);
  prefs.SetInt("cf_open_ad_level_show", OpenadLvshow);
  prefs.SetInt("cf_open_ad_wait_first", OpenAdTimeWaitShowFirst);
  prefs.SetInt("cf_lv_static_ads", cfLvStaticAds);
  prefs.SetInt("cf_type_myopenad", typeMyopenAd);
  prefs.SetInt("android_build_ver_show_bn", verShowBanner);
  prefs.SetInt("cf_state_show_applovin", stateShowAppLlovin);
  prefs.SetInt("lv_show_apploovin", levelShowAppLovin);
  prefs.SetInt("cf_try_reload_applovin", tryloadApplovin);
  prefs.SetInt("cf_load_other_max_loaded", loadOtherWhenLoadedApplovinButNotReady);
  prefs.SetString("conf_banner_floor_ecpm", stepFloorECPMBanner);
  prefs.SetString("conf_full_floor_ecpm", stepFloorECPMFull);
  prefs.SetString("conf_gift_floor_ecpm", stepFloorECPMGift);
  prefs.SetInt("cf_change_bn_sta", isChangeBNStatic);
  prefs.SetString("cf_step_banner", stepShowBanner);
  prefs.SetInt("cf_fullTotalOfday", fullTotalOfday);
  prefs.SetInt("cf_fullLevelStart", fullLevelStart);
  // Back to the whole seconds that loadFromPlayerPrefs multiplies by 1000; a part of a second is
  // dropped.
  prefs.SetInt("cf_fullTimeStart", static_cast<int32_t>(fullTimeStart / kMsPerSecond));
  prefs.SetInt("cf_fulldefaultnumover", fullDefaultNumover);
  prefs.SetInt("cf_fullShowPlaying", fullShowPlaying);
  prefs.SetInt("cf_fullLoadAdsMobStatic", fullLoadAdsMobStatic);
  // The text is rebuilt from the parsed list, not taken from intervalnumoverfull, so rejected
  // entries are not stored: "1,10,3;x,20,2" is saved as "1,10,3".
  std::string intervals;
  for (const IntervalLevelShowfull& interval : listIntervalShow) {
    if (!intervals.empty()) intervals += ';';
    intervals += std::to_string(interval.startlevel) + ',' + std::to_string(interval.endLevel) + ',' +
                 std::to_string(interval.deltal4Show);
  }
  prefs.SetString("cf_fullNumover", intervals);
  prefs.SetInt("cf_fullDeltatime", static_cast<int32_t>(fullDeltatime));
  prefs.SetInt("cf_type_full_start", typeLoadStart);
  prefs.SetInt("cf_load_maxlow", isLoadMaxLow);
  prefs.SetString("cf_step_full", stepShowFull);
  prefs.SetString("cf_full_excluse_run", excluseFullrunning);
  prefs.SetInt("cf_giftTotalOfday", giftTotalOfday);
  prefs.SetInt("cf_giftDeltatime", static_cast<int32_t>(giftDeltatime));
  prefs.SetString("cf_step_gift", stepShowGift);
}
