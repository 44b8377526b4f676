#pragma once
// The battle flow reaches the screens, the level and the sound through their managers, which a
// running game always has. A scene without one (a test scene of a single part) simply goes without:
// these look-ups do not log as the managers' own Instance does.

#include "engine/core/scene.h"

template <class T>
T* FindManager() {
  return T::TryInstance();
}
