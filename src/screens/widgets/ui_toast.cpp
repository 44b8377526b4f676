/*
 * Runs each message as one tween over the anim object, kept in show_. The public calls set the
 * text and go through Play, which ends a running show before it starts the next, so the newest
 * message takes over. IsPlaying and Stop work on that same handle.
 */
#include "screens/widgets/ui_toast.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(UIToast);

void UIToast::Describe(engine::Fields& fields) {
  fields("toastText", toastText)("anim", anim)("defaultAnchored", defaultAnchored);
}

void UIToast::OnEnable() {
  // A toast switched off in the middle of its show starts clean on the next message.
  if (IsPlaying()) Stop();
}

bool UIToast::IsPlaying() const { return show_.IsActive(); }

void UIToast::Stop() {
  engine::Tweens::Kill(show_);
  // The part is hidden here because the show that would have hidden it at its end has just been
  // killed.
  if (engine::Object* part = anim.Get()) part->SetActive(false);
}

void UIToast::Initialized(const std::string& desc) { Initialized(desc, defaultAnchored); }

void UIToast::Initialized(const std::string& desc, glm::vec2 anchored) {
  // The place must be set before Play, which reads the anchored position as the start of the
  // climb.
  if (engine::Object* part = anim.Get())
    if (auto* rect = part->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(anchored);
  Play();
  UIExtention::SetValue(toastText.Get(), desc);
}

void UIToast::Init(const std::string& key, float size, const mygame::sdk::FormatArg& oj) {
  (void)size;
  Play();
  UIExtention::SetText(toastText.Get(), key, UIExtention::StateCapText::None, UIExtention::FormatText::F_String, oj);
}

void UIToast::Play() {
  engine::Object* part = anim.Get();
  if (!part) return;
  // Two live shows would both write the alpha and position of the same part.
  engine::Tweens::Kill(show_);
  part->SetActive(true);
  auto* rect = part->GetComponent<engine::RectTransform>();
  auto* group = part->GetComponent<engine::CanvasGroup>();
  if (!group) group = part->AddComponent<engine::CanvasGroup>();
  // The message lets clicks through to whatever lies under it.
  group->blocksRaycasts = false;
  const glm::vec2 start = rect ? rect->AnchoredPosition() : glm::vec2(0.0f);
  // The show lasts two seconds, and its objects may be destroyed meanwhile; the callbacks hold
  // Refs and check them instead of raw pointers.
  engine::Ref<engine::Object> partRef(part);
  engine::Ref<engine::CanvasGroup> groupRef(group);
  engine::Ref<engine::RectTransform> rectRef(rect);
  // Fade in, hold, then fade out while climbing; real seconds, so it also runs over a pause.
  show_ = engine::Tweens::Float(this, 0.0f, Length(), Length(),
                                [=](float t) {
                                  // The tween runs from 0 to Length() over Length() seconds with
                                  // linear easing, so t is the elapsed time in seconds. Another
                                  // easing would shift the three phases.
                                  engine::CanvasGroup* g = groupRef.Get();
                                  if (!g) return;
                                  if (t < kInSeconds) {
                                    g->alpha = t / kInSeconds;
                                  } else if (t < kInSeconds + kHoldSeconds) {
                                    g->alpha = 1.0f;
                                  } else {
                                    // Goes from 0 to 1 over the last phase. At t = 1.8 it is (1.8
                                    // - 0.2 - 1.4) / 0.4 = 0.5: half faded and 20 units up.
                                    const float out = (t - kInSeconds - kHoldSeconds) / kOutSeconds;
                                    g->alpha = 1.0f - out;
                                    if (engine::RectTransform* r = rectRef.Get())
                                      r->SetAnchoredPosition(start + glm::vec2(0.0f, kRise * out));
                                  }
                                })
              .Ease(engine::EaseKind::Linear)
              .RealTime()
              .OnComplete([partRef] {
                if (engine::Object* p = partRef.Get()) p->SetActive(false);
              });
}
