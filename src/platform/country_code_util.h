#pragma once
// Country codes as the pack catalogue keys them: two lower-case letters.

#include <string>

class CountryCodeUtil {
 public:
  /// The code trimmed and in lower case; empty for anything that is not two letters.
  static std::string convertToCountryCode(const std::string& code);
};
