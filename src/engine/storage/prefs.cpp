#include "engine/storage/prefs.h"

namespace engine {
namespace {

SettingsStore* installed = nullptr;

SettingsStore& Fallback() {
  static SettingsStore store;
  static const bool opened = (store.OpenInMemory(), true);
  (void)opened;
  return store;
}

}  // namespace

SettingsStore& Prefs() { return installed ? *installed : Fallback(); }
void InstallPrefs(SettingsStore* store) { installed = store; }

}  // namespace engine
