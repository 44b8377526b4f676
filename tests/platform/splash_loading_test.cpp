#include "platform/splash_loading_ctr.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/fir_helper.h"
#include "platform/sdk_manager.h"

namespace {

constexpr int kTicksPerSecond = 60;

class SplashLoadingTest : public ::testing::Test {
 protected:
  SplashLoadingTest() {
    engine::Prefs().DeleteAll();
    scene.MakeCurrent();
    root = scene.CreateObject("SDKManager")->AddComponent<SDKManager>();
    root->isShowSplashLoading = false;  // the test places its own bar
    SDKManager::CBFinishloadDing.Connect(root, [this] { finishedAt = ticks; });
    scene.Tick();
    finishedAt = -1;
  }
  ~SplashLoadingTest() override { engine::Prefs().DeleteAll(); }

  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kTicksPerSecond + 0.5f); ++i) {
      scene.Tick();
      ++ticks;
    }
  }

  engine::Scene scene;
  SDKManager* root = nullptr;
  int ticks = 0;
  int finishedAt = -1;
};

TEST_F(SplashLoadingTest, TheStartUpBarRunsAFlatThreeSecondsWhateverConfigurationDoes) {
  auto* bar = scene.CreateObject("Splash")->AddComponent<SplashLoadingCtr>();
  engine::Ref<SplashLoadingCtr> alive(bar);
  bar->showLoading(SDKManager::kSplashSeconds, 0, SDKManager::kSplashMinimumSeconds);
  EXPECT_FALSE(root->isAllowShowFirstOpen);
  Run(0.5f);
  FIRhelper::CBGetconfig.Emit();  // configuration arriving early changes nothing
  Run(1.0f);
  EXPECT_NEAR(bar->Fill(), 1.5f * 0.9f / 0.8f / 3.0f, 0.01f);
  Run(0.9f);  // 2.4 s: 90 % at 80 % of the time
  EXPECT_NEAR(bar->Fill(), 0.9f, 0.01f);
  EXPECT_EQ(finishedAt, -1);
  Run(0.7f);
  EXPECT_NEAR(finishedAt, 3 * kTicksPerSecond, 1);
  EXPECT_TRUE(root->isAllowShowFirstOpen);
  EXPECT_FALSE(alive.Get());
}

TEST_F(SplashLoadingTest, ShortTimesAreRaisedToTwoSeconds) {
  auto* bar = scene.CreateObject("Splash")->AddComponent<SplashLoadingCtr>();
  bar->showLoading(0.5f, 0, 0.0f);
  EXPECT_FLOAT_EQ(bar->toTimeWait, SplashLoadingCtr::kShortestSeconds);
  EXPECT_FLOAT_EQ(bar->minWait, SplashLoadingCtr::kShortestSeconds);
  Run(2.1f);
  EXPECT_NEAR(finishedAt, 2 * kTicksPerSecond, 1);
}

TEST_F(SplashLoadingTest, AWaitingBarSpeedsUpOnlyOnceItsMinimumHasRun) {
  // A sliced fill grows from its parent's left edge instead of being cut.
  engine::Object* fill = scene.CreateObject("Fill");
  fill->AddComponent<engine::RectTransform>();
  auto* image = fill->AddComponent<engine::Image>();
  image->type = engine::ImageType::Sliced;
  auto* bar = scene.CreateObject("Splash")->AddComponent<SplashLoadingCtr>();
  bar->imgFill.Reset(image);
  // Any other waiting mode keeps its own time: 6 s, sped up once 2.5 s have run.
  bar->showLoading(6.0f, 2, 2.5f);
  EXPECT_FLOAT_EQ(bar->toTimeWait, 6.0f);
  Run(0.5f);
  FIRhelper::CBGetconfig.Emit();
  Run(1.5f);  // 2 s: configuration is there, but the minimum has not run
  EXPECT_FLOAT_EQ(bar->kTime, 1.0f);
  EXPECT_NEAR(fill->GetComponent<engine::RectTransform>()->AnchorMax().x, bar->Fill(), 1e-6f);
  Run(0.55f);
  EXPECT_FLOAT_EQ(bar->kTime, SplashLoadingCtr::kSpeedUp);
  Run(1.2f);  // the 3.5 s left take a third of that
  EXPECT_NEAR(finishedAt, (2.5f + 3.5f / 3.0f) * kTicksPerSecond, 2);
  FIRhelper::CBGetconfig.Clear();
}

}  // namespace
