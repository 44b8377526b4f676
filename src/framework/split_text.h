#pragma once
// Cutting a text at a separator into its pieces, empty ones kept: "a,,b" gives "a", "", "b", and an
// empty text gives one empty piece. The pieces point into the text.

#include <string_view>
#include <vector>

namespace Master::TextUtil {

inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  while (true) {
    const size_t end = text.find(separator, begin);
    parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (end == std::string_view::npos) return parts;
    begin = end + 1;
  }
}

}  // namespace Master::TextUtil
