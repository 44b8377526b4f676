#pragma once
// The VIP table: element k describes VIP level k + 1. Read from tables/vip_levels.json:
//   {"levels": [{"requirePoint": 500, "buffDame": 0.05, "bonusTurnBoss": 1, "weekX2Daily": 0,
//                "rewardFirstUnlock": [{"rewardType": "GEM", "amount": 50}]}, ...]}

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/gift_data.h"
#include "engine/core/fields.h"

struct DataVip {
  int32_t requirePoint = 0;  // points needed at level k to reach level k + 1
  float buffDame = 0.0f;     // damage bonus rate at level k + 1
  int32_t bonusTurnBoss = 0;
  int32_t weekX2Daily = 0;
  GiftList rewardFirstUnlock;

  void Describe(engine::Fields& fields);
};

struct DataVipSO {
  static constexpr std::string_view kTablePath = "tables/vip_levels.json";

  std::vector<DataVip> dataVip;

  void Describe(engine::Fields& fields) { fields("levels", dataVip); }
  /// The table from its JSON text, read strictly as a checked-in table is; false (and the table left
  /// empty) when it is not one, with the reasons in `errors`.
  bool FromJsonText(std::string_view text, std::vector<std::string>& errors);
  /// The table at kTablePath; empty when there is none or it cannot be read.
  static DataVipSO Load();
};

/// The subscription gift lists. Read from tables/subscription.json: {"subWeek": [...], "subMonth": [...],
/// "subThreeMonth": [...]}, each a list of gifts.
struct SubscriptionData {
  static constexpr std::string_view kTablePath = "tables/subscription.json";

  GiftList subWeek;        // granted on every subscription day, for every product
  GiftList subMonth;       // held, not granted by the hub
  GiftList subThreeMonth;  // held, not granted by the hub

  void Describe(engine::Fields& fields);
  bool FromJsonText(std::string_view text, std::vector<std::string>& errors);
  static SubscriptionData Load();
};
