// The `badges` field of `state`: which of the home screen's badges are lit, by the name of the
// badge's field, and the line the news strip shows (empty while it is hidden).

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "screens/home/main_ui.h"

namespace drive {
namespace {

void BadgesField(Driver& driver, Json& state) {
  Json badges = Json::object();
  MainUI* home = driver.GetScene().FindComponent<MainUI>(true);
  if (home) {
    const std::pair<const char*, const engine::Ref<engine::Object>*> named[] = {
        {"notiDailyGift", &home->notiDailyGift},
        {"notiSpin", &home->notiSpin},
        {"notiDailyQuest", &home->notiDailyQuest},
        {"notiMail", &home->notiMail},
        {"notiMilitary", &home->notiMilitary},
        {"notiSlotMachine", &home->notiSlotMachine},
        {"notiEvent", &home->notiEvent},
        {"notiVip", &home->notiVip},
        {"notiTech", &home->notiTech},
        {"notiShop", &home->notiShop}};
    for (const auto& [name, badge] : named)
      if (const engine::Object* dot = badge->Get()) badges[name] = dot->ActiveInHierarchy();
    const engine::Object* strip = home->holdNotiServer.Get();
    const engine::Text* line = home->txtNotiServer.Get();
    state["news"] = strip && strip->ActiveInHierarchy() && line ? line->PlainText() : std::string();
  }
  state["badges"] = badges;
}

const bool registered = [] {
  Driver::AddStateField("badges", BadgesField);
  return true;
}();

}  // namespace
}  // namespace drive
