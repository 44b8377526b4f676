#pragma once
// Runtime state inside a component that a copy must not take along: a template's instance
// starts with a fresh one (no pressed fingers, no listeners, no pooled items).

namespace engine {

template <class T>
struct Transient {
  T value{};

  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace engine
