/*
 * Finds feature unlocks by adventure level and keeps their announcement flags in Prefs.
 */
#include "data/unlock/unlock_data.h"

#include "data/tables/game_tables.h"
#include "engine/storage/prefs.h"

bool UnlockData::UnlockObject::isShow() const { return engine::Prefs().GetInt(ShowKey(), 1) == 1; }

void UnlockData::UnlockObject::SetIsShow(int value) { engine::Prefs().SetInt(ShowKey(), value); }

UnlockData& UnlockData::Hub() { return data::tables::GameTables::Get().unlocks; }

UnlockData::UnlockObject* UnlockData::AtLevel(int level) {
  for (UnlockObject& entry : unlockObject) {
    // The first match wins; the pointer aims into unlockObject, so growing that list can
    // invalidate it.
    if (entry.unlockLevel == level) return &entry;
  }
  return nullptr;
}
