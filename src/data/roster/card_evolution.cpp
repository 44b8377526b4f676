/*
 * Reads and writes one saved count per card kind, building the key in one helper so both sides
 * agree; an unsaved count reads as 0.
 */
#include "data/roster/card_evolution.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/store/player_prefs_base.h"

namespace {

std::string CardKey(ECardEvolutionType type) {
  return "card_evolution_" + *DescribeEnum(type).NameOf(static_cast<int64_t>(type));
}

}  // namespace

int CardEvolutionGroup::GetPlayerEvolutionCard(ECardEvolutionType type) {
  return mygame::sdk::PlayerPrefsBase::Instance().getInt(CardKey(type), 0);
}

void CardEvolutionGroup::SetCard(ECardEvolutionType type, int64_t value) {
  // Clamped before narrowing, so 3000000000 becomes 2147483647 rather than a negative count.
  const int64_t clamped = std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max());
  mygame::sdk::PlayerPrefsBase::Instance().setInt(CardKey(type), static_cast<int32_t>(clamped));
}
