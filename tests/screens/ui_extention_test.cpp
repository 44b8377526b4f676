// The label and button helpers: what a setter writes, the font scale from the first recorded size,
// the event texts' fallback, the button tint and the two list helpers.

#include "screens/ui_extention.h"

#include <gtest/gtest.h>

#include "data/lang/text_mutil.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "events/event_manager.h"
#include "screens_fixture.h"

namespace {

// Tries the label and button helpers on bare objects made in the scene, and the list helpers on
// plain vectors. Label gives every text a known size and the word "before", so a label left alone
// can be told from one that was written. Tests that need a scene call Start before they create
// their objects; the list test needs none.
class UIExtentionTest : public ScreensTest {
 protected:
  engine::Text* Label(float size = 40.0f) {
    engine::Object* object = scene.CreateObject("Label");
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = size;
    label->SetText("before");
    return label;
  }
};

TEST_F(UIExtentionTest, AnEmptyKeyLeavesTheLabelAndAnEmptyValueEmptiesIt) {
  Start();
  engine::Text* label = Label();
  UIExtention::SetText(label, "");
  EXPECT_EQ(label->GetText(), "before");
  // Without a dictionary there is nothing to look the key up in, and the old text stays.
  UIExtention::SetTextFromDic(label, "Power", nullptr);
  EXPECT_EQ(label->GetText(), "before");
  // The number goes into the text found for the key, so 7 reads "Level 7".
  UIExtention::SetText(label, "Level_x", UIExtention::StateCapText::None, UIExtention::FormatText::F_Int, 7);
  EXPECT_EQ(label->GetText(), "Level 7");
  // A value is written as it stands, so an empty one clears the label, whereas an empty key above
  // left it alone.
  UIExtention::SetValue(label, "");
  EXPECT_EQ(label->GetText(), "");
  UIExtention::SetValue(label, 42);
  EXPECT_EQ(label->GetText(), "42");
  // A label that the helpers wrote keeps its text: its own key stands still.
  const TextMutil* mutil = label->Obj().GetComponent<TextMutil>();
  // Label adds no TextMutil of its own, yet after the writes one must be present with both flags
  // off.
  ASSERT_NE(mutil, nullptr);
  EXPECT_FALSE(mutil->isSetStart);
  EXPECT_FALSE(mutil->isSetAwake);
  // No label: nothing escapes to the caller.
  UIExtention::SetValue(nullptr, "x");
}

TEST_F(UIExtentionTest, AFontScaleAlwaysCountsFromTheFirstRecordedSize) {
  Start();
  engine::Text* label = Label(40.0f);
  UIExtention::SetValue(label, "a", 0.8f);
  EXPECT_FLOAT_EQ(label->fontSize, 32.0f);
  // The second call must give 40 * 0.8 = 32 again, not 32 * 0.8 = 25.6. A scale of 1 brings back
  // 40, and 40 * 0.33 = 13.2 is cut to 13.
  UIExtention::SetValue(label, "b", 0.8f);
  EXPECT_FLOAT_EQ(label->fontSize, 32.0f);
  UIExtention::SetText(label, "Power", 1.0f);
  EXPECT_FLOAT_EQ(label->fontSize, 40.0f);
  UIExtention::SetValue(label, "c", 0.33f);
  EXPECT_FLOAT_EQ(label->fontSize, 13.0f);  // truncated to a whole size
}

TEST_F(UIExtentionTest, AnEventTextFallsBackToTheLocalTableNotToTheEventsDefaultLanguage) {
  Start();
  engine::Object* eventsObject = scene.CreateObject("Events");
  auto* events = eventsObject->AddComponent<EventManager>();
  // The event's own text is filed under the language in use, so the first lookup finds it
  // whichever language that is.
  const std::string code = MutilLanguage::Instance()->languageCode4mutil();
  EventData event;
  event.eventName = EEventName::EVENT_FILL;
  event.langData[code] = {{"event_fill", "Pumpkin fair"}};
  event.langData["default"] = {{"event_exchange", "Swap meet"}};
  // The event is copied into the cache, so its texts have to be filled in before this line.
  events->cache = EventGame{{event}};
  engine::Text* label = Label();
  UIExtention::SetTextFromEvent(label, "event_fill", EEventName::EVENT_FILL);
  EXPECT_EQ(label->GetText(), "Pumpkin fair");
  UIExtention::SetTextFromEvent(label, "event_exchange", EEventName::EVENT_FILL);
  EXPECT_EQ(label->GetText(), "Trading Post");  // the local table's, not the event's other language
  // The text exists, but under EVENT_FILL. Asked for through another event it is not found, and
  // the local table answers.
  UIExtention::SetTextFromEvent(label, "event_fill", EEventName::EVENT_EXCHANGE);
  EXPECT_EQ(label->GetText(), "Fuel Drive");
}

TEST_F(UIExtentionTest, ADisabledButtonTintsEverythingUnderItAndEnablingRestoresTheNormalColour) {
  Start();
  engine::Object* object = scene.CreateObject("Button");
  auto* face = object->AddComponent<engine::Image>();
  // A colour of the image's own, different from the button's, shows that enabling sets the
  // button's normal colour and does not bring back what was there before.
  face->color = engine::Color::FromBytes(10, 200, 30);
  auto* button = object->AddComponent<engine::Button>();
  // The label is a child of the button's object, so the tint has to reach below the object that
  // holds the button.
  auto* text = scene.CreateObject("Label", object)->AddComponent<engine::Text>();
  UIExtention::SetInteractable(button, false);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(face->color, button->disabledColor);
  EXPECT_EQ(text->color, button->disabledColor);
  UIExtention::SetInteractable(button, true);
  EXPECT_EQ(face->color, button->normalColor);
  EXPECT_EQ(text->color, button->normalColor);
}

TEST(UIExtentionLists, SumRangeAndIndexOf) {
  const std::vector<int> numbers{1, 2, 3};
  // Both ends are included and the range is cut to the list: 1..5 sums 2 + 3 = 5. A reversed
  // range, or one that starts past the end, gives 0.
  const std::tuple<int, int, int> sums[] = {{1, 5, 5}, {0, 2, 6}, {2, 1, 0}, {3, 4, 0}, {0, 0, 1}};
  for (const auto& [min, max, sum] : sums)
    EXPECT_EQ(UIExtention::SumRange(numbers, min, max), sum) << min << ".." << max;
  // An empty list gives -1 even with a condition that accepts everything.
  EXPECT_EQ(UIExtention::IndexOf(std::vector<int>{}, [](int) { return true; }), -1);
  // Both 2 and 3 match; the first match counts, at index 1.
  EXPECT_EQ(UIExtention::IndexOf(numbers, [](int n) { return n > 1; }), 1);
}

}  // namespace
