#pragma once
// Avatar draws an avatar picture inside a frame wherever the game shows one. An Avatar marked as the
// player's own (isDefaultAvatar) shows the saved choice and follows every change the player makes,
// for as long as it exists.

#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"

namespace engine {
class Image;
}

class Avatar : public engine::Component {
 public:
  /// Raised with the avatar and frame pictures whenever the player picks another.
  static engine::Signal<const std::string&, const std::string&>& OnAvatarChange();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnDestroy() override;

  void Initialized(const std::string& avatar, const std::string& frame);

  engine::Ref<engine::Image> avatarIc;
  engine::Ref<engine::Image> frameIcon;
  bool isDefaultAvatar = false;
};
