#include "engine/storage/prefs.h"

#include "engine/core/scene.h"

namespace engine {
namespace {

SettingsStore* installed = nullptr;

/// A store in memory, open from the start.
struct MemoryStore {
  MemoryStore() { store.OpenInMemory(); }
  SettingsStore store;
};

}  // namespace

SettingsStore& Prefs() {
  if (installed) return *installed;
  if (Scene* scene = Scene::Current()) return scene->Own<MemoryStore>().store;
  static MemoryStore outsideAnyScene;
  return outsideAnyScene.store;
}

void InstallPrefs(SettingsStore* store) { installed = store; }

}  // namespace engine
