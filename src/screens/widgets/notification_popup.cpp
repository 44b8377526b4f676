/*
 * Fills the popup's two texts and extends the base hide with a stored callback. Hide leaves that
 * callback in place, so it runs again at the next hide unless Fill has replaced it.
 */
#include "screens/widgets/notification_popup.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(NotificationPopup);

void NotificationPopup::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("tileText", tileText)("descText", descText);
}

void NotificationPopup::SetUp() { UIBase::SetUp(); }

void NotificationPopup::Fill(const std::string& tile, const std::string& desc, std::function<void()> onHide) {
  UIExtention::SetValue(tileText.Get(), tile);
  UIExtention::SetValue(descText.Get(), desc);
  hideCb = std::move(onHide);
}

void NotificationPopup::Hide(bool hasShowOutAnim) {
  if (hideCb) {
    // A copy: the callback may fill the popup anew.
    const std::function<void()> callback = hideCb;
    // Fill assigns hideCb, which would destroy the function while it is still running if it were
    // called directly.
    callback();
  }
  UIBase::Hide(hasShowOutAnim);
}
