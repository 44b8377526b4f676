#pragma once
// A table-driven state machine: states with an action on entry, and transitions guarded by conditions.
// A transition with no condition is always allowed. Targets are tried in the order they were added.

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Master::State {

using DelegateBool = std::function<bool()>;

template <class T>
class T_State {
 public:
  T_State(T _state, std::function<void()> onState) : OnState(std::move(onState)), state_(_state) {}

  const T& State() const { return state_; }
  /// Adds the transition unless one to that state exists (the first condition stays).
  void ConnectTo(T _state, DelegateBool condition) {
    for (const auto& [target, guard] : next_) {
      if (target == _state) return;
    }
    next_.emplace_back(_state, std::move(condition));
  }
  bool AbleNextState(const T& _state) const {
    for (const auto& [target, guard] : next_) {
      if (target == _state) return !guard || guard();
    }
    return false;
  }
  /// The transitions, in the order they were added.
  const std::vector<std::pair<T, DelegateBool>>& NextStateDictionary() const { return next_; }

  std::function<void()> OnState;

 private:
  T state_;
  std::vector<std::pair<T, DelegateBool>> next_;
};

template <class T>
class T_StateCtrl {
 public:
  /// Starts in the state without running its action.
  explicit T_StateCtrl(T _initState) : currentState(_initState) {}

  const T& CurrentState() const { return currentState; }
  void SetCurrentState(T state) { currentState = state; }

  void AddState(T state, std::function<void()> onState) {
    dictionaryState.try_emplace(state, state, std::move(onState));
  }
  /// A `from` that was never added throws std::out_of_range.
  void Transition(T from, T to, DelegateBool condition) {
    dictionaryState.at(from).ConnectTo(to, std::move(condition));
  }

  void ChangeState(T _nextState) {
    auto current = dictionaryState.find(currentState);
    if (current == dictionaryState.end() || !current->second.AbleNextState(_nextState)) return;
    currentState = _nextState;
    auto next = dictionaryState.find(currentState);
    if (next != dictionaryState.end() && next->second.OnState) next->second.OnState();
  }

  /// Tries every target of the current state in order; a move changes the state that later targets
  /// are tried from, so several moves can happen in one call.
  void ChangeAbleState() {
    auto current = dictionaryState.find(currentState);
    if (current == dictionaryState.end()) return;
    const auto targets = current->second.NextStateDictionary();
    for (const auto& [target, guard] : targets) ChangeState(target);
  }

 private:
  T currentState;
  std::map<T, T_State<T>> dictionaryState;
};

}  // namespace Master::State
