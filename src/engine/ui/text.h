#pragma once
// Interface text: rich (or literal) UTF-8 text laid out in the object's rectangle, with an
// outline and a shadow, optionally shrunk until it fits.
//
// The layout happens in the layout pass (UiSystem::Layout) whenever the text, its style, its
// rectangle or the canvas scale changed; painting only draws the quads built then. TextFits()
// tells whether every character shows inside the rectangle, for tests and the layout check.

#include <string>
#include <vector>

#include "engine/text/text_key.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_state.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  Text(const Text& other);

  void Describe(Fields& fields) override;
  void Paint(const UiPaintContext& context) const override;

  /// What shows: the dictionary's text for `key` when it has one, else `text`.
  std::string GetText() const;
  void SetText(std::string value) {
    text = std::move(value);
    key.key.clear();
  }
  TextStyle Style() const;
  TextEffects Effects() const;

  /// Lays out for the current rectangle when anything changed; `pixelsPerUnit` picks the
  /// rasterised size.
  void Rebuild(float pixelsPerUnit);
  const TextLayoutResult& Layout() const { return layout_; }
  /// The characters shown, without tags (as of the last layout).
  const std::string& PlainText() const { return layout_.plain; }
  /// Every character shows inside the rectangle (as of the last layout).
  bool TextFits() const { return layout_.Fits(); }
  /// Whether the text would show whole in a rectangle of this size.
  bool TextFits(glm::vec2 size) const;
  /// Width without wrapping; height when wrapped at `wrapWidth`.
  glm::vec2 PreferredSize(float wrapWidth) const;

  std::string text;
  TextKey key;  // a text of the game's dictionary, in the player's language, shown instead of `text`
  std::string font = "Body";
  float fontSize = 32.0f;
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float minSize = 12.0f;
  float lineSpacing = 1.0f;
  bool rich = true;                                         // false for text that players wrote: tags show as typed
  Color outlineColor = Color::FromBytes(0x1B, 0x15, 0x33);  // the art's ink
  float outlineWidth = 0.0f;                                // canvas units at fontSize
  Color shadowColor = colors::kClear;
  glm::vec2 shadowOffset{0.0f};

 private:
  struct Built {
    std::string text;
    TextStyle style;
    TextEffects effects;
    glm::vec2 box{-1.0f};
    float pixelsPerUnit = 0.0f;
    bool operator==(const Built&) const = default;
  };
  struct Measured {
    std::string text;
    TextStyle style;
    float wrapWidth = -1.0f;
    glm::vec2 size{0.0f};
  };
  Built built_;
  mutable UiState<Measured> measured_;  // the last preferred size asked for
  TextLayoutResult layout_;
  std::vector<TextQuad> quads_;
};

}  // namespace engine
