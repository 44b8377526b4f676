/*
 * Loads whole screens from the test asset folder and uses them as a player would: a popup over a
 * HUD, then several fingers at once. Load turns a template into live objects, scene.Tick() brings
 * layout and controls up to date, and the UiSystem queries report what can be reached, seen or is
 * cut off. Controls are named by their path from the layout's root, such as "UiHud/Safe/Fire".
 */
#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "test_assets.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// Layouts from the asset folder, the way screens load them.
class ScreensTest : public UiFixture {
 protected:
  // The asset roots are static and outlive the test, so the destructor clears them again.
  ScreensTest() { Assets::SetRoots(test_assets::GameRoots()); }
  ~ScreensTest() override { Assets::SetRoots({}); }

  // Returns null after recording a failure if the layout is missing, so callers assert on the
  // result before using it.
  Object* Load(const char* path) {
    auto layout = Assets::Load<Template>(path);
    EXPECT_NE(layout, nullptr) << path;
    return layout ? Instantiate(*layout) : nullptr;
  }

  bool Has(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  }
};

TEST_F(ScreensTest, TheTestLayoutsLoadWithoutErrors) {
  for (const std::string& error : CheckAllTemplates()) {
    // The check covers more templates than these tests use; errors that do not mention "Test/Ui"
    // are passed over.
    if (error.find("Test/Ui") != std::string::npos) ADD_FAILURE() << error;
  }
}

TEST_F(ScreensTest, APopupCoversTheHudAndItsTextsFit) {
  Object* hud = Load("Test/UiHud");
  ASSERT_NE(hud, nullptr);
  scene.Tick();
  std::vector<std::string> reachable = ui.ReachableControls();
  EXPECT_TRUE(Has(reachable, "UiHud/Safe/Fire"));
  EXPECT_TRUE(Has(reachable, "UiHud/Safe/Forward"));
  EXPECT_TRUE(Has(reachable, "UiHud/Safe/Aim"));

  Object* popup = Load("Test/UiPopup");
  ASSERT_NE(popup, nullptr);
  auto* claim = popup->Find("Blocker/Panel/Claim")->GetComponent<Button>();
  claim->onClick.AddListener(*popup, [this] { clicks.push_back("Claim"); });
  scene.Tick();
  reachable = ui.ReachableControls();
  // The whole list is compared, so a HUD button still reachable behind the popup fails here.
  EXPECT_EQ(reachable, std::vector<std::string>{"UiPopup/Blocker/Panel/Claim"});
  for (const auto& info : ui.Controls()) {
    if (info.path == "UiHud/Safe/Fire") {
      // Covered is separate from the other two states: the button is still shown and enabled, but
      // the popup lies over it.
      EXPECT_TRUE(info.visible);
      EXPECT_TRUE(info.interactable);
      EXPECT_TRUE(info.covered);
    }
  }
  // Every text of the popup shows whole, in several window shapes.
  for (glm::vec2 screen : {glm::vec2(1024.0f, 768.0f), glm::vec2(1280.0f, 720.0f), glm::vec2(2520.0f, 1080.0f)}) {
    ui.SetScreenSize(screen);
    scene.Tick();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(ui.ClippedTexts().empty()) << screen.x << ": " << ui.ClippedTexts().front();
  }
  const auto texts = ui.VisibleTexts();
  const auto title =
      std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.first == "UiPopup/Blocker/Panel/Title"; });
  ASSERT_NE(title, texts.end());
  EXPECT_EQ(title->second, "Phần thưởng hằng ngày");
  const auto message =
      std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.first.ends_with("Message"); });
  ASSERT_NE(message, texts.end());
  EXPECT_EQ(message->second, "¡Vuelve mañana para 500 monedas más!");

  // Tapping where the tools say the claim button is, clicks it.
  for (const auto& info : ui.Controls()) {
    // The window still has the last shape from the loop, 2520x1080, and the tap points belong to
    // that layout.
    if (info.path.ends_with("Claim")) Tap(1, info.tapPoint);
  }
  EXPECT_EQ(clicks, std::vector<std::string>{"Claim"});
  popup->SetActive(false);
  scene.Tick();
  EXPECT_TRUE(Has(ui.ReachableControls(), "UiHud/Safe/Fire"));

  // A text too long for its box is reported; a faded group hides its controls and texts.
  auto* fire = hud->Find("Safe/Fire/Label")->GetComponent<Text>();
  // With neither shrinking nor wrapping, the long text has to stick out of its box.
  fire->overflow = TextOverflow::Overflow;
  fire->wrap = false;
  fire->SetText("FIRE AT WILL NOW");
  scene.Tick();
  EXPECT_EQ(ui.ClippedTexts(), std::vector<std::string>{"UiHud/Safe/Fire/Label"});
  // No tick follows: the queries must take the new alpha into account at once. The popup is
  // inactive, so both lists end up empty.
  hud->Find("Safe")->AddComponent<CanvasGroup>()->alpha = 0.0f;
  EXPECT_TRUE(ui.ReachableControls().empty());
  EXPECT_TRUE(ui.VisibleTexts().empty());
}

TEST_F(ScreensTest, DrivingAimingAndFiringAtOnce) {
  Object* hud = Load("Test/UiHud");
  ASSERT_NE(hud, nullptr);
  ui.SetScreenSize({2400.0f, 1080.0f});
  ui.SetSafeArea({90.0f, 0.0f, 0.0f, 0.0f});
  scene.Tick();
  auto* forward = hud->Find("Safe/Forward")->GetComponent<EventTrigger>();
  auto* aim = hud->Find("Safe/Aim")->GetComponent<Joystick>();
  auto* fire = hud->Find("Safe/Fire")->GetComponent<Button>();
  int shots = 0;
  fire->onClick.AddListener(*fire, [&] { ++shots; });
  // The pedals keep clear of the notch.
  EXPECT_GE(forward->GetComponent<RectTransform>()->PixelBounds().x, 90.0f);

  // Each finger has its own id. 1 holds the pedal and 2 the stick while 3 taps, and neither hold
  // may be lost to the taps.
  Down(1, CentreOf(&forward->Obj()));
  const glm::vec2 stick = CentreOf(&aim->Obj());
  Down(2, stick);
  // Window y goes down, so -200 pushes the stick up, and its value reads +1 on y.
  Move(2, stick + glm::vec2(0.0f, -200.0f));
  scene.Tick();
  Tap(3, CentreOf(&fire->Obj()));
  Tap(3, CentreOf(&fire->Obj()));
  EXPECT_TRUE(forward->IsPressed());
  EXPECT_TRUE(aim->IsHeld());
  EXPECT_NEAR(aim->Value().y, 1.0f, 1e-4f);
  EXPECT_EQ(shots, 2);
  Up(2, stick);
  Up(1, CentreOf(&forward->Obj()));
  scene.Tick();
  EXPECT_FALSE(forward->IsPressed());
  // Letting go brings the stick back to exactly zero.
  EXPECT_EQ(aim->Value(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine
