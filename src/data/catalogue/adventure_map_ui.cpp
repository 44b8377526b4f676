/*
 * Keeps a count per chapter in the preferences: an unwritten chapter reads as 0, and each claim
 * stores the count one higher.
 */
#include "data/catalogue/adventure_map_ui.h"

#include <string>

#include "engine/storage/prefs.h"

namespace {

std::string Key(int chap) { return "chapter_chest_claim_key_" + std::to_string(chap); }

}  // namespace

int32_t AdventureMapUI::ChapterChestClaim(int chap) { return engine::Prefs().GetInt(Key(chap), 0); }
void AdventureMapUI::SetChapterChestClaim(int chap) { SetChapter(chap, ChapterChestClaim(chap) + 1); }
void AdventureMapUI::SetChapter(int chap, int32_t value) { engine::Prefs().SetInt(Key(chap), value); }
