#include "data/sync/file_cache_noti_server.h"

#include <algorithm>

#include "framework/save/json_members.h"

using Master::SaveLoad::Json;
using Master::SaveLoad::ReadMember;

void FileCacheNotiServer::UpdateData(int64_t nowMs) {
  if (listNoti.size() > kMaxNotices) listNoti.erase(listNoti.begin(), listNoti.begin() + kDroppedNotices);
  std::erase_if(listNoti, [nowMs](const NotiFromServer& n) { return n.hasShow || n.timeEnd <= nowMs; });
}

void FileCacheNotiServer::AddNoti(const FileCacheNotiServer& data) {
  for (const NotiFromServer& notice : data.listNoti) {
    bool held =
        std::any_of(listNoti.begin(), listNoti.end(), [&](const NotiFromServer& n) { return n.id == notice.id; });
    if (!held) listNoti.push_back(notice);
  }
}

std::string FileCacheNotiServer::ToJsonText() const {
  Json list = Json::array();
  for (const NotiFromServer& n : listNoti) {
    list.push_back(
        {{"id", n.id}, {"title", n.title}, {"content", n.content}, {"timeEnd", n.timeEnd}, {"hasShow", n.hasShow}});
  }
  return Master::SaveLoad::DumpCompact(Json{{"listNoti", list}});
}

bool FileCacheNotiServer::FromJsonText(std::string_view text) {
  auto object = Master::SaveLoad::ParseJsonObject(text);
  if (!object) return false;
  listNoti.clear();
  auto list = object->find("listNoti");
  if (list == object->end() || !list->is_array()) return true;
  for (const Json& item : *list) {
    if (!item.is_object()) continue;
    NotiFromServer notice;
    ReadMember(item, "id", notice.id);
    ReadMember(item, "title", notice.title);
    ReadMember(item, "content", notice.content);
    ReadMember(item, "timeEnd", notice.timeEnd);
    ReadMember(item, "hasShow", notice.hasShow);
    listNoti.push_back(std::move(notice));
  }
  return true;
}
