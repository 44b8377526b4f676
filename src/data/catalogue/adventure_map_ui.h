#pragma once
// The chapter-chest claims of the adventure map: claimed chests per chapter (0..79), 0 to 3, in the
// engine's store in the clear under "chapter_chest_claim_key_" + chapter.

#include <cstdint>

class AdventureMapUI {
 public:
  static int32_t ChapterChestClaim(int chap);
  static void SetChapterChestClaim(int chap);
  static void SetChapter(int chap, int32_t value);
};
