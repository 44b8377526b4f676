/*
 * Turns note lines and drum lines into NoteEvents appended to the caller's list. Each line parser
 * takes the beat to start at and returns the beat where it stopped, so lines can be chained by
 * feeding one result into the next call. Text that cannot be read throws NoteError, and events
 * read before the throw stay in the list. The number and note-name parsers return an empty
 * optional instead and leave the wording to their caller.
 */
#include "synth/notes.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace soundbuild {
namespace {

constexpr float kAccent = 1.0f;
constexpr float kHit = 0.75f;
constexpr float kSoftHit = 0.45f;
constexpr int kSemitonesFromC[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

// Reads the whole text as a finite number, or as a fraction by calling itself on both sides of the
// slash: "1/4" gives 0.25. A zero divisor, empty text or trailing characters give nothing.
std::optional<float> ParseNumber(std::string_view text) {
  auto slash = text.find('/');
  if (slash != std::string_view::npos) {
    auto top = ParseNumber(text.substr(0, slash));
    auto bottom = ParseNumber(text.substr(slash + 1));
    if (!top || !bottom || *bottom == 0.0f) return std::nullopt;
    return *top / *bottom;
  }
  float value = 0.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The tokens are views into the line, so they are valid only while its text lives.
std::vector<std::string_view> SplitTokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '|' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '|' && line[i] != '\t') ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

}  // namespace

std::optional<float> ParseNoteName(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitonesFromC[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  std::string_view octaveText = name.substr(i);
  int octave = 0;
  auto [end, error] = std::from_chars(octaveText.data(), octaveText.data() + octaveText.size(), octave);
  if (octaveText.empty() || error != std::errc() || end != octaveText.data() + octaveText.size()) return std::nullopt;
  if (octave < 0 || octave > 9) return std::nullopt;
  // Bb2 gives (2 + 1) * 12 + 10 = 46. An accidental may cross the octave: Cb4 is 59, the same as
  // B3.
  return static_cast<float>((octave + 1) * 12 + semitone);
}

float ParseNoteLine(std::string_view line, float beat, float step, std::vector<NoteEvent>& events) {
  for (std::string_view token : SplitTokens(line)) {
    NoteEvent event;
    event.beat = beat;
    event.beats = step;
    std::string_view head = token;
    if (auto at = head.find('@'); at != std::string_view::npos) {
      auto velocity = ParseNumber(head.substr(at + 1));
      if (!velocity || *velocity < 0.0f || *velocity > 1.0f)
        throw NoteError(fmt::format("'{}': velocity must be a number from 0 to 1", token));
      event.velocity = *velocity;
      head = head.substr(0, at);
    }
    if (auto colon = head.find(':'); colon != std::string_view::npos) {
      auto beats = ParseNumber(head.substr(colon + 1));
      if (!beats || *beats <= 0.0f)
        throw NoteError(fmt::format("'{}': length must be a positive number of beats", token));
      event.beats = *beats;
      head = head.substr(0, colon);
    }
    // A rest moves the beat on but adds no event. With a step of 1 from beat 0, "C4 . E4:0.5" puts
    // notes at 0 and 2 and returns 2.5.
    beat += event.beats;
    if (head == "." || head == "r") continue;
    while (!head.empty()) {
      auto plus = head.find('+');
      std::string_view name = head.substr(0, plus);
      auto note = ParseNoteName(name);
      if (!note) throw NoteError(fmt::format("'{}': '{}' is not a note name like C4, F#3 or Bb2", token, name));
      event.notes.push_back(*note);
      head = plus == std::string_view::npos ? std::string_view() : head.substr(plus + 1);
    }
    events.push_back(std::move(event));
  }
  return beat;
}

float ParseStepLine(std::string_view line, float beat, float step, std::optional<float> note,
                    std::vector<NoteEvent>& events) {
  for (char c : line) {
    if (c == ' ' || c == '|') continue;
    float velocity = 0.0f;
    switch (c) {
      case 'X': velocity = kAccent; break;
      case 'x': velocity = kHit; break;
      case 'o': velocity = kSoftHit; break;
      case '.':
      case '-': break;
      default: throw NoteError(fmt::format("'{}': steps are X, x, o, '.' or '-'", c));
    }
    // Zero velocity marks a rest, which only takes up time: "X..x" with a step of 0.25 from beat 0
    // gives hits at 0 and 0.75 and returns 1.
    if (velocity > 0.0f) {
      NoteEvent event;
      event.beat = beat;
      event.beats = step;
      event.velocity = velocity;
      if (note) event.notes.push_back(*note);
      events.push_back(std::move(event));
    }
    beat += step;
  }
  return beat;
}

}  // namespace soundbuild
