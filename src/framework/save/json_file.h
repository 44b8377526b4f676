#pragma once
// Plain JSON files in the persistent data folder ("<folder>/<name>.json", UTF-8 without a byte-order
// mark), read by developer tools. A list is kept wrapped in an object whose one member "Items" holds
// the array. A file holding nothing, or exactly "{}", reads as no record.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/json_record.h"

namespace Master::SaveLoad {

class S_JsonU {
 public:
  static std::string GetPath(std::string_view filename);
  /// The whole file as text; the empty text when it does not exist.
  static std::string ReadFile(const std::string& path);
  /// Replaces the file with the text; false when it could not be written.
  static bool WriteFile(const std::string& path, std::string_view content);
  /// Replaces the file with the texts, each followed by a line feed.
  static bool WriteFileInLine(const std::string& path, const std::vector<std::string>& listLinecontent);

  template <JsonRecord M>
  static std::optional<M> ReadFromJSON(std::string_view filename) {
    std::string text = ReadFile(GetPath(filename));
    if (IsEmptyRecord(text)) return std::nullopt;
    return Parse<M>(text);
  }

  template <JsonRecord M>
  static std::vector<M> ReadListFromJSON(std::string_view filename) {
    std::string text = ReadFile(GetPath(filename));
    if (IsEmptyRecord(text)) return {};
    return ParseItems<M>(text);
  }

  template <JsonRecord M>
  static bool Save(const std::vector<M>& toSave, std::string_view filename) {
    return WriteFile(GetPath(filename), WrapItems(Texts(toSave), false));
  }
  template <JsonRecord M>
  static bool Save(const M& toSave, std::string_view filename, bool isPretty) {
    return WriteFile(GetPath(filename), Reformat(toSave.ToJsonText(), isPretty));
  }
  static bool Save(const std::vector<std::string>& listLineContent, std::string_view filename) {
    return WriteFileInLine(GetPath(filename), listLineContent);
  }

  /// The record from a text resource ("tables/x.json"); nullopt when there is none or it is not one.
  template <JsonRecord M>
  static std::optional<M> LoadFromResources(std::string_view filename) {
    std::optional<std::string> text = ReadResource(filename);
    if (!text) return std::nullopt;
    return Parse<M>(*text);
  }

  // Helpers of the templates above.
  static bool IsEmptyRecord(std::string_view text) { return text.empty() || text == "{}"; }
  static std::optional<std::string> ReadResource(std::string_view path);
  /// {"Items":[...]} of the element texts; unreadable elements become null.
  static std::string WrapItems(const std::vector<std::string>& items, bool prettyPrint);
  /// The element texts of the "Items" array; empty when the text is not such a wrapper.
  static std::vector<std::string> UnwrapItems(std::string_view text);
  /// The same JSON, indented by four when pretty, else compact; unchanged when it is not JSON.
  static std::string Reformat(std::string_view text, bool pretty);

  template <JsonRecord M>
  static std::optional<M> Parse(std::string_view text) {
    M record;
    if (!record.FromJsonText(text)) return std::nullopt;
    return record;
  }
  template <JsonRecord M>
  static std::vector<M> ParseItems(std::string_view text) {
    std::vector<M> list;
    for (const std::string& item : UnwrapItems(text)) list.push_back(Parse<M>(item).value_or(M{}));
    return list;
  }
  template <JsonRecord M>
  static std::vector<std::string> Texts(const std::vector<M>& records) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const M& record : records) texts.push_back(record.ToJsonText());
    return texts;
  }
};

/// Arrays of records as the "Items" wrapper text.
class JsonHelper {
 public:
  template <JsonRecord M>
  static std::vector<M> FromJson(std::string_view json) {
    return S_JsonU::ParseItems<M>(json);
  }
  template <JsonRecord M>
  static std::string ToJson(const std::vector<M>& array, bool prettyPrint = false) {
    return S_JsonU::WrapItems(S_JsonU::Texts(array), prettyPrint);
  }
};

}  // namespace Master::SaveLoad
