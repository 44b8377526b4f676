#pragma once
// The notices that the server sends for the home screen's news ticker, kept in a cache file between
// runs. A notice carries its texts as a JSON list of tables, one per language code (a "default" table
// stands in for a language it lacks); each table maps a text key to a line, in the server's order.
// Shown and ended notices are blanked, not removed, so their ids keep the server from adding them again.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/fields.h"

struct NotiFromServer {
  /// The lines of one language: text key and text, in the server's order.
  using Lines = std::vector<std::pair<std::string, std::string>>;

  int32_t idNoti = 0;
  int64_t timeEnd = 0;  // ms since 1970 UTC
  /// JSON text: a list of {"languageCode": code, "eventlanguage": JSON text of a key → text object}.
  std::string notiContents;
  bool hasShow = false;

  void Describe(engine::Fields& fields);
  /// Reads notiContents into the tables by language; the first table of a code wins. Text that does
  /// not read leaves no table.
  void Init();
  /// Blanks the notice: no texts, no end time; its id stays.
  void EmptyData();
  const std::map<std::string, Lines>& dicEventLang() const { return m_dicEventLang; }

 private:
  std::map<std::string, Lines> m_dicEventLang;
};

class FileCacheNotiServer {
 public:
  static constexpr size_t kMaxNotices = 200;  // above this many, the oldest are dropped
  static constexpr size_t kDroppedNotices = 180;
  static constexpr std::string_view kDefaultLanguage = "default";

  /// Reads every notice's texts.
  void Init();
  /// Drops the oldest when there are too many, then blanks every notice shown or ended at `nowMs`.
  void UpdateData(int64_t nowMs);
  /// Appends the notices of `data` that the list does not hold yet (by id, blanked ones included).
  void AddNoti(const FileCacheNotiServer& data);
  /// The lines of notice `idxNoti` in `keyCode`'s language, else its "default" lines (and `keyCode`
  /// becomes "default"); null when it has neither or there is no such notice.
  const NotiFromServer::Lines* GetCurDic(int idxNoti, std::string& keyCode) const;

  void Describe(engine::Fields& fields);
  std::string ToJsonText() const;
  bool FromJsonText(std::string_view text);

  std::vector<NotiFromServer> listNoti;
};
