#pragma once
// Template members of Object, which need Component's definition.

#include "engine/core/component.h"
#include "engine/core/component_types.h"

namespace engine {

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  static_cast<Component*>(raw)->type_ = &ComponentTypes::Of<T>();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* Object::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && !isPrototype_) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (const Object* child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  auto walk = [&](auto& self, const Object* o) -> void {
    if (!includeInactive && !o->activeInHierarchy_ && !o->isPrototype_) return;
    for (const auto& c : o->components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    for (const Object* child : o->children_) self(self, child);
  };
  walk(walk, this);
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace engine
