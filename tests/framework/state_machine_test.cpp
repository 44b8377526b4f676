/*
 * Checks a state machine that changes state when a transition is registered and its condition
 * holds, then runs the action of the state it enters. Each action adds a letter to a log, so the
 * string shows which states were entered and in what order.
 */
#include "framework/state_machine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Master::State::T_StateCtrl;

enum class Phase { Idle, A, B };

TEST(StateMachine, MovesOnlyAlongAllowedTransitions) {
  std::string log;
  T_StateCtrl<Phase> machine(Phase::Idle);
  machine.AddState(Phase::Idle, [&] { log += "i"; });
  machine.AddState(Phase::A, [&] { log += "a"; });
  machine.AddState(Phase::A, [&] { log += "X"; });  // repeated: the first action stays
  machine.ChangeState(Phase::Idle);                 // no transition to itself
  EXPECT_EQ(log, "");
  bool open = false;
  machine.Transition(Phase::Idle, Phase::A, [&] { return open; });
  // The condition is read at each attempt, not at registration: the same call fails while open is
  // false and succeeds once it is true.
  machine.ChangeState(Phase::A);
  EXPECT_EQ(machine.CurrentState(), Phase::Idle);
  open = true;
  machine.ChangeState(Phase::A);
  EXPECT_EQ(machine.CurrentState(), Phase::A);
  EXPECT_EQ(log, "a");
  machine.Transition(Phase::A, Phase::Idle, nullptr);  // no condition: always allowed
  machine.ChangeState(Phase::Idle);
  EXPECT_EQ(log, "ai");
  // B was never added, and a transition needs its source state to exist.
  EXPECT_THROW(machine.Transition(Phase::B, Phase::A, nullptr), std::out_of_range);
}

TEST(StateMachine, ChangeAbleStateCanMoveSeveralTimes) {
  std::string log;
  T_StateCtrl<Phase> machine(Phase::Idle);
  machine.AddState(Phase::Idle, nullptr);
  machine.AddState(Phase::A, [&] { log += "a"; });
  machine.AddState(Phase::B, [&] { log += "b"; });
  machine.Transition(Phase::Idle, Phase::A, [] { return true; });
  machine.Transition(Phase::Idle, Phase::B, [] { return true; });
  machine.Transition(Phase::A, Phase::B, [] { return true; });
  // One call goes from Idle to A and on to B, where no transition leads out. Had it taken Idle to
  // B directly, the log would be "b".
  machine.ChangeAbleState();
  EXPECT_EQ(machine.CurrentState(), Phase::B);
  EXPECT_EQ(log, "ab");
}

}  // namespace
