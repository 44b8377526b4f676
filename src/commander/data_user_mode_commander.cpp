#include "commander/data_user_mode_commander.h"

#include "engine/core/component_types.h"
#include "engine/core/json_fields.h"

ENGINE_COMPONENT(DataMG_ModeCommander);

std::string DataUserModeCommander::ToJsonText() const { return engine::RecordToJson(*this); }

bool DataUserModeCommander::FromJsonText(std::string_view text) {
  DataUserModeCommander read;
  if (!engine::RecordFromJson(text, read)) return false;
  *this = std::move(read);
  return true;
}
