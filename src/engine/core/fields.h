#pragma once
// A component lists its fields once, in Describe, and everything that treats fields generically
// comes from that list: loading templates from JSON, remapping references when a template is
// copied, checking game data, and showing state to tools.
//
//   void Describe(Fields& fields) override {
//     BaseAttack::Describe(fields);
//     fields("spacing", spacing);
//     fields("bullet", bullet);
//   }
//
// Supported field types: bool, int32_t, uint32_t, int64_t, float, double, std::string, glm::vec2,
// glm::vec3, Color, LayerMask, enums declared with ENGINE_ENUM, Ref<T>, std::vector and
// std::optional of any of these, structs with a Describe(Fields&) member, and types with a
// VisitField member (assets). Records read and written as JSON use the same list (json_fields.h).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"

namespace engine {

class Fields;
class Object;

/// Names and values of an enum, for data files and tools.
struct EnumInfo {
  std::string typeName;
  std::vector<std::pair<std::string, int64_t>> members;

  const std::string* NameOf(int64_t value) const;
  bool ValueOf(std::string_view name, int64_t& value) const;
  /// Parses the text of an enum body: "A, B = 5, C".
  static EnumInfo Parse(std::string_view typeName, std::string_view body);
};

/// Declares `enum class Name : Underlying { ... }` together with its names.
#define ENGINE_ENUM(Name, Underlying, ...)                                                 \
  enum class Name : Underlying { __VA_ARGS__ };                                            \
  inline const ::engine::EnumInfo& DescribeEnum(Name) {                                    \
    static const ::engine::EnumInfo info = ::engine::EnumInfo::Parse(#Name, #__VA_ARGS__); \
    return info;                                                                           \
  }

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
  { DescribeEnum(e) } -> std::same_as<const EnumInfo&>;
};

/// Type-erased access to one Ref<T> field.
class RefSlot {
 public:
  virtual ~RefSlot() = default;
  /// The lifetime that the reference points at now, or nullptr.
  virtual Lifetime* Current() const = 0;
  /// Points the reference at `target` when it is (or implements) the referenced type.
  virtual bool AssignLife(Lifetime* target) = 0;
  /// Points the reference at the object, or at its first component of the referenced type.
  virtual bool AssignFromObject(Object* object) = 0;
  virtual void Clear() = 0;
  virtual std::string_view TypeName() const = 0;
};

/// Type-erased access to a resource reference (see assets.h).
class AssetSlot {
 public:
  virtual ~AssetSlot() = default;
  virtual std::string& Path() = 0;
  virtual std::string_view Kind() const = 0;
  /// True when the path names an existing resource of the kind (an empty path counts as none).
  virtual bool Exists() const = 0;
};

/// Type-erased access to a std::vector field.
class ListSlot {
 public:
  virtual ~ListSlot() = default;
  virtual size_t Size() const = 0;
  virtual void Resize(size_t size) = 0;
  virtual void VisitElement(size_t index, Fields& fields) = 0;
};

/// Type-erased access to a std::optional field.
class OptionalSlot {
 public:
  virtual ~OptionalSlot() = default;
  virtual bool HasValue() const = 0;
  virtual void Reset() = 0;
  /// Makes a value when there is none, then visits it under the empty name.
  virtual void VisitValue(Fields& fields) = 0;
};

/// Type-erased access to a struct field with its own Describe.
class StructSlot {
 public:
  virtual ~StructSlot() = default;
  virtual void Describe(Fields& fields) = 0;
};

std::string_view ComponentTypeNameOf(const std::type_info& type);

class Fields {
 public:
  virtual ~Fields() = default;

  template <class T>
  Fields& operator()(const char* name, T& value);

  // Each visitor overrides what it handles; the rest is ignored.
  virtual void Visit(const char*, bool&) {}
  virtual void Visit(const char*, int32_t&) {}
  virtual void Visit(const char*, uint32_t&) {}
  virtual void Visit(const char*, int64_t&) {}
  virtual void Visit(const char*, float&) {}
  virtual void Visit(const char*, double&) {}
  virtual void Visit(const char*, std::string&) {}
  virtual void Visit(const char*, glm::vec2&) {}
  virtual void Visit(const char*, glm::vec3&) {}
  virtual void Visit(const char*, Color&) {}
  virtual void Visit(const char*, LayerMask&) {}
  virtual void VisitEnum(const char*, int64_t&, const EnumInfo&) {}
  virtual void VisitRef(const char*, RefSlot&) {}
  virtual void VisitAsset(const char*, AssetSlot&) {}
  virtual void VisitList(const char*, ListSlot&) {}
  virtual void VisitOptional(const char*, OptionalSlot&) {}
  virtual void VisitStruct(const char*, StructSlot&) {}
};

namespace detail {

template <class T>
concept HasDescribe = requires(T& t, Fields& f) {
  t.Describe(f);
};
template <class T>
concept HasVisitField = requires(T& t, Fields& f, const char* n) {
  t.VisitField(f, n);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

Object* OwnerObjectOf(Lifetime* life);
Lifetime* FindOnObject(Object* object, const std::type_info& type, void* (*cast)(Lifetime*));

template <class T>
class RefSlotFor final : public RefSlot {
 public:
  explicit RefSlotFor(Ref<T>& ref) : ref_(ref) {}
  Lifetime* Current() const override {
    T* p = ref_.Get();
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Lifetime, T>)
      return static_cast<Lifetime*>(p);
    else
      return dynamic_cast<Lifetime*>(p);
  }
  bool AssignLife(Lifetime* target) override {
    T* p = target ? dynamic_cast<T*>(target) : nullptr;
    ref_.Reset(p);
    return p != nullptr;
  }
  bool AssignFromObject(Object* object) override {
    Lifetime* found = FindOnObject(object, typeid(T), &Cast);
    return AssignLife(found);
  }
  void Clear() override { ref_.Reset(); }
  std::string_view TypeName() const override { return ComponentTypeNameOf(typeid(T)); }

 private:
  static void* Cast(Lifetime* life) { return dynamic_cast<T*>(life); }
  Ref<T>& ref_;
};

template <class T>
class ListSlotFor final : public ListSlot {
 public:
  explicit ListSlotFor(std::vector<T>& list) : list_(list) {}
  size_t Size() const override { return list_.size(); }
  void Resize(size_t size) override { list_.resize(size); }
  void VisitElement(size_t index, Fields& fields) override { fields("", list_[index]); }

 private:
  std::vector<T>& list_;
};

template <class T>
class OptionalSlotFor final : public OptionalSlot {
 public:
  explicit OptionalSlotFor(std::optional<T>& value) : value_(value) {}
  bool HasValue() const override { return value_.has_value(); }
  void Reset() override { value_.reset(); }
  void VisitValue(Fields& fields) override {
    if (!value_) value_.emplace();
    fields("", *value_);
  }

 private:
  std::optional<T>& value_;
};

template <class T>
class StructSlotFor final : public StructSlot {
 public:
  explicit StructSlotFor(T& value) : value_(value) {}
  void Describe(Fields& fields) override { value_.Describe(fields); }

 private:
  T& value_;
};

}  // namespace detail

template <class T>
Fields& Fields::operator()(const char* name, T& value) {
  if constexpr (detail::HasVisitField<T>) {
    value.VisitField(*this, name);
  } else if constexpr (detail::HasDescribe<T>) {
    detail::StructSlotFor<T> slot(value);
    VisitStruct(name, slot);
  } else if constexpr (detail::IsRef<T>::value) {
    detail::RefSlotFor<typename std::remove_reference_t<decltype(*value.Get())>> slot(value);
    VisitRef(name, slot);
  } else if constexpr (detail::IsOptional<T>::value) {
    detail::OptionalSlotFor<typename T::value_type> slot(value);
    VisitOptional(name, slot);
  } else if constexpr (detail::IsVector<T>::value) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::vector<uint8_t> or a struct");
    detail::ListSlotFor<typename T::value_type> slot(value);
    VisitList(name, slot);
  } else if constexpr (DescribedEnum<T>) {
    int64_t number = static_cast<int64_t>(value);
    VisitEnum(name, number, DescribeEnum(value));
    value = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, unsigned> || std::is_same_v<T, bool> ||
                       std::is_same_v<T, int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                       std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                       std::is_same_v<T, Color> || std::is_same_v<T, LayerMask>) {
    Visit(name, value);
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a field");
  }
  return *this;
}

}  // namespace engine
