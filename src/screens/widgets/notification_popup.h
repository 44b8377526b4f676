#pragma once
// NotificationPopup shows a title and a message, and runs a callback each time it is hidden. A
// caller shows it (screen NOTIFICATION) and then fills it. Code that holds no popup, such as the
// data hub, fills it through NotificationRequests: it goes out as an event that the live popup answers,
// showing itself when it is hidden.

#include <functional>
#include <string>

#include "data/quests/table_screen_requests.h"
#include "screens/ui_base.h"

namespace engine {
class Text;
}

class NotificationPopup : public UIBase {
 public:
  /// Sets both texts raw and keeps onHide (may be empty) until the next call.
  static void Initialized(const std::string& tile, const std::string& desc, std::function<void()> onHide) {
    NotificationRequests::Show(tile, desc, std::move(onHide));
  }

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Hide(bool hasShowOutAnim) override;

  /// What Initialized does to this popup.
  void Fill(const std::string& tile, const std::string& desc, std::function<void()> onHide);

  engine::Ref<engine::Text> tileText, descText;
  std::function<void()> hideCb;
};
