#pragma once
// Lets templates name booster kinds by their saved names ("boosterType": "SHIELD").

#include "data/booster_type.h"
#include "engine/core/fields.h"

const engine::EnumInfo& DescribeEnum(EBoosterType);
