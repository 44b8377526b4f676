/*
 * Turns JSON text into trees of prototype objects and copies such trees, or live ones, into a
 * scene. Text is parsed with a check for repeated keys, then each "extends" is replaced by its
 * merged base, and only then are objects built. Building makes all objects and components of the
 * tree before it fills component fields, in two passes. Problems are gathered as messages, and a
 * single one makes the template null. A copy goes through a fixed order: duplicate, remap
 * references, pose, attach, so that it comes to life complete and in its place.
 */
#include "engine/core/template.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/json_fields_internal.h"
#include "engine/core/scene.h"

namespace engine {

using Json = nlohmann::ordered_json;

namespace {

// An upper-case first letter marks a component block; the object's own members start in lower
// case. The cast matters because std::isupper is undefined for negative char values.
bool IsComponentKey(const std::string& key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

// "Collider#2" gives "Collider". JSON keys must differ within one object, so the suffix lets an
// object hold two components of one type.
std::string ComponentTypeOfKey(const std::string& key) {
  size_t hash = key.find('#');
  return hash == std::string::npos ? key : key.substr(0, hash);
}

// Merges `over` into `base`: objects member by member, null removes, everything else replaces.
// Members new to `base` go after its own, so a base's children keep their order.
void MergeInto(Json& base, const Json& over) {
  // With base {"a": {"x": 1, "y": 2}} and over {"a": {"y": null, "z": 3}} the result is {"a":
  // {"x": 1, "z": 3}}. Arrays are not merged element by element: the new one replaces the old.
  for (auto it = over.begin(); it != over.end(); ++it) {
    if (it.value().is_null()) {
      base.erase(it.key());
    } else if (it.value().is_object() && base.contains(it.key()) && base[it.key()].is_object()) {
      MergeInto(base[it.key()], it.value());
    } else {
      // A key that base already has keeps its position here, because ordered_json assigns in
      // place. A new object is taken as it stands, with nulls inside it kept.
      base[it.key()] = it.value();
    }
  }
}

// A "@Path" inside a value: points it at the same object once the template it was written in sits
// at `prefix` below another root.
void RebaseRefsInValue(Json& value, const std::string& prefix) {
  // The field types are not known at this stage, so a leading '@' alone decides what counts as a
  // path.
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty() || text[0] != '@') return;
    // With prefix "Body/Arm", "@" (the root itself) becomes "@Body/Arm" and "@Hand" becomes
    // "@Body/Arm/Hand". The new string is complete before the assignment replaces the one that
    // `text` refers to.
    value = text.size() == 1 ? "@" + prefix : "@" + prefix + "/" + text.substr(1);
  } else if (value.is_array() || value.is_object()) {
    for (Json& element : value) RebaseRefsInValue(element, prefix);
  }
}

// The same for every component of an object and of everything below it.
void RebaseRefs(Json& object, const std::string& prefix) {
  // Only component blocks are searched, so a name or tag that begins with '@' stays as written.
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (IsComponentKey(it.key())) {
      RebaseRefsInValue(it.value(), prefix);
    } else if (it.key() == "children" && it.value().is_object()) {
      for (Json& child : it.value()) {
        if (child.is_object()) RebaseRefs(child, prefix);
      }
    }
  }
}

// Parses a template's text. A key written twice in one object is an error: JSON would keep the last
// one without a word. `source` names the file in messages.
bool ParseTemplateText(std::string_view text, const std::string& source, Json& out, std::vector<std::string>& errors) {
  // One entry for each object or array the parser is inside, outermost first. The keys seen so far
  // belong to that level alone, so the same key may appear at different levels.
  struct Open {
    std::set<std::string> keys;
    std::string key;  // the member being read; empty in an array
  };
  std::vector<Open> open;
  std::vector<std::string> twice;
  // The parser calls this at each event. It only watches: returning true keeps every value in the
  // result.
  auto note = [&](int, Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) {
      open.emplace_back();
    } else if (event == Event::object_end || event == Event::array_end) {
      if (!open.empty()) open.pop_back();
    } else if (event == Event::key && !open.empty()) {
      // The key is stored before the duplicate test so that the path in the message ends with it.
      // For {"children": {"Body": {"layer": 1, "layer": 2}}} the message names
      // "children/Body/layer".
      open.back().key = parsed.get<std::string>();
      if (!open.back().keys.insert(open.back().key).second) {
        std::string path;
        for (const Open& o : open) path += (path.empty() ? "" : "/") + (o.key.empty() ? "[]" : o.key);
        twice.push_back(source + ": " + path + ": written twice");
      }
    }
    return true;
  };
  try {
    out = Json::parse(text, note);
  } catch (const Json::parse_error& e) {
    // After a syntax error only that error is reported; repeated keys noted up to there are
    // dropped.
    errors.push_back(source + ": " + e.what());
    return false;
  }
  errors.insert(errors.end(), twice.begin(), twice.end());
  if (!out.is_object()) {
    errors.push_back(source + ": expected an object");
    return false;
  }
  // With repeated keys `out` is filled, yet the result is false, so callers stop before building
  // from it.
  return twice.empty();
}

// The name of a template's root: its file name without the folder and ".json".
std::string RootNameOf(std::string_view source) {
  // "templates/units/Knight.json" and "units/Knight" both give "Knight", so callers may pass
  // either form.
  std::string name(source);
  if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (name.ends_with(".json")) name.resize(name.size() - 5);
  return name;
}

// Keys of the templates now being loaded, shared by nested loads. A load that comes back to a key
// still in the set is a circle of references. Circles of "extends" are found separately, through
// the reader's own chain.
std::set<std::string>& TemplatesLoading() {
  static std::set<std::string> loading;
  return loading;
}

// Reads template files with every "extends" in them resolved, at any depth. An object that extends
// a template becomes a copy of it (itself resolved) with the object's own members merged over it;
// its children are resolved first, so each file is complete before it is laid over its base.
class ExtendsReader {
 public:
  explicit ExtendsReader(std::vector<std::string>& errors) : errors_(errors) {}

  bool Read(std::string_view path, Json& out) {
    const std::string file = FileOf(path);
    auto text = Assets::ReadText(file);
    if (!text) {
      errors_.push_back(file + ": no such template");
      return false;
    }
    if (!ParseTemplateText(*text, file, out, errors_)) return false;
    // The path stays on the chain just while its contents are resolved, and is taken off on
    // failure too. Two sibling objects may therefore extend the same template without looking like
    // a circle.
    reading_.emplace_back(path);
    const bool ok = Resolve(out, file, RootNameOf(path), "");
    reading_.pop_back();
    return ok;
  }

  /// Resolves a template given as text rather than read from its file.
  bool ResolveText(Json& json, const std::string& source) { return Resolve(json, source, RootNameOf(source), ""); }

 private:
  // The chain holds the short form, "units/Knight", because that is what an "extends" value is
  // compared with; only file access uses the full name.
  static std::string FileOf(std::string_view path) { return "templates/" + std::string(path) + ".json"; }

  // `at` is the object's path for messages; `inFile` its path below the file's root.
  bool Resolve(Json& object, const std::string& file, const std::string& at, const std::string& inFile) {
    bool ok = true;
    if (auto children = object.find("children"); children != object.end() && children->is_object()) {
      for (auto it = children->begin(); it != children->end(); ++it) {
        if (!it.value().is_object()) continue;  // the builder reports it
        const std::string below = inFile.empty() ? it.key() : inFile + "/" + it.key();
        // Resolve stands before `&& ok` so that it runs even after an earlier child failed, and
        // one pass reports the errors of every child.
        ok = Resolve(it.value(), file, at + "/" + it.key(), below) && ok;
      }
    }
    auto extends = object.find("extends");
    if (extends == object.end()) return ok;
    const std::string where = file + ": " + at + ".extends: ";
    if (!extends->is_string()) {
      errors_.push_back(where + "expected a template path");
      return false;
    }
    const std::string base = extends->get<std::string>();
    // If A extends B and B extends A, the chain is A, B when A comes up again, and the message
    // reads "A -> B -> A". Without this test the reading would never end.
    if (std::find(reading_.begin(), reading_.end(), base) != reading_.end()) {
      std::string chain;
      for (const std::string& path : reading_) chain += path + " -> ";
      errors_.push_back(where + "a circle: " + chain + base);
      return false;
    }
    // Looked up ahead of Read so that a missing base gives one message, at the object that asks
    // for it. A base that exists but fails adds its own messages as well.
    if (!Assets::Resolve(FileOf(base))) {
      errors_.push_back(where + "no template \"" + base + "\"");
      return false;
    }
    Json merged;
    if (!Read(base, merged)) {
      errors_.push_back(where + "cannot load \"" + base + "\"");
      return false;
    }
    // Only the base's references move, and before the merge: the object's own were written against
    // this file's root already. Nesting adds up. If C holds "@Tip", B's child "Arm" extends C and
    // A's child "Body" extends B, reading B gives "@Arm/Tip" and reading A gives "@Body/Arm/Tip".
    if (!inFile.empty()) RebaseRefs(merged, inFile);
    // Left in, the key would be merged into the result and the builder would report it as unknown.
    object.erase("extends");
    MergeInto(merged, object);
    object = std::move(merged);
    // Still false when a child failed, although this object itself was merged.
    return ok;
  }

  // The caller's list; messages are added to it and earlier ones stay.
  std::vector<std::string>& errors_;
  std::vector<std::string> reading_;  // the chain of files being read, for cycles
};

bool ReadMerged(std::string_view path, Json& out, std::vector<std::string>& errors) {
  return ExtendsReader(errors).Read(path, out);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building prototypes and copies. A friend of Object and Component.

class TemplateBuilder {
 public:
  // Ties a built object to the JSON it came from, for the field passes. `json` points into the
  // document given to FromJson, which must therefore outlive them.
  struct Pending {
    Object* object;
    const Json* json;
    std::string where;
  };

  // Makes one object with its components, then its children, and leaves the component fields
  // unread. The template owns every object; parent and child links are plain pointers. An error
  // does not stop the build, so one run reports as many as it can.
  static Object* Build(Template& t, const Json& json, const std::string& name, Object* parent,
                       const std::string& source, std::vector<Pending>& built, std::vector<std::string>& errors) {
    auto owned = std::unique_ptr<Object>(new Object());
    Object* object = owned.get();
    t.objects_.push_back(std::move(owned));
    object->isPrototype_ = true;
    object->name_ = name;
    object->parent_ = parent;
    if (parent) parent->children_.push_back(object);
    // The name and parent must be set before Path() is asked. The text is fixed here, before a
    // "name" member can rename the object.
    const std::string where = source + ": " + object->Path();
    built.push_back({object, &json, where});

    std::vector<std::string> unknown;  // keys that are neither the object's nor a component
    for (auto it = json.begin(); it != json.end(); ++it) {
      const std::string& key = it.key();
      const Json& value = it.value();
      const std::string w = where + "." + key;
      if (key == "name") {
        if (value.is_string())
          object->name_ = value.get<std::string>();
        else
          errors.push_back(w + ": expected text");
      } else if (key == "active") {
        if (value.is_boolean())
          object->activeSelf_ = value.get<bool>();
        else
          errors.push_back(w + ": expected true or false");
      } else if (key == "layer") {
        // Accepts a defined layer name or a whole number from 0 to kLayerCount - 1. A number
        // written as 3.0 is refused, since JSON reads it as a float.
        if (value.is_string() && Layers::NameToLayer(value.get<std::string>()) >= 0)
          object->layer_ = Layers::NameToLayer(value.get<std::string>());
        else if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < kLayerCount)
          object->layer_ = value.get<int>();
        else
          errors.push_back(w + ": unknown layer " + value.dump());
      } else if (key == "tag") {
        if (value.is_string())
          object->tag_ = value.get<std::string>();
        else
          errors.push_back(w + ": expected text");
      } else if (key == "position") {
        // [2, 3] gives (2, 3, 0). On failure the position keeps its default.
        if (!ReadVec3(value, object->localPosition_, 0.0f)) errors.push_back(w + ": expected [x, y] or [x, y, z]");
      } else if (key == "rotation") {
        if (value.is_number())
          object->localRotation_ = value.get<float>();
        else
          errors.push_back(w + ": expected degrees");
      } else if (key == "scale") {
        // A single number scales x and y and leaves z at 1: 2 gives (2, 2, 1).
        if (value.is_number())
          object->localScale_ = glm::vec3(value.get<float>(), value.get<float>(), 1.0f);
        else if (!ReadVec3(value, object->localScale_, 1.0f))
          errors.push_back(w + ": expected a number or [x, y]");
      } else if (key == "keepOnReload") {
        if (value.is_boolean())
          object->keepOnReload_ = value.get<bool>();
        else
          errors.push_back(w + ": expected true or false");
      } else if (key == "children") {
        // children below
      } else if (IsComponentKey(key)) {
        const ComponentType* type = ComponentTypes::Find(ComponentTypeOfKey(key));
        // The tests that skip a block here must agree with those in LoadFields, which pairs blocks
        // with components by counting.
        if (!type || !type->create) {
          errors.push_back(w + ": unknown component type");
          continue;
        }
        if (!value.is_object()) {
          errors.push_back(w + ": expected an object of fields");
          continue;
        }
        std::unique_ptr<Component> component = type->create();
        component->type_ = type;
        component->object_ = object;
        object->components_.push_back(std::move(component));
      } else {
        unknown.push_back(key);
      }
    }
    // Handled after the loop, when all components exist, so the hint also works for a stray key
    // written ahead of the component it belongs to.
    for (const std::string& key : unknown) {
      std::string error = where + "." + key + ": unknown key";
      for (const auto& component : object->components_) {
        if (HasField(*component, key)) {
          error += " (a field of " + std::string(component->TypeName()) + ": it belongs in its block)";
          break;
        }
      }
      errors.push_back(error);
    }
    object->worldStale_ = true;

    if (auto children = json.find("children"); children != json.end()) {
      if (!children->is_object()) {
        errors.push_back(where + ".children: expected an object of named children");
      } else {
        for (auto it = children->begin(); it != children->end(); ++it) {
          if (!it.value().is_object()) {
            errors.push_back(where + ".children." + it.key() + ": expected an object");
            continue;
          }
          if (it.key().empty() || it.key().find('/') != std::string::npos) {
            // "@Path" references and Find could never reach it
            errors.push_back(where + ".children." + it.key() + ": a child's name cannot be empty or hold '/'");
            continue;
          }
          Build(t, it.value(), it.key(), object, source, built, errors);
        }
      }
    }
    return object;
  }

  static std::shared_ptr<Template> FromJson(const Json& json, std::string_view sourceName,
                                            std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so only growth from here on counts as failure.
    const size_t before = errors.size();
    auto t = std::shared_ptr<Template>(new Template());
    t->path_ = std::string(sourceName);
    std::vector<Pending> built;
    t->root_ = Build(*t, json, RootNameOf(sourceName), nullptr, std::string(sourceName), built, errors);
    // Both passes follow the whole build, so every object and component that a reference may name
    // exists by then, wherever it stands in the tree.
    LoadFields(*t, built, errors, false);
    LoadFields(*t, built, errors, true);
    if (errors.size() > before) return nullptr;
    return t;
  }

  // Walks each object's keys in the order Build did and gives each accepted block the next
  // component. For keys "Sprite", "layer", "Collider", Sprite takes index 0, "layer" is skipped
  // and Collider takes index 1.
  static void LoadFields(Template& t, std::vector<Pending>& built, std::vector<std::string>& errors, bool refsPass) {
    for (Pending& p : built) {
      size_t index = 0;
      for (auto it = p.json->begin(); it != p.json->end(); ++it) {
        if (!IsComponentKey(it.key()) || !it.value().is_object()) continue;
        const ComponentType* type = ComponentTypes::Find(ComponentTypeOfKey(it.key()));
        if (!type || !type->create) continue;
        if (index >= p.object->components_.size()) break;
        Component* component = p.object->components_[index++].get();
        JsonLoader loader(it.value(), p.where + "." + it.key(), errors, refsPass, t.root_);
        component->Describe(loader);
        // Has to follow Describe, through which the component names its fields to the loader.
        loader.CheckUnknown();
        // The loader is gone after this turn, so what it keeps alive is handed to the template.
        for (auto& kept : loader.keepAlive_) t.linked_.push_back(kept);
      }
    }
  }

  // Runs Describe with a visitor that only compares names and leaves every value alone. Lists and
  // structs count by their own name; the fields inside them are not searched.
  static bool HasField(Component& component, const std::string& name) {
    class Names final : public Fields {
     public:
      explicit Names(const std::string& wanted) : wanted_(wanted) {}
      void Visit(const char* n, bool&) override { Note(n); }
      void Visit(const char* n, int32_t&) override { Note(n); }
      void Visit(const char* n, uint32_t&) override { Note(n); }
      void Visit(const char* n, int64_t&) override { Note(n); }
      void Visit(const char* n, float&) override { Note(n); }
      void Visit(const char* n, double&) override { Note(n); }
      void Visit(const char* n, std::string&) override { Note(n); }
      void Visit(const char* n, glm::vec2&) override { Note(n); }
      void Visit(const char* n, glm::vec3&) override { Note(n); }
      void Visit(const char* n, Color&) override { Note(n); }
      void Visit(const char* n, LayerMask&) override { Note(n); }
      void VisitEnum(const char* n, int64_t&, const EnumInfo&) override { Note(n); }
      void VisitRef(const char* n, RefSlot&) override { Note(n); }
      void VisitAsset(const char* n, AssetSlot&) override { Note(n); }
      void VisitList(const char* n, ListSlot&) override { Note(n); }
      void VisitStruct(const char* n, StructSlot&) override { Note(n); }
      bool found = false;

     private:
      void Note(const char* n) { found = found || wanted_ == n; }
      const std::string& wanted_;
    } names(name);
    component.Describe(names);
    return names.found;
  }

  // Takes two or three numbers and writes `v` only once all of them have passed.
  static bool ReadVec3(const Json& j, glm::vec3& v, float defaultZ) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (const Json& e : j) {
      if (!e.is_number()) return false;
    }
    v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : defaultZ};
    return true;
  }

  // Copies `src` (and below) into the scene under `parent`, filling the map from originals to copies.
  static Object* Copy(Scene& scene, const Object& src, Object* parent,
                      std::unordered_map<const Lifetime*, Lifetime*>& map, std::vector<Component*>& copies) {
    Object* dst = scene.NewObject();
    dst->name_ = src.name_;
    dst->tag_ = src.tag_;
    dst->layer_ = src.layer_;
    dst->activeSelf_ = src.activeSelf_;
    dst->localPosition_ = src.localPosition_;
    dst->localRotation_ = src.localRotation_;
    dst->localScale_ = src.localScale_;
    dst->parent_ = parent;
    if (parent) parent->children_.push_back(dst);
    // Objects and components share one map, keyed by their common base Lifetime, because a
    // reference may point to either.
    map[&src] = dst;
    for (const auto& c : src.components_) {
      if (!c->IsAlive()) continue;
      if (!c->type_ || !c->type_->clone) {
        Log::Error("cannot copy {} on {}: the type has no copy", c->TypeName(), src.Path());
        continue;
      }
      // References in the clone may still lead to the originals until RemapRefs has run.
      std::unique_ptr<Component> copy = c->type_->clone(*c);
      copy->type_ = c->type_;
      copy->object_ = dst;
      // Ids are given in tree order, so a parent's components precede its children's wherever the
      // scene sorts by creation.
      copy->creationId_ = scene.NextCreationId();
      map[c.get()] = copy.get();
      copies.push_back(copy.get());
      dst->components_.push_back(std::move(copy));
    }
    for (const Object* child : src.children_) {
      // Objects already marked destroyed are left out, together with everything below them.
      if (!child->destroyed_) Copy(scene, *child, dst, map, copies);
    }
    return dst;
  }

  static void Attach(Scene& scene, Object* root, Object* parent) {
    // A copy with a parent was linked by Copy, so only a root has to be registered with the scene.
    if (!parent) scene.AdoptRoot(root);
    root->MarkWorldStale();
    // A root counts as having an active parent. Under an inactive parent the copy stays inactive,
    // whatever its own flag says.
    root->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true, true);
  }
};

namespace {

// Points references inside a copied tree at the copies.
class RemapRefs final : public Fields {
 public:
  explicit RemapRefs(const std::unordered_map<const Lifetime*, Lifetime*>& map) : map_(map) {}
  void VisitRef(const char*, RefSlot& slot) override {
    Lifetime* current = slot.Current();
    if (!current) return;
    auto it = map_.find(current);
    // A reference to something outside the copied tree is not in the map and keeps its target: a
    // copied turret aims its own barrel, but still at the same player.
    if (it != map_.end()) slot.AssignLife(it->second);
  }
  // References can sit inside lists and structs, so both are entered with this same visitor.
  void VisitList(const char*, ListSlot& list) override {
    for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
  }
  void VisitStruct(const char*, StructSlot& slot) override { slot.Describe(*this); }

 private:
  const std::unordered_map<const Lifetime*, Lifetime*>& map_;
};

}  // namespace

Template::~Template() = default;

// For text that is not loaded as an asset. Messages go to the caller and nothing is logged here.
// The text is not on the chain of files being read, so it may extend a template that has the same
// name as its source.
std::shared_ptr<Template> Template::Parse(std::string_view jsonText, std::string_view sourceName,
                                          std::vector<std::string>& errors) {
  Json json;
  if (!ParseTemplateText(jsonText, std::string(sourceName), json, errors)) return nullptr;
  if (!ExtendsReader(errors).ResolveText(json, std::string(sourceName))) return nullptr;
  return TemplateBuilder::FromJson(json, sourceName, errors);
}

std::shared_ptr<Template> AssetKind<Template>::Load(std::string_view path) {
  const std::string key(path);
  // A missing file gives null without a log line from here.
  if (!Assets::Resolve("templates/" + key + ".json")) return nullptr;
  auto& loading = TemplatesLoading();
  if (loading.count(key)) {
    Log::Error("templates/{}.json: refers to itself through other templates", key);
    return nullptr;
  }
  // The key stays in the set through reading and building, since filling fields can ask for
  // further templates. It must be erased before any return, or later loads of this template would
  // be refused as circles.
  loading.insert(key);
  std::vector<std::string> errors;
  Json json;
  std::shared_ptr<Template> t;
  if (ReadMerged(path, json, errors)) t = TemplateBuilder::FromJson(json, "templates/" + key + ".json", errors);
  loading.erase(key);
  for (const std::string& error : errors) Log::Error("{}", error);
  if (!errors.empty() || !t) return nullptr;
  // Replaces the full file name, used until now for messages, with the short path it was asked for
  // by.
  t->path_ = key;
  return t;
}

// Tells only that the file can be found; a template with errors in it exists too.
bool AssetKind<Template>::Exists(std::string_view path) {
  return Assets::Resolve("templates/" + std::string(path) + ".json").has_value();
}

std::vector<std::shared_ptr<Template>> LoadTemplateFolder(std::string_view folder) {
  std::vector<std::shared_ptr<Template>> all;
  for (const std::string& name : Assets::ListFolder("templates/" + std::string(folder), ".json")) {
    // A template that fails to load is left out, so the result can be shorter than the folder.
    if (auto t = Assets::Load<Template>(std::string(folder) + "/" + name)) all.push_back(t);
  }
  return all;
}

// Reads and builds each listed template afresh, without asking Assets::Load for it, and throws the
// result away; only the messages count.
std::vector<std::string> CheckAllTemplates() {
  std::vector<std::string> errors;
  for (const std::string& name : Assets::ListFolder("templates", ".json")) {
    std::vector<std::string> found;
    Json json;
    // Marked as loading, as in AssetKind<Template>::Load, so that a reference leading back to this
    // template is caught.
    TemplatesLoading().insert(name);
    if (ReadMerged(name, json, found)) TemplateBuilder::FromJson(json, "templates/" + name + ".json", found);
    TemplatesLoading().erase(name);
    for (std::string& e : found) errors.push_back(std::move(e));
  }
  return errors;
}

namespace {

// Copies the tree, remaps its references, lets `place` pose the copy, then brings it to life.
template <class Place>
Object* CopyIntoScene(const Object& original, Object* parent, Place place) {
  // A parent decides the scene, even when another one is current.
  Scene* scene = parent ? parent->GetScene() : Scene::Current();
  if (!scene) {
    Log::Error("Instantiate {}: no scene", original.Name());
    return nullptr;
  }
  std::unordered_map<const Lifetime*, Lifetime*> map;
  std::vector<Component*> copies;
  Object* root = TemplateBuilder::Copy(*scene, original, parent, map, copies);
  RemapRefs remap(map);
  // Waits until the whole tree is copied, because a component may refer to an object that comes
  // later in it.
  for (Component* c : copies) c->Describe(remap);
  // Runs after the copy is linked to its parent and before it is attached, so nothing wakes at the
  // original's pose.
  place(*root);
  TemplateBuilder::Attach(*scene, root, parent);
  return root;
}

}  // namespace

// The copy keeps the original's local pose, now relative to the new parent.
Object* Instantiate(const Object& original, Object* parent) {
  return CopyIntoScene(original, parent, [](Object&) {});
}

Object* Instantiate(const Object& original, const glm::vec3& position, float rotation, Object* parent) {
  // Only the root is posed; the objects below keep their local poses and follow it.
  return CopyIntoScene(original, parent, [&](Object& root) {
    root.SetPosition(position);
    root.SetRotation(rotation);
  });
}

// A template from FromJson always has a root. Its prototypes are only read, so one template can be
// copied many times.
Object* Instantiate(const Template& original, Object* parent) { return Instantiate(*original.Root(), parent); }

namespace detail {

// Works by position, not by name, so the copy must still have the original's shape. Null means the
// component lies outside the original's tree or the copy has nothing at that place.
Component* CorrespondingComponent(const Object& original, const Component& component, Object& copy) {
  // Same position in the same tree: find the path of the component's object, then its index.
  std::vector<size_t> route;
  const Object* at = component.ObjPtr();
  while (at && at != &original) {
    const Object* parent = at->Parent();
    if (!parent) return nullptr;
    const auto& siblings = parent->Children();
    // Indices are collected from the component upwards. For the third child of the original's
    // second child the route is {2, 1}, and the walk down reads it backwards: Child(1), then
    // Child(2).
    route.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    at = parent;
  }
  Object* target = &copy;
  // The test comes before the decrement, so the unsigned index stops after 0. An empty route
  // leaves the target at the copy's root.
  for (size_t i = route.size(); i-- > 0;) {
    target = target->Child(route[i]);
    if (!target) return nullptr;
  }
  const auto& list = component.Obj().Components();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == &component) return i < target->Components().size() ? target->Components()[i].get() : nullptr;
  }
  return nullptr;
}

}  // namespace detail
}  // namespace engine
