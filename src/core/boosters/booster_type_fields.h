#pragma once
// Lets templates name booster kinds by their saved names ("boosterType": "SHIELD").

#include "core/booster_type.h"
#include "engine/core/fields.h"

const engine::EnumInfo& DescribeEnum(EBoosterType);
