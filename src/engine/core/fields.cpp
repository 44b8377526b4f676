/*
 * Turns the text of an enum body into name and number pairs that can be searched both ways. It
 * also finds what a type-erased reference may point at: the object itself or one of its
 * components. ENGINE_ENUM builds its table once through Parse, and RefSlotFor passes FindOnObject
 * a cast that tests for its type.
 */
#include "engine/core/fields.h"

#include <charconv>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

// When two names share a value, the one declared first wins. The pointer leads into members, so it
// lasts only while that vector is unchanged.
const std::string* EnumInfo::NameOf(int64_t value) const {
  for (const auto& [name, number] : members) {
    if (number == value) return &name;
  }
  return nullptr;
}

// Leaves value untouched when it returns false.
bool EnumInfo::ValueOf(std::string_view name, int64_t& value) const {
  for (const auto& [member, number] : members) {
    if (member == name) {
      value = number;
      return true;
    }
  }
  return false;
}

EnumInfo EnumInfo::Parse(std::string_view typeName, std::string_view body) {
  EnumInfo info;
  info.typeName = std::string(typeName);
  int64_t next = 0;
  while (!body.empty()) {
    size_t comma = body.find(',');
    std::string_view item = Trim(body.substr(0, comma));
    body = comma == std::string_view::npos ? std::string_view{} : body.substr(comma + 1);
    // A trailing comma leaves a blank item, which must not become a member.
    if (item.empty()) continue;
    size_t equals = item.find('=');
    std::string_view name = Trim(item.substr(0, equals));
    if (equals != std::string_view::npos) {
      std::string_view number = Trim(item.substr(equals + 1));
      int64_t value = 0;
      std::from_chars(number.data(), number.data() + number.size(), value);
      next = value;
    }
    // "A, B = 5, C" gives 0, 5 and 6, as the compiler would count.
    info.members.emplace_back(std::string(name), next);
    ++next;
  }
  return info;
}

namespace detail {

Object* OwnerObjectOf(Lifetime* life) {
  if (auto* object = dynamic_cast<Object*>(life)) return object;
  if (auto* component = dynamic_cast<Component*>(life)) return component->ObjPtr();
  return nullptr;
}

Lifetime* FindOnObject(Object* object, const std::type_info& type, void* (*cast)(Lifetime*)) {
  if (!object) return nullptr;
  if (type == typeid(Object)) return object;
  for (const auto& component : object->Components()) {
    // The cast result is only tested for null; the caller casts the Lifetime again, because a void
    // pointer has lost its type.
    if (cast(component.get())) return component.get();
  }
  return nullptr;
}

}  // namespace detail
}  // namespace engine
