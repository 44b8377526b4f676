/*
 * Maps one-based levels to zero-based chapters: level 8 gives 7 / 8 = 0, level 9 gives 1.
 */
#include "data/catalogue/chapter.h"

#include <algorithm>

#include "data/tables/game_tables.h"

Chapter& Chapter::Hub() { return data::tables::GameTables::Get().chapters; }

int Chapter::ChapterIndexOf(int level) const {
  // Without the max, an empty list would give clamp an upper bound of -1, below its lower one.
  const int last = std::max(0, static_cast<int>(chapterDatas.size()) - 1);
  return std::clamp((level - 1) / kLevelsPerChapter, 0, last);
}
