/*
 * Runs a timed loading bar and hands over to SDKManager when it ends. showLoading must come first:
 * it sets the durations, resets the clock and raises running_, without which OnFrame returns at
 * once. OnFrame then adds scaled frame time to timeRun, turns it into a fill with a different
 * slope for each of two steps, and passes that to Show, which draws bar, percentage and arrow.
 */
#include "platform/splash_loading_ctr.h"

#include <algorithm>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/fir_helper.h"
#include "platform/sdk_manager.h"

ENGINE_COMPONENT(SplashLoadingCtr);

namespace {

// The bar reaches 90 % at 80 % of its time.
constexpr float kFirstStepShare = 0.8f;
constexpr float kFirstStepFill = 0.9f;
constexpr float kPercent = 100.0f;

}  // namespace

void SplashLoadingCtr::Describe(engine::Fields& fields) {
  fields("imgFill", imgFill)("process", process)("arrow", arrow)("padLeft", padLeft)("txtFill", txtFill);
}

void SplashLoadingCtr::showLoading(float time, int isWaitCondition, float minwait) {
  if (auto* rect = Obj().GetComponent<engine::RectTransform>()) rect->Stretch();
  if (SDKManager* root = SDKManager::Instance()) root->isAllowShowFirstOpen = false;
  isWaitConfig = isWaitCondition;
  toTimeWait = time;
  // The floor applies to both times: a minwait of 0.5 becomes 2 seconds. It also keeps toTimeWait
  // above zero, which OnFrame divides by.
  minWait = std::max(minwait, kShortestSeconds);
  stateGetCf = 0;
  if (isWaitCondition == 1) toTimeWait = minWait;
  toTimeWait = std::max(toTimeWait, kShortestSeconds);
  if (isWaitConfig) FIRhelper::CBGetconfig.Connect(this, [this] { stateGetCf = 1; });
  timeRun = 0.0f;
  timestep1 = kFirstStepShare * toTimeWait;
  timestep2 = (1.0f - kFirstStepShare) * toTimeWait;
  kTime = 1.0f;
  running_ = true;
  Show(0.0f);
}

void SplashLoadingCtr::Show(float fill) {
  fill_ = fill;
  if (engine::Image* image = imgFill.Get()) {
    // A filled image is cut; any other grows from the left edge of its parent, round caps and all.
    const float amount = std::clamp(fill, 0.0f, 1.0f);
    if (image->type == engine::ImageType::Filled) {
      image->fillAmount = amount;
    } else if (auto* rect = image->Obj().GetComponent<engine::RectTransform>()) {
      rect->SetAnchorMax({amount, rect->AnchorMax().y});
    }
  }
  if (engine::Text* text = txtFill.Get())
    text->SetText(std::to_string(std::min(static_cast<int>(fill * kPercent), static_cast<int>(kPercent))) + "%");
  engine::RectTransform* marker = arrow.Get();
  engine::RectTransform* bar = process.Get();
  if (marker && bar) {
    const float width = bar->Size().x;
    const float pad = static_cast<float>(padLeft);
    // The marker travels from pad to width - pad / 3. With width 400 and padLeft 30, fill 0 gives
    // 30 and fill 1 gives 390.
    const float x = std::clamp(fill * (width - (pad / 3.0f + pad)) + pad, 0.0f, width - pad / 3.0f);
    marker->SetAnchoredPositionX(x);
  }
}

void SplashLoadingCtr::OnFrame() {
  if (!running_) return;
  if (stateGetCf == 1 && timeRun >= minWait) {
    stateGetCf = 2;
    kTime = kSpeedUp;
  }
  timeRun += Obj().GetScene()->GetTime().deltaTime * kTime;
  // With toTimeWait 5 the first step ends at 4 seconds: 4 * 0.9 / 0.8 / 5 = 0.9. At 4.5 seconds
  // the second step gives 0.5 * 0.1 / 1 + 0.9 = 0.95.
  if (timeRun <= timestep1)
    Show(timeRun * kFirstStepFill / kFirstStepShare / toTimeWait);
  else
    Show((timeRun - timestep1) * (1.0f - kFirstStepFill) / ((1.0f - kFirstStepShare) * toTimeWait) + kFirstStepFill);
  if (timeRun < toTimeWait) return;
  running_ = false;
  if (engine::Text* text = txtFill.Get()) text->SetText("100%");
  if (SDKManager* root = SDKManager::Instance()) {
    // showLoading cleared this flag for the length of the splash; it is raised again before the
    // root hears that the splash is over.
    root->isAllowShowFirstOpen = true;
    root->onSplashFinishLoding();
  }
  Obj().SetActive(false);
  Obj().GetScene()->Destroy(&Obj());
}
