#pragma once
// UIExtention holds the helpers through which every screen writes its labels and switches its
// buttons. A label written here keeps the text written: its localised-text component is told not
// to put its own key back when the label starts. A font scale always counts from the label's first
// recorded size. No setter lets an error reach the screen that called it.

#include <fmt/format.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/lang/mutil_language.h"

namespace engine {
class Text;
class Button;
}  // namespace engine
enum class EEventName;

class UIExtention {
 public:
  using StateCapText = mygame::sdk::StateCapText;
  using FormatText = mygame::sdk::FormatText;
  using FormatArg = mygame::sdk::FormatArg;
  using Dictionary = std::map<std::string, std::string>;

  // Raw texts: numbers, names, server texts.
  static void SetValue(engine::Text* label, std::string_view value);
  static void SetValue(engine::Text* label, std::string_view value, float sizeRate);
  template <class T>
  requires(!std::is_convertible_v<const T&, std::string_view>) static void SetValue(engine::Text* label,
                                                                                    const T& value) {
    SetValue(label, std::string_view(fmt::format("{}", value)));
  }
  template <class T>
  requires(!std::is_convertible_v<const T&, std::string_view>) static void SetValue(engine::Text* label, const T& value,
                                                                                    float sizeRate) {
    SetValue(label, std::string_view(fmt::format("{}", value)), sizeRate);
  }

  // Texts of the game's language tables, by key.
  static void SetText(engine::Text* label, std::string_view key, StateCapText stateCap = StateCapText::None,
                      FormatText stateFormat = FormatText::None, const FormatArg& obFormat = {});
  static void SetText(engine::Text* label, std::string_view key, float sizeRate,
                      StateCapText stateCap = StateCapText::None, FormatText stateFormat = FormatText::None,
                      const FormatArg& obFormat = {});
  static void SetTextFromDic(engine::Text* label, std::string_view key, const Dictionary* dataLang,
                             StateCapText stateCap = StateCapText::None, FormatText stateFormat = FormatText::None,
                             const FormatArg& obFormat = {});
  static void SetTextFromDic(engine::Text* label, std::string_view key, const Dictionary* dataLang, float sizeRate,
                             StateCapText stateCap = StateCapText::None, FormatText stateFormat = FormatText::None,
                             const FormatArg& obFormat = {});
  /// Over the running event's own table of the current language when it has the key, else over the
  /// game's local table.
  static void SetTextFromEvent(engine::Text* label, std::string_view key, EEventName eventName,
                               StateCapText stateCap = StateCapText::None, FormatText stateFormat = FormatText::None,
                               const FormatArg& obFormat = {});
  static void SetTextFromEvent(engine::Text* label, std::string_view key, EEventName eventName, float sizeRate,
                               StateCapText stateCap = StateCapText::None, FormatText stateFormat = FormatText::None,
                               const FormatArg& obFormat = {});

  /// Switches the button and tints every active graphic under it with its normal or disabled colour.
  static void SetInteractable(engine::Button* bt, bool interactable);

  /// Sum of collection[min..max], both included, stopping at the end; 0 when min > max.
  static int SumRange(const std::vector<int>& collection, int min, int max);
  template <class T, class Pred>
  static int IndexOf(std::span<const T> collection, Pred predicate) {
    for (size_t i = 0; i < collection.size(); ++i)
      if (predicate(collection[i])) return static_cast<int>(i);
    return -1;
  }
  template <class T, class Pred>
  static int IndexOf(const std::vector<T>& collection, Pred predicate) {
    return IndexOf(std::span<const T>(collection), predicate);
  }

 private:
  /// Steps shared by every setter: the localised-text component, the font scale (sizeRate < 0: none),
  /// then the text; errors go to the log.
  static void Write(engine::Text* label, const std::function<std::string()>& text, float sizeRate);
};
