/*
 * Turns rarities into names and range-checks raw numbers.
 */
#include "data/config/rality.h"

const char* RalityName(Rality rality) {
  const std::string* name = DescribeEnum(rality).NameOf(static_cast<int64_t>(rality));
  return name ? name->c_str() : nullptr;
}

// Relies on D to SSS having no gaps.
bool IsRality(int value) { return value >= static_cast<int>(Rality::D) && value <= static_cast<int>(Rality::SSS); }
