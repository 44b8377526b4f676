#pragma once
// Templates: objects described as data, loaded once and copied into the scene.
//
// A template is a JSON file under templates/ in an asset root:
//
//   {
//     "extends": "Units/LightHull",
//     "layer": "Enemy", "position": [0, 1.5], "rotation": 0, "scale": [1, 1],
//     "SingleEnemy": { "moveSpeed": 14, "skillCf": [{ "attackType": "@Gun", "delay": 2.5 }] },
//     "children": { "Gun": { "MortarAttack": { "bullet": "Bullets/Shell", "bullTotal": 3 } } }
//   }
//
// Keys that start with a capital are components ("Type#2" for a second one of a type); the others
// are the object's own. Any object, the root or a child at any depth, may "extend" another
// template: it becomes a copy of that template with its own members merged over it (see
// docs/architecture.md, "Templates and assets", for the rules). A reference field takes
// "@Child/Path" (an object of the template it is written in, "@" its root) or the path of another
// template (its prototype's root). Unknown keys, fields, types and references are errors that name
// the file and the field.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/assets.h"
#include "engine/core/object.h"

namespace engine {

class Scene;
class Template;
template <>
struct AssetKind<Template>;

class Template {
 public:
  ~Template();

  /// The prototype: never active, never run; Instantiate copies it.
  Object* Root() const { return root_; }
  const std::string& Path() const { return path_; }

  /// Builds a template from JSON text; errors are appended to `errors` (and make it null).
  static std::shared_ptr<Template> Parse(std::string_view jsonText, std::string_view sourceName,
                                         std::vector<std::string>& errors);

 private:
  friend class TemplateBuilder;
  friend struct AssetKind<Template>;
  Template() = default;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::shared_ptr<Template>> linked_;  // templates that references point into
  Object* root_ = nullptr;
  std::string path_;
};

template <>
struct AssetKind<Template> {
  static constexpr std::string_view kName = "template";
  static std::shared_ptr<Template> Load(std::string_view path);
  static bool Exists(std::string_view path);
};

/// Every template in a folder of templates/, in natural order.
std::vector<std::shared_ptr<Template>> LoadTemplateFolder(std::string_view folder);
/// Loads every template below templates/ and returns the errors found (for the asset check).
std::vector<std::string> CheckAllTemplates();

/// Copies an object with everything under it into the scene of `parent` (or the current scene),
/// remapping references inside the copy. The copy keeps the original's local pose.
Object* Instantiate(const Object& original, Object* parent = nullptr);
Object* Instantiate(const Object& original, const glm::vec3& position, float rotation, Object* parent = nullptr);
Object* Instantiate(const Template& original, Object* parent = nullptr);
/// Copies the component's object and returns the copy's matching component. T is a component class
/// or an interface that components implement.
template <class T>
T* Instantiate(const T& original, Object* parent = nullptr);
template <class T>
T* Instantiate(const T& original, const glm::vec3& position, float rotation, Object* parent = nullptr);

namespace detail {
Component* CorrespondingComponent(const Object& original, const Component& component, Object& copy);

template <class T>
const Component& AsComponent(const T& original) {
  if constexpr (std::is_base_of_v<Component, T>)
    return original;
  else
    return dynamic_cast<const Component&>(original);
}
}  // namespace detail

template <class T>
T* Instantiate(const T& original, Object* parent) {
  const Component& c = detail::AsComponent(original);
  Object* copy = Instantiate(c.Obj(), parent);
  return copy ? dynamic_cast<T*>(detail::CorrespondingComponent(c.Obj(), c, *copy)) : nullptr;
}

template <class T>
T* Instantiate(const T& original, const glm::vec3& position, float rotation, Object* parent) {
  const Component& c = detail::AsComponent(original);
  Object* copy = Instantiate(c.Obj(), position, rotation, parent);
  return copy ? dynamic_cast<T*>(detail::CorrespondingComponent(c.Obj(), c, *copy)) : nullptr;
}

}  // namespace engine
