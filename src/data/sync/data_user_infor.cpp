#include "data/sync/data_user_infor.h"

#include "engine/base/log.h"
#include "engine/core/json_fields.h"
#include "framework/parse_string.h"

namespace {

std::string JoinWithCommas(const std::vector<int32_t>& numbers) {
  std::string text;
  for (int32_t n : numbers) text += std::to_string(n) + ",";
  return text;
}

/// Whether a kind from outside names something this build can grant or hold.
bool KnownKind(RewardType kind) { return kind != RewardType::NONE && IsRewardType(static_cast<int32_t>(kind)); }

void WarnUnreadable(std::string_view part) { engine::Log::Warn("profile record: the {} part is not readable", part); }

}  // namespace

namespace {

/// The resources part as it is synced: each gift by its kind's number and its amount only.
struct SyncedResources {
  struct Gift {
    RewardType rewardType = RewardType::NONE;
    int32_t amount = 0;
    void Describe(engine::Fields& fields) { fields("rewardType", rewardType)("amount", amount); }
  };
  std::vector<Gift> resource;
  void Describe(engine::Fields& fields) { fields("resource", resource); }
};

}  // namespace

std::string DataUserResources::ToJsonText() const {
  SyncedResources synced;
  for (const GiftData& gift : resource) synced.resource.push_back({gift.rewardType, gift.amount});
  return engine::RecordToJson(synced);
}

bool DataUserResources::FromJsonText(std::string_view text) {
  SyncedResources synced;
  if (!engine::RecordFromJson(text, synced)) return false;
  resource.clear();
  // A gift of no kind or of a kind this build does not know grants nothing: it is left out.
  for (const SyncedResources::Gift& gift : synced.resource) {
    if (KnownKind(gift.rewardType)) resource.emplace_back("", gift.rewardType, gift.amount);
  }
  return true;
}

void DataPlayerPrefs::SetData(const std::vector<int32_t>& vipReceiveFirstList,
                              const std::vector<int32_t>& chapterClaim) {
  vipReceiveFirst = JoinWithCommas(vipReceiveFirstList);
  chapterClaimd = JoinWithCommas(chapterClaim);
}

void DataPlayerPrefs::Init() {
  using Master::StringUtils::S_ParseString;
  VipReceiveFirst = S_ParseString::ParseStringToInt(vipReceiveFirst.value_or(""), ',');
  ChapterClaimd = S_ParseString::ParseStringToInt(chapterClaimd.value_or(""), ',');
}

void DataPlayerPrefs::Describe(engine::Fields& fields) {
  fields("vip", vip)("vipPoint", vipPoint)("vipReceiveFirst", vipReceiveFirst)("chapterClaimd", chapterClaimd);
  fields("lastTechActive", lastTechActive)("collectionValues", collectionValues)("collectionType", collectionType);
  fields("idEvent", idEvent)("lastSpinTime", lastSpinTime)("isClaimMilitaryInDay", isClaimMilitaryInDay);
  fields("totalDayLogin", totalDayLogin)("isDailyGiftClaim", isDailyGiftClaim);
  fields("CountTurnFreeAttackCMInDay", CountTurnFreeAttackCMInDay);
  fields("CountAdsWatchAttackCMInDay", CountAdsWatchAttackCMInDay);
  fields("CountTurnAttackByGemInDay", CountTurnAttackByGemInDay);
}

std::string DataPlayerPrefs::ToJsonText() const { return engine::RecordToJson(*this); }
bool DataPlayerPrefs::FromJsonText(std::string_view text) { return engine::RecordFromJson(text, *this); }

void DataTankInfor::Describe(engine::Fields& fields) {
  fields("tankType", tankType)("levelTank", levelTank)("evolveLevel", evolveLevel);
  fields("usedModeCommander", usedModeCommander);
}

void DataDroneInfor::Describe(engine::Fields& fields) {
  fields("droneType", droneType)("level", level)("equipInTank", equipInTank);
}

namespace {

/// A list of tanks or drones. One of no kind or of a kind this build does not know matches nothing
/// in the roster: it is left out.
template <class Part>
std::optional<std::vector<Part>> ReadParts(std::string_view text, RewardType Part::*kind) {
  std::vector<Part> parts;
  if (!engine::RecordFromJson(text, parts)) return std::nullopt;
  std::erase_if(parts, [kind](const Part& part) { return !KnownKind(part.*kind); });
  return parts;
}

}  // namespace

std::string DataUserInfor::TanksToJson(const std::vector<DataTankInfor>& tanks) { return engine::RecordToJson(tanks); }

std::optional<std::vector<DataTankInfor>> DataUserInfor::TanksFromJson(std::string_view text) {
  return ReadParts(text, &DataTankInfor::tankType);
}

std::string DataUserInfor::DronesToJson(const std::vector<DataDroneInfor>& drones) {
  return engine::RecordToJson(drones);
}

std::optional<std::vector<DataDroneInfor>> DataUserInfor::DronesFromJson(std::string_view text) {
  return ReadParts(text, &DataDroneInfor::droneType);
}

void DataUserInfor::SetData(const std::vector<DataTankInfor>& tanks, const std::vector<DataDroneInfor>& drones) {
  userTanks = TanksToJson(tanks);
  userDrones = DronesToJson(drones);
}

void DataUserInfor::SetDataPlayerPref(const DataPlayerPrefs& prefs) { userPlayerPrefs = prefs.ToJsonText(); }
void DataUserInfor::SetDataResources(const DataUserResources& resources) { userResources = resources.ToJsonText(); }

void DataUserInfor::Init() {
  UserTanks.reset();
  UserResources.reset();
  UserDrones.reset();
  UserPlayerPrefs.reset();
  if (userTanks && !userTanks->empty()) {
    UserTanks = TanksFromJson(*userTanks);
    if (!UserTanks) WarnUnreadable("tanks");
  }
  if (userResources && !userResources->empty()) {
    DataUserResources resources;
    if (resources.FromJsonText(*userResources))
      UserResources = std::move(resources);
    else
      WarnUnreadable("resources");
  }
  if (userDrones && !userDrones->empty()) {
    UserDrones = DronesFromJson(*userDrones);
    if (!UserDrones) WarnUnreadable("drones");
  }
  if (userPlayerPrefs && !userPlayerPrefs->empty()) {
    DataPlayerPrefs prefs;
    if (prefs.FromJsonText(*userPlayerPrefs)) {
      prefs.Init();
      UserPlayerPrefs = std::move(prefs);
    } else {
      WarnUnreadable("settings");
    }
  }
}

void DataUserInfor::Describe(engine::Fields& fields) {
  fields("id", id)("fbId", fbId)("gameCenterId", gameCenterId)("googleId", googleId)("userId", userId);
  fields("name", name)("country", country)("level", level)("avaId", avaId)("frameId", frameId);
  fields("sumStar", sumStar)("eloCommander", eloCommander)("timeShieldStart", timeShieldStart);
  fields("timeShieldEnd", timeShieldEnd)("userTanks", userTanks)("userResources", userResources);
  fields("userDrones", userDrones)("userPlayerPrefs", userPlayerPrefs);
}

std::string DataUserInfor::ToJsonText() const { return engine::RecordToJson(*this); }
bool DataUserInfor::FromJsonText(std::string_view text) { return engine::RecordFromJson(text, *this); }
