/*
 * Reads records and lists from JSON text and writes them back as compact JSON. Each read goes
 * through ReadRoot, which checks the nesting, parses, checks the kind of the root and then lets a
 * JsonLoader visit the fields. The public functions differ only in the root they want and the
 * rules they set on the loader before visiting. Writing sends a JsonWriter over the same fields,
 * with a fresh writer for every nested value.
 */
#include "engine/core/json_fields.h"

#include "engine/base/log.h"
#include "engine/core/json_fields_internal.h"

namespace engine {
namespace {

bool Parse(std::string_view text, std::string_view source, Json& out, std::vector<std::string>& errors) {
  // Must come before parsing, since later copies of a parsed value recurse once per level.
  if (!JsonNestsAtMost(text)) {
    errors.push_back(std::string(source) + ": nested deeper than " + std::to_string(kMostJsonDepth) + " levels");
    return false;
  }
  // The last argument turns exceptions off, so bad text comes back as a discarded value, tested
  // below.
  out = Json::parse(text.begin(), text.end(), nullptr, false);
  if (out.is_discarded()) {
    errors.push_back(std::string(source) + ": not JSON");
    return false;
  }
  return true;
}

// Writes fields into a JSON value, in the order they are visited.
class JsonWriter final : public Fields {
 public:
  // Writes straight into the caller's value, which must outlive the writer. Ref fields have no
  // override here, so they leave no key in the output.
  explicit JsonWriter(Json& out) : out_(out) {}

  void Visit(const char* name, bool& v) override { Put(name, v); }
  void Visit(const char* name, int32_t& v) override { Put(name, v); }
  void Visit(const char* name, uint32_t& v) override { Put(name, v); }
  void Visit(const char* name, int64_t& v) override { Put(name, v); }
  // The library stores a float as a double, so 0.1f is written as 0.10000000149011612, which reads
  // back as the same float.
  void Visit(const char* name, float& v) override { Put(name, v); }
  void Visit(const char* name, double& v) override { Put(name, v); }
  void Visit(const char* name, std::string& v) override { Put(name, v); }
  void Visit(const char* name, glm::vec2& v) override { Put(name, Json::array({v.x, v.y})); }
  void Visit(const char* name, glm::vec3& v) override { Put(name, Json::array({v.x, v.y, v.z})); }
  void Visit(const char* name, Color& v) override { Put(name, Json::array({v.r, v.g, v.b, v.a})); }
  void Visit(const char* name, LayerMask& v) override { Put(name, v.bits); }
  void VisitEnum(const char* name, int64_t& v, const EnumInfo&) override { Put(name, v); }
  void VisitAsset(const char* name, AssetSlot& slot) override { Put(name, slot.Path()); }
  void VisitList(const char* name, ListSlot& list) override {
    // Starts as an array so that an empty list is written as [] and not as null; VisitStruct
    // starts with an object for the same reason.
    Json array = Json::array();
    for (size_t i = 0; i < list.Size(); ++i) {
      Json element;
      JsonWriter writer(element);
      list.VisitElement(i, writer);
      array.push_back(std::move(element));
    }
    Put(name, std::move(array));
  }
  void VisitOptional(const char* name, OptionalSlot& slot) override {
    // Asked first because VisitValue makes a value when there is none, and writing must not change
    // the record.
    if (!slot.HasValue()) return Put(name, nullptr);
    Json value;
    JsonWriter writer(value);
    slot.VisitValue(writer);
    Put(name, std::move(value));
  }
  void VisitStruct(const char* name, StructSlot& slot) override {
    Json object = Json::object();
    JsonWriter writer(object);
    slot.Describe(writer);
    Put(name, std::move(object));
  }

 private:
  // The empty name is the value itself (an element of a list, the value of an optional).
  void Put(const char* name, Json value) {
    // Replaces the whole value, while a real name adds a key to it. The library turns a null value
    // into an object on the first key.
    if (name[0] == '\0')
      out_ = std::move(value);
    else
      out_[name] = std::move(value);
  }

  Json& out_;
};

enum class Root { Object, Array, Any };

/// Parses the text and hands a loader of its root to `read`; false when the text is not JSON, its
/// root is not of the kind wanted, or reading it added an error.
template <class Read>
bool ReadRoot(std::string_view text, std::string_view source, std::vector<std::string>& errors, Root root, Read read) {
  // The loader keeps a reference to this value, so all reading has to finish inside this function.
  Json json;
  if (!Parse(text, source, json, errors)) return false;
  if ((root == Root::Object && !json.is_object()) || (root == Root::Array && !json.is_array())) {
    errors.push_back(std::string(source) + (root == Root::Object ? ": expected an object" : ": expected a list"));
    return false;
  }
  // The caller may pass a list that already holds errors, so only growth counts as failure.
  // Lenient reading adds no field errors and therefore succeeds once the root fits.
  const size_t before = errors.size();
  // Runs as a first pass without a root object, so reference fields are marked as known but not
  // resolved.
  JsonLoader loader(json, std::string(source), errors, false, nullptr);
  read(loader);
  return errors.size() == before;
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// Scans once without recursion, so the depth of the text costs no stack. With most = 1, "[{}]"
// fails at the brace, where depth becomes 2.
bool JsonNestsAtMost(std::string_view text, int most) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // An escaped quote must not end the string, or brackets in the rest of the text would be
      // counted.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Stray closing brackets never take depth below zero, so they cannot make room for deeper
      // nesting later.
      if (++depth > most) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

bool ReadJsonFields(std::string_view text, std::string_view source, StructSlot& record,
                    std::vector<std::string>& errors, UnknownFields unknown) {
  return ReadRoot(text, source, errors, Root::Object, [&](JsonLoader& loader) {
    loader.SetSkipUnknown(unknown == UnknownFields::Skip);
    record.Describe(loader);
    // Has to follow Describe, which is what marks the known names. Nested structs are checked in
    // VisitStruct, but the root never passes through there.
    loader.CheckUnknown();
  });
}

bool ReadJsonFields(std::string_view text, std::string_view source, ListSlot& list, std::vector<std::string>& errors,
                    UnknownFields unknown) {
  // Any root is let through because LoadList reports one that is not a list.
  return ReadRoot(text, source, errors, Root::Any, [&](JsonLoader& loader) {
    loader.SetSkipUnknown(unknown == UnknownFields::Skip);
    loader.LoadList(list);
  });
}

bool ReadJsonRecord(std::string_view text, std::string_view source, StructSlot& record,
                    std::vector<std::string>& errors, RecordReading reading) {
  return ReadRoot(text, source, errors, Root::Object, [&](JsonLoader& loader) {
    loader.SetRecordRules(reading == RecordReading::Strict, reading == RecordReading::Lenient);
    record.Describe(loader);
    loader.CheckUnknown();
  });
}

bool ReadJsonRecord(std::string_view text, std::string_view source, ListSlot& list, std::vector<std::string>& errors,
                    RecordReading reading) {
  // The root is checked here and not left to LoadList: in lenient reading its error would add no
  // message, and the read would count as a success.
  return ReadRoot(text, source, errors, Root::Array, [&](JsonLoader& loader) {
    loader.SetRecordRules(reading == RecordReading::Strict, reading == RecordReading::Lenient);
    loader.LoadList(list);
  });
}

void WarnReadLeniently(std::string_view source, const std::vector<std::string>& errors) {
  Log::Warn("{} kept what fits: {}", source, errors.empty() ? std::string("it is not all there") : errors.front());
}

std::string WriteJsonRecord(StructSlot& record) {
  Json object;
  // Under the empty name the finished object replaces the null value whole.
  JsonWriter(object).VisitStruct("", record);
  return Dump(object);
}

std::string WriteJsonRecord(ListSlot& list) {
  Json array;
  JsonWriter(array).VisitList("", list);
  return Dump(array);
}

}  // namespace engine
