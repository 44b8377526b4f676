/*
 * Fills described fields from a parsed JSON node and collects an error with its path for what does
 * not fit. A loader covers one node; nested structs, list elements and optional values get a child
 * loader that takes over the rules. Fields are looked up by name, marked as used, then converted,
 * and CheckUnknown afterwards reports the keys that nobody asked for. Templates run it twice over
 * the same node: the first pass sets values and sizes lists, the second only resolves references.
 * The rules must be set before the first field is visited.
 */
#pragma once
// Loading fields from JSON, shared by templates and content tables. Internal to the engine and the
// game's table reader: it is the one place that includes the JSON library's header for this.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/core/json_fields.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Loading fields from JSON. For templates the first pass sets values and the second, after the
// whole tree exists, resolves references; tables take one pass and have no references.
class JsonLoader final : public Fields {
 public:
  // Keeps references to node and errors, so both must outlive the loader. The root may be null as
  // long as refsPass is false, since only resolving "@" paths uses it.
  JsonLoader(const Json& node, std::string where, std::vector<std::string>& errors, bool refsPass, Object* root,
             bool skipUnknown = false)
      : node_(node),
        where_(std::move(where)),
        errors_(errors),
        refsPass_(refsPass),
        root_(root),
        skipUnknown_(skipUnknown) {}

  /// Record rules on top of the table rules. Strict: a field that is missing is an error too.
  /// Lenient: unknown fields are skipped; a field that is missing, null or does not fit keeps its
  /// default without a word; an integer also reads from numeric text, an enum from any number of
  /// its width; a struct, list or optional field also reads from JSON text inside a string; a list
  /// element that does not fit is left out.
  void SetSkipUnknown(bool skip) { skipUnknown_ = skip; }
  void SetRecordRules(bool requireAll, bool lenient) {
    requireAll_ = requireAll;
    lenient_ = lenient;
    // Only ever turns skipping on; strict rules leave an earlier setting as it was.
    if (lenient) skipUnknown_ = true;
  }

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
      // Whole numbers count as numbers too, so 3 reads as 3.0.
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
  void Visit(const char* name, glm::vec2& v) override {
    Value(name, [&](const Json& j, const std::string& w) {
      // Borrows a vec3 so that both sizes share ReadVector; v changes only when the reading
      // succeeds.
      glm::vec3 p(v, 0.0f);
      if (ReadVector(j, p, 2, w)) v = glm::vec2(p);
    });
  }
  void Visit(const char* name, glm::vec3& v) override {
    // A list of two keeps the z that was there: [1, 2] over a default of (0, 0, 5) gives (1, 2,
    // 5).
    Value(name, [&](const Json& j, const std::string& w) { ReadVector(j, v, 3, w); });
  }
  void Visit(const char* name, Color& v) override {
    Value(name, [&](const Json& j, const std::string& w) {
      if (j.is_string()) {
        auto c = Color::FromHex(j.get<std::string>());
        if (c)
          v = *c;
        else
          Error(w, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      } else if (j.is_array() && (j.size() == 3 || j.size() == 4) &&
                 std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number(); })) {
        // Three numbers mean an opaque colour, with alpha 1.
        v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
      } else {
        Error(w, "expected a colour \"#RRGGBB\" or [r, g, b, a]");
      }
    });
  }
  void Visit(const char* name, LayerMask& v) override {
    Value(name, [&](const Json& j, const std::string& w) {
      // A number is the raw bits, the form that JsonWriter writes; otherwise one layer name or a
      // list of names is expected.
      if (j.is_number_unsigned() || j.is_number_integer()) {
        v.bits = j.get<uint32_t>();
        return;
      }
      LayerMask mask;
      auto add = [&](const Json& e) {
        if (!e.is_string()) return Error(w, "expected layer names");
        int layer = Layers::NameToLayer(e.get<std::string>());
        if (layer < 0) return Error(w, "unknown layer \"" + e.get<std::string>() + "\"");
        // Layers 3 and 5 give 8 | 32 = 40.
        mask.bits |= 1u << layer;
      };
      if (j.is_array()) {
        for (const Json& e : j) add(e);
      } else {
        add(j);
      }
      v = mask;
    });
  }
  void VisitEnum(const char* name, int64_t& v, const EnumInfo& info) override {
    Value(name, [&](const Json& j, const std::string& w) {
      if (j.is_string()) {
        // ValueOf sets v itself on a match and leaves it alone otherwise, so the numeric text can
        // still be tried.
        if (info.ValueOf(j.get<std::string>(), v)) return;
        if (!lenient_) return Error(w, info.typeName + " has no member \"" + j.get<std::string>() + "\"");
        int32_t number = 0;
        if (IntegerOfText(j.get<std::string>(), number, w)) v = number;
      } else if (j.is_number_integer() && info.NameOf(j.get<int64_t>())) {
        v = j.get<int64_t>();
      } else if (lenient_ && (j.is_number_integer() || j.is_number_unsigned())) {
        // From outside a number is kept as it came (a kind of a later build); the reader decides.
        int32_t number = 0;
        if (Integer("", number, j, w)) v = number;
      } else {
        Error(w, "expected a member of " + info.typeName);
      }
    });
  }
  void VisitAsset(const char* name, AssetSlot& slot) override {
    Value(name, [&](const Json& j, const std::string& w) {
      // Null means no asset, the same as an empty path, which is not looked up.
      if (j.is_null()) {
        slot.Path().clear();
        return;
      }
      if (!j.is_string()) return Error(w, "expected the path of a " + std::string(slot.Kind()));
      slot.Path() = j.get<std::string>();
      if (!slot.Path().empty() && !slot.Exists())
        Error(w, "no " + std::string(slot.Kind()) + " \"" + slot.Path() + "\"");
    });
  }
  void VisitRef(const char* name, RefSlot& slot) override {
    const Json* j = Find(name);
    if (!j) return;
    // Marked in the first pass as well, or CheckUnknown would report the reference as an unknown
    // field. A reference that is absent is not reported as missing, even in strict reading.
    MarkUsed(name);
    if (!refsPass_) return;
    const std::string w = Where(name);
    if (j->is_null()) {
      slot.Clear();
      return;
    }
    if (!j->is_string()) return Error(w, "expected \"@Path\" or a template path");
    const std::string text = j->get<std::string>();
    Object* target = nullptr;
    if (!text.empty() && text[0] == '@') {
      // "@" alone is the root of this template; "@Gun/Muzzle" looks up "Gun/Muzzle" from the root.
      target = text.size() == 1 ? root_ : root_->Find(std::string_view(text).substr(1));
      if (!target) return Error(w, "no object " + text + " in this template");
    } else {
      auto linked = Assets::Load<Template>(text);
      if (!linked) return Error(w, "no template \"" + text + "\"");
      target = linked->Root();
      // The reference points into the linked template, so a shared pointer to it is held here for
      // whoever runs the loader to take over.
      keepAlive_.push_back(linked);
    }
    // Picks the object itself or its first component of the wanted type; when there is none, the
    // reference ends up cleared.
    if (!slot.AssignFromObject(target)) Error(w, text + " has no " + std::string(slot.TypeName()));
  }
  void VisitList(const char* name, ListSlot& list) override {
    const Json* found = Find(name);
    if (!found) return Missing(name);
    MarkUsed(name);
    const std::string w = Where(name);
    std::unique_ptr<Json> holder;
    const Json* j = Unwrapped(*found, holder);
    if (!j || !j->is_array()) return Error(w, "expected a list");
    if (lenient_ && !refsPass_) return LoadLenientList(*j, w, list);
    // The JSON decides the length, so a longer default list is cut. The reference pass must keep
    // the elements that the first pass filled.
    if (!refsPass_) list.Resize(j->size());
    // Guards the reference pass, where the list is not resized and may be shorter than the JSON.
    const size_t count = std::min(list.Size(), j->size());
    for (size_t i = 0; i < count; ++i) {
      JsonLoader element((*j)[i], w + "[" + std::to_string(i) + "]", errors_, refsPass_, root_, skipUnknown_);
      Inherit(element);
      // VisitElement visits under the empty name, and this flag makes that name mean the element's
      // own node.
      element.self_ = true;
      list.VisitElement(i, element);
      // The element loader dies at the end of this turn, so the templates it holds must move up
      // first.
      keepAlive_.insert(keepAlive_.end(), element.keepAlive_.begin(), element.keepAlive_.end());
    }
  }
  void VisitOptional(const char* name, OptionalSlot& slot) override {
    const Json* found = Find(name);
    if (!found) return Missing(name);
    MarkUsed(name);
    if (refsPass_) return;
    const std::string w = Where(name);
    if (found->is_null()) return slot.Reset();
    JsonLoader value(*found, w, errors_, false, root_, skipUnknown_);
    Inherit(value);
    value.self_ = true;
    slot.VisitValue(value);
    // VisitValue has already made a value, so a failed one is removed again and the optional ends
    // up empty, not holding a default.
    if (value.failed_) slot.Reset();
    // In lenient reading an unfitting optional is simply empty and does not make its parent unfit.
    failed_ = failed_ || (value.failed_ && !lenient_);
  }
  void VisitStruct(const char* name, StructSlot& slot) override {
    const Json* found = Find(name);
    if (!found) return Missing(name);
    MarkUsed(name);
    const std::string w = Where(name);
    std::unique_ptr<Json> holder;
    const Json* j = Unwrapped(*found, holder);
    if (!j || !j->is_object()) return Error(w, "expected an object");
    JsonLoader inner(*j, w, errors_, refsPass_, root_, skipUnknown_);
    Inherit(inner);
    // The inner loader's failure is not passed up: a struct with one bad field still counts as
    // fitting, so a lenient list keeps it with that field at its default.
    slot.Describe(inner);
    inner.CheckUnknown();
    keepAlive_.insert(keepAlive_.end(), inner.keepAlive_.begin(), inner.keepAlive_.end());
  }

  /// Reads a whole list from this loader's node (a JSON array), for tables that are lists.
  void LoadList(ListSlot& list) {
    if (!node_.is_array()) return Error(where_, "expected a list");
    if (lenient_) return LoadLenientList(node_, where_, list);
    list.Resize(node_.size());
    for (size_t i = 0; i < node_.size(); ++i) {
      // The path gains the index, as in "tables/tanks.json[3]", so that errors name the element.
      JsonLoader element(node_[i], where_ + "[" + std::to_string(i) + "]", errors_, false, root_, skipUnknown_);
      element.self_ = true;
      list.VisitElement(i, element);
    }
  }

  /// Reads the elements that fit, in order, and leaves the others out.
  void LoadLenientList(const Json& array, const std::string& where, ListSlot& list) {
    size_t kept = 0;
    // Drops the default elements first, so that none of them mix with what is read.
    list.Resize(0);
    for (size_t i = 0; i < array.size(); ++i) {
      // Makes room for one candidate at position kept. For whole numbers, [1, "x", 3] puts 1 at
      // position 0, fails on "x" at position 1, reads 3 into that same position and ends with kept
      // = 2.
      list.Resize(kept + 1);
      JsonLoader element(array[i], where + "[" + std::to_string(i) + "]", errors_, false, root_, skipUnknown_);
      Inherit(element);
      element.self_ = true;
      list.VisitElement(kept, element);
      if (!element.failed_) ++kept;
    }
    // Removes the spare position left when the last element failed.
    list.Resize(kept);
  }

  void CheckUnknown() {
    // The first pass has already reported unknown keys, so the second stays silent. A loader with
    // self_ set records no names for its own node; the inner loader made by VisitStruct checks
    // those keys instead.
    if (refsPass_ || self_ || skipUnknown_ || !node_.is_object()) return;
    for (auto it = node_.begin(); it != node_.end(); ++it) {
      if (!used_.count(it.key())) Error(where_ + "." + it.key(), "unknown field");
    }
  }

  // Templates loaded while resolving references, including those handed up by nested lists and
  // structs. They must be kept for as long as the references are to stay valid.
  std::vector<std::shared_ptr<Template>> keepAlive_;

 private:
  // Gives a pointer into node_, not a copy. A node that is not an object has no named fields, so
  // each one counts as missing.
  const Json* Find(const char* name) const {
    if (self_ && name[0] == '\0') return &node_;
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(name);
    return it == node_.end() ? nullptr : &*it;
  }
  void MarkUsed(const char* name) {
    if (!(self_ && name[0] == '\0')) used_.insert(name);
  }
  // The empty name adds nothing, so an element's error names the element: "list[3]", not
  // "list[3].".
  std::string Where(const char* name) const { return name[0] == '\0' ? where_ : where_ + "." + name; }

  // The shared path of plain fields. The name is marked before the pass is checked, and read runs
  // only in the first pass, so resolving references never overwrites values.
  template <class F>
  void Value(const char* name, F read) {
    const Json* j = Find(name);
    if (!j) return Missing(name);
    MarkUsed(name);
    if (refsPass_) return;
    read(*j, Where(name));
  }

  template <class T>
  void Integer(const char* name, T& v) {
    Value(name, [&](const Json& j, const std::string& w) {
      // Numeric text is accepted only in lenient reading; elsewhere a string falls through to the
      // whole number error.
      if (lenient_ && j.is_string())
        IntegerOfText(j.get<std::string>(), v, w);
      else
        Integer(name, v, j, w);
    });
  }

  template <class T>
  bool Integer(const char*, T& v, const Json& j, const std::string& w) {
    // A number written with a fraction, even 1.0, is stored as floating point and refused.
    if (!j.is_number_integer() && !j.is_number_unsigned()) return Fail(w, "expected a whole number");
    // The library keeps non-negative numbers from text as unsigned, so they are compared as
    // uint64_t and a huge one cannot turn negative. 3000000000 is too big for int32_t (2147483647)
    // but fits uint32_t.
    if (j.is_number_unsigned()) {
      auto u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return Fail(w, "number out of range");
      v = static_cast<T>(u);
    } else {
      auto i = j.get<int64_t>();
      // Negative numbers are tested against the minimum, so -1 fails for uint32_t. The cast to
      // unsigned is made only for positive i, because a negative one would wrap to a huge value.
      if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (i > 0 && static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        return Fail(w, "number out of range");
      v = static_cast<T>(i);
    }
    return true;
  }

  void Missing(const char* name) {
    // An absent field keeps its default without a word unless strict record rules are set.
    if (requireAll_ && !refsPass_ && !(self_ && name[0] == '\0')) Error(Where(name), "missing field");
  }

  template <class T>
  bool IntegerOfText(const std::string& text, T& v, const std::string& w) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "42" passes, while "", "42x", " 42" and "4.5" fail and
    // leave v as it was.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
      return Fail(w, "expected a whole number");
    v = value;
    return true;
  }

  /// The node of a struct, list or optional field: in lenient reading, JSON text inside a string
  /// stands for the value it holds. Null when the text is not JSON.
  const Json* Unwrapped(const Json& j, std::unique_ptr<Json>& holder) {
    // The usual case points at the node itself and leaves holder empty. Otherwise holder owns the
    // parsed value, so the caller must keep it while using the pointer.
    if (!lenient_ || !j.is_string()) return &j;
    const std::string& text = j.get_ref<const std::string&>();
    // The check on the outer text skipped over strings, so the depth of this inner text has not
    // been measured yet.
    if (!JsonNestsAtMost(text)) return nullptr;
    holder = std::make_unique<Json>(Json::parse(text, nullptr, false));
    return holder->is_discarded() ? nullptr : holder.get();
  }

  // The pass and the root go through the constructor, the rules through here. It must run before
  // the child visits anything, since grandchildren copy their rules from the child.
  void Inherit(JsonLoader& child) const {
    child.requireAll_ = requireAll_;
    child.lenient_ = lenient_;
    child.skipUnknown_ = skipUnknown_;
  }

  bool ReadVector(const Json& j, glm::vec3& v, int maxSize, const std::string& w) {
    // All elements are checked before v is touched, so a bad list changes nothing.
    if (j.is_array() && j.size() >= 2 && static_cast<int>(j.size()) <= maxSize &&
        std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number(); })) {
      v.x = j[0].get<float>();
      v.y = j[1].get<float>();
      if (j.size() == 3) v.z = j[2].get<float>();
      return true;
    }
    Error(w, maxSize == 2 ? "expected [x, y]" : "expected [x, y] or [x, y, z]");
    return false;
  }

  void Error(const std::string& where, const std::string& what) {
    // Set in lenient reading too, where it is the only trace of a misfit; LoadLenientList and
    // VisitOptional depend on it.
    failed_ = true;
    if (!lenient_) errors_.push_back(where + ": " + what);
  }
  // Returns false so that a failed conversion can report and leave in one statement.
  bool Fail(const std::string& where, const std::string& what) {
    Error(where, what);
    return false;
  }

  const Json& node_;
  std::string where_;
  std::vector<std::string>& errors_;
  bool refsPass_;
  Object* root_;
  bool skipUnknown_ = false;
  bool requireAll_ = false;
  bool lenient_ = false;
  // True when the empty name stands for node_ itself, as for list elements and optional values.
  bool self_ = false;
  bool failed_ = false;  // this node itself did not fit
  // Names that Describe asked for and the node had; CheckUnknown compares the node's keys with it.
  std::set<std::string> used_;
};

}  // namespace engine
