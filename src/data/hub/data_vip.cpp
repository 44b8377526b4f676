#include "data/hub/data_vip.h"

#include "data/tables/gift_fields.h"
#include "data/tables/table_reader.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"

namespace {

/// Reads the table strictly into a fresh record; an unreadable one is left empty.
template <class Table>
bool ReadTable(std::string_view text, std::string_view source, Table& table, std::vector<std::string>& errors) {
  Table read;
  if (!data::tables::ReadRecord(text, source, read, errors)) {
    table = Table{};
    return false;
  }
  table = std::move(read);
  return true;
}

template <class Table>
Table LoadTable(std::string_view path) {
  Table table;
  std::vector<std::string> errors;
  std::optional<std::string> text = engine::Assets::ReadText(path);
  if (text && !table.FromJsonText(*text, errors))
    engine::Log::Error("{}: not a readable table: {}", path, errors.empty() ? "" : errors.front());
  return table;
}

}  // namespace

void DataVip::Describe(engine::Fields& fields) {
  fields("requirePoint", requirePoint)("buffDame", buffDame)("bonusTurnBoss", bonusTurnBoss);
  fields("weekX2Daily", weekX2Daily);
  data::tables::DescribeGifts(fields, "rewardFirstUnlock", rewardFirstUnlock);
}

bool DataVipSO::FromJsonText(std::string_view text, std::vector<std::string>& errors) {
  return ReadTable(text, kTablePath, *this, errors);
}

DataVipSO DataVipSO::Load() { return LoadTable<DataVipSO>(kTablePath); }

void SubscriptionData::Describe(engine::Fields& fields) {
  data::tables::DescribeGifts(fields, "subWeek", subWeek);
  data::tables::DescribeGifts(fields, "subMonth", subMonth);
  data::tables::DescribeGifts(fields, "subThreeMonth", subThreeMonth);
}

bool SubscriptionData::FromJsonText(std::string_view text, std::vector<std::string>& errors) {
  return ReadTable(text, kTablePath, *this, errors);
}

SubscriptionData SubscriptionData::Load() { return LoadTable<SubscriptionData>(kTablePath); }
