/*
 * Resolves the language code, loads its table and answers text lookups from it. initRes takes the
 * saved choice or the device language, reads that table and fills its gaps from the default one;
 * setLang stores a new choice, runs initRes and then refreshes the registered labels. Both
 * getStringWithKey forms end in Lookup, which finds, formats and re-cases in that order. The
 * single instance lives in Slot(), and a lookup made before it exists gives the default text.
 */
#include "data/lang/mutil_language.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>

#include "data/data_hooks.h"
#include "data/hub/data_manager.h"
#include "data/lang/letter_case.h"
#include "data/lang/text_mutil.h"
#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_key.h"

using mygame::sdk::FormatArg;
using mygame::sdk::FormatText;
using mygame::sdk::StateCapText;

namespace {

std::unique_ptr<MutilLanguage>& Slot() {
  static std::unique_ptr<MutilLanguage> instance;
  return instance;
}

// The resource of a language's table.
std::string TablePath(std::string_view code) { return "texts/Langs/" + std::string(code) + ".json"; }

// The members of a table resource, or nullopt when it is missing, too short, not a JSON object or
// holds a value that is not text.
std::optional<MutilLanguage::StringTable> ReadTable(std::string_view code) {
  const std::optional<std::string> text = engine::Assets::ReadText(TablePath(code));
  if (!text || text->size() <= MutilLanguage::kShortestTable) return std::nullopt;
  // With exceptions turned off, malformed JSON comes back as a discarded value, tested on the next
  // line.
  const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  MutilLanguage::StringTable table;
  for (auto it = json.begin(); it != json.end(); ++it) {
    // One value that is not text rejects the whole table, not just its own entry.
    if (!it.value().is_string()) return std::nullopt;
    table.emplace(it.key(), it.value().get<std::string>());
  }
  return table;
}

// Members not yet present are added; present keys keep their text.
void AddMissing(MutilLanguage::StringTable& into, const MutilLanguage::StringTable& from) {
  for (const auto& [key, text] : from) into.emplace(key, text);
}

std::string Lookup(std::string_view key, const MutilLanguage::StringTable* table, StateCapText stateCap,
                   FormatText stateFormat, const FormatArg& obFormat, std::string_view defaulttxt) {
  std::string text(defaulttxt);
  if (table) {
    auto found = table->find(key);
    if (found != table->end()) {
      text = found->second;
      // Any stateFormat but None formats the same way; the argument's own type decides how it is
      // written. Case is applied afterwards, so it reaches the inserted argument too: "Level {0}"
      // with "boss" and AllCap gives "LEVEL BOSS".
      if (stateFormat != FormatText::None) text = mygame::sdk::CompositeFormat(text, obFormat);
    }
  }
  return mygame::sdk::ApplyCap(std::move(text), stateCap);
}

}  // namespace

MutilLanguage* MutilLanguage::Instance() {
  std::unique_ptr<MutilLanguage>& instance = Slot();
  // The constructor is private, so std::make_unique could not call it.
  if (!instance) instance.reset(new MutilLanguage());
  return instance.get();
}

// Pointers from Instance() dangle after this, and the label list goes with the instance: labels
// created earlier are not in the next one's list.
void MutilLanguage::Reset() { Slot().reset(); }

bool MutilLanguage::IsValidLanguageCode(std::string_view code) {
  return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

void MutilLanguage::initRes() {
  std::string code = engine::Prefs().GetString(kLanguageSetting, langDefault);
  if (code == langDefault) {
    const DataHooks& hooks = DataHooks::Installed();
    code = hooks.deviceLanguage ? hooks.deviceLanguage() : std::string("en");
  }
  // Checked after both sources, because the code becomes part of a path in TablePath. A code such
  // as "../x" ends as "default".
  if (!IsValidLanguageCode(code)) code = langDefault;
  languageCode4mutil_ = code;

  // A reload starts from an empty table: the load only adds keys that are not present.
  dicStringCurr.clear();
  // The default table is not read here, since the fallback step below loads it in any case.
  std::optional<StringTable> table = code == langDefault ? std::nullopt : ReadTable(code);
  if (table) {
    isChangeFont_ =
        std::find(listCountryChangeFont.begin(), listCountryChangeFont.end(), code) != listCountryChangeFont.end();
    dicStringCurr = std::move(*table);
  } else {
    // The flag follows the table that was loaded, not the code: with "ja" chosen but its table
    // unreadable, the default texts show and the flag is false, while languageCode4mutil_ still
    // says "ja".
    isChangeFont_ = false;
  }
  if (std::optional<StringTable> fallback = ReadTable(langDefault)) AddMissing(dicStringCurr, *fallback);
  engine::Texts::Changed();  // interface texts shown by key look again

  // The program reads the table once before the scene holds a data hub (templates check their text
  // keys as they load), so a missing hub is no error here.
  if (DataManager* hub = DataManager::TryInstance()) hub->SetupLocalLang(languageCode4mutil_, langDefault);
}

// Unlike getStringWithKey, this creates the instance when there is none, though it loads no table.
// The empty optional lets a caller tell a missing key from an empty text.
std::optional<std::string> MutilLanguage::TextOfKey(std::string_view key) {
  const StringTable& table = Instance()->dicStringCurr;
  auto it = table.find(key);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

// The choice is stored as given and checked when initRes reads it back. Labels must wait for
// initRes, since they look their text up in the new table. An entry whose Get() is null is skipped
// but stays in the list.
void MutilLanguage::setLang(std::string_view lang) {
  engine::Prefs().SetString(kLanguageSetting, lang);
  initRes();
  for (engine::Ref<TextMutil>& label : listTxt_) {
    if (TextMutil* live = label.Get()) live->setText();
  }
}

std::string MutilLanguage::getStringWithKey(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                            const FormatArg& obFormat, std::string_view defaulttxt) {
  // Reads the slot directly, so that a lookup does not create the instance.
  MutilLanguage* instance = Slot().get();
  return Lookup(key, instance ? &instance->dicStringCurr : nullptr, stateCap, stateFormat, obFormat, defaulttxt);
}

std::string MutilLanguage::getStringWithKey(std::string_view key, const StringTable& dic, StateCapText stateCap,
                                            FormatText stateFormat, const FormatArg& obFormat,
                                            std::string_view defaulttxt) {
  // dic is consulted only while an instance exists, although the instance's own table plays no
  // part.
  return Lookup(key, Slot() ? &dic : nullptr, stateCap, stateFormat, obFormat, defaulttxt);
}

std::string MutilLanguage::getStringWithKeyNormal(std::string_view key, std::string_view defaulttxt) {
  return getStringWithKey(key, StateCapText::None, FormatText::None, FormatArg(), defaulttxt);
}

void MutilLanguage::setText(TextMutil& textui, std::string_view defaulttxt) {
  // False means only that the label's key is empty. A key missing from the table still returns
  // true and leaves the label with an empty text, so defaulttxt is not used then.
  if (textui.setText()) return;
  if (defaulttxt != "0d0o") textui.text = std::string(defaulttxt);
}

void MutilLanguage::setTextWithKey(TextMutil& textui, std::string_view key, std::string_view defaulttxt) {
  if (textui.setText(key)) return;
  if (defaulttxt != "0d0o") textui.text = std::string(defaulttxt);
}

namespace mygame::sdk {

std::string ApplyCap(std::string text, StateCapText stateCap) {
  if (text.empty()) return text;
  // A length in bytes, so the cut falls between characters: "ơn" becomes "Ơn" without splitting
  // its two-byte first letter.
  const size_t first = FirstCharLength(text);
  switch (stateCap) {
    case StateCapText::FirstCap: return ToUpper(std::string_view(text).substr(0, first)) + text.substr(first);
    // The first character is measured on the lower-cased copy, the string that is cut: "hELLO"
    // gives "hello", then "Hello".
    case StateCapText::FirstCapOnly: {
      const std::string lower = ToLower(text);
      const size_t lowerFirst = FirstCharLength(lower);
      return ToUpper(std::string_view(lower).substr(0, lowerFirst)) + lower.substr(lowerFirst);
    }
    case StateCapText::AllCap: return ToUpper(text);
    case StateCapText::AllLow: return ToLower(text);
    default: return text;
  }
}

}  // namespace mygame::sdk
