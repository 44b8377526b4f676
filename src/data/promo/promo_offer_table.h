#pragma once
// The promotion offer table: which pack kind a trigger (a win, a count of losses, a login day)
// offers at which value. The scheduler's template holds the built-in table; the remote value
// "cf_data_promo" replaces it when it parses.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/catalogue/shop_pack_data.h"
#include "engine/core/fields.h"

namespace data::promo {

/// What set a trigger off (the table's typeCf).
inline constexpr int32_t kTriggerWin = 0;
inline constexpr int32_t kTriggerLosses = 1;
inline constexpr int32_t kTriggerDailyStep = 2;

/// One row of the offer table.
struct DataConfig {
  PromoType promoType = PromoType::StarsPack;
  int32_t valueCheck = 0;
  int32_t typeCf = kTriggerWin;

  void Describe(engine::Fields& fields) { fields("promoType", promoType)("valueCheck", valueCheck)("typeCf", typeCf); }
};

/// The rows of a remote table, or nullopt when the text is no JSON list of records with whole-number
/// members (the caller then keeps the table it has). A row whose kind or trigger is unknown, or whose
/// value is past its range, is left out with a warning; of two rows for one (typeCf, valueCheck) the
/// first is kept.
std::optional<std::vector<DataConfig>> ParseOfferTable(std::string_view text);

/// The row for a trigger and its value, or null.
const DataConfig* FindRow(const std::vector<DataConfig>& table, int32_t valueCheck, int32_t typeCf);

}  // namespace data::promo
