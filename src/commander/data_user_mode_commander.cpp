/*
 * Turns the list of opponents into JSON text and back, leaving the form of each record to
 * DataUserInfor.
 */
#include "commander/data_user_mode_commander.h"

#include "engine/core/component_types.h"
#include "framework/save/json_members.h"

ENGINE_COMPONENT(DataMG_ModeCommander);

using Master::SaveLoad::Json;

std::string DataUserModeCommander::ToJsonText() const {
  Json list = Json::array();
  // Each record's text is parsed again so that it nests as JSON rather than as a quoted string;
  // one that fails to parse becomes null.
  for (const DataUserInfor& user : data)
    list.push_back(Master::SaveLoad::ParseJson(user.ToJsonText()).value_or(Json()));
  return Master::SaveLoad::DumpCompact(Json{{"data", list}});
}

bool DataUserModeCommander::FromJsonText(std::string_view text) {
  auto object = Master::SaveLoad::ParseJsonObject(text);
  // Text that is not an object leaves the old data untouched. Past this point the data is
  // replaced, and a missing list still succeeds, with no opponents.
  if (!object) return false;
  data.clear();
  auto list = object->find("data");
  if (list == object->end() || !list->is_array()) return true;
  for (const Json& item : *list) {
    DataUserInfor user;
    if (user.FromJsonText(Master::SaveLoad::DumpCompact(item))) data.push_back(std::move(user));
  }
  return true;
}
