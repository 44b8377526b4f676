#pragma once
// The age question popup. Its answers set the child-directed advertising flags; with no advertising
// service on a desktop there is nothing to set, so showing it asks nothing and only reports the
// request to listeners (tools and tests).

#include "engine/core/component.h"
#include "engine/core/signal.h"

class AgeConfirmPopup : public engine::Component {
 public:
  void Show() { onShow.Emit(); }
  static inline engine::Signal<> onShow;
};
