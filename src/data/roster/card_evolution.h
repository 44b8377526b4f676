#pragma once
// An older store of evolution cards by card kind, kept in the scrambled "card_evolution_<kind>".
// The evolution flow does not use it; the tank's own cards and the generic cards are resource
// counters.

#include <cstdint>

#include "data/tables/basedata/b_data.h"

ENGINE_ENUM(ECardEvolutionType, int32_t, NONE = 0, GENERAL = 1)

class CardEvolutionData : public master::generic::data::basedata::BData<ECardEvolutionType> {
 public:
  /// GENERAL cards serve any row; otherwise only the row's own kind.
  bool IsCard(ECardEvolutionType type) const { return type == ECardEvolutionType::GENERAL || type == dataType; }
};

class CardEvolutionGroup
    : public master::generic::data::basedata::BDataGroup<CardEvolutionData, ECardEvolutionType, int32_t> {
 public:
  static int GetPlayerEvolutionCard(ECardEvolutionType type);
  /// Stores the count clamped to 0..2147483647.
  static void SetCard(ECardEvolutionType type, int64_t value);
  static bool HasCard(ECardEvolutionType type) { return GetPlayerEvolutionCard(type) > 0; }
};
