#pragma once
// The note language of music recipes: note names ("C4", "F#3", "Bb2"), note lines
// ("C4:1 E4:0.5 . G4+B4:2") and drum step lines ("X..x..x.").

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "synth/recipe.h"

namespace soundbuild {

/// A note line or step line that cannot be read; the message names the token.
class NoteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// MIDI number of a note name (C4 = 60, A4 = 69), or nothing if it is not one.
std::optional<float> ParseNoteName(std::string_view name);

/// Reads a line of tokens, starting at `beat`, and returns the beat after its last token.
/// A token is NOTES[:BEATS][@VELOCITY]: NOTES is a note name, several joined by '+', or '.' for a rest;
/// BEATS may be a fraction ("1/3") and defaults to `step`. '|' may separate bars.
float ParseNoteLine(std::string_view line, float beat, float step, std::vector<NoteEvent>& events);

/// Reads a drum line, one character a step: 'X' accent, 'x' hit, 'o' soft hit, '.' or '-' rest;
/// spaces and '|' are ignored. Returns the beat after the last step.
float ParseStepLine(std::string_view line, float beat, float step, std::optional<float> note,
                    std::vector<NoteEvent>& events);

}  // namespace soundbuild
