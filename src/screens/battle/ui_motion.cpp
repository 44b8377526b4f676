/*
 * Polls a control for its held state and runs real-time tweens for a pulsing button and a counting
 * label. PressedLook acts only on a change of state, so each sinking of the children is matched by
 * one rise. Both components undo their effect in OnDisable, which leaves a hidden object at rest.
 */
#include "screens/battle/ui_motion.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(PressedLook);
ENGINE_COMPONENT(AttentionPulse);

void PressedLook::Describe(engine::Fields& fields) { fields("pressedSprite", pressedSprite)("sink", sink); }

void PressedLook::OnStart() {
  if (engine::Image* image = Obj().GetComponent<engine::Image>()) normalSprite_ = image->sprite.path;
  started_ = true;
}

// An EventTrigger on the object decides alone; the Selectable is asked only when there is none.
bool PressedLook::IsHeld() const {
  if (auto* trigger = Obj().GetComponent<engine::EventTrigger>()) return trigger->IsPressed();
  if (auto* selectable = Obj().GetComponent<engine::Selectable>()) return selectable->IsPressed();
  return false;
}

void PressedLook::OnFrame() {
  const bool held = IsHeld();
  if (held != pressed_) Apply(held);
}

void PressedLook::OnDisable() {
  if (pressed_) Apply(false);
}

void PressedLook::Apply(bool pressed) {
  // Before OnStart normalSprite_ is still empty, so a release would blank the image. pressed_
  // stays false, and OnFrame tries again.
  if (!started_) return;
  pressed_ = pressed;
  if (engine::Image* image = Obj().GetComponent<engine::Image>()) {
    image->sprite.path = pressed && !pressedSprite.empty() ? pressedSprite : normalSprite_;
  }
  // The shift is relative: a child at y 10 goes to 7 with the default sink and back to 10. Two
  // presses in a row would sink it twice.
  const float offset = pressed ? -sink : sink;
  for (engine::Object* child : Obj().Children()) {
    if (auto* rect = child->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPositionY(rect->AnchoredPosition().y + offset);
    }
  }
}

void AttentionPulse::Describe(engine::Fields& fields) { fields("amount", amount)("period", period); }

void AttentionPulse::OnEnable() {
  engine::Tweens::Kill(pulse_);
  Obj().SetLocalScale(glm::vec3(1.0f));
  const glm::vec3 swollen(1.0f + amount, 1.0f + amount, 1.0f);
  // One loop is half a period: with the defaults 0.45 s up to 1.08, then 0.45 s back.
  pulse_ = engine::Tweens::Scale(&Obj(), swollen, period * 0.5f)
               .Ease(engine::EaseKind::InOutSine)
               .Loops(-1, engine::LoopType::Yoyo)
               .RealTime();
}

void AttentionPulse::OnDisable() {
  engine::Tweens::Kill(pulse_);
  Obj().SetLocalScale(glm::vec3(1.0f));
}

engine::TweenHandle RewardCounter::CountUp(const engine::Component& owner, engine::Text* label, int target, float delay,
                                           const std::string& prefix) {
  if (!label) return {};
  label->SetText(prefix + "0");
  engine::Ref<engine::Text> ref(label);
  // The label is held by Ref because it may be gone before the count ends.
  return engine::Tweens::Float(&owner, 0.0f, static_cast<float>(target), kCountSeconds,
                               [ref, prefix](float value) {
                                 if (engine::Text* text = ref.Get())
                                   text->SetText(prefix + std::to_string(static_cast<int>(std::lround(value))));
                               })
      .Ease(engine::EaseKind::OutQuad)
      .Delay(delay)
      .RealTime();
}
