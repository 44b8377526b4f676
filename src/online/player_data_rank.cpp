#include "online/player_data_rank.h"

#include "engine/core/json_fields.h"

void PlayerDataRank::Infor::Describe(engine::Fields& fields) {
  fields("userId", userId)("name", name)("country", country)("power", power)("level", level)("top", top);
  fields("highscore_survival", highscore_survival)("highscore_boss", highscore_boss);
}

void PlayerDataRank::Describe(engine::Fields& fields) {
  fields("top_global", top_global)("top_country", top_country)("status", status)("data", data);
}

std::string PlayerDataRank::ToJsonText() const { return engine::RecordToJson(*this); }

bool PlayerDataRank::FromJsonText(std::string_view text) {
  PlayerDataRank read;
  if (!engine::RecordFromJson(text, read)) return false;
  *this = std::move(read);
  return true;
}
