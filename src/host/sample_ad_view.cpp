/*
 * Runs one ad from a clock of unscaled frame time. OnStart wires the buttons and draws the first
 * state; OnFrame then adds to watched_, pays once at kRewardSeconds and redraws through Refresh.
 * Both buttons end in Close. earned_ and closed_ only ever turn true here, so onRewarded and
 * onClosed each run at most once.
 */
#include "host/sample_ad_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/text/text_key.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

[[maybe_unused]] static const engine::ComponentType& kSampleAdViewType =
    engine::ComponentTypes::Register<host::SampleAdView>("SampleAdView");

namespace host {
namespace {

// A missing key falls back to "{}", which shows the bare number; a pattern that fmt rejects is
// shown unformatted instead of throwing into the frame.
std::string Localised(const char* key, int value) {
  const std::string pattern = engine::Texts::Get(key).value_or("{}");
  try {
    return fmt::format(fmt::runtime(pattern), value);
  } catch (const fmt::format_error&) {
    return pattern;
  }
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->Obj().SetActive(shown);
}

}  // namespace

void SampleAdView::Describe(engine::Fields& fields) {
  fields("rewarded", rewarded)("adClose", adClose)("adSkip", adSkip)("countdown", countdown)("status", status);
  fields("rewardFill", rewardFill)("countdownBadge", countdownBadge)("skipNote", skipNote);
}

void SampleAdView::OnStart() {
  if (engine::Button* close = adClose.Get()) close->onClick.AddListener(*this, [this] { Close(false); });
  if (engine::Button* skip = adSkip.Get()) skip->onClick.AddListener(*this, [this] { Close(true); });
  Refresh();
}

void SampleAdView::OnFrame() {
  if (closed_) return;
  watched_ += GetTime().unscaledDeltaTime;
  if (rewarded && !earned_ && watched_ >= kRewardSeconds) {
    // Set before the call, so Earned() is already true inside onRewarded. Refresh still runs
    // afterwards, so the callback must not destroy this view.
    earned_ = true;
    if (onRewarded) onRewarded();
  }
  Refresh();
}

void SampleAdView::Refresh() {
  const bool closable = Closable();
  // Rounded up: 0.5 s watched leaves 1.5 and shows 2, 1.2 s shows 1, and the max holds it at 0
  // afterwards.
  const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0f, kClosableSeconds - watched_)));
  if (engine::Image* badge = countdownBadge.Get()) badge->Obj().SetActive(!closable);
  if (engine::Text* text = countdown.Get()) text->SetText(std::to_string(secondsLeft));
  if (rewarded) {
    // At 3 s only skip shows; from 5 s close takes its place.
    Show(adSkip, closable && !earned_);
    Show(adClose, earned_);
    if (engine::Text* note = skipNote.Get()) note->Obj().SetActive(!earned_);
    if (engine::Image* fill = rewardFill.Get()) fill->SetFillAmount(std::min(1.0f, watched_ / kRewardSeconds));
    if (engine::Text* text = status.Get()) {
      const int left = static_cast<int>(std::ceil(std::max(0.0f, kRewardSeconds - watched_)));
      text->SetText(earned_ ? engine::Texts::Get("ad_reward_earned").value_or("") : Localised("ad_reward_in", left));
    }
  } else {
    Show(adSkip, false);
    Show(adClose, closable);
  }
}

void SampleAdView::Close(bool viaSkip) {
  if (closed_ || !Closable()) return;
  closed_ = true;
  // Only a rewarded ad can set earned_, so a plain ad reports false.
  if (onClosed) onClosed(earned_ && !viaSkip);
}

}  // namespace host
