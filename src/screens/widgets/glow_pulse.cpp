/*
 * Runs an endless alpha tween on the Image of its own object, started on enable and killed on
 * disable through one stored handle.
 */
#include "screens/widgets/glow_pulse.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

ENGINE_COMPONENT(GlowPulse);

namespace {
constexpr int kForever = -1;
}

void GlowPulse::Describe(engine::Fields& fields) {
  fields("lowAlpha", lowAlpha)("highAlpha", highAlpha)("seconds", seconds);
}

void GlowPulse::OnEnable() {
  engine::Image* image = Obj().GetComponent<engine::Image>();
  if (!image) return;
  // The callback holds a Ref and tests it at each step, since the image may be gone while the
  // tween still runs.
  engine::Ref<engine::Image> glow(image);
  // Yoyo turns each pass round, so low to high and back takes 2 x 1.6 = 3.2 seconds by default.
  pulse_ = engine::Tweens::Float(this, lowAlpha, highAlpha, seconds,
                                 [glow](float alpha) {
                                   if (engine::Image* g = glow.Get()) g->color.a = alpha;
                                 })
               .Ease(engine::EaseKind::InOutSine)
               .Loops(kForever, engine::LoopType::Yoyo)
               .RealTime();
}

void GlowPulse::OnDisable() { engine::Tweens::Kill(pulse_); }
