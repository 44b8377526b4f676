/*
 * Checks how a text lookup picks its language table, falls back to the default text, and applies
 * number format and letter case. Load sets the device language and runs initRes, which prefers a
 * saved choice over the device; the static lookups then answer from that one instance. Tables are
 * found through the asset roots, so WriteTable has to run before Load for the test's own table to
 * be used. The last test follows a language change through to labels in a scene.
 */
#include "data/lang/mutil_language.h"

#include <gtest/gtest.h>

#include "../../framework/save/temp_data_folder.h"
#include "../tables/game_data_fixture.h"
#include "data/lang/text_mutil.h"
#include "engine/storage/files.h"
#include "platform/game_helper.h"

namespace {

using mygame::sdk::FormatText;
using mygame::sdk::StateCapText;

class MutilLanguageTest : public GameDataTest {
 protected:
  // The device language is a static shared with other tests, so it is saved here and restored in
  // the destructor.
  MutilLanguageTest() { savedDevice = GameHelper::languageCode; }
  ~MutilLanguageTest() override { GameHelper::languageCode = savedDevice; }

  // A language table of the test's own, in a root searched before the game's.
  void WriteTable(const std::string& code, std::string_view text) {
    std::filesystem::create_directories(extra.path / "texts/Langs");
    ASSERT_TRUE(engine::WriteFileAtomic(extra.path / "texts/Langs" / (code + ".json"), text));
    // Order matters: a table in the extra folder hides the game's table of the same name, and
    // every other code still finds the game's.
    engine::Assets::SetRoots({extra.path, TREADLINE_ASSETS});
  }
  MutilLanguage& Load(const std::string& device) {
    GameHelper::languageCode = device;
    MutilLanguage* language = MutilLanguage::Instance();
    // The instance lives on between calls, so initRes must run again to pick up a changed device
    // code, setting or table.
    language->initRes();
    return *language;
  }

  TempDataFolder extra;
  std::string savedDevice;
};

TEST_F(MutilLanguageTest, BeforeTheInstanceEveryLookupIsTheDefaultText) {
  MutilLanguage::Reset();
  // With no instance the key is not looked up, but the letter case is still applied to the default
  // text.
  EXPECT_EQ(MutilLanguage::getStringWithKey("Power", StateCapText::AllCap, FormatText::None, {}, "strength"),
            "STRENGTH");
  EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("Power", "x"), "x");
}

TEST_F(MutilLanguageTest, VietnameseTakesTheAlternativeFontAndFallsBackPerKey) {
  // This short table hides the game's Vietnamese one, so "Complete" is missing from it and comes
  // from the default table.
  WriteTable("vi", R"({"Power": "Sức mạnh", "only_here": "chỉ ở đây"})");
  MutilLanguage& language = Load("vi");
  EXPECT_TRUE(language.isChangeFont());
  EXPECT_EQ(language.languageCode4mutil(), "vi");
  EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("Power", ""), "Sức mạnh");
  EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("Complete", ""), "Complete");
}

TEST_F(MutilLanguageTest, ALanguageWithoutATableUsesTheDefault) {
  MutilLanguage& language = Load("fr");
  EXPECT_FALSE(language.isChangeFont());
  // The code stays "fr" although the texts are the default ones, so it does not tell which table
  // is loaded.
  EXPECT_EQ(language.languageCode4mutil(), "fr");
  EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("Power", ""), "Power");
  EXPECT_EQ(Load("").languageCode4mutil(), "default");
}

TEST_F(MutilLanguageTest, ShortOrUnreadableTablesFallBackWithoutTheFontChange) {
  // Besides a very short table and plain text, two cases are valid JSON of the wrong shape: a
  // number as a value, and an array at the top. One bad value rejects the whole table, so the font
  // stays unchanged too.
  for (const char* broken : {"{\"a\":\"b\"}", "{\"Power\": 5, \"x\": \"long enough\"}", "not json at all",
                             "[\"Power\", \"Poder\", \"x\"]"}) {
    WriteTable("vi", broken);
    MutilLanguage& language = Load("vi");
    EXPECT_FALSE(language.isChangeFont()) << broken;
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("Power", ""), "Power") << broken;
  }
}

TEST_F(MutilLanguageTest, ACodeThatIsNotANameNeverReachesAPath) {
  WriteTable("es", R"({"Power": "de aquí", "padding": "........"})");
  // The code becomes part of a file name, so separators, dots, spaces and control characters are
  // refused, while the hyphen and underscore of real codes pass. A refused saved code leads to
  // "default", not to the device's "en".
  for (const char* code : {"../texts/Langs/es", "es/../es", "e s", "es\n", "vi;rm", ""}) {
    engine::Prefs().SetString(MutilLanguage::kLanguageSetting, code);
    MutilLanguage& language = Load("en");
    EXPECT_EQ(language.languageCode4mutil(), "default") << code;
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("Power", ""), "Power") << code;
  }
  EXPECT_TRUE(MutilLanguage::IsValidLanguageCode("pt-BR"));
  EXPECT_TRUE(MutilLanguage::IsValidLanguageCode("zh_Hant"));
  EXPECT_FALSE(MutilLanguage::IsValidLanguageCode("a.b"));
}

TEST_F(MutilLanguageTest, TheSavedChoiceWinsOverTheDevice) {
  engine::Prefs().SetString(MutilLanguage::kLanguageSetting, "es");
  MutilLanguage& language = Load("vi");
  EXPECT_EQ(language.languageCode4mutil(), "es");
  // The font follows the language in use; the device's "vi" has no say once a choice is saved.
  EXPECT_FALSE(language.isChangeFont());
  EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("Power", ""), "Poder");
}

TEST_F(MutilLanguageTest, FormattingAndCase) {
  // Written under the name "default", this table replaces the game's own default texts for the
  // test.
  WriteTable("default",
             R"({"lvl": "Level {0}", "mixed": "hELLO wORLD", "speed": "{0:0.0} s", "pad": "{0:d2}", "one": "é"})");
  Load("default");
  EXPECT_EQ(MutilLanguage::getStringWithKey("lvl", StateCapText::None, FormatText::F_Int, 12, ""), "Level 12");
  // Without a format type the argument is ignored and the placeholder stays in the text.
  EXPECT_EQ(MutilLanguage::getStringWithKey("lvl", StateCapText::None, FormatText::None, 12, ""), "Level {0}");
  // A missing key returns the caller's default text as it is, so its placeholder is not filled
  // even with F_Int.
  EXPECT_EQ(MutilLanguage::getStringWithKey("missing {0}", StateCapText::None, FormatText::F_Int, 12, "x {0}"),
            "x {0}");
  // FirstCapOnly lowers everything after the first letter, whereas FirstCap changes the first
  // letter and leaves the rest alone.
  EXPECT_EQ(MutilLanguage::getStringWithKey("mixed", StateCapText::FirstCapOnly, FormatText::None, {}, ""),
            "Hello world");
  EXPECT_EQ(MutilLanguage::getStringWithKey("mixed", StateCapText::FirstCap, FormatText::None, {}, ""), "HELLO wORLD");
  EXPECT_EQ(MutilLanguage::getStringWithKey("mixed", StateCapText::AllLow, FormatText::None, {}, ""), "hello world");
  // 1.25 is exact in binary, so one decimal is a true tie; the expected result is 1.2, not 1.3.
  EXPECT_EQ(MutilLanguage::getStringWithKey("speed", StateCapText::None, FormatText::F_Float, 1.25f, ""), "1.2 s");
  EXPECT_EQ(MutilLanguage::getStringWithKey("pad", StateCapText::None, FormatText::F_Int, 7, ""), "07");
  // This letter takes two bytes in UTF-8, so casing has to work on whole characters and not on
  // bytes.
  EXPECT_EQ(MutilLanguage::getStringWithKey("one", StateCapText::FirstCap, FormatText::None, {}, ""), "É");
  EXPECT_EQ(mygame::sdk::ApplyCap("đường phố", StateCapText::AllCap), "ĐƯỜNG PHỐ");
  EXPECT_EQ(mygame::sdk::ApplyCap("", StateCapText::FirstCap), "");
}

TEST_F(MutilLanguageTest, AChangeOfLanguageShowsEveryLabelAgain) {
  Load("default");
  TextMutil* label = scene.CreateObject("Label")->AddComponent<TextMutil>();
  label->key = "Power";
  label->setText();
  EXPECT_EQ(label->text, "Power");
  // setLang stores the choice and refreshes labels already in the scene; the label is not told to
  // update by the test.
  MutilLanguage::Instance()->setLang("es");
  EXPECT_EQ(engine::Prefs().GetString(MutilLanguage::kLanguageSetting), "es");
  EXPECT_EQ(label->text, "Poder");
  EXPECT_FALSE(label->UsesAlternativeFont());
  MutilLanguage::Instance()->setLang("vi");
  EXPECT_EQ(label->text, "Sức mạnh");
  EXPECT_TRUE(label->UsesAlternativeFont());

  TextMutil* keyless = scene.CreateObject("Plain")->AddComponent<TextMutil>();
  MutilLanguage::Instance()->setText(*keyless, "as given");
  EXPECT_EQ(keyless->text, "as given");
  // Given this particular text, setText leaves the label as it was.
  MutilLanguage::Instance()->setText(*keyless, "0d0o");
  EXPECT_EQ(keyless->text, "as given");
  // The language is still "vi" from the step above, so the key is found in the game's Vietnamese
  // table and "x" goes unused.
  MutilLanguage::Instance()->setTextWithKey(*keyless, "Complete", "x");
  EXPECT_EQ(keyless->text, "Hoàn thành");
}

}  // namespace
