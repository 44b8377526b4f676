#include "data/tables/table_reader.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>

#include "engine/core/assets.h"

namespace data::tables {
namespace {

using Json = nlohmann::ordered_json;

// One JSON node against the fields of one record. An element of a list is visited under the
// empty name and stands for the node itself.
class TableFields final : public engine::Fields {
 public:
  TableFields(const Json& node, std::string where, std::vector<std::string>& errors, Strictness strictness,
              bool isElement)
      : node_(node), where_(std::move(where)), errors_(errors), strictness_(strictness), isElement_(isElement) {}

  using engine::Fields::Visit;

  void Visit(const char* name, bool& v) override {
    Value(name, [&](const Json& j, const std::string& w) {
      if (j.is_boolean())
        v = j.get<bool>();
      else
        Error(w, "expected true or false");
    });
  }
  void Visit(const char* name, int32_t& v) override { Integer(name, v); }
  void Visit(const char* name, uint32_t& v) override { Integer(name, v); }
  void Visit(const char* name, int64_t& v) override { Integer(name, v); }
  void Visit(const char* name, float& v) override {
    Value(name, [&](const Json& j, const std::string& w) {
      if (j.is_number())
        v = j.get<float>();
      else
        Error(w, "expected a number");
    });
  }
  void Visit(const char* name, double& v) override {
    Value(name, [&](const Json& j, const std::string& w) {
      if (j.is_number())
        v = j.get<double>();
      else
        Error(w, "expected a number");
    });
  }
  void Visit(const char* name, std::string& v) override {
    Value(name, [&](const Json& j, const std::string& w) {
      if (j.is_string())
        v = j.get<std::string>();
      else
        Error(w, "expected text");
    });
  }
  void VisitEnum(const char* name, int64_t& v, const engine::EnumInfo& info) override {
    Value(name, [&](const Json& j, const std::string& w) {
      if (j.is_string()) {
        if (!info.ValueOf(j.get<std::string>(), v))
          Error(w, info.typeName + " has no member \"" + j.get<std::string>() + "\"");
      } else if (j.is_number_integer() && info.NameOf(j.get<int64_t>())) {
        v = j.get<int64_t>();
      } else {
        Error(w, "expected a member of " + info.typeName);
      }
    });
  }
  void VisitList(const char* name, engine::ListSlot& list) override {
    const Json* j = Find(name);
    if (!j) return;
    MarkUsed(name);
    const std::string w = Where(name);
    if (!j->is_array()) return Error(w, "expected a list");
    list.Resize(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
      TableFields element((*j)[i], w + "[" + std::to_string(i) + "]", errors_, strictness_, true);
      list.VisitElement(i, element);
    }
  }
  void VisitStruct(const char* name, engine::StructSlot& slot) override {
    const Json* j = Find(name);
    if (!j) return;
    MarkUsed(name);
    const std::string w = Where(name);
    if (!j->is_object()) return Error(w, "expected an object");
    TableFields inner(*j, w, errors_, strictness_, false);
    slot.Describe(inner);
    inner.CheckUnknown();
  }

  void CheckUnknown() {
    if (strictness_ != Strictness::Strict || !node_.is_object()) return;
    for (auto it = node_.begin(); it != node_.end(); ++it) {
      if (!used_.count(it.key())) Error(where_ + "." + it.key(), "unknown field");
    }
  }

 private:
  const Json* Find(const char* name) const {
    if (isElement_ && name[0] == '\0') return &node_;
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(name);
    return it == node_.end() ? nullptr : &*it;
  }
  void MarkUsed(const char* name) {
    if (!(isElement_ && name[0] == '\0')) used_.insert(name);
  }
  std::string Where(const char* name) const { return name[0] == '\0' ? where_ : where_ + "." + name; }

  template <class F>
  void Value(const char* name, F read) {
    const Json* j = Find(name);
    if (!j) return;
    MarkUsed(name);
    read(*j, Where(name));
  }

  template <class T>
  void Integer(const char* name, T& v) {
    Value(name, [&](const Json& j, const std::string& w) {
      if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return Error(w, "number out of range");
        v = static_cast<T>(u);
      } else if (j.is_number_integer()) {
        const auto i = j.get<int64_t>();
        if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (i > 0 && static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
          return Error(w, "number out of range");
        v = static_cast<T>(i);
      } else {
        Error(w, "expected a whole number");
      }
    });
  }

  void Error(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

  const Json& node_;
  std::string where_;
  std::vector<std::string>& errors_;
  Strictness strictness_;
  bool isElement_;
  std::set<std::string> used_;
};

bool Parse(std::string_view text, std::string_view source, Json& out, std::vector<std::string>& errors) {
  out = Json::parse(text.begin(), text.end(), nullptr, false);
  if (out.is_discarded()) {
    errors.push_back(std::string(source) + ": not JSON");
    return false;
  }
  return true;
}

}  // namespace

bool ReadJson(std::string_view text, std::string_view source, engine::StructSlot& record,
              std::vector<std::string>& errors, Strictness strictness) {
  Json json;
  if (!Parse(text, source, json, errors)) return false;
  const size_t before = errors.size();
  if (!json.is_object()) {
    errors.push_back(std::string(source) + ": expected an object");
    return false;
  }
  TableFields fields(json, std::string(source), errors, strictness, false);
  record.Describe(fields);
  fields.CheckUnknown();
  return errors.size() == before;
}

bool ReadJson(std::string_view text, std::string_view source, engine::ListSlot& list, std::vector<std::string>& errors,
              Strictness strictness) {
  Json json;
  if (!Parse(text, source, json, errors)) return false;
  const size_t before = errors.size();
  if (!json.is_array()) {
    errors.push_back(std::string(source) + ": expected a list");
    return false;
  }
  list.Resize(json.size());
  for (size_t i = 0; i < json.size(); ++i) {
    TableFields element(json[i], std::string(source) + "[" + std::to_string(i) + "]", errors, strictness, true);
    list.VisitElement(i, element);
  }
  return errors.size() == before;
}

bool ReadResource(std::string_view path, std::string& text, std::vector<std::string>& errors) {
  auto found = engine::Assets::ReadText(path);
  if (!found) {
    errors.push_back(std::string(path) + ": no such table");
    return false;
  }
  text = std::move(*found);
  return true;
}

}  // namespace data::tables
