#pragma once
// The settings store, as the game reaches it. The game session opens the real one on its data
// folder and installs it here for as long as it runs. Until then, and in tests, the current scene
// keeps an in-memory store of its own, so game code never has to ask whether one exists and a new
// scene starts with no settings.

#include "engine/storage/settings_store.h"

namespace engine {

/// The installed store; otherwise the current scene's in-memory one (a process-wide one when there
/// is no scene).
SettingsStore& Prefs();
/// Installs `store` (not owned; it must outlive its use); nullptr goes back to the in-memory ones.
void InstallPrefs(SettingsStore* store);

}  // namespace engine
