#pragma once
// Whether this build holds a screen: placed on the canvas, or loadable from the manager's table.
// A control whose screen is missing is hidden or locked by its screen, so nothing leads nowhere.

#include "screens/ui_name.h"

namespace screens {

bool ScreenReady(UIName id);

}  // namespace screens
