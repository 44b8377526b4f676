#pragma once
// The registry of component types by name, for templates and tools.
//
//   ENGINE_COMPONENT(MortarAttack);   // in the .cpp file of the class
//
// Registration gives the name that data files use, a factory and a copier. Types used only from
// code (tests) are registered on first use under their class name.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

struct ComponentType {
  std::string name;
  const std::type_info* type = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;  // null when not copyable
  uint32_t index = 0;  // dense, in registration order: lookups by type index tables with it
};

class ComponentTypes {
 public:
  template <class T>
  static const ComponentType& Register(std::string_view name);
  template <class T>
  static const ComponentType& Of();

  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(const std::type_info& type);
  static std::vector<const ComponentType*> All();
  /// "engine::Foo" → "Foo", for types registered on first use.
  static std::string ShortName(const std::type_info& type);

 private:
  static const ComponentType& Add(ComponentType type);
};

template <class T>
const ComponentType& ComponentTypes::Register(std::string_view name) {
  static_assert(std::is_base_of_v<Component, T>);
  if (const ComponentType* existing = Find(typeid(T))) return *existing;
  ComponentType type;
  type.name = std::string(name);
  type.type = &typeid(T);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
    type.clone = [](const Component& source) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(source));
    };
  }
  return Add(std::move(type));
}

template <class T>
const ComponentType& ComponentTypes::Of() {
  static const ComponentType* cached = nullptr;
  if (!cached) cached = &Register<T>(ShortName(typeid(T)));
  return *cached;
}

}  // namespace engine

#define ENGINE_COMPONENT_CONCAT2(a, b) a##b
#define ENGINE_COMPONENT_CONCAT(a, b) ENGINE_COMPONENT_CONCAT2(a, b)
/// Registers a component type under its class name; put it in the class's .cpp file.
#define ENGINE_COMPONENT(Type)                                                                                \
  [[maybe_unused]] static const ::engine::ComponentType& ENGINE_COMPONENT_CONCAT(componentTypeOf, __LINE__) = \
      ::engine::ComponentTypes::Register<Type>(#Type)
