/*
 * Converts a ranking reply to and from one JSON object, with the board's rows nested under "data".
 * Both directions spell the member names out, so they must be changed together, and renaming one
 * also cuts off cache files already written.
 */
#include "online/player_data_rank.h"

#include "framework/save/json_members.h"

using Master::SaveLoad::Json;
using Master::SaveLoad::ReadMember;

std::string PlayerDataRank::ToJsonText() const {
  // An explicit array, so a board without rows is written as [] and not null.
  Json rows = Json::array();
  for (const Infor& row : data) {
    rows.push_back(Json{{"userId", row.userId},
                        {"name", row.name},
                        {"country", row.country},
                        {"power", row.power},
                        {"level", row.level},
                        {"top", row.top},
                        {"highscore_survival", row.highscore_survival},
                        {"highscore_boss", row.highscore_boss}});
  }
  return Master::SaveLoad::DumpCompact(
      Json{{"top_global", top_global}, {"top_country", top_country}, {"status", status}, {"data", rows}});
}

bool PlayerDataRank::FromJsonText(std::string_view text) {
  auto object = Master::SaveLoad::ParseJsonObject(text);
  // Text that is not a JSON object stops here, before anything in this record has changed.
  if (!object) return false;
  ReadMember(*object, "top_global", top_global);
  ReadMember(*object, "top_country", top_country);
  ReadMember(*object, "status", status);
  // Cleared before "data" is looked up: an object whose "data" is missing or not an array still
  // returns true, but leaves the board empty instead of keeping old rows.
  data.clear();
  if (auto it = object->find("data"); it != object->end() && it->is_array()) {
    for (const Json& item : *it) {
      Infor row;
      ReadMember(item, "userId", row.userId);
      ReadMember(item, "name", row.name);
      ReadMember(item, "country", row.country);
      ReadMember(item, "power", row.power);
      ReadMember(item, "level", row.level);
      ReadMember(item, "top", row.top);
      ReadMember(item, "highscore_survival", row.highscore_survival);
      ReadMember(item, "highscore_boss", row.highscore_boss);
      data.push_back(std::move(row));
    }
  }
  return true;
}
