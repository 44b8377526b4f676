/*
 * Keeps the cached server notices few and unique by id, and converts them to and from JSON through
 * the Describe field lists.
 */
#include "online/file_cache_noti_server.h"

#include <algorithm>

#include "engine/core/json_fields.h"

void FileCacheNotiServer::UpdateData(int64_t nowMs) {
  // AddNoti appends, so the front holds the notices added first. This cut precedes the filter
  // below, so shown and expired notices still count towards kMaxNotices.
  if (listNoti.size() > kMaxNotices) listNoti.erase(listNoti.begin(), listNoti.begin() + kDroppedNotices);
  std::erase_if(listNoti, [nowMs](const NotiFromServer& n) { return n.hasShow || n.timeEnd <= nowMs; });
}

void FileCacheNotiServer::AddNoti(const FileCacheNotiServer& data) {
  for (const NotiFromServer& notice : data.listNoti) {
    // Checked against the growing list: an id repeated within data is added once, and a held
    // notice keeps its hasShow.
    bool held =
        std::any_of(listNoti.begin(), listNoti.end(), [&](const NotiFromServer& n) { return n.id == notice.id; });
    if (!held) listNoti.push_back(notice);
  }
}

void NotiFromServer::Describe(engine::Fields& fields) {
  fields("id", id)("title", title)("content", content)("timeEnd", timeEnd)("hasShow", hasShow);
}

void FileCacheNotiServer::Describe(engine::Fields& fields) { fields("listNoti", listNoti); }

std::string FileCacheNotiServer::ToJsonText() const { return engine::RecordToJson(*this); }

bool FileCacheNotiServer::FromJsonText(std::string_view text) {
  // Read into a fresh record, so a failed read leaves the current list as it was.
  FileCacheNotiServer read;
  if (!engine::RecordFromOwnJson(text, "the notice cache", read)) return false;
  *this = std::move(read);
  return true;
}
