#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class HitTest : public UiFixture {};

TEST_F(HitTest, LaterSiblingsMasksGroupsAndFlagsDecideWhatIsHit) {
  Object* under = Box("Under", nullptr, {0.0f, 0.0f}, {400.0f, 400.0f});
  Object* over = Box("Over", nullptr, {100.0f, 0.0f}, {400.0f, 400.0f});
  // A mask 100 wide whose child reaches far outside it.
  Object* mask = Box("Mask", nullptr, {-500.0f, 0.0f}, {100.0f, 100.0f});
  mask->AddComponent<RectMask>();
  Object* spill = Box("Spill", mask, {150.0f, 0.0f}, {400.0f, 100.0f});
  // A see-through decoration above everything.
  Object* glass = Box("Glass", nullptr, {0.0f, 0.0f}, {200.0f, 200.0f});
  glass->GetComponent<Image>()->raycastTarget = false;
  ui.Layout();

  const struct {
    glm::vec2 canvasPoint;  // from the centre, canvas units (scale 1 here)
    const Object* expected;
  } cases[] = {
      {{-150.0f, 0.0f}, under},                              // only Under there
      {{50.0f, 0.0f}, over},                                 // both: the later sibling
      {{250.0f, 0.0f}, over},     {{-480.0f, 0.0f}, spill},  // inside the mask
      {{-400.0f, 0.0f}, nullptr},                            // the child outside its mask
      {{0.0f, 300.0f}, nullptr},
  };
  for (const auto& c : cases) {
    const glm::vec2 pixel = glm::vec2(640.0f, 360.0f) + c.canvasPoint;
    EXPECT_EQ(ui.Raycast(pixel), c.expected) << c.canvasPoint.x << "," << c.canvasPoint.y;
  }

  over->SetActive(false);
  EXPECT_EQ(ui.Raycast({690.0f, 360.0f}), under);
  over->SetActive(true);
  auto* group = over->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(ui.Raycast({690.0f, 360.0f}), under);
  group->blocksRaycasts = true;
  group->alpha = 0.0f;  // faded out still blocks, as it still takes presses
  EXPECT_EQ(ui.Raycast({690.0f, 360.0f}), over);
}

TEST_F(HitTest, APopupBlocksWhatLiesUnderItAndAHigherCanvasWins) {
  Button* play = MakeButton("Play", nullptr, {0.0f, 0.0f});
  const glm::vec2 at = CentreOf(&play->Obj());
  Tap(1, at);
  ASSERT_EQ(clicks, std::vector<std::string>{"Play"});

  // The popup: a transparent full-screen blocker with a panel and its own button.
  Object* popup = FullScreen("Popup");
  popup->GetComponent<Image>()->color = colors::kClear;
  MakeButton("Close", popup, {0.0f, -200.0f});
  Tap(1, at);
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
  EXPECT_EQ(ui.ControlAt(at), nullptr);
  Tap(1, CentreOf(popup->Find("Close")));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Close"}));

  // A second canvas with a higher sorting order covers this one whatever the creation order.
  popup->SetActive(false);
  Object* top = scene.CreateObject("Overlay");
  auto* overlay = top->AddComponent<Canvas>();
  overlay->sortingOrder = 5;
  Object* sheet = Box("Sheet", top, {0.0f, 0.0f}, {300.0f, 300.0f});
  ui.Layout();
  EXPECT_EQ(ui.Raycast(ui.WindowToCanvas(at)), sheet);
  overlay->sortingOrder = -5;
  EXPECT_EQ(ui.Raycast(ui.WindowToCanvas(at)), &play->Obj());
}

class PointerTest : public UiFixture {};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameControl) {
  Button* a = MakeButton("A", nullptr, {-300.0f, 0.0f});
  Button* b = MakeButton("B", nullptr, {300.0f, 0.0f});
  const glm::vec2 onA = CentreOf(&a->Obj());
  const glm::vec2 onB = CentreOf(&b->Obj());

  Down(1, onA);
  scene.Tick();
  EXPECT_TRUE(a->IsPressed());
  Up(1, onB);
  scene.Tick();
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(a->IsPressed());

  // A press that slides within the button still clicks.
  Down(1, onA);
  Move(1, onA + glm::vec2(30.0f, 10.0f));
  Up(1, onA + glm::vec2(30.0f, 10.0f));
  scene.Tick();
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});

  // Not interactable: blocks, looks disabled, does nothing.
  b->SetInteractable(false);
  Tap(1, onB);
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
  EXPECT_EQ(ui.ControlAt(onB), &b->Obj());
  EXPECT_EQ(b->TargetGraphic()->Tint(), b->disabledColor);
}

TEST_F(PointerTest, EachFingerHoldsItsOwnControl) {
  // A drive pedal held by one finger while another taps the fire button.
  Object* pedal = Box("Gas", nullptr, {-400.0f, -200.0f}, {160.0f, 160.0f});
  auto* gas = pedal->AddComponent<EventTrigger>();
  int gasDowns = 0, gasUps = 0;
  gas->onPointerDown.AddListener(*gas, [&](const UiPointerData&) { ++gasDowns; });
  gas->onPointerUp.AddListener(*gas, [&](const UiPointerData&) { ++gasUps; });
  Button* fire = MakeButton("Fire", nullptr, {400.0f, -200.0f});
  Button* other = MakeButton("Other", nullptr, {400.0f, 100.0f});

  Down(1, CentreOf(pedal));
  scene.Tick();
  ASSERT_TRUE(gas->IsPressed());
  Tap(2, CentreOf(&fire->Obj()));
  EXPECT_EQ(clicks, std::vector<std::string>{"Fire"});
  EXPECT_TRUE(gas->IsPressed()) << "the pedal lets go only for its own finger";
  EXPECT_EQ(gasUps, 0);

  // A third finger presses another button and stays; the first finger's moves do not disturb it.
  Down(3, CentreOf(&other->Obj()));
  Move(1, CentreOf(pedal) + glm::vec2(40.0f, 0.0f));
  scene.Tick();
  EXPECT_TRUE(other->IsPressed());
  EXPECT_FALSE(fire->IsPressed());
  Up(1, CentreOf(pedal));
  scene.Tick();
  EXPECT_FALSE(gas->IsPressed());
  EXPECT_EQ(gasDowns, 1);
  EXPECT_EQ(gasUps, 1);
  EXPECT_TRUE(other->IsPressed());
  Up(3, CentreOf(&other->Obj()));
  scene.Tick();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Fire", "Other"}));
}

TEST_F(PointerTest, APressedButtonShrinksAndBouncesBackAndAReleaseAtItsRimStillClicks) {
  Button* button = MakeButton("Shop", nullptr, {0.0f, 0.0f}, {200.0f, 100.0f});
  const glm::vec2 centre = CentreOf(&button->Obj());
  // Just inside the right edge: outside the shrunk picture, inside the button's place.
  const glm::vec2 rim = centre + glm::vec2(97.0f, 0.0f);
  Down(1, rim);
  scene.Tick();
  EXPECT_FLOAT_EQ(button->Obj().LocalScale().x, button->pressedScale);
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->pressedColor);
  ASSERT_FALSE(button->GetComponent<RectTransform>()->ContainsPixel(ui.WindowToCanvas(rim)));
  Up(1, rim);
  scene.Tick();
  EXPECT_EQ(clicks, std::vector<std::string>{"Shop"});
  float peak = 0.0f;
  for (int i = 0; i < 30; ++i) {
    scene.Tick();
    peak = std::max(peak, button->Obj().LocalScale().x);
  }
  EXPECT_GT(peak, 1.0f);
  EXPECT_FLOAT_EQ(button->Obj().LocalScale().x, 1.0f);
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->normalColor);
}

TEST_F(PointerTest, DraggingAScrollAreaPastTheThresholdKeepsTheButtonInsideFromClicking) {
  Object* area = Box("Area", nullptr, {0.0f, 0.0f}, {600.0f, 300.0f});
  area->AddComponent<RectMask>();
  auto* scroll = area->AddComponent<ScrollRect>();
  Object* content = Box("Content", area, {0.0f, 0.0f}, {600.0f, 1200.0f}, false);
  auto* contentRect = content->GetComponent<RectTransform>();
  contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  contentRect->SetSizeDelta({0.0f, 1200.0f});
  scroll->content = contentRect;
  scroll->inertia = false;
  Button* item = MakeButton("Item", content, {0.0f, 0.0f});
  auto* itemRect = item->GetComponent<RectTransform>();
  itemRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  itemRect->SetAnchoredPosition({0.0f, -100.0f});
  const glm::vec2 at = CentreOf(&item->Obj());

  Tap(1, at);
  ASSERT_EQ(clicks, std::vector<std::string>{"Item"});

  // A wobble under the threshold is still a tap.
  Down(1, at);
  Move(1, at + glm::vec2(0.0f, -UiSystem::kDefaultDragThreshold * 0.5f));
  Up(1, at + glm::vec2(0.0f, -UiSystem::kDefaultDragThreshold * 0.5f));
  scene.Tick();
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 0.0f);

  // A swipe up scrolls and releases the button without a click.
  Down(1, at);
  scene.Tick();
  ASSERT_TRUE(item->IsPressed());
  Move(1, at + glm::vec2(0.0f, -30.0f));
  Move(1, at + glm::vec2(0.0f, -120.0f));
  scene.Tick();
  EXPECT_FALSE(item->IsPressed());
  EXPECT_TRUE(scroll->IsDragging());
  // The content follows the finger from where the drag began (30 up), without a jump; window y
  // is down, so a finger moving up raises the content.
  EXPECT_NEAR(contentRect->AnchoredPosition().y, 90.0f, 0.01f);
  Up(1, at + glm::vec2(0.0f, -120.0f));
  scene.Tick();
  EXPECT_EQ(clicks.size(), 2u);

  // Past the top end it pulls back elastically.
  Down(1, at);
  Move(1, at + glm::vec2(0.0f, 200.0f));
  Move(1, at + glm::vec2(0.0f, 400.0f));
  scene.Tick();
  const float stretched = contentRect->AnchoredPosition().y;
  EXPECT_LT(stretched, 0.0f);
  EXPECT_GT(stretched, -280.0f) << "the pull past the end is damped";
  Up(1, at + glm::vec2(0.0f, 400.0f));
  for (int i = 0; i < 60; ++i) scene.Tick();
  EXPECT_NEAR(contentRect->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(PointerTest, AFlungListKeepsMovingAndSlowsDown) {
  Object* area = Box("Area", nullptr, {0.0f, 0.0f}, {600.0f, 300.0f});
  auto* scroll = area->AddComponent<ScrollRect>();
  Object* content = Box("Content", area, {0.0f, 0.0f}, {600.0f, 3000.0f});
  auto* contentRect = content->GetComponent<RectTransform>();
  contentRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  scroll->content = contentRect;
  const glm::vec2 at = CentreOf(area);
  Down(1, at);
  scene.Tick();
  for (int i = 1; i <= 6; ++i) {
    Move(1, at + glm::vec2(0.0f, -20.0f * static_cast<float>(i)));
    scene.Tick();
  }
  Up(1, at + glm::vec2(0.0f, -120.0f));
  scene.Tick();
  const float released = contentRect->AnchoredPosition().y;
  const float speed = scroll->Velocity().y;
  EXPECT_GT(speed, 100.0f);
  for (int i = 0; i < 30; ++i) scene.Tick();
  EXPECT_GT(contentRect->AnchoredPosition().y, released + 10.0f);
  EXPECT_LT(scroll->Velocity().y, speed);
}

TEST_F(PointerTest, AMouseHoversEntersAndLeavesWhileAFingerLeavesOnRelease) {
  Object* card = Box("Card", nullptr, {0.0f, 0.0f}, {300.0f, 300.0f});
  auto* trigger = card->AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  trigger->onPointerEnter.AddListener(
      *trigger, [&](const UiPointerData& d) { seen.push_back("enter" + std::to_string(d.pointerId)); });
  trigger->onPointerExit.AddListener(
      *trigger, [&](const UiPointerData& d) { seen.push_back("exit" + std::to_string(d.pointerId)); });
  Button* buy = MakeButton("Buy", card, {0.0f, 0.0f}, {100.0f, 60.0f});
  const glm::vec2 centre = CentreOf(card);
  const auto mouse = [&](UiPointerPhase phase, glm::vec2 at) {
    ui.PushPointer({0, at, phase, UiPointerKind::Mouse});
    scene.Tick();
  };
  mouse(UiPointerPhase::Move, centre + glm::vec2(-400.0f, 0.0f));
  mouse(UiPointerPhase::Move, centre + glm::vec2(-100.0f, 0.0f));
  EXPECT_EQ(seen, std::vector<std::string>{"enter0"});
  mouse(UiPointerPhase::Move, centre);  // onto the button inside the card: still inside the card
  EXPECT_EQ(buy->TargetGraphic()->Tint(), buy->highlightedColor);
  mouse(UiPointerPhase::Down, centre);
  mouse(UiPointerPhase::Up, centre);
  EXPECT_EQ(clicks, std::vector<std::string>{"Buy"});
  EXPECT_EQ(seen, std::vector<std::string>{"enter0"}) << "a mouse stays after its button is up";
  mouse(UiPointerPhase::Move, centre + glm::vec2(400.0f, 0.0f));
  EXPECT_EQ(seen, (std::vector<std::string>{"enter0", "exit0"}));

  seen.clear();
  Tap(4, centre + glm::vec2(-100.0f, 0.0f));
  EXPECT_EQ(seen, (std::vector<std::string>{"enter4", "exit4"}));
}

// The desktop's habits: a wheel over a list scrolls it and stops at its ends, not through a popup
// above it; Escape and Enter press the topmost button of that key that a finger could reach.
TEST_F(PointerTest, TheWheelScrollsTheListUnderThePointerUpToItsEnds) {
  Object* area = Box("Area", nullptr, {0.0f, 0.0f}, {600.0f, 300.0f});
  auto* scroll = area->AddComponent<ScrollRect>();
  Object* content = Box("Content", area, {0.0f, 0.0f}, {600.0f, 420.0f});
  auto* contentRect = content->GetComponent<RectTransform>();
  contentRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  scroll->content = contentRect;
  MakeButton("Row", content, {0.0f, 0.0f});
  const glm::vec2 at = CentreOf(area);
  auto wheel = [&](glm::vec2 where, float steps) {
    ui.PushScroll(where, {0.0f, steps});
    scene.Tick();
    return contentRect->AnchoredPosition().y;
  };
  EXPECT_FLOAT_EQ(wheel(at, -1.0f), scroll->wheelStep);  // towards the player: onwards down the list
  EXPECT_FLOAT_EQ(wheel(at, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(wheel(at, 1.0f), 0.0f) << "not past the top";
  EXPECT_FLOAT_EQ(wheel(at, -5.0f), 120.0f) << "not past the bottom";
  EXPECT_FLOAT_EQ(wheel(at + glm::vec2(400.0f, 0.0f), 1.0f), 120.0f) << "the pointer is off the list";

  Box("Popup", nullptr, {0.0f, 0.0f}, {1280.0f, 720.0f});
  EXPECT_FLOAT_EQ(wheel(at, 1.0f), 120.0f) << "through a popup";
}

TEST_F(PointerTest, EscapeAndEnterPressTheTopmostReachableButtonOfTheirKey) {
  Button* pause = MakeButton("Pause", nullptr, {500.0f, 300.0f}, {80.0f, 80.0f});
  pause->shortcut = "Escape";
  auto key = [&](const char* name) {
    ui.PushKey(UiKeyEvent::Press(name));
    scene.Tick();
  };
  key("Escape");
  EXPECT_EQ(clicks, std::vector<std::string>{"Pause"});

  // A popup over it: its own buttons take the keys, the covered one does not.
  Object* popup = Box("Popup", nullptr, {0.0f, 0.0f}, {1280.0f, 720.0f});
  MakeButton("Close", popup, {200.0f, 200.0f})->shortcut = "Escape";
  MakeButton("Claim", popup, {0.0f, -100.0f})->shortcut = "Return";
  MakeButton("Other", popup, {0.0f, 0.0f});
  clicks.clear();
  key("Escape");
  key("Return");
  key("Keypad Enter");
  key("Space");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "Claim", "Claim"}));

  // A key with no reachable button of its own goes on to whoever listens for stray keys.
  std::vector<std::string> unhandled;
  ui.onUnhandledKey.AddListener(*pause, [&](const UiKeyEvent& k) { unhandled.push_back(k.key); });
  popup->SetActive(false);
  pause->SetInteractable(false);
  clicks.clear();
  key("Escape");
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(unhandled, std::vector<std::string>{"Escape"});
}

}  // namespace
}  // namespace engine
