/*
 * Turns the VIP and subscription JSON tables into structs. Both Load methods share one loader,
 * which reads the asset at the type's own path and passes the text to its FromJsonText. A missing
 * asset gives a default table without a log entry, while unreadable text is logged as an error;
 * the caller gets a table either way.
 */
#include "data/hub/data_vip.h"

#include "data/gift_data_json.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "framework/save/json_members.h"

using Master::SaveLoad::Json;
using Master::SaveLoad::ReadMember;

namespace {

template <class Table>
Table LoadTable(std::string_view path) {
  Table table;
  std::optional<std::string> text = engine::Assets::ReadText(path);
  if (text && !table.FromJsonText(*text)) engine::Log::Error("{}: not a readable table", path);
  return table;
}

}  // namespace

bool DataVipSO::FromJsonText(std::string_view text) {
  // Cleared before parsing, so a failed read leaves no old rows behind.
  dataVip.clear();
  auto object = Master::SaveLoad::ParseJsonObject(text);
  if (!object) return false;
  auto levels = object->find("levels");
  if (levels == object->end() || !levels->is_array()) return false;
  for (const Json& row : *levels) {
    DataVip vip;
    ReadMember(row, "requirePoint", vip.requirePoint);
    ReadMember(row, "buffDame", vip.buffDame);
    ReadMember(row, "bonusTurnBoss", vip.bonusTurnBoss);
    ReadMember(row, "weekX2Daily", vip.weekX2Daily);
    if (row.contains("rewardFirstUnlock")) vip.rewardFirstUnlock = ReadGiftList(row["rewardFirstUnlock"]);
    // Row order sets the level, so rows must not be skipped or sorted.
    dataVip.push_back(std::move(vip));
  }
  return true;
}

DataVipSO DataVipSO::Load() { return LoadTable<DataVipSO>(kTablePath); }

bool SubscriptionData::FromJsonText(std::string_view text) {
  auto object = Master::SaveLoad::ParseJsonObject(text);
  if (!object) return false;
  // A list absent from the text keeps its present content.
  if (object->contains("subWeek")) subWeek = ReadGiftList((*object)["subWeek"]);
  if (object->contains("subMonth")) subMonth = ReadGiftList((*object)["subMonth"]);
  if (object->contains("subThreeMonth")) subThreeMonth = ReadGiftList((*object)["subThreeMonth"]);
  return true;
}

SubscriptionData SubscriptionData::Load() { return LoadTable<SubscriptionData>(kTablePath); }
