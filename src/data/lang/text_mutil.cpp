/*
 * Keeps a label's text and font size in step with the language table. Creation adds the label to
 * the shared list that setLang walks, and setText looks the key up afresh with the label's own
 * case and format settings.
 */
#include "data/lang/text_mutil.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(TextMutil);

void TextMutil::OnCreate() { MutilLanguage::Instance()->listTxt().emplace_back(this); }

void TextMutil::Describe(engine::Fields& fields) {
  fields("key", key)("stateCap", stateCap)("stateFormat", stateFormat);
}

bool TextMutil::setText() { return setText(key); }

bool TextMutil::setText(std::string_view otherKey) {
  if (otherKey.empty()) return false;
  text = MutilLanguage::getStringWithKey(otherKey, stateCap, stateFormat, objectFormat, "");
  return true;
}

bool TextMutil::UsesAlternativeFont() const { return MutilLanguage::Instance()->isChangeFont(); }

void TextMutil::RecordBaseSize() {
  // A negative size means not recorded yet. A missing text control records 0, which counts as
  // recorded.
  if (baseFontSize_ >= 0.0f) return;
  const engine::Text* label = Obj().GetComponent<engine::Text>();
  baseFontSize_ = label ? label->fontSize : 0.0f;
}

void TextMutil::Initialized(bool setStart, bool setAwake) {
  isSetStart = setStart;
  isSetAwake = setAwake;
  RecordBaseSize();
}

void TextMutil::Resize(float fontSize) {
  // Scaling starts from the recorded base, so calls do not compound: Resize(0.5) on size 25 gives
  // 12 however often it runs.
  RecordBaseSize();
  if (engine::Text* label = Obj().GetComponent<engine::Text>())
    label->fontSize = static_cast<float>(static_cast<int>(baseFontSize_ * fontSize));
  fixedSize_ = true;
}
