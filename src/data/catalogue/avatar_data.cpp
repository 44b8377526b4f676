/*
 * Looks pictures up by id, testing for negatives before the cast to size_t, which would turn -1
 * into a huge index.
 */
#include "data/catalogue/avatar_data.h"

#include "data/tables/game_tables.h"

AvatarData& AvatarData::Hub() { return data::tables::GameTables::Get().avatars; }

std::string AvatarData::Pick(const std::vector<std::string>& list, int id) {
  if (list.empty()) return {};
  return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<size_t>(id)] : list.front();
}
