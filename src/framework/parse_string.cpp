/*
 * Reads integers out of separated text. ParseStringToInt cuts the phrase at each separator and
 * hands every part to ParseInt, whose first refusal ends the list and keeps the numbers read so
 * far.
 */
#include "framework/parse_string.h"

#include <charconv>

namespace Master::StringUtils {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

bool S_ParseString::ParseInt(std::string_view text, int& value) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus but no plus, so the plus is removed here; without the next check
  // "+-5" would then pass as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requiring the end of the text refuses "12x", where from_chars stops happily after 12.
  return error == std::errc() && end == text.data() + text.size();
}

std::vector<int> S_ParseString::ParseStringToInt(std::string_view phrase, char separation) {
  std::vector<int> numbers;
  size_t start = 0;
  while (true) {
    size_t end = phrase.find(separation, start);
    std::string_view part = phrase.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    int value = 0;
    if (!ParseInt(part, value)) break;
    numbers.push_back(value);
    if (end == std::string_view::npos) break;
    // After a trailing separator start equals the size, which substr allows: the part is empty and
    // ends the loop.
    start = end + 1;
  }
  return numbers;
}

std::string S_ParseString::GetString(std::string_view phrase, char separation) {
  std::string joined;
  for (char c : phrase) {
    if (c != separation) joined += c;
  }
  return joined;
}

}  // namespace Master::StringUtils
