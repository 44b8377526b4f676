#include "online/log_event_api.h"

#include "core/framework/save/json_members.h"
#include "data/player/sdk_util.h"

std::string LogEventApi::logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                                     std::string_view currency, int amount, int vaB, int vaA, std::string_view des) {
  Master::SaveLoad::Json line = {{"level", lv},        {"flowType", flowtype}, {"itemType", itemtype},
                                 {"itemId", itemid},   {"currency", currency}, {"amount", amount},
                                 {"valueBefore", vaB}, {"valueAfter", vaA},    {"dictionaryDetail", des}};
  std::string text = Master::SaveLoad::DumpCompact(line);
  mygame::sdk::SdkUtil::logd(text);
  return text;
}
