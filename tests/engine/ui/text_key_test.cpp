// Interface text by key: the dictionary's text in the player's language, and data that names an
// unknown key fails to load.

#include <gtest/gtest.h>

#include <map>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/text/text_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

// Shared by the tests, because the lookup below captures nothing. std::less<> lets find take a
// string_view without building a std::string.
std::map<std::string, std::string, std::less<>> language = {{"btn_play", "Play"}};

struct TextKeyTest : ::testing::Test {
  void SetUp() override {
    engine::Texts::SetLookup([](std::string_view key) -> std::optional<std::string> {
      auto it = language.find(key);
      // An empty optional marks a key as unknown, which makes Parse reject the data.
      if (it == language.end()) return std::nullopt;
      return it->second;
    });
  }
  // The lookup and the dictionary both outlive a test, and one test changes "btn_play", so both
  // are put back.
  void TearDown() override {
    engine::Texts::SetLookup({});
    language = {{"btn_play", "Play"}};
  }
};

TEST_F(TextKeyTest, ShowsTheDictionarysTextAndFollowsALanguageChange) {
  std::vector<std::string> errors;
  auto layout = engine::Template::Parse(R"({
    "Canvas": {},
    "children": { "Label": { "RectTransform": { "sizeDelta": [300, 80] }, "Text": { "key": "btn_play" } } }
  })",
                                        "Layout", errors);
  ASSERT_TRUE(layout) << errors[0];
  engine::Scene scene;
  scene.System<engine::UiSystem>().SetScreenSize({1280, 720});
  engine::Object* root = engine::Instantiate(*layout);
  auto* text = root->Find("Label")->GetComponent<engine::Text>();
  scene.Tick();
  EXPECT_EQ(text->PlainText(), "Play");
  language["btn_play"] = "Jugar";
  // Editing the map tells Texts nothing; Changed() announces it, and the label is read after the
  // next tick.
  engine::Texts::Changed();
  scene.Tick();
  EXPECT_EQ(text->PlainText(), "Jugar");
}

TEST_F(TextKeyTest, AnUnknownKeyFailsTheDataNamingFileAndField) {
  std::vector<std::string> errors;
  EXPECT_FALSE(engine::Template::Parse(R"({ "Text": { "key": "btn_nowhere" } })", "Layout", errors));
  ASSERT_FALSE(errors.empty());
  // The first "Layout" is the name given to Parse; the path after it starts at the root, which
  // takes the same name.
  EXPECT_EQ(errors[0], "Layout: Layout.Text.key: no text key \"btn_nowhere\"");
}

}  // namespace
