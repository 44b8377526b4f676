#pragma once
// The player's profile as it is exchanged with the server: identity and summary fields plus four parts
// carried as JSON text (unlocked tanks, resources, unlocked drones, a bundle of saved settings). The
// same record describes other players in commander mode and in rankings.
//
// JSON: each record's Describe lists its members once, in their order; RewardType values are numbers,
// an absent text or list is null, no indentation (engine/core/json_fields.h writes it). What the server
// sends is read leniently, member by member; text that is not an object of the record is refused whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/gift_data.h"
#include "data/reward_type.h"

struct DataTankInfor {
  RewardType tankType = RewardType::NONE;
  int32_t levelTank = 1;
  int32_t evolveLevel = 1;
  bool usedModeCommander = false;

  void Describe(engine::Fields& fields);
};

struct DataDroneInfor {
  RewardType droneType = RewardType::NONE;
  int32_t level = 1;
  std::optional<std::string> equipInTank;

  void Describe(engine::Fields& fields);
};

class DataUserResources {
 public:
  GiftList resource;

  std::string ToJsonText() const;
  bool FromJsonText(std::string_view text);
};

class DataPlayerPrefs {
 public:
  int32_t vip = 0;
  int32_t vipPoint = 0;
  std::optional<std::string> vipReceiveFirst;  // levels, each followed by ","
  std::optional<std::string> chapterClaimd;    // chapters 0..79, each followed by ","
  int32_t lastTechActive = -1;
  std::optional<std::vector<int32_t>> collectionValues;
  std::optional<std::vector<RewardType>> collectionType;
  std::optional<std::vector<int32_t>> idEvent;
  int64_t lastSpinTime = 0;
  bool isClaimMilitaryInDay = false;
  int32_t totalDayLogin = 0;
  bool isDailyGiftClaim = false;
  int32_t CountTurnFreeAttackCMInDay = 0;
  int32_t CountAdsWatchAttackCMInDay = 0;
  int32_t CountTurnAttackByGemInDay = 0;

  // Not in JSON: parsed from the two texts by Init.
  std::vector<int32_t> VipReceiveFirst;
  std::vector<int32_t> ChapterClaimd;

  /// Writes the two texts from the lists.
  void SetData(const std::vector<int32_t>& vipReceiveFirstList, const std::vector<int32_t>& chapterClaim);
  /// Parses the two texts, each up to its first piece that is not a number.
  void Init();
  /// Applies the settings to the local save.
  void SynData() const;

  void Describe(engine::Fields& fields);
  std::string ToJsonText() const;
  bool FromJsonText(std::string_view text);
};

class DataUserInfor {
 public:
  int32_t id = 0;
  std::optional<std::string> fbId;
  std::optional<std::string> gameCenterId;
  std::optional<std::string> googleId;
  std::optional<std::string> userId;
  std::optional<std::string> name;
  std::optional<std::string> country;
  int32_t level = 0;
  int32_t avaId = 0;
  int32_t frameId = 0;
  int32_t sumStar = 0;
  int32_t eloCommander = 0;
  int64_t timeShieldStart = 0;
  int64_t timeShieldEnd = 0;
  std::optional<std::string> userTanks;
  std::optional<std::string> userResources;
  std::optional<std::string> userDrones;
  std::optional<std::string> userPlayerPrefs;

  // Not in JSON: the parsed parts, filled by Init.
  std::optional<std::vector<DataTankInfor>> UserTanks;
  std::optional<DataUserResources> UserResources;
  std::optional<std::vector<DataDroneInfor>> UserDrones;
  std::optional<DataPlayerPrefs> UserPlayerPrefs;

  void SetData(const std::vector<DataTankInfor>& tanks, const std::vector<DataDroneInfor>& drones);
  void SetDataPlayerPref(const DataPlayerPrefs& prefs);
  void SetDataResources(const DataUserResources& resources);
  /// Parses the four texts into the parts; an empty, missing or unreadable text gives no part.
  void Init();
  /// Applies the record to the local save.
  void SynData();

  void Describe(engine::Fields& fields);
  std::string ToJsonText() const;
  bool FromJsonText(std::string_view text);

  static std::string TanksToJson(const std::vector<DataTankInfor>& tanks);
  static std::optional<std::vector<DataTankInfor>> TanksFromJson(std::string_view text);
  static std::string DronesToJson(const std::vector<DataDroneInfor>& drones);
  static std::optional<std::vector<DataDroneInfor>> DronesFromJson(std::string_view text);
};
