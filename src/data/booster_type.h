#pragma once
// The booster kinds; their names are saved in the list of boosters chosen for the next battle.

#include <optional>
#include <string_view>

enum class EBoosterType { NONE = 0, HP = 1, SHIELD = 2, BOOM_PLANE = 3 };

std::string_view BoosterTypeName(EBoosterType type);
std::optional<EBoosterType> ParseBoosterType(std::string_view name);
