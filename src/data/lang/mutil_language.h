#pragma once
// MutilLanguage: the text table of the current language, a flat map from text key to text, loaded
// from "Langs/<code>" with the keys it lacks filled from the default language. Screens ask it for
// the text of a key, optionally formatted with one argument and re-cased; it also tells the
// localised labels whether the language needs the alternative font.
//
// A language code names a file, so it is checked first: letters, digits, '-' and '_' only; any
// other code, like a missing or unreadable table, falls back to the default language.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/lang/composite_format.h"
#include "engine/core/fields.h"
#include "engine/core/lifetime.h"

class TextMutil;

namespace mygame::sdk {

ENGINE_ENUM(StateCapText, int32_t, None = 0, FirstCap = 1, FirstCapOnly = 2, AllCap = 3, AllLow = 4)
ENGINE_ENUM(FormatText, int32_t, None = 0, F_String = 1, F_Int = 2, F_Float = 3)

}  // namespace mygame::sdk

class MutilLanguage {
 public:
  using StringTable = std::map<std::string, std::string, std::less<>>;

  static constexpr const char* langDefault = "default";
  static constexpr bool isConvertCountryCode2Lang = false;
  /// The saved language choice, plain; "default" follows the device.
  static constexpr const char* kLanguageSetting = "mem_set_lang";
  /// Tables of this many characters or fewer count as missing.
  static constexpr size_t kShortestTable = 9;

  /// The instance; the first call makes it with an empty table.
  static MutilLanguage* Instance();
  /// Drops the instance, as before the first Instance() (tests, and a restart of the platform layer).
  static void Reset();

  /// Chooses the language and loads its table.
  void initRes();
  /// Stores the choice, reloads and asks every registered label to show its text again.
  void setLang(std::string_view lang);

  /// The text of key in the current table, formatted with obFormat when stateFormat says so and
  /// re-cased; defaulttxt (re-cased, never formatted) when the key is missing or there is no
  /// instance yet.
  static std::string getStringWithKey(std::string_view key, mygame::sdk::StateCapText stateCap,
                                      mygame::sdk::FormatText stateFormat, const mygame::sdk::FormatArg& obFormat,
                                      std::string_view defaulttxt);
  /// The same over a given table (the data hub's local texts).
  static std::string getStringWithKey(std::string_view key, const StringTable& dic, mygame::sdk::StateCapText stateCap,
                                      mygame::sdk::FormatText stateFormat, const mygame::sdk::FormatArg& obFormat,
                                      std::string_view defaulttxt);
  static std::string getStringWithKeyNormal(std::string_view key, std::string_view defaulttxt);

  /// Lets the label show its own key; otherwise its text becomes defaulttxt, unless defaulttxt is
  /// "0d0o", which leaves it unchanged.
  void setText(TextMutil& textui, std::string_view defaulttxt);
  void setTextWithKey(TextMutil& textui, std::string_view key, std::string_view defaulttxt);

  /// Letters, digits, '-' and '_', and not empty.
  static bool IsValidLanguageCode(std::string_view code);
  /// The current table's text of key, or none; the dictionary of interface texts shown by key.
  static std::optional<std::string> TextOfKey(std::string_view key);

  const std::string& languageCode4mutil() const { return languageCode4mutil_; }
  void SetLanguageCode4mutil(std::string code) { languageCode4mutil_ = std::move(code); }
  bool isChangeFont() const { return isChangeFont_; }
  void SetIsChangeFont(bool change) { isChangeFont_ = change; }
  std::vector<engine::Ref<TextMutil>>& listTxt() { return listTxt_; }
  const StringTable& Table() const { return dicStringCurr; }

  std::vector<std::string> listCountryChangeFont = {"vi", "th", "ja", "ko"};

 private:
  MutilLanguage() = default;

  StringTable dicStringCurr;
  std::string languageCode4mutil_;
  std::vector<engine::Ref<TextMutil>> listTxt_;
  bool isChangeFont_ = false;
};

namespace mygame::sdk {

/// Re-cases a text: FirstCap upper-cases the first character, FirstCapOnly lower-cases the rest as
/// well, AllCap and AllLow the whole text. Works on ASCII letters.
std::string ApplyCap(std::string text, StateCapText stateCap);

}  // namespace mygame::sdk
