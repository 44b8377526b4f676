/*
 * Parses the booster kinds' names and numbers once, on first use.
 */
#include "core/boosters/booster_type_fields.h"

const engine::EnumInfo& DescribeEnum(EBoosterType) {
  static const engine::EnumInfo info =
      engine::EnumInfo::Parse("EBoosterType", "NONE = 0, HP = 1, SHIELD = 2, BOOM_PLANE = 3");
  return info;
}
