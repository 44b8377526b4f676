#pragma once
// The adventure chapters: eight levels each, with a name (shown as it stands) and a picture named
// word-N, N the number of its map layout.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

struct ChapterData {
  std::string chapterName;   // shown as it stands
  std::string chapterImage;  // sprite

  void Describe(engine::Fields& fields) { fields("chapterName", chapterName)("chapterImage", chapterImage); }
};

class Chapter {
 public:
  static constexpr std::string_view kPath = "tables/chapters.json";
  static constexpr int kLevelsPerChapter = 8;

  static Chapter& Hub();

  /// (level − 1) ÷ 8, clamped to the chapters that exist (0 when there are none).
  int ChapterIndexOf(int level) const;

  void Describe(engine::Fields& fields) { fields("chapter", chapter)("chapterDatas", chapterDatas); }

  std::vector<std::string> chapter;  // sprites
  std::vector<ChapterData> chapterDatas;
};
