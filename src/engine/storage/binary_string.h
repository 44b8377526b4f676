#pragma once
// The game's cache files hold exactly one string in the .NET binary-formatter stream layout (MS-NRBF):
// a serialization header (root id 1, header id -1, version 1.0), one BinaryObjectString record
// (object id 1, UTF-8 with a 7-bit-encoded length) and a message end. This codec writes that layout
// and reads back only that layout: any other stream is refused, never half read.
//
// Depends on nothing else in the engine, so that the fuzz target can build it alone.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The stream for `text`, which must be UTF-8 (DecodeBinaryString refuses anything else).
std::string EncodeBinaryString(std::string_view text);

/// The string held by a stream of exactly the layout above, or nullopt for any other bytes:
/// a wrong record, id or version, a length that is not in shortest form or runs past the end,
/// bytes that are not UTF-8, or anything after the message end.
std::optional<std::string> DecodeBinaryString(std::string_view bytes);

/// True if `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace engine
