#include "engine/base/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class JoystickTest : public UiFixture {
 protected:
  JoystickTest() {
    Object* zone = Box("Zone", nullptr, {-340.0f, -160.0f}, {400.0f, 300.0f});
    zone->GetComponent<Image>()->color = colors::kClear;
    stick = zone->AddComponent<Joystick>();
    Object* ring = Box("Ring", zone, {0.0f, 0.0f}, {200.0f, 200.0f});
    Object* knob = Box("Knob", ring, {0.0f, 0.0f}, {80.0f, 80.0f});
    knob->GetComponent<Image>()->raycastTarget = false;
    ring->GetComponent<Image>()->raycastTarget = false;
    stick->background = ring->GetComponent<RectTransform>();
    stick->handle = knob->GetComponent<RectTransform>();
    stick->handleRange = 100.0f;
    stick->deadZone = 0.2f;
    ui.Layout();
    centre = CentreOf(ring);
  }
  Joystick* stick = nullptr;
  glm::vec2 centre;
};

TEST_F(JoystickTest, ValuesFollowTheFingerWithADeadZone) {
  // Window y is down, so a finger above the centre has a negative window offset.
  const struct {
    glm::vec2 finger;  // window pixels from the ring's centre (canvas scale is 1)
    glm::vec2 value;
    bool horizontalOnly;
  } cases[] = {
      {{10.0f, 0.0f}, {0.0f, 0.0f}, false},                                               // inside the dead zone
      {{-19.0f, 0.0f}, {0.0f, 0.0f}, false},      {{60.0f, 0.0f}, {0.5f, 0.0f}, false},   // (0.6 - 0.2) / 0.8
      {{100.0f, 0.0f}, {1.0f, 0.0f}, false},      {{300.0f, 0.0f}, {1.0f, 0.0f}, false},  // past the range: full
      {{0.0f, -100.0f}, {0.0f, 1.0f}, false},                                             // up
      {{-60.0f, 80.0f}, {-0.6f, -0.8f}, false},                                           // length 1 exactly
      {{-30.0f, 40.0f}, {-0.225f, -0.3f}, false},                                         // length 0.5 -> 0.375
      {{80.0f, -300.0f}, {0.75f, 0.0f}, true},  // horizontal only ignores the height
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.finger.x << "," << c.finger.y);
    stick->horizontalOnly = c.horizontalOnly;
    Down(7, centre);
    Move(7, centre + c.finger);
    scene.Tick();
    EXPECT_NEAR(stick->Value().x, c.value.x, 1e-4f);
    EXPECT_NEAR(stick->Value().y, c.value.y, 1e-4f);
    EXPECT_LE(glm::vec2(stick->handle->AnchoredPosition()).x, 100.0f + 1e-3f);
    Up(7, centre + c.finger);
    scene.Tick();
    EXPECT_EQ(stick->Value(), glm::vec2(0.0f));
    EXPECT_EQ(stick->handle->AnchoredPosition(), glm::vec2(0.0f));
  }
}

TEST_F(JoystickTest, OneFingerOwnsItAndAFloatingRingJumpsUnderTheFinger) {
  stick->floating = true;
  const glm::vec2 rest = stick->background->AnchoredPosition();
  const glm::vec2 landing = centre + glm::vec2(120.0f, 50.0f);  // inside the zone, off the ring
  Down(1, landing);
  scene.Tick();
  EXPECT_TRUE(stick->IsHeld());
  EXPECT_EQ(stick->Value(), glm::vec2(0.0f));
  EXPECT_NEAR(CentreOf(&stick->background->Obj()).x, landing.x, 0.01f);
  EXPECT_NEAR(CentreOf(&stick->background->Obj()).y, landing.y, 0.01f);
  // A second finger on the zone changes nothing, nor does its release.
  Down(2, landing + glm::vec2(-90.0f, 0.0f));
  Move(1, landing + glm::vec2(0.0f, -100.0f));
  Up(2, landing);
  scene.Tick();
  EXPECT_NEAR(stick->Value().y, 1.0f, 1e-4f);
  EXPECT_TRUE(stick->IsHeld());
  Up(1, landing);
  scene.Tick();
  EXPECT_FALSE(stick->IsHeld());
  EXPECT_EQ(stick->background->AnchoredPosition(), rest);
}

class SliderTest : public UiFixture {};

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle) {
  Object* object = Box("Volume", nullptr, {0.0f, 0.0f}, {400.0f, 40.0f});
  auto* slider = object->AddComponent<Slider>();
  Object* fill = Box("Fill", object, {0.0f, 0.0f}, {0.0f, 0.0f});
  fill->GetComponent<RectTransform>()->Stretch();
  Object* handle = Box("Handle", object, {0.0f, 0.0f}, {30.0f, 0.0f});
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->handleRect = handle->GetComponent<RectTransform>();
  slider->minValue = 0.0f;
  slider->maxValue = 10.0f;
  slider->wholeNumbers = true;
  std::vector<float> seen;
  slider->onValueChanged.AddListener(*slider, [&](float v) { seen.push_back(v); });
  ui.Layout();
  const glm::vec2 left = CentreOf(object) - glm::vec2(200.0f, 0.0f);

  Down(1, left + glm::vec2(100.0f, 0.0f));  // a quarter: 2.5 rounds to 2 or 3
  scene.Tick();
  EXPECT_TRUE(slider->Value() == 2.0f || slider->Value() == 3.0f) << slider->Value();
  Move(1, left + glm::vec2(284.0f, 25.0f));  // 7.1: the finger may wander off the track
  scene.Tick();
  EXPECT_FLOAT_EQ(slider->Value(), 7.0f);
  EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 0.7f);
  EXPECT_FLOAT_EQ(slider->handleRect->AnchorMin().x, 0.7f);
  Move(1, left + glm::vec2(900.0f, 0.0f));
  scene.Tick();
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
  Up(1, left);
  scene.Tick();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen.back(), 10.0f);
  ui.Layout();
  EXPECT_NEAR(CentreOf(handle).x, left.x + 400.0f, 0.01f);
}

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    Object* object = Box("Code", nullptr, {0.0f, 0.0f}, {400.0f, 70.0f});
    field = object->AddComponent<InputField>();
    Object* label = Box("Label", object, {0.0f, 0.0f}, {380.0f, 60.0f}, false);
    field->textComponent = label->AddComponent<Text>();
    Object* hint = Box("Hint", object, {0.0f, 0.0f}, {380.0f, 60.0f}, false);
    hint->AddComponent<Text>()->text = "Enter a code";
    field->placeholder = hint->GetComponent<Text>();
    field->onSubmit.AddListener(*field, [this](const std::string& t) { submitted.push_back(t); });
    field->onEndEdit.AddListener(*field, [this](const std::string& t) { ended.push_back(t); });
    field->onValueChanged.AddListener(*field, [this](const std::string&) { ++changes; });
  }
  void Type(const std::string& text) {
    ui.PushKey(UiKeyEvent::Typed(text));
    scene.Tick();
  }
  void Key(const std::string& key) {
    ui.PushKey(UiKeyEvent::Press(key));
    scene.Tick();
  }
  InputField* field = nullptr;
  std::vector<std::string> submitted, ended;
  int changes = 0;
};

TEST_F(InputFieldTest, TypingFollowsTheContentTypeAndTheCharacterLimit) {
  const struct {
    InputContentType type;
    int limit;
    std::vector<std::string> typed;
    std::string expected;
  } cases[] = {
      {InputContentType::IntegerNumber, 4, {"12a-3", "-", "45"}, "1234"},
      {InputContentType::IntegerNumber, 0, {"-", "-7", "x"}, "-7"},
      {InputContentType::Alphanumeric, 0, {"Tank_01 é!"}, "Tank01"},
      {InputContentType::Standard, 6, {"Việt Nam"}, "Việt N"},
      {InputContentType::Standard, 5, {"¡Hola", " amigo"}, "¡Hola"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    field->SetText("");
    field->contentType = c.type;
    field->characterLimit = c.limit;
    Tap(1, CentreOf(&field->Obj()));
    ASSERT_TRUE(field->IsFocused());
    ASSERT_TRUE(ui.WantsTextInput());
    for (const std::string& t : c.typed) Type(t);
    EXPECT_EQ(field->GetText(), c.expected);
    Key("Escape");
  }
}

TEST_F(InputFieldTest, EditingSubmittingAndLosingTheFocus) {
  EXPECT_TRUE(field->placeholder->Obj().ActiveSelf());
  EXPECT_FALSE(ui.WantsTextInput());
  std::vector<std::string> unhandled;
  ui.onUnhandledKey.AddListener(*field, [&](const UiKeyEvent& k) { unhandled.push_back(k.key + k.text); });
  Type("ignored");  // no focus yet: the text goes to whoever listens for stray keys
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(unhandled, std::vector<std::string>{"ignored"});

  Tap(1, CentreOf(&field->Obj()));
  EXPECT_FALSE(field->placeholder->Obj().ActiveSelf());
  Type("GIFT");
  EXPECT_EQ(field->textComponent->GetText(), "GIFT|");  // the caret shows at the end
  Key("Backspace");
  Key("Left");
  Type("<b>");
  EXPECT_EQ(field->GetText(), "GI<b>F");
  EXPECT_EQ(field->CaretPosition(), 5u);
  EXPECT_FALSE(field->textComponent->rich) << "typed tags show as typed";
  EXPECT_EQ(changes, 3);  // one per typed string and per deletion
  Key("Return");
  EXPECT_EQ(submitted, std::vector<std::string>{"GI<b>F"});
  EXPECT_EQ(unhandled.size(), 1u) << "keys went to the field while it had the focus";
  EXPECT_EQ(ended, std::vector<std::string>{"GI<b>F"});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->textComponent->GetText(), "GI<b>F");

  // A press elsewhere ends the edit without submitting.
  Button* other = MakeButton("Other", nullptr, {0.0f, -200.0f});
  Tap(1, CentreOf(&field->Obj()));
  Type("X");
  Tap(1, CentreOf(&other->Obj()));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(submitted.size(), 1u);
  EXPECT_EQ(ended.back(), "GI<b>FX");
}

class ToggleTest : public UiFixture {};

TEST_F(ToggleTest, AGroupKeepsOneOn) {
  Object* tabs = Box("Tabs", nullptr, {0.0f, 0.0f}, {600.0f, 100.0f}, false);
  auto* group = tabs->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Object* tab =
        Box("Tab" + std::to_string(i), tabs, {-200.0f + 200.0f * static_cast<float>(i), 0.0f}, {180.0f, 80.0f});
    Object* lit = Box("Lit", tab, {0.0f, 0.0f}, {170.0f, 70.0f});
    lit->GetComponent<Image>()->raycastTarget = false;
    auto* toggle = tab->AddComponent<Toggle>();
    toggle->graphic = lit;
    toggle->group = group;
    toggle->isOn = i == 0;
    // Group and graphic are set after the toggle came alive; enabling again registers them.
    toggle->SetEnabled(false);
    toggle->SetEnabled(true);
    toggles.push_back(toggle);
  }
  EXPECT_EQ(group->ActiveToggle(), toggles[0]);
  EXPECT_FALSE(toggles[1]->graphic->ActiveSelf());
  Tap(1, CentreOf(&toggles[2]->Obj()));
  EXPECT_EQ(group->ActiveToggle(), toggles[2]);
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[0]->graphic->ActiveSelf());
  EXPECT_TRUE(toggles[2]->graphic->ActiveSelf());
  Tap(1, CentreOf(&toggles[2]->Obj()));
  EXPECT_TRUE(toggles[2]->IsOn()) << "the one that is on stays on";
  group->allowSwitchOff = true;
  Tap(1, CentreOf(&toggles[2]->Obj()));
  EXPECT_FALSE(group->AnyOn());
}

class UiEventTest : public UiFixture {};

TEST_F(UiEventTest, ListenersEndWithTheirOwnersAndFailuresNameThem) {
  Button* button = MakeButton("Go", nullptr, {0.0f, 0.0f});
  Object* screen = scene.CreateObject("Screen");
  Object* popup = scene.CreateObject("Popup", screen);
  int screenCalls = 0, popupCalls = 0;
  button->onClick.AddListener(*screen, [&] { ++screenCalls; });
  button->onClick.AddListener(*popup, [&] { ++popupCalls; });
  Tap(1, CentreOf(&button->Obj()));
  scene.Destroy(popup);
  scene.Tick();
  Tap(1, CentreOf(&button->Obj()));
  EXPECT_EQ(screenCalls, 2);
  EXPECT_EQ(popupCalls, 1);

  // A listener that uses a dead reference is logged with its owner's path; the others still run.
  Log::ExpectErrors(true);
  const int before = Log::ErrorCount();
  Ref<Object> gone(scene.CreateObject("Gone"));
  scene.Destroy(gone.Get());
  scene.Tick();
  button->onClick.AddListener(*screen, [gone] { gone->SetActive(true); });
  Tap(1, CentreOf(&button->Obj()));
  EXPECT_EQ(Log::ErrorCount(), before + 1);
  EXPECT_NE(Log::FirstError().find("Screen"), std::string::npos) << Log::FirstError();
  EXPECT_EQ(screenCalls, 3);
}

}  // namespace
}  // namespace engine
