#pragma once
// The notices that the server sends for the home screen, kept in a cache file between runs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct NotiFromServer {
  int32_t id = 0;
  std::string title;
  std::string content;
  int64_t timeEnd = 0;  // ms since 1970 UTC
  bool hasShow = false;
};

class FileCacheNotiServer {
 public:
  static constexpr size_t kMaxNotices = 200;  // above this many, the oldest are dropped
  static constexpr size_t kDroppedNotices = 180;

  /// Prepares each notice after loading (nothing to prepare beyond reading it).
  void Init() {}
  /// Drops the oldest when there are too many, then every notice shown or past its end at `nowMs`.
  void UpdateData(int64_t nowMs);
  /// Appends the notices of `data` that the list does not hold yet (by id).
  void AddNoti(const FileCacheNotiServer& data);

  std::string ToJsonText() const;
  bool FromJsonText(std::string_view text);

  std::vector<NotiFromServer> listNoti;
};
