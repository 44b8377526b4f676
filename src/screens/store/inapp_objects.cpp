/*
 * Turns the compact texts of a reward record into maps when they are first asked for, and answers
 * lookups by key from those maps. Split cuts a text at ',' then ':' and, for equipment, '#';
 * Decimal checks each number.
 */
#include "screens/store/inapp_objects.h"

#include <charconv>
#include <string_view>

#include "engine/base/log.h"

namespace {

// Always returns at least one part and keeps empty ones: "a,,b" gives "a", "" and "b". The parts
// are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool Decimal(std::string_view text, int& value) {
  // std::from_chars does not accept a leading '+', so it is removed first. The whole text must be
  // used up: "12" passes, while "12x", an empty text or a number too large for int fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// "key:amount,key:amount": a piece without exactly one ':' is skipped; a number that is not decimal
// or a repeated key ends the reading with what was read so far.
void ParseAmounts(const std::string& text, std::map<std::string, int>& into, const char* what) {
  if (text.empty()) return;
  for (std::string_view piece : Split(text, ',')) {
    const auto parts = Split(piece, ':');
    if (parts.size() != 2) continue;
    int amount = 0;
    // "gold:100,gems:5,gold:7" keeps gold 100 and gems 5, then stops at the repeated gold.
    if (!Decimal(parts[1], amount) || !into.emplace(std::string(parts[0]), amount).second) {
      engine::Log::Warn("a pack's {} \"{}\" has a bad entry \"{}\"", what, text, piece);
      return;
    }
  }
}

}  // namespace

const std::map<std::string, int>& InappRcvObject::getMoneys() {
  // An empty map stands for "not parsed yet". Once filled it is not rebuilt, so a later change to
  // the text does not show.
  if (dicMoneys.empty()) ParseAmounts(money, dicMoneys, "money");
  return dicMoneys;
}

const std::map<std::string, int>& InappRcvObject::getItems() {
  if (dicItems.empty()) ParseAmounts(items, dicItems, "items");
  return dicItems;
}

const std::map<std::string, InappRcvItemsObject>& InappRcvObject::getEquipments() {
  if (!dicEquipments.empty() || equipments.empty()) return dicEquipments;
  for (std::string_view piece : Split(equipments, ',')) {
    const auto parts = Split(piece, ':');
    if (parts.size() != 2) continue;
    InappRcvItemsObject entry;
    bool good = true;
    // "a:1#2#3,b:4" gives a the values 1, 2, 3 and b the value 4. One bad value rejects its whole
    // entry and ends the reading; earlier entries stay.
    for (std::string_view value : Split(parts[1], '#')) {
      int number = 0;
      if (!Decimal(value, number)) {
        good = false;
        break;
      }
      entry.listValue.push_back(number);
    }
    if (!good || !dicEquipments.emplace(std::string(parts[0]), std::move(entry)).second) {
      engine::Log::Warn("a pack's equipments \"{}\" have a bad entry \"{}\"", equipments, piece);
      break;
    }
  }
  return dicEquipments;
}

int InappRcvObject::getMoney(const std::string& key) {
  if (key.empty()) return 0;
  const auto& all = getMoneys();
  const auto found = all.find(key);
  // An absent key and a stored amount of 0 look the same to the caller.
  return found == all.end() ? 0 : found->second;
}

int InappRcvObject::getItem(const std::string& key) {
  if (key.empty()) return 0;
  const auto& all = getItems();
  const auto found = all.find(key);
  return found == all.end() ? 0 : found->second;
}

const InappRcvItemsObject* InappRcvObject::getEquipment(const std::string& key) {
  if (key.empty()) return nullptr;
  const auto& all = getEquipments();
  const auto found = all.find(key);
  // Points into the record's own map, so it must not be kept past a reload of the catalogue.
  return found == all.end() ? nullptr : &found->second;
}
