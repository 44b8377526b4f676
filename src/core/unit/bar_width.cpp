/*
 * Resizes health bars while their left end stays put, at once or through a tween that calls
 * SetBarWidth at each step.
 */
#include "core/unit/bar_width.h"

#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/object.h"
#include "engine/drawing/sprite_renderer.h"

namespace unit_bars {

void SetBarWidth(engine::SpriteRenderer* bar, std::optional<float>& restX, float width) {
  if (!bar) return;
  engine::Object& object = bar->Obj();
  if (!restX) restX = object.LocalPosition().x;
  bar->size = {width, 1.0f};
  glm::vec3 at = object.LocalPosition();
  // At scale 1 and rest x 0, width 40 gives x = -30, so the left end is -30 - 20 = -50, as at
  // width 100.
  at.x = *restX - 0.5f * (kFullWidth - width) * object.LocalScale().x;
  object.SetLocalPosition(at);
}

void MoveBar(const engine::Lifetime* owner, float from, float to, float duration, engine::TweenHandle& handle,
             std::function<void(float)> show) {
  constexpr float kPause = 0.25f;  // seconds before a bar moves
  engine::Tweens::Kill(handle);
  if (duration == 0.0f) {
    show(to);
    return;
  }
  handle = engine::Tweens::Float(owner, from, to, duration, std::move(show)).Delay(kPause);
}

void MoveBar(const engine::Lifetime* owner, engine::SpriteRenderer* bar, std::optional<float>& restX, float width,
             float duration, engine::TweenHandle& handle) {
  if (!bar) {
    engine::Tweens::Kill(handle);
    return;
  }
  engine::Ref<engine::SpriteRenderer> moving(bar);
  // The tween keeps a reference to restX, so the optional must outlive the move; the bar is held
  // as a Ref and looked up at each step.
  MoveBar(owner, bar->size.x, width, duration, handle,
          [moving, &restX](float w) { SetBarWidth(moving.Get(), restX, w); });
}

}  // namespace unit_bars
