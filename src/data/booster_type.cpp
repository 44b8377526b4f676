/*
 * Converts booster kinds to names and back through one shared table, so the two directions cannot
 * disagree.
 */
#include "data/booster_type.h"

#include <utility>

namespace {

// A new kind needs a row here; without one its name reads as empty and cannot be parsed back.
constexpr std::pair<EBoosterType, std::string_view> kNames[] = {{EBoosterType::NONE, "NONE"},
                                                                {EBoosterType::HP, "HP"},
                                                                {EBoosterType::SHIELD, "SHIELD"},
                                                                {EBoosterType::BOOM_PLANE, "BOOM_PLANE"}};

}  // namespace

std::string_view BoosterTypeName(EBoosterType type) {
  for (const auto& [member, name] : kNames) {
    if (member == type) return name;
  }
  return {};
}

std::optional<EBoosterType> ParseBoosterType(std::string_view name) {
  for (const auto& [member, memberName] : kNames) {
    // The match is exact, so "hp" gives no value.
    if (memberName == name) return member;
  }
  return std::nullopt;
}
