#pragma once
// Settings that outlive the scenes of a test, as the store on disk outlives the game's launches:
// for a test that starts the game more than once, or sets what a launch finds before its scene
// exists. Without one, each scene has settings of its own and starts with none.

#include "engine/storage/prefs.h"
#include "engine/storage/settings_store.h"

class KeptSettings {
 public:
  KeptSettings() {
    store.OpenInMemory();
    engine::InstallPrefs(&store);
  }
  ~KeptSettings() { engine::InstallPrefs(nullptr); }
  KeptSettings(const KeptSettings&) = delete;
  KeptSettings& operator=(const KeptSettings&) = delete;

  engine::SettingsStore store;
};
