#pragma once
// The way every screen sends a player to the shop: on a tab when the shop is part of this build,
// and for a purchase the player cannot pay, a short note of the missing currency when it is not.
// The top bar's plus buttons, the home screen's shop button and every "not enough" come this way.

#include "data/reward_type.h"

namespace shop_link {

inline constexpr int kPacksTab = 0;     // the shop's pack rows
inline constexpr int kCurrencyTab = 1;  // the shop's gold and gems tab
inline constexpr int kEvoCardTab = 2;   // the shop's evolution card tab
inline constexpr int kBoosterTab = 3;   // the shop's boosters, while they are switched on
inline constexpr int kChestTab = 4;     // the chest shop

/// Shows the shop on a tab; false, changing nothing, when this build has no shop.
bool OpenShop(int tab);

/// A purchase the player cannot pay in this currency (GOLD or GEM): the shop on its gold and gems
/// tab, or the toast "not enough" of the currency.
void ShortOf(RewardType currency);

}  // namespace shop_link
