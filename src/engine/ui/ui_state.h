#pragma once
// Runtime state inside a component that a copy must not take along: a template's instance
// starts with a fresh one (no pressed fingers, no listeners, no pooled items).

namespace engine {

template <class T>
struct UiState {
  T value{};

  UiState() = default;
  UiState(const UiState&) {}
  UiState& operator=(const UiState&) { return *this; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace engine
