#pragma once
// A balancing list that travels as text: comma-separated whole numbers, one entry per band of ten
// levels ("25,30,40"). An index past the end takes the last entry.
//
// The text comes from remote configuration and stays in the settings store until the next fetch,
// so a damaged one must not break every later run: text that is not a clean list of numbers reads
// as the built-in default list instead.

#include <optional>
#include <string_view>
#include <vector>

namespace data::config {

class BandList {
 public:
  /// The numbers of a clean list, or nullopt: empty text, an empty entry ("25,,30", "25,"), or an
  /// entry that is not a whole number of 32 bits. Blanks around an entry are allowed.
  static std::optional<BandList> TryParse(std::string_view text);
  /// The list of text, or that of fallbackText (a built-in default, always clean) when text is not.
  static BandList ParseOr(std::string_view text, std::string_view fallbackText);

  /// Entry j; the last entry when j is past the end (and for a negative j, the first).
  int At(int j) const;
  /// Whether j names an entry of the list itself.
  bool Within(int j) const { return j >= 0 && j < static_cast<int>(entries_.size()); }
  int Size() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<int> entries_;
};

}  // namespace data::config
