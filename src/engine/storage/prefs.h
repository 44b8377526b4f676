#pragma once
// The process's settings store, as the game reaches it. The program opens the real one on its
// data folder at start-up and installs it here; until then, and in tests, an in-memory store
// serves, so game code never has to ask whether one exists.

#include "engine/storage/settings_store.h"

namespace engine {

/// The installed store (an in-memory one when none was installed).
SettingsStore& Prefs();
/// Installs `store` (not owned; it must outlive its use); nullptr goes back to the in-memory one.
void InstallPrefs(SettingsStore* store);

}  // namespace engine
