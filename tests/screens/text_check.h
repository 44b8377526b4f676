#pragma once
// Whether every text a player can see reads whole: it fits its box (a text that shrinks to fit has
// found a size that does), and it is not drawn below the smallest size the interface allows.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace text_check {

constexpr float kSmallestText = 18.0f;  // canvas units: pixels on a 1280x720 screen
constexpr float kSizeTolerance = 0.01f;

/// The shown texts under `object` that clip or are drawn too small, one line each. Lay the
/// interface out first.
inline void Faults(const engine::Object& object, std::vector<std::string>& faults) {
  if (!object.ActiveSelf()) return;
  const engine::Text* text = object.GetComponent<engine::Text>();
  if (text && text->Enabled() && !text->PlainText().empty()) {
    if (!text->TextFits())
      faults.push_back(fmt::format("{} \"{}\" is clipped", object.Path(), text->PlainText()));
    else if (text->Layout().fontSize < kSmallestText - kSizeTolerance)
      faults.push_back(
          fmt::format("{} \"{}\" is drawn at {:.0f}", object.Path(), text->PlainText(), text->Layout().fontSize));
  }
  for (const engine::Object* child : object.Children()) Faults(*child, faults);
}

inline std::vector<std::string> Faults(const engine::Object& object) {
  std::vector<std::string> faults;
  Faults(object, faults);
  return faults;
}

/// Fails the running test once for each fault under `object`, saying where it was seen.
inline void ExpectWhole(const engine::Object& object, const std::string& where) {
  for (const std::string& fault : Faults(object)) ADD_FAILURE() << where << ": " << fault;
}

/// The screen shapes a screen's texts are checked at, in window pixels: 16:9, 4:3 and 21:9.
inline constexpr std::array<glm::vec2, 3> kShapes{glm::vec2(1280.0f, 720.0f), glm::vec2(1024.0f, 768.0f),
                                                  glm::vec2(2340.0f, 1080.0f)};

/// Runs `visit(check)` once at each shape of the screen. `check(what)` lets the scene settle
/// (`settle`), lays the interface out and fails the test once for each fault under `canvas`, naming
/// what was shown, the language and the shape.
template <class Ui, class Settle, class Visit>
void AtEachShape(Ui& ui, const engine::Object& canvas, const std::string& language, Settle settle, Visit visit) {
  for (const glm::vec2 size : kShapes) {
    ui.SetScreenSize(size);
    const auto check = [&](const std::string& what) {
      settle();
      ui.Layout();
      ExpectWhole(canvas, fmt::format("{} in {} at {}x{}", what, language, size.x, size.y));
    };
    visit(check);
  }
}

}  // namespace text_check
