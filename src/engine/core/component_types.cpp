/*
 * Keeps the process-wide table of component types and answers lookups by name or by C++ type. Add
 * stores each description once and indexes it by name, and the header's Register calls it only
 * after Find has not found the type. Entries are never removed, so pointers to them can be kept.
 */
#include "engine/core/component_types.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <map>

#include "engine/core/component.h"

namespace engine {
namespace {

struct Registry {
  std::deque<ComponentType> types;  // stable addresses
  std::map<std::string, const ComponentType*, std::less<>> byName;
};

Registry& Types() {
  // Built on first use, because ENGINE_COMPONENT registers from static initialisers in other
  // source files, whose order is not fixed.
  static Registry registry;
  return registry;
}

}  // namespace

const ComponentType& ComponentTypes::Add(ComponentType type) {
  Registry& registry = Types();
  type.index = static_cast<uint32_t>(registry.types.size());
  registry.types.push_back(std::move(type));
  const ComponentType& added = registry.types.back();
  // emplace keeps the first entry when a name repeats; the later type is then found only by its
  // type_info.
  registry.byName.emplace(added.name, &added);
  return added;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
  const Registry& registry = Types();
  auto it = registry.byName.find(name);
  return it == registry.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentTypes::Find(const std::type_info& type) {
  for (const ComponentType& t : Types().types) {
    if (*t.type == type) return &t;
  }
  return nullptr;
}

std::vector<const ComponentType*> ComponentTypes::All() {
  std::vector<const ComponentType*> all;
  for (const auto& [name, type] : Types().byName) all.push_back(type);
  return all;
}

std::string ComponentTypes::ShortName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // __cxa_demangle allocates with malloc, so the caller frees the buffer; a null from a failed
  // call is harmless here.
  std::free(demangled);
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string_view ComponentTypeNameOf(const std::type_info& type) {
  if (const ComponentType* t = ComponentTypes::Find(type)) return t->name;
  // The returned view needs storage that outlives the call. Map nodes never move, so earlier views
  // stay valid as names are added, and each type is demangled once.
  static std::map<std::string, std::string> shortNames;
  auto [it, inserted] = shortNames.try_emplace(type.name());
  if (inserted) it->second = ComponentTypes::ShortName(type);
  return it->second;
}

}  // namespace engine
