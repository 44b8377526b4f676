/*
 * Writes text into labels and switches buttons for the screens. The public text setters differ
 * only in where the string comes from: a raw value, the game's tables, a caller's dictionary or a
 * running event. Each wraps that source in a callback and hands it to Write, which prepares the
 * label and runs the callback at once. No state is kept here, so every call looks its text up
 * afresh.
 */
#include "screens/ui_extention.h"

#include <exception>
#include <stdexcept>

#include "data/hub/data_manager.h"
#include "data/lang/text_mutil.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "events/event_manager.h"

namespace {

// Any negative rate means no resize, because Write scales only from 0 upwards; 0 itself would
// still reach Resize.
constexpr float kNoResize = -1.0f;

MutilLanguage::StringTable ToTable(const std::map<std::string, std::string>& dic) {
  return MutilLanguage::StringTable(dic.begin(), dic.end());
}

}  // namespace

// The text is built inside the try block, so an exception from a lookup or from formatting is
// logged like a missing label. The label then keeps its old text, though a resize done just before
// stays in effect.
void UIExtention::Write(engine::Text* label, const std::function<std::string()>& text, float sizeRate) {
  try {
    if (!label) throw std::invalid_argument("no label");
    TextMutil* mutil = label->Obj().GetComponent<TextMutil>();
    if (!mutil) mutil = label->Obj().AddComponent<TextMutil>();
    mutil->Initialized(false, false);
    if (sizeRate >= 0.0f) mutil->Resize(sizeRate);
    label->SetText(text());
  } catch (const std::exception& e) {
    engine::Log::Debug("UIExtention: ex={}", e.what());
  }
}

// The lambda holds only a view of the caller's characters. That works because Write calls it
// before returning; it must not be stored for later.
void UIExtention::SetValue(engine::Text* label, std::string_view value) {
  Write(
      label, [value] { return std::string(value); }, kNoResize);
}

void UIExtention::SetValue(engine::Text* label, std::string_view value, float sizeRate) {
  Write(
      label, [value] { return std::string(value); }, sizeRate);
}

void UIExtention::SetText(engine::Text* label, std::string_view key, StateCapText stateCap, FormatText stateFormat,
                          const FormatArg& obFormat) {
  // An empty key leaves the label exactly as it was, rather than blanking it.
  if (key.empty()) return;
  Write(
      label, [&] { return MutilLanguage::getStringWithKey(key, stateCap, stateFormat, obFormat, ""); }, kNoResize);
}

void UIExtention::SetText(engine::Text* label, std::string_view key, float sizeRate, StateCapText stateCap,
                          FormatText stateFormat, const FormatArg& obFormat) {
  if (key.empty()) return;
  Write(
      label, [&] { return MutilLanguage::getStringWithKey(key, stateCap, stateFormat, obFormat, ""); }, sizeRate);
}

void UIExtention::SetTextFromDic(engine::Text* label, std::string_view key, const Dictionary* dataLang,
                                 StateCapText stateCap, FormatText stateFormat, const FormatArg& obFormat) {
  SetTextFromDic(label, key, dataLang, kNoResize, stateCap, stateFormat, obFormat);
}

void UIExtention::SetTextFromDic(engine::Text* label, std::string_view key, const Dictionary* dataLang, float sizeRate,
                                 StateCapText stateCap, FormatText stateFormat, const FormatArg& obFormat) {
  // A null or empty dictionary also ends the call, with no fallback to the game's own tables.
  if (!dataLang || dataLang->empty() || key.empty()) return;
  Write(
      label,
      [&] { return MutilLanguage::getStringWithKey(key, ToTable(*dataLang), stateCap, stateFormat, obFormat, ""); },
      sizeRate);
}

void UIExtention::SetTextFromEvent(engine::Text* label, std::string_view key, EEventName eventName,
                                   StateCapText stateCap, FormatText stateFormat, const FormatArg& obFormat) {
  SetTextFromEvent(label, key, eventName, kNoResize, stateCap, stateFormat, obFormat);
}

void UIExtention::SetTextFromEvent(engine::Text* label, std::string_view key, EEventName eventName, float sizeRate,
                                   StateCapText stateCap, FormatText stateFormat, const FormatArg& obFormat) {
  if (key.empty()) return;
  Write(
      label,
      [&] {
        MutilLanguage::StringTable table;
        if (DataManager* hub = DataManager::Instance()) table = ToTable(hub->dicLocalLang());
        EventManager* events = EventManager::Instance();
        if (events && events->IsEventAble()) {
          const std::string& code = MutilLanguage::Instance()->languageCode4mutil();
          for (const EventData& event : events->cache->listEvent) {
            if (event.eventName != eventName) continue;
            const auto lang = event.langData.find(code);
            // The event's table replaces the local one as a whole; the two are not merged. It is
            // taken only when it holds the key, so a key missing there is still looked up in the
            // local table.
            if (lang != event.langData.end() && lang->second.contains(std::string(key))) table = ToTable(lang->second);
            // Only the first event with this name counts, even if it lacks the language or the
            // key.
            break;
          }
        }
        return MutilLanguage::getStringWithKey(key, table, stateCap, stateFormat, obFormat, "");
      },
      sizeRate);
}

void UIExtention::SetInteractable(engine::Button* bt, bool interactable) {
  if (!bt) return;
  std::vector<engine::Graphic*> graphics = bt->Obj().GetComponentsInChildren<engine::Graphic>();
  bt->SetInteractable(interactable);
  // The tint overwrites each graphic's own colour, so enabling the button again gives normalColor
  // to all of them, not the colours they had before.
  const engine::Color tint = interactable ? bt->normalColor : bt->disabledColor;
  for (engine::Graphic* graphic : graphics) graphic->color = tint;
}

// Only the upper end is clamped, so min must not be negative. For {10, 20, 30, 40}, min 1 and max
// 2 give 50, while min 1 and max 9 give 90.
int UIExtention::SumRange(const std::vector<int>& collection, int min, int max) {
  int sum = 0;
  for (int i = min; i <= max && i < static_cast<int>(collection.size()); ++i) sum += collection[static_cast<size_t>(i)];
  return sum;
}
