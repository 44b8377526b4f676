/*
 * Puts avatar and frame picture paths into two images, either by a direct call to Initialized or
 * through one signal shared by all avatars. Only components flagged as default subscribe, and they
 * load the saved ids once at the start.
 */
#include "screens/widgets/avatar.h"

#include "data/catalogue/avatar_data.h"
#include "data/hub/data_manager.h"
#include "engine/core/component_types.h"
#include "engine/ui/image.h"

ENGINE_COMPONENT(Avatar);

engine::Signal<const std::string&, const std::string&>& Avatar::OnAvatarChange() {
  // A function-local static is built on the first call, so no subscriber can meet it before it is
  // constructed.
  static engine::Signal<const std::string&, const std::string&> signal;
  return signal;
}

void Avatar::Describe(engine::Fields& fields) {
  fields("avatarIc", avatarIc)("frameIcon", frameIcon)("isDefaultAvatar", isDefaultAvatar);
}

void Avatar::OnStart() {
  if (!isDefaultAvatar) return;
  OnAvatarChange().Connect(this,
                           [this](const std::string& avatar, const std::string& frame) { Initialized(avatar, frame); });
  const AvatarData& pictures = AvatarData::Hub();
  Initialized(pictures.Avatar(DataManager::AvatarID()), pictures.Frame(DataManager::FrameId()));
}

// The connected lambda captures this, so the link must not outlive the component.
void Avatar::OnDestroy() { OnAvatarChange().DisconnectOwner(this); }

void Avatar::Initialized(const std::string& avatar, const std::string& frame) {
  if (engine::Image* picture = avatarIc.Get()) picture->sprite.path = avatar;
  if (engine::Image* picture = frameIcon.Get()) picture->sprite.path = frame;
}
