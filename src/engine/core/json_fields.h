#pragma once
// Records from JSON text: any record or list that lists its fields with Describe(Fields&) is read
// by the same rules as templates. Strict reading makes an unknown field an error; lenient reading
// (text from outside) skips unknown fields, but a known field of the wrong type still fails the
// whole read. Errors name the source and the field path ("tables/tanks.json.playerTank[3].tankHp:
// expected a whole number").

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

enum class UnknownFields { Error, Skip };

/// The deepest nesting of arrays and objects that JSON from outside may have. Copying or writing out
/// a value recurses once a level, so text nested much deeper would overflow the stack.
inline constexpr int kMostJsonDepth = 100;
/// Whether the arrays and objects of a JSON text nest at most `most` deep (strings are skipped; the
/// text need not be valid JSON).
bool JsonNestsAtMost(std::string_view text, int most = kMostJsonDepth);

/// False, with the reasons appended to `errors`, when the text is not JSON, nests deeper than
/// kMostJsonDepth, or does not fit.
bool ReadJsonFields(std::string_view text, std::string_view source, StructSlot& record,
                    std::vector<std::string>& errors, UnknownFields unknown = UnknownFields::Error);
bool ReadJsonFields(std::string_view text, std::string_view source, ListSlot& list, std::vector<std::string>& errors,
                    UnknownFields unknown = UnknownFields::Error);

}  // namespace engine
