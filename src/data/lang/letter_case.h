#pragma once
// Upper and lower case of UTF-8 text for the languages the game ships: ASCII, the Latin-1 letters
// (Spanish), Latin Extended-A and the Vietnamese letters of Latin Extended Additional, with Ơ and Ư.
// Other characters stay as they are.

#include <string>
#include <string_view>

namespace mygame::sdk {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The length in bytes of the first UTF-8 character of text (1 for a stray byte, 0 when empty).
size_t FirstCharLength(std::string_view text);

}  // namespace mygame::sdk
