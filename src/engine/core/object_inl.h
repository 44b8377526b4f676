#pragma once
// Template members of Object, which need Component's definition.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/component_types.h"

namespace engine {

namespace component_cast {

// Lookups by type run every tick over every component of an object, and dynamic_cast pays a
// walk of the class tree with a string compare at each step for them. Whether a registered type
// is a T never changes, so each T keeps the answer per type index: the first lookup asks
// dynamic_cast once, later ones read a byte.
constexpr size_t kCachedTypes = 2048;
enum : uint8_t { kUnknown = 0, kIs = 1, kIsNot = 2 };

template <class T>
std::atomic<uint8_t>* Answers() {
  static std::atomic<uint8_t> answers[kCachedTypes];
  return answers;
}

template <class T>
constexpr bool kStaticDowncast = requires(Component* c) {
  static_cast<T*>(c);
};

}  // namespace component_cast

/// The component as a T (a component class or an interface that components implement), or null.
template <class T>
T* ComponentAs(Component* c) {
  using namespace component_cast;
  using Plain = std::remove_const_t<T>;
  const ComponentType* type = c ? c->Type() : nullptr;
  if (!type || type->index >= kCachedTypes) return dynamic_cast<T*>(c);
  std::atomic<uint8_t>& answer = Answers<Plain>()[type->index];
  switch (answer.load(std::memory_order_relaxed)) {
    case kIsNot: return nullptr;
    case kIs:
      if constexpr (kStaticDowncast<Plain>) return static_cast<T*>(c);
      return dynamic_cast<T*>(c);
    default: break;
  }
  T* typed = dynamic_cast<T*>(c);
  // Only an answer about the exact registered type may stand for every component of that type.
  if (typeid(*c) == *type->type) answer.store(typed ? kIs : kIsNot, std::memory_order_relaxed);
  return typed;
}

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
    if (auto* typed = ComponentAs<T>(c.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* typed = ComponentAs<T>(c.get())) found.push_back(typed);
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
      if (auto* typed = ComponentAs<T>(c.get())) found.push_back(typed);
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
