#pragma once
// UIToast shows a short message that rises and fades by itself. The manager holds the shared one;
// a few screens carry their own and drive them the same way.

#include <glm/vec2.hpp>

#include <string>

#include "data/lang/mutil_language.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class UIToast : public engine::Component {
 public:
  static constexpr float kInSeconds = 0.2f;
  static constexpr float kHoldSeconds = 1.4f;
  static constexpr float kOutSeconds = 0.4f;
  static constexpr float kRise = 40.0f;  // canvas units the toast climbs while it fades

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

  /// At the default place.
  void Initialized(const std::string& desc);
  void Initialized(const std::string& desc, glm::vec2 anchored);
  /// A localised text by key, formatted with oj; the place stays and size has no effect.
  void Init(const std::string& key, float size, const mygame::sdk::FormatArg& oj);

  /// Seconds the whole show takes.
  static constexpr float Length() { return kInSeconds + kHoldSeconds + kOutSeconds; }
  bool IsPlaying() const;

  engine::Ref<engine::Text> toastText;
  /// The moving part; its anchored position places the toast.
  engine::Ref<engine::Object> anim;
  /// Where a toast stands when its caller names no place; the layout says.
  glm::vec2 defaultAnchored{0.0f};

 private:
  void Play();
  void Stop();

  engine::TweenHandle show_;
};
