/*
 * Turns the text of a remote offer table into rows, and finds a row by its trigger and value.
 * Parsing makes two passes over the records: the first refuses the whole text when its shape or a
 * member's type is wrong, the second drops single rows that lack a member, fall out of range or
 * repeat an earlier row. The lookup offered to callers also serves as the duplicate test while the
 * table is built.
 */
#include "data/promo/promo_offer_table.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "data/config/remote_ranges.h"
#include "engine/base/log.h"
#include "engine/core/json_fields.h"

namespace data::promo {

namespace {

// The order counts: ParseOfferTable takes index 0 as the kind, 1 as the value and 2 as the
// trigger. Each entry is a range-table key whose part after the dot is the JSON member, so
// "cf_data_promo.typeCf" reads "typeCf".
constexpr std::string_view kMembers[] = {"cf_data_promo.promoType", "cf_data_promo.valueCheck", "cf_data_promo.typeCf"};

/// A member as its row of the range table lets it be stored; nullopt when refused.
std::optional<int64_t> Member(const nlohmann::json& record, std::string_view rangeKey) {
  const std::string_view name = rangeKey.substr(rangeKey.find('.') + 1);
  const auto found = record.find(name);
  if (found == record.end()) {
    engine::Log::Warn("cf_data_promo: a row without \"{}\" is left out", name);
    return std::nullopt;
  }
  // An unsigned number past the signed range stays past every end as a real.
  const bool huge = found->is_number_unsigned() && found->get<uint64_t>() > uint64_t(INT64_MAX);
  const auto number =
      huge ? config::RemoteNumber::Real(found->get<double>()) : config::RemoteNumber::Whole(found->get<int64_t>());
  return config::CheckedValue(rangeKey, number);
}

// An absent member passes here and later costs only its own row; a present 1.5 or "3" refuses the
// whole table.
bool WholeMembers(const nlohmann::json& record) {
  for (std::string_view key : kMembers) {
    const auto found = record.find(key.substr(key.find('.') + 1));
    if (found != record.end() && !found->is_number_integer()) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<DataConfig>> ParseOfferTable(std::string_view text) {
  if (!engine::JsonNestsAtMost(text)) return std::nullopt;
  // With exceptions off, malformed text yields a discarded value, which is no array, so the next
  // test catches it too.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_array()) return std::nullopt;
  for (const auto& record : json)
    if (!record.is_object() || !WholeMembers(record)) return std::nullopt;

  std::vector<DataConfig> table;
  for (const auto& record : json) {
    const auto kind = Member(record, kMembers[0]);
    const auto value = Member(record, kMembers[1]);
    const auto trigger = Member(record, kMembers[2]);
    if (!kind || !value || !trigger) continue;
    DataConfig row{static_cast<PromoType>(*kind), static_cast<int32_t>(*value), static_cast<int32_t>(*trigger)};
    if (FindRow(table, row.valueCheck, row.typeCf)) {
      engine::Log::Warn("cf_data_promo: a second row for trigger {} at {} is left out", row.typeCf, row.valueCheck);
      continue;
    }
    table.push_back(row);
  }
  // An empty list gives an empty table, not nullopt.
  return table;
}

// The pointer leads into `table` and lasts only until the vector is changed or destroyed.
const DataConfig* FindRow(const std::vector<DataConfig>& table, int32_t valueCheck, int32_t typeCf) {
  for (const DataConfig& row : table)
    if (row.valueCheck == valueCheck && row.typeCf == typeCf) return &row;
  return nullptr;
}

}  // namespace data::promo
