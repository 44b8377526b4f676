/*
 * Plays two tweens at each enable, one for the scale and one for the alpha of a CanvasGroup, which
 * is added if the panel has none. Disabling kills both and writes the finished values.
 */
#include "screens/widgets/popup_animation.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

ENGINE_COMPONENT(PopupAnimation);

void PopupAnimation::Describe(engine::Fields& fields) { fields("seconds", seconds); }

void PopupAnimation::OnEnable() {
  engine::Object& panel = Obj();
  // The resting x and y are fixed at 1, not read from the panel; only z is kept.
  const glm::vec3 rest(1.0f, 1.0f, panel.LocalScale().z);
  panel.SetLocalScale(glm::vec3(kStartScale, kStartScale, rest.z));
  grow_ = engine::Tweens::Scale(&panel, rest, seconds).Ease(engine::EaseKind::OutBack).RealTime();
  auto* group = panel.GetComponent<engine::CanvasGroup>();
  if (!group) group = panel.AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;
  engine::Ref<engine::CanvasGroup> fading(group);
  // The fade takes 60 % of the time, about 0.13 s of 0.22 s, so the panel is opaque before its
  // overshoot settles.
  fade_ = engine::Tweens::Float(this, 0.0f, 1.0f, seconds * 0.6f, [fading](float alpha) {
            if (engine::CanvasGroup* g = fading.Get()) g->alpha = alpha;
          }).RealTime();
}

void PopupAnimation::OnDisable() {
  // A popup hidden in the middle of its entrance opens whole the next time.
  engine::Tweens::Kill(grow_);
  engine::Tweens::Kill(fade_);
  // Written after both kills, so no later tween step can overwrite these values.
  Obj().SetLocalScale(glm::vec3(1.0f, 1.0f, Obj().LocalScale().z));
  if (auto* group = Obj().GetComponent<engine::CanvasGroup>()) group->alpha = 1.0f;
}
