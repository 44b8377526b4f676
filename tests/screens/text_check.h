#pragma once
// Whether every text a player can see reads whole: it fits its box (a text that shrinks to fit has
// found a size that does), and it is not drawn below the smallest size the interface allows.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace text_check
