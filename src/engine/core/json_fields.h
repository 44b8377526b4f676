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

/// False, with the reasons appended to `errors`, when the text is not JSON or does not fit.
bool ReadJsonFields(std::string_view text, std::string_view source, StructSlot& record,
                    std::vector<std::string>& errors, UnknownFields unknown = UnknownFields::Error);
bool ReadJsonFields(std::string_view text, std::string_view source, ListSlot& list, std::vector<std::string>& errors,
                    UnknownFields unknown = UnknownFields::Error);

}  // namespace engine
