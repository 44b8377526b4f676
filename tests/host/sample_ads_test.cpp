// The desktop's sample ads as a player sees them: every text reads whole in each language and
// screen shape, and the banner leaves every control of the battle free.

#include <gtest/gtest.h>

#include "../screens/battle/battle_screens_fixture.h"
#include "../screens/text_check.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "host/desktop_mediation_network.h"
#include "screens/battle/gameplay_ui.h"

namespace {

using host::DesktopMediationNetwork;

// Activates the object and everything below it, parents first, so that parts which are normally
// hidden are checked too.
void ShowAll(engine::Object& object) {
  object.SetActive(true);
  for (engine::Object* child : object.Children()) ShowAll(*child);
}

// The comparisons are strict, so boxes that only share an edge do not overlap: with one from x 0
// to 10 and another from 10 to 20, 10 < 10 is false.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class SampleAdsTest : public BattleScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SampleAdsTest, TextsReadWholeAndTheBannerCoversNoControl) {
  auto* hud = Place<GameplayUI>("UI/Battle/GameplayUI");
  Start();
  MutilLanguage::Instance()->setLang(GetParam());
  engine::Texts::Changed();
  ui->ShowUI(UIName::GAMEPLAY, false);
  std::vector<engine::Object*> ads;
  // The banner must stay first in this list, as ads[0] is taken for it below.
  for (const char* path : {DesktopMediationNetwork::kBannerTemplate, DesktopMediationNetwork::kInterstitialTemplate,
                           DesktopMediationNetwork::kRewardedTemplate}) {
    auto prototype = engine::Assets::Load<engine::Template>(path);
    ASSERT_TRUE(prototype) << path;
    ads.push_back(engine::Instantiate(*prototype, canvas));
  }
  auto& system = scene.System<engine::UiSystem>();
  for (const glm::vec2 size : text_check::kShapes) {
    system.SetScreenSize(size);
    for (engine::Object* ad : ads) {
      // Hides all the ads before showing one, so each is checked by itself.
      for (engine::Object* other : ads) other->SetActive(false);
      ShowAll(*ad);  // every control and text of it at once
      // The tick and the layout come after the size and the visibility are set, so the faults are
      // looked for in the arrangement of this screen shape.
      scene.Tick();
      system.Layout();
      for (const std::string& fault : text_check::Faults(*ad))
        ADD_FAILURE() << GetParam() << " at " << size.x << "x" << size.y << ": " << fault;
    }
    const engine::UiRect banner = ads[0]->GetComponent<engine::RectTransform>()->PixelBounds();
    for (engine::Selectable* control : hud->Obj().GetComponentsInChildren<engine::Selectable>()) {
      const engine::UiRect box = control->Obj().GetComponent<engine::RectTransform>()->PixelBounds();
      EXPECT_FALSE(Overlap(banner, box)) << size.x << "x" << size.y << ": the banner covers " << control->Obj().Path();
    }
  }
}

// The whole test runs once for each language, and each run goes through all the shapes.
INSTANTIATE_TEST_SUITE_P(Languages, SampleAdsTest, ::testing::Values("default", "es", "vi"));

}  // namespace
