#pragma once
// LoadingPanel covers the screen while a request runs: "Loading" with dots that come and go. The
// caller hides it when its request ends, or lets it hide itself after a given time.

#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Text;
}

class LoadingPanel : public UIBase {
 public:
  static constexpr float kDotSeconds = 0.15f;

  void Describe(engine::Fields& fields) override;

  /// Starts the dots and cancels a pending automatic hide.
  void Init();
  /// Starts the dots and hides the panel after duration seconds, replacing a pending hide.
  void Initialized(float duration);
  void OnHide();

  /// The canvas's panel shown with its dots; with a duration above 0 it hides itself after that.
  static void Open(float duration = 0.0f);
  /// Hides the canvas's panel when it is up.
  static void Close();

  engine::Ref<engine::Text> loadingText;

 private:
  engine::Routine Dots();
};
