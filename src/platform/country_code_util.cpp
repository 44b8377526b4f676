/*
 * Trims the ends, then accepts exactly two letters: " US\n" gives "us", while "USA", "U1" and a
 * blank text give an empty string.
 */
#include "platform/country_code_util.h"

#include <cctype>

std::string CountryCodeUtil::convertToCountryCode(const std::string& code) {
  const size_t first = code.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = code.find_last_not_of(" \t\r\n");
  std::string trimmed = code.substr(first, last - first + 1);
  if (trimmed.size() != 2) return {};
  for (char& c : trimmed) {
    // The cast matters because isalpha is undefined for a negative char.
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return trimmed;
}
