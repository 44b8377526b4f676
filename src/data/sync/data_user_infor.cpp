/*
 * Converts a player profile and its four parts between structs and JSON text. The parts are
 * nested: each is dumped to its own text, which the outer record carries as a string member. For
 * sending, the SetData methods fill those texts and ToJsonText writes the record; for receiving,
 * FromJsonText loads the texts and Init parses them into the capitalised members. Texts and parsed
 * parts are separate state, so a change to one does not show in the other until these calls are
 * made.
 */
#include "data/sync/data_user_infor.h"

#include "data/gift_data_json.h"
#include "engine/base/log.h"
#include "framework/parse_string.h"
#include "framework/save/json_members.h"

using Master::SaveLoad::Json;
using Master::SaveLoad::ReadMember;

namespace {

// An absent text becomes null and an empty one stays "", so ReadText can restore the difference.
Json Text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// Null clears the text, while a missing member or one of another type leaves what was there, so
// reading into a used record keeps old values.
void ReadText(const Json& object, std::string_view name, std::optional<std::string>& out) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (it->is_null())
    out.reset();
  else if (it->is_string())
    out = it->get<std::string>();
}

// The cast lets one template write both plain integers and RewardType values as numbers; a list
// that is present but empty gives [] rather than null.
template <class T>
Json List(const std::optional<std::vector<T>>& list) {
  if (!list) return nullptr;
  Json array = Json::array();
  for (const T& item : *list) array.push_back(static_cast<int32_t>(item));
  return array;
}

template <class T>
void ReadList(const Json& object, std::string_view name, std::optional<std::vector<T>>& out) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (it->is_null()) {
    out.reset();
    return;
  }
  // Filled aside and moved in only when ReadValue accepts it, so a refused value leaves the old
  // list whole.
  std::vector<T> list;
  if (Master::SaveLoad::ReadValue(*it, list)) out = std::move(list);
}

// A comma follows each number, the last included: {1, 4} gives "1,4," and an empty list gives "".
std::string JoinWithCommas(const std::vector<int32_t>& numbers) {
  std::string text;
  for (int32_t n : numbers) text += std::to_string(n) + ",";
  return text;
}

void WarnUnreadable(std::string_view part) { engine::Log::Warn("profile record: the {} part is not readable", part); }

}  // namespace

std::string DataUserResources::ToJsonText() const {
  Json list = Json::array();
  for (const GiftData& gift : resource) list.push_back(WriteGift(gift));
  return Master::SaveLoad::DumpCompact(Json{{"resource", list}});
}

bool DataUserResources::FromJsonText(std::string_view text) {
  auto object = Master::SaveLoad::ParseJsonObject(text);
  if (!object) return false;
  auto it = object->find("resource");
  // An object without the member still counts as readable, and it empties the current list.
  resource = it == object->end() ? GiftList{} : ReadGiftList(*it);
  return true;
}

// Only the texts change here; the parsed lists keep their old content until Init runs.
void DataPlayerPrefs::SetData(const std::vector<int32_t>& vipReceiveFirstList,
                              const std::vector<int32_t>& chapterClaim) {
  vipReceiveFirst = JoinWithCommas(vipReceiveFirstList);
  chapterClaimd = JoinWithCommas(chapterClaim);
}

void DataPlayerPrefs::Init() {
  using Master::StringUtils::S_ParseString;
  // An absent text is parsed like an empty one. Both lists are assigned anew, so a repeated call
  // does not pile up entries.
  VipReceiveFirst = S_ParseString::ParseStringToInt(vipReceiveFirst.value_or(""), ',');
  ChapterClaimd = S_ParseString::ParseStringToInt(chapterClaimd.value_or(""), ',');
}

std::string DataPlayerPrefs::ToJsonText() const {
  Json object = {{"vip", vip},
                 {"vipPoint", vipPoint},
                 {"vipReceiveFirst", Text(vipReceiveFirst)},
                 {"chapterClaimd", Text(chapterClaimd)},
                 {"lastTechActive", lastTechActive},
                 {"collectionValues", List(collectionValues)},
                 {"collectionType", List(collectionType)},
                 {"idEvent", List(idEvent)},
                 {"lastSpinTime", lastSpinTime},
                 {"isClaimMilitaryInDay", isClaimMilitaryInDay},
                 {"totalDayLogin", totalDayLogin},
                 {"isDailyGiftClaim", isDailyGiftClaim},
                 {"CountTurnFreeAttackCMInDay", CountTurnFreeAttackCMInDay},
                 {"CountAdsWatchAttackCMInDay", CountAdsWatchAttackCMInDay},
                 {"CountTurnAttackByGemInDay", CountTurnAttackByGemInDay}};
  return Master::SaveLoad::DumpCompact(object);
}

bool DataPlayerPrefs::FromJsonText(std::string_view text) {
  auto parsed = Master::SaveLoad::ParseJsonObject(text);
  // Refused before any field is touched. Past this point the result is true whatever the single
  // members hold, and Init must still run to fill the parsed lists.
  if (!parsed) return false;
  const Json& o = *parsed;
  ReadMember(o, "vip", vip);
  ReadMember(o, "vipPoint", vipPoint);
  ReadText(o, "vipReceiveFirst", vipReceiveFirst);
  ReadText(o, "chapterClaimd", chapterClaimd);
  ReadMember(o, "lastTechActive", lastTechActive);
  ReadList(o, "collectionValues", collectionValues);
  ReadList(o, "collectionType", collectionType);
  ReadList(o, "idEvent", idEvent);
  ReadMember(o, "lastSpinTime", lastSpinTime);
  ReadMember(o, "isClaimMilitaryInDay", isClaimMilitaryInDay);
  ReadMember(o, "totalDayLogin", totalDayLogin);
  ReadMember(o, "isDailyGiftClaim", isDailyGiftClaim);
  ReadMember(o, "CountTurnFreeAttackCMInDay", CountTurnFreeAttackCMInDay);
  ReadMember(o, "CountAdsWatchAttackCMInDay", CountAdsWatchAttackCMInDay);
  ReadMember(o, "CountTurnAttackByGemInDay", CountTurnAttackByGemInDay);
  return true;
}

std::string DataUserInfor::TanksToJson(const std::vector<DataTankInfor>& tanks) {
  Json list = Json::array();
  for (const DataTankInfor& t : tanks) {
    list.push_back({{"tankType", static_cast<int32_t>(t.tankType)},
                    {"levelTank", t.levelTank},
                    {"evolveLevel", t.evolveLevel},
                    {"usedModeCommander", t.usedModeCommander}});
  }
  return Master::SaveLoad::DumpCompact(list);
}

// Nullopt means that the text is no JSON array; [] gives an empty list. So does [5, {"levelTank":
// 3}], since 5 is no object and the second item has no tankType.
std::optional<std::vector<DataTankInfor>> DataUserInfor::TanksFromJson(std::string_view text) {
  auto parsed = Master::SaveLoad::ParseJson(text);
  if (!parsed || !parsed->is_array()) return std::nullopt;
  std::vector<DataTankInfor> tanks;
  for (const Json& item : *parsed) {
    if (!item.is_object()) continue;
    DataTankInfor tank;
    int32_t type = 0;
    // A kind this build does not know matches no roster tank; it is left out.
    if (!ReadMember(item, "tankType", type) || !IsRewardType(type)) continue;
    tank.tankType = static_cast<RewardType>(type);
    ReadMember(item, "levelTank", tank.levelTank);
    ReadMember(item, "evolveLevel", tank.evolveLevel);
    ReadMember(item, "usedModeCommander", tank.usedModeCommander);
    tanks.push_back(tank);
  }
  return tanks;
}

std::string DataUserInfor::DronesToJson(const std::vector<DataDroneInfor>& drones) {
  Json list = Json::array();
  for (const DataDroneInfor& d : drones) {
    list.push_back(
        {{"droneType", static_cast<int32_t>(d.droneType)}, {"level", d.level}, {"equipInTank", Text(d.equipInTank)}});
  }
  return Master::SaveLoad::DumpCompact(list);
}

// Follows the rules of TanksFromJson, with droneType as the member that an item cannot do without.
std::optional<std::vector<DataDroneInfor>> DataUserInfor::DronesFromJson(std::string_view text) {
  auto parsed = Master::SaveLoad::ParseJson(text);
  if (!parsed || !parsed->is_array()) return std::nullopt;
  std::vector<DataDroneInfor> drones;
  for (const Json& item : *parsed) {
    if (!item.is_object()) continue;
    DataDroneInfor drone;
    int32_t type = 0;
    if (!ReadMember(item, "droneType", type) || !IsRewardType(type)) continue;
    drone.droneType = static_cast<RewardType>(type);
    ReadMember(item, "level", drone.level);
    ReadText(item, "equipInTank", drone.equipInTank);
    drones.push_back(drone);
  }
  return drones;
}

// Even an empty list is written, as "[]", so a later Init yields an empty part rather than none.
// The parsed parts stay as they were.
void DataUserInfor::SetData(const std::vector<DataTankInfor>& tanks, const std::vector<DataDroneInfor>& drones) {
  userTanks = TanksToJson(tanks);
  userDrones = DronesToJson(drones);
}

// The bundle is turned into text at this moment, so prefs.SetData has to run before it, and later
// changes to prefs do not reach the record.
void DataUserInfor::SetDataPlayerPref(const DataPlayerPrefs& prefs) { userPlayerPrefs = prefs.ToJsonText(); }
void DataUserInfor::SetDataResources(const DataUserResources& resources) { userResources = resources.ToJsonText(); }

void DataUserInfor::Init() {
  // Cleared first so that a part whose text is now missing or empty does not survive from an
  // earlier call.
  UserTanks.reset();
  UserResources.reset();
  UserDrones.reset();
  UserPlayerPrefs.reset();
  // A missing or empty text is skipped without a warning; one that has content but fails to parse
  // is logged, and the other parts are still read.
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
      // Must follow FromJsonText, since it parses the two comma texts just loaded, and must come
      // before prefs is moved from.
      prefs.Init();
      UserPlayerPrefs = std::move(prefs);
    } else {
      WarnUnreadable("settings");
    }
  }
}

// The parts go out as the strings held in userTanks and the other three texts, so an edit of
// UserTanks does not appear here unless SetData has written it back.
std::string DataUserInfor::ToJsonText() const {
  Json object = {{"id", id},
                 {"fbId", Text(fbId)},
                 {"gameCenterId", Text(gameCenterId)},
                 {"googleId", Text(googleId)},
                 {"userId", Text(userId)},
                 {"name", Text(name)},
                 {"country", Text(country)},
                 {"level", level},
                 {"avaId", avaId},
                 {"frameId", frameId},
                 {"sumStar", sumStar},
                 {"eloCommander", eloCommander},
                 {"timeShieldStart", timeShieldStart},
                 {"timeShieldEnd", timeShieldEnd},
                 {"userTanks", Text(userTanks)},
                 {"userResources", Text(userResources)},
                 {"userDrones", Text(userDrones)},
                 {"userPlayerPrefs", Text(userPlayerPrefs)}};
  return Master::SaveLoad::DumpCompact(object);
}

bool DataUserInfor::FromJsonText(std::string_view text) {
  auto parsed = Master::SaveLoad::ParseJsonObject(text);
  // A record with few members is still accepted: {"level": 5} sets the level, and the texts it
  // does not mention keep their values. The parsed parts stay as they were until Init.
  if (!parsed) return false;
  const Json& o = *parsed;
  ReadMember(o, "id", id);
  ReadText(o, "fbId", fbId);
  ReadText(o, "gameCenterId", gameCenterId);
  ReadText(o, "googleId", googleId);
  ReadText(o, "userId", userId);
  ReadText(o, "name", name);
  ReadText(o, "country", country);
  ReadMember(o, "level", level);
  ReadMember(o, "avaId", avaId);
  ReadMember(o, "frameId", frameId);
  ReadMember(o, "sumStar", sumStar);
  ReadMember(o, "eloCommander", eloCommander);
  ReadMember(o, "timeShieldStart", timeShieldStart);
  ReadMember(o, "timeShieldEnd", timeShieldEnd);
  ReadText(o, "userTanks", userTanks);
  ReadText(o, "userResources", userResources);
  ReadText(o, "userDrones", userDrones);
  ReadText(o, "userPlayerPrefs", userPlayerPrefs);
  return true;
}
