#pragma once
// SaveNotice is the small sign at the top of the screen that stays while the player's progress is
// not on disk (the store's file is locked elsewhere, the disk is full, the folder read-only), and
// goes once a save works again. It takes no finger and covers nothing that matters.

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Object;
}

class SaveNotice : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  /// The sign itself, shown and hidden.
  engine::Ref<engine::Object> sign;
};
