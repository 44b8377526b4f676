#pragma once
// Lists of numbers kept as text ("3,5,7").

#include <string>
#include <string_view>
#include <vector>

namespace Master::StringUtils {

class S_ParseString {
 public:
  /// The numbers between the separators, in order, up to the first part that is not a decimal integer
  /// (an empty part included): "3,5,x,7" gives 3 and 5, "4," gives 4. Never fails.
  static std::vector<int> ParseStringToInt(std::string_view phrase, char separation);
  /// The text with every separator removed.
  static std::string GetString(std::string_view phrase, char separation);
  /// One decimal integer, with optional surrounding blanks and sign, as the lists write them; false
  /// for anything else, including a number past the 32-bit range.
  static bool ParseInt(std::string_view text, int& value);
};

}  // namespace Master::StringUtils
