/*
 * Moves whole texts between disk and memory and reshapes JSON text for the header's templates. A
 * saved list passes from record texts through WrapItems to WriteFile; a loaded one passes from
 * ReadFile through UnwrapItems, after which each element text is parsed into its record.
 */
#include "framework/save/json_file.h"

#include "engine/core/assets.h"
#include "engine/storage/files.h"
#include "framework/save/json_members.h"
#include "framework/save/persistent_data.h"

namespace Master::SaveLoad {
namespace {

constexpr int kPrettyIndent = 4;
constexpr std::string_view kItems = "Items";

}  // namespace

std::string S_JsonU::GetPath(std::string_view filename) {
  return (PersistentData::Folder() / (std::string(filename) + ".json")).string();
}

// A failed read gives the same empty text as an empty file, which IsEmptyRecord then takes as no
// record.
std::string S_JsonU::ReadFile(const std::string& path) { return engine::ReadFile(path).value_or(std::string()); }

bool S_JsonU::WriteFile(const std::string& path, std::string_view content) {
  return engine::WriteFileAtomic(path, content);
}

bool S_JsonU::WriteFileInLine(const std::string& path, const std::vector<std::string>& listLinecontent) {
  std::string text;
  for (const std::string& line : listLinecontent) {
    text += line;
    text += '\n';
  }
  return WriteFile(path, text);
}

std::optional<std::string> S_JsonU::ReadResource(std::string_view path) {
  // The path is tried as written first, so a name that already has its extension is found
  // directly; the first hit wins.
  for (std::string_view extension : {"", ".json", ".txt"}) {
    std::string file = std::string(path) + std::string(extension);
    if (auto text = engine::Assets::ReadText(file)) return text;
  }
  return std::nullopt;
}

std::string S_JsonU::WrapItems(const std::vector<std::string>& items, bool prettyPrint) {
  Json wrapper = Json::object();
  // This reference points into the wrapper's own storage; adding another member to the wrapper
  // while it is in use could leave it dangling.
  Json& array = wrapper[std::string(kItems)] = Json::array();
  // Null holds the place of an unreadable element, so later ones keep their index: texts 1, x, 3
  // give {"Items":[1,null,3]}.
  for (const std::string& item : items) array.push_back(ParseJson(item).value_or(Json()));
  return prettyPrint ? wrapper.dump(kPrettyIndent, ' ', false, Json::error_handler_t::replace) : DumpCompact(wrapper);
}

std::vector<std::string> S_JsonU::UnwrapItems(std::string_view text) {
  std::optional<Json> wrapper = ParseJsonObject(text);
  std::vector<std::string> items;
  if (!wrapper) return items;
  auto it = wrapper->find(kItems);
  if (it == wrapper->end() || !it->is_array()) return items;
  for (const Json& item : *it) items.push_back(DumpCompact(item));
  return items;
}

std::string S_JsonU::Reformat(std::string_view text, bool pretty) {
  std::optional<Json> parsed = ParseJson(text);
  if (!parsed) return std::string(text);
  return pretty ? parsed->dump(kPrettyIndent, ' ', false, Json::error_handler_t::replace) : DumpCompact(*parsed);
}

}  // namespace Master::SaveLoad
