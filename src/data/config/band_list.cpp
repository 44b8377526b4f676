/*
 * Splits a text at its commas into whole numbers and gives up on the first bad entry; ParseOr then
 * tries the default text. Every list these two return has at least one entry, which At needs for
 * front() and back().
 */
#include "data/config/band_list.h"

#include <charconv>

namespace data::config {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<BandList> BandList::TryParse(std::string_view text) {
  BandList list;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    std::string_view piece =
        Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    // std::from_chars takes a minus sign but no plus, so "+5" loses its sign first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end check refuses "25x", where from_chars would stop after 25.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    list.entries_.push_back(value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return list;
}

BandList BandList::ParseOr(std::string_view text, std::string_view fallbackText) {
  if (auto list = TryParse(text)) return *list;
  if (auto list = TryParse(fallbackText)) return *list;
  // Even a bad default yields a usable list, the single entry 0.
  BandList zero;
  zero.entries_.push_back(0);
  return zero;
}

int BandList::At(int j) const {
  if (j < 0) return entries_.front();
  return Within(j) ? entries_[static_cast<size_t>(j)] : entries_.back();
}

}  // namespace data::config
