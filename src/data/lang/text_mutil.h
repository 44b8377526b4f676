#pragma once
// TextMutil: a label that shows a localised text by key. It registers with MutilLanguage so that a
// change of language shows every label's text again. Until the interface kit's text control is
// bound to it, the text it would show is kept in `text`.

#include <string>
#include <string_view>

#include "data/lang/mutil_language.h"
#include "engine/core/component.h"

class TextMutil : public engine::Component {
 public:
  void OnCreate() override;
  void Describe(engine::Fields& fields) override;

  /// Shows the text of its key; false (nothing changed) when it has no key.
  bool setText();
  /// Shows the text of the given key; false when the key is empty.
  bool setText(std::string_view otherKey);
  /// Whether the label should switch to the alternative font.
  bool UsesAlternativeFont() const;
  /// Whether the label's own key is applied when it starts or wakes; also records the label's
  /// font size as the base size unless one was recorded before.
  void Initialized(bool isSetStart, bool isSetAwake);
  /// The label's font size becomes the base size times fontSize (truncated), fixed from then on.
  void Resize(float fontSize);
  float BaseFontSize() const { return baseFontSize_; }
  bool IsFixedSize() const { return fixedSize_; }

  std::string key;
  mygame::sdk::StateCapText stateCap = mygame::sdk::StateCapText::None;
  mygame::sdk::FormatText stateFormat = mygame::sdk::FormatText::None;
  mygame::sdk::FormatArg objectFormat;
  std::string text;  // what the label shows
  bool isSetStart = true;
  bool isSetAwake = true;

 private:
  void RecordBaseSize();

  float baseFontSize_ = -1.0f;
  bool fixedSize_ = false;
};
