#pragma once
// What the scorpion's legs read of their boss: its form. The boss implements it; the legs find it
// on the boss's object.

/// The scorpion boss's form: a tank on wheels, changing, then walking on its legs. It only moves
/// forward.
enum class StateBoss { Tank = 0, Changing = 1, Scorpion = 2 };

class ScorpionForm {
 public:
  virtual ~ScorpionForm() = default;
  virtual StateBoss LegsForm() const = 0;
};

namespace engine {
class Object;
}  // namespace engine

/// The form told by a component of the boss's object; a tank when there is none.
StateBoss FormOf(const engine::Object* boss);
