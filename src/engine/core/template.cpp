#include "engine/core/template.h"

#include <nlohmann/json.hpp>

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

constexpr int kMaxExtendsDepth = 16;

bool IsComponentKey(const std::string& key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

std::string ComponentTypeOfKey(const std::string& key) {
  size_t hash = key.find('#');
  return hash == std::string::npos ? key : key.substr(0, hash);
}

// Merges `over` into `base`: objects member by member, null removes, everything else replaces.
void MergeInto(Json& base, const Json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    if (it.value().is_null()) {
      base.erase(it.key());
    } else if (it.value().is_object() && base.contains(it.key()) && base[it.key()].is_object()) {
      MergeInto(base[it.key()], it.value());
    } else {
      base[it.key()] = it.value();
    }
  }
}

std::set<std::string>& TemplatesLoading() {
  static std::set<std::string> loading;
  return loading;
}

// Reads a template file with its "extends" chain resolved.
bool ReadMerged(std::string_view path, Json& out, std::vector<std::string>& errors, int depth) {
  const std::string file = "templates/" + std::string(path) + ".json";
  auto text = Assets::ReadText(file);
  if (!text) {
    errors.push_back(file + ": no such template");
    return false;
  }
  Json json;
  try {
    json = Json::parse(*text);
  } catch (const Json::parse_error& e) {
    errors.push_back(file + ": " + e.what());
    return false;
  }
  if (!json.is_object()) {
    errors.push_back(file + ": expected an object");
    return false;
  }
  if (auto base = json.find("extends"); base != json.end()) {
    if (!base->is_string()) {
      errors.push_back(file + ": extends: expected a template path");
      return false;
    }
    if (depth >= kMaxExtendsDepth) {
      errors.push_back(file + ": extends: chain too long (a cycle?)");
      return false;
    }
    Json merged;
    if (!ReadMerged(base->get<std::string>(), merged, errors, depth + 1)) {
      errors.push_back(file + ": extends: cannot load \"" + base->get<std::string>() + "\"");
      return false;
    }
    json.erase("extends");
    MergeInto(merged, json);
    out = std::move(merged);
  } else {
    out = std::move(json);
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building prototypes and copies. A friend of Object and Component.

class TemplateBuilder {
 public:
  struct Pending {
    Object* object;
    const Json* json;
    std::string where;
  };

  static Object* Build(Template& t, const Json& json, const std::string& name, Object* parent,
                       const std::string& source, std::vector<Pending>& built, std::vector<std::string>& errors) {
    auto owned = std::unique_ptr<Object>(new Object());
    Object* object = owned.get();
    t.objects_.push_back(std::move(owned));
    object->isPrototype_ = true;
    object->name_ = name;
    object->parent_ = parent;
    if (parent) parent->children_.push_back(object);
    const std::string where = source + ": " + object->Path();
    built.push_back({object, &json, where});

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
        if (!ReadVec3(value, object->localPosition_, 0.0f)) errors.push_back(w + ": expected [x, y] or [x, y, z]");
      } else if (key == "rotation") {
        if (value.is_number())
          object->localRotation_ = value.get<float>();
        else
          errors.push_back(w + ": expected degrees");
      } else if (key == "scale") {
        if (value.is_number())
          object->localScale_ = glm::vec3(value.get<float>(), value.get<float>(), 1.0f);
        else if (!ReadVec3(value, object->localScale_, 1.0f))
          errors.push_back(w + ": expected a number or [x, y]");
      } else if (key == "keepOnReload") {
        if (value.is_boolean())
          object->keepOnReload_ = value.get<bool>();
        else
          errors.push_back(w + ": expected true or false");
      } else if (key == "children" || key == "extends") {
        // children below; extends was merged already
      } else if (IsComponentKey(key)) {
        const ComponentType* type = ComponentTypes::Find(ComponentTypeOfKey(key));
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
        errors.push_back(w + ": unknown key");
      }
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
          Build(t, it.value(), it.key(), object, source, built, errors);
        }
      }
    }
    return object;
  }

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
        loader.CheckUnknown();
        for (auto& kept : loader.keepAlive_) t.linked_.push_back(kept);
      }
    }
  }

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
    map[&src] = dst;
    for (const auto& c : src.components_) {
      if (!c->IsAlive()) continue;
      if (!c->type_ || !c->type_->clone) {
        Log::Error("cannot copy {} on {}: the type has no copy", c->TypeName(), src.Path());
        continue;
      }
      std::unique_ptr<Component> copy = c->type_->clone(*c);
      copy->type_ = c->type_;
      copy->object_ = dst;
      copy->creationId_ = scene.NextCreationId();
      map[c.get()] = copy.get();
      copies.push_back(copy.get());
      dst->components_.push_back(std::move(copy));
    }
    for (const Object* child : src.children_) {
      if (!child->destroyed_) Copy(scene, *child, dst, map, copies);
    }
    return dst;
  }

  static void Attach(Scene& scene, Object* root, Object* parent) {
    if (!parent) scene.AdoptRoot(root);
    root->MarkWorldStale();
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
    if (it != map_.end()) slot.AssignLife(it->second);
  }
  void VisitList(const char*, ListSlot& list) override {
    for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
  }
  void VisitStruct(const char*, StructSlot& slot) override { slot.Describe(*this); }

 private:
  const std::unordered_map<const Lifetime*, Lifetime*>& map_;
};

}  // namespace

Template::~Template() = default;

std::shared_ptr<Template> Template::Parse(std::string_view jsonText, std::string_view sourceName,
                                          std::vector<std::string>& errors) {
  Json json;
  try {
    json = Json::parse(jsonText);
  } catch (const Json::parse_error& e) {
    errors.push_back(std::string(sourceName) + ": " + e.what());
    return nullptr;
  }
  if (!json.is_object()) {
    errors.push_back(std::string(sourceName) + ": expected an object");
    return nullptr;
  }
  const size_t before = errors.size();
  auto t = std::shared_ptr<Template>(new Template());
  t->path_ = std::string(sourceName);
  std::string name(sourceName);
  if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (name.ends_with(".json")) name.resize(name.size() - 5);
  std::vector<TemplateBuilder::Pending> built;
  t->root_ = TemplateBuilder::Build(*t, json, name, nullptr, std::string(sourceName), built, errors);
  TemplateBuilder::LoadFields(*t, built, errors, false);
  TemplateBuilder::LoadFields(*t, built, errors, true);
  if (errors.size() > before) return nullptr;
  return t;
}

std::shared_ptr<Template> AssetKind<Template>::Load(std::string_view path) {
  const std::string key(path);
  if (!Assets::Resolve("templates/" + key + ".json")) return nullptr;
  auto& loading = TemplatesLoading();
  if (loading.count(key)) {
    Log::Error("templates/{}.json: refers to itself through other templates", key);
    return nullptr;
  }
  loading.insert(key);
  std::vector<std::string> errors;
  Json json;
  std::shared_ptr<Template> t;
  if (ReadMerged(path, json, errors, 0)) t = Template::Parse(json.dump(), "templates/" + key + ".json", errors);
  loading.erase(key);
  for (const std::string& error : errors) Log::Error("{}", error);
  if (!errors.empty() || !t) return nullptr;
  t->path_ = key;
  return t;
}

bool AssetKind<Template>::Exists(std::string_view path) {
  return Assets::Resolve("templates/" + std::string(path) + ".json").has_value();
}

std::vector<std::shared_ptr<Template>> LoadTemplateFolder(std::string_view folder) {
  std::vector<std::shared_ptr<Template>> all;
  for (const std::string& name : Assets::ListFolder("templates/" + std::string(folder), ".json")) {
    if (auto t = Assets::Load<Template>(std::string(folder) + "/" + name)) all.push_back(t);
  }
  return all;
}

std::vector<std::string> CheckAllTemplates() {
  std::vector<std::string> errors;
  for (const std::string& name : Assets::ListFolder("templates", ".json")) {
    std::vector<std::string> found;
    Json json;
    TemplatesLoading().insert(name);
    if (ReadMerged(name, json, found, 0)) Template::Parse(json.dump(), "templates/" + name + ".json", found);
    TemplatesLoading().erase(name);
    for (std::string& e : found) errors.push_back(std::move(e));
  }
  return errors;
}

namespace {

// Copies the tree, remaps its references, lets `place` pose the copy, then brings it to life.
template <class Place>
Object* CopyIntoScene(const Object& original, Object* parent, Place place) {
  Scene* scene = parent ? parent->GetScene() : Scene::Current();
  if (!scene) {
    Log::Error("Instantiate {}: no scene", original.Name());
    return nullptr;
  }
  std::unordered_map<const Lifetime*, Lifetime*> map;
  std::vector<Component*> copies;
  Object* root = TemplateBuilder::Copy(*scene, original, parent, map, copies);
  RemapRefs remap(map);
  for (Component* c : copies) c->Describe(remap);
  place(*root);
  TemplateBuilder::Attach(*scene, root, parent);
  return root;
}

}  // namespace

Object* Instantiate(const Object& original, Object* parent) {
  return CopyIntoScene(original, parent, [](Object&) {});
}

Object* Instantiate(const Object& original, const glm::vec3& position, float rotation, Object* parent) {
  return CopyIntoScene(original, parent, [&](Object& root) {
    root.SetPosition(position);
    root.SetRotation(rotation);
  });
}

Object* Instantiate(const Template& original, Object* parent) { return Instantiate(*original.Root(), parent); }

namespace detail {

Component* CorrespondingComponent(const Object& original, const Component& component, Object& copy) {
  // Same position in the same tree: find the path of the component's object, then its index.
  std::vector<size_t> route;
  const Object* at = component.ObjPtr();
  while (at && at != &original) {
    const Object* parent = at->Parent();
    if (!parent) return nullptr;
    const auto& siblings = parent->Children();
    route.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    at = parent;
  }
  Object* target = &copy;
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
