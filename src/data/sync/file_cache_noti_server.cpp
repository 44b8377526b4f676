/*
 * Keeps a list of server notices and the per-language tables parsed from them. Init, AddNoti and
 * FromJsonText build the tables from notiContents, UpdateData trims and blanks the list, and
 * GetCurDic looks lines up. The tables are not saved, so a loaded notice has to pass through Init
 * before a lookup finds its lines.
 */
#include "data/sync/file_cache_noti_server.h"

#include <algorithm>

#include "engine/core/json_fields.h"
#include "framework/save/json_members.h"

namespace {

using Master::SaveLoad::Json;

/// One language's lines from the JSON text of a key → text object; values that are not text are
/// passed over.
NotiFromServer::Lines ReadLines(const Json& table) {
  NotiFromServer::Lines lines;
  std::optional<Json> object;
  // The table may come as JSON text inside the JSON or as a nested object; anything else gives no
  // lines.
  if (table.is_string()) object = Master::SaveLoad::ParseJsonObject(table.get<std::string>());
  if (table.is_object()) object = table;
  if (!object) return lines;
  for (const auto& [key, value] : object->items())
    if (value.is_string()) lines.emplace_back(key, value.get<std::string>());
  return lines;
}

}  // namespace

void NotiFromServer::Describe(engine::Fields& fields) {
  fields("idNoti", idNoti)("timeEnd", timeEnd)("notiContents", notiContents)("m_hasShow", hasShow);
}

void NotiFromServer::Init() {
  m_dicEventLang.clear();
  std::optional<Json> list = Master::SaveLoad::ParseJson(notiContents);
  if (!list || !list->is_array()) return;
  for (const Json& entry : *list) {
    // contains has to come before the subscript, because [] with a missing key on a const Json
    // object is undefined.
    if (!entry.is_object() || !entry.contains("languageCode") || !entry["languageCode"].is_string()) continue;
    const std::string code = entry["languageCode"].get<std::string>();
    if (m_dicEventLang.contains(code)) continue;
    // A code without a usable table still gets an empty one, so GetCurDic finds that instead of
    // going on to "default".
    m_dicEventLang[code] = entry.contains("eventlanguage") ? ReadLines(entry["eventlanguage"]) : Lines{};
  }
}

void NotiFromServer::EmptyData() {
  notiContents.clear();
  timeEnd = 0;
  m_dicEventLang.clear();
}

void FileCacheNotiServer::Init() {
  for (NotiFromServer& notice : listNoti) notice.Init();
}

void FileCacheNotiServer::UpdateData(int64_t nowMs) {
  // With 201 notices the first 180 go and 21 stay; 200 are left alone.
  if (listNoti.size() > kMaxNotices) listNoti.erase(listNoti.begin(), listNoti.begin() + kDroppedNotices);
  for (NotiFromServer& notice : listNoti)
    if (notice.hasShow || notice.timeEnd <= nowMs) notice.EmptyData();
}

void FileCacheNotiServer::AddNoti(const FileCacheNotiServer& data) {
  for (NotiFromServer notice : data.listNoti) {
    // Checked against the growing list, so an id repeated within data is added once.
    bool held = std::any_of(listNoti.begin(), listNoti.end(),
                            [&](const NotiFromServer& n) { return n.idNoti == notice.idNoti; });
    if (held) continue;
    notice.Init();
    listNoti.push_back(std::move(notice));
  }
}

// The pointer leads into the notice's own table; Init or EmptyData on that notice makes it
// invalid.
const NotiFromServer::Lines* FileCacheNotiServer::GetCurDic(int idxNoti, std::string& keyCode) const {
  if (idxNoti < 0 || static_cast<size_t>(idxNoti) >= listNoti.size()) return nullptr;
  const auto& tables = listNoti[static_cast<size_t>(idxNoti)].dicEventLang();
  if (auto found = tables.find(keyCode); found != tables.end()) return &found->second;
  if (auto fallback = tables.find(std::string(kDefaultLanguage)); fallback != tables.end()) {
    keyCode = kDefaultLanguage;
    return &fallback->second;
  }
  return nullptr;
}

void FileCacheNotiServer::Describe(engine::Fields& fields) { fields("listNoti", listNoti); }

std::string FileCacheNotiServer::ToJsonText() const { return engine::RecordToJson(*this); }

bool FileCacheNotiServer::FromJsonText(std::string_view text) {
  // Read into a fresh cache that replaces this one once its tables are built, so refused text
  // leaves the current notices in place.
  FileCacheNotiServer read;
  if (!engine::RecordFromOwnJson(text, "the notice cache", read)) return false;
  read.Init();
  *this = std::move(read);
  return true;
}
