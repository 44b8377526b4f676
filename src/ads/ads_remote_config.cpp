// The ad part of the remote configuration: the policy of each region, the networks' default ids and
// the price floors, read into the controller.

#include <nlohmann/json.hpp>

#include <optional>

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "platform/fir_helper.h"
#include "platform/remote_values.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::CheckedMemberOf;
using platform::ParseObject;
using platform::RemoteText;
using platform::RemoteValueError;
using platform::SetRevenueDivide;
using platform::SplitCodes;
using platform::TextOfMember;

constexpr std::string_view kRegionKey = "ads_region_android_iron";
constexpr int64_t kMsPerSecond = 1000;

/// Writes the members of one region entry over the record, in the order of the table.
void ApplyRegionMembers(ObjectAdsCf& record, const Json& entry) {
  using IntField = int32_t ObjectAdsCf::*;
  // Rows of the table at the end of this function: a remote name and the int32_t field it fills. A
  // further integer setting needs one row there, and its key in loadFromPlayerPrefs and
  // saveAllConfig if it is to outlast the process.
  struct IntMember {
    const char* name;
    IntField field;
  };
  auto member = [&](const char* name) -> const Json* {
    auto found = entry.find(name);
    return found == entry.end() ? nullptr : &*found;
  };
  auto checked = [&](const char* name) { return CheckedMemberOf(kRegionKey, entry, name); };
  auto whole = [&](const char* name, IntField field) {
    // An absent member leaves the field as NewRecord set it, so a region entry has to name only
    // the values that differ from its base.
    if (auto value = checked(name)) record.*field = *value;
  };
  auto seconds = [&](const char* name, int64_t ObjectAdsCf::*field) {
    // Remote times are in seconds, the record keeps milliseconds. The cast comes before the
    // multiplication to make the product 64-bit: 3,000,000 seconds gives 3,000,000,000 ms, more
    // than an int32_t holds.
    if (auto value = checked(name)) record.*field = static_cast<int64_t>(*value) * kMsPerSecond;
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
  // The text and its list are set together. ParseAll rebuilds the list from the text whenever the
  // record is copied or loaded, so a change to the list alone would be lost.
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
  // This has to come before step_show_banner: parSerStepBN asks changeTypeBanner, which reads
  // isChangeBNStatic. In the other order the banner lists would follow the flag inherited from the
  // base.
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

// Rebuilds the region table and hands the "default" record back through base, for ParseFloors to
// use. With no remote text the table keeps its records and base stays empty.
void ParseRegions(AdsHelper& ads, std::optional<ObjectAdsCf>& base) {
  const std::string text = RemoteText(kRegionKey);
  if (text.empty()) return;
  const Json regions = ParseObject(kRegionKey, text);
  auto& table = ads.adsConfigAllRegion;
  // Cleared only after the text has been parsed, so an exception from ParseObject leaves the
  // earlier table whole.
  table.clear();
  // The ordered JSON type yields entries in document order, and that order decides what a record
  // starts from. With "vn", "default" and "us" in turn, vn starts from the stored copy, and us
  // starts as a copy of the default record.
  for (const auto& [names, entry] : regions.items()) {
    if (!entry.is_object()) throw RemoteValueError(fmt::format("region \"{}\" is not an object", names));
    for (const std::string& code : SplitCodes(names)) {
      ObjectAdsCf record = NewRecord(code, base);
      ApplyRegionMembers(record, entry);
      if (code == "default") {
        // These two settings exist once for the whole process, not per country, so only the
        // "default" entry sets them.
        if (auto value = CheckedMemberOf(kRegionKey, entry, "is_log_admob_va2af")) {
          FIRhelper::isLogAdmobRevenueAppsFlyer = *value;
          engine::Prefs().SetInt("is_log_admob_va2af", FIRhelper::isLogAdmobRevenueAppsFlyer);
        }
        if (auto value = CheckedMemberOf(kRegionKey, entry, "ad_va_divide")) {
          // Saved only when SetRevenueDivide returns true, and then as the value the field holds
          // after the call, not as the raw remote number.
          if (SetRevenueDivide(*value))
            engine::Prefs().SetInt("ad_va_divide", static_cast<int32_t>(FIRhelper::AdmobRevenewDivide));
        }
      }
      if (!table.emplace(code, record).second)
        throw RemoteValueError(fmt::format("country \"{}\" appears twice in the region policy", code));
      // base is a copy, taken once the "default" record is in the table with its own members
      // applied. It is set a single time, so later records do not change it.
      if (!base) {
        if (auto found = table.find("default"); found != table.end()) base = found->second;
      }
    }
  }
}

void ParseDefaultIds(AdsHelper& ads) {
  const std::string text = RemoteText("admob_defaultid_android");
  if (text.empty()) return;
  const Json ids = ParseObject("admob_defaultid_android", text);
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
    // Unknown network names are passed over. So is a network without an adapter, and its app-open
    // id is then not saved either.
    if (!network || !network->adapter) continue;
    for (const auto& [entryName, value] : entries.items()) {
      const std::string id = TextOfMember(value, entryName);
      // The kind is found by substring, so "cf_full_img" has to be tested before "cf_full", which
      // it contains; otherwise splash ids would go to setFullId. A name that matches no kind is
      // ignored.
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

// Adds the price floors to the records of the table. Unlike in the region policy, a code may
// appear in several entries: a later one replaces just the floors it names.
void ParseFloors(AdsHelper& ads, const std::optional<ObjectAdsCf>& base) {
  const std::string text = RemoteText("admob_floor_cpm_android");
  if (text.empty()) return;
  const Json floors = ParseObject("admob_floor_cpm_android", text);
  auto& table = ads.adsConfigAllRegion;
  for (const auto& [names, entry] : floors.items()) {
    for (const std::string& code : SplitCodes(names)) {
      auto found = table.find(code);
      // A country without a region entry gets its own record here, copied from base, or filled
      // from the stored copy when the region policy gave no default.
      if (found == table.end()) found = table.emplace(code, NewRecord(code, base)).first;
      // find returns end() on a JSON value that is not an object, so such an entry changes no
      // floor, though its codes still get records.
      if (auto member = entry.find("cf_banner"); member != entry.end())
        found->second.stepFloorECPMBanner = TextOfMember(*member, "cf_banner");
      if (auto member = entry.find("cf_full"); member != entry.end())
        found->second.stepFloorECPMFull = TextOfMember(*member, "cf_full");
      if (auto member = entry.find("cf_gift"); member != entry.end())
        found->second.stepFloorECPMGift = TextOfMember(*member, "cf_gift");
    }
  }
}

}  // namespace

void AdsHelper::ApplyRemoteConfig() {
  std::optional<ObjectAdsCf> base;
  // The order matters: ParseRegions clears the table and sets base, so floors written earlier
  // would be lost. configWithRegion comes last, when the table is complete.
  ParseRegions(*this, base);
  ParseDefaultIds(*this);
  ParseFloors(*this, base);
  configWithRegion();
}
