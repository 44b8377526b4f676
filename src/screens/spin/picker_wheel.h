#pragma once
// PickerWheel is the lucky wheel: an ordered ring of pieces, each a reward with a chance, that turns
// and stops with the result piece under the pointer at the top. Piece i sits i steps clockwise from
// the top. A spin goes to a fixed piece or to one drawn by chance; a piece whose chance is 0 is
// never the result (a spin aimed at one lands on a piece drawn evenly among the others). A spin
// asked for while the wheel turns is ignored.

#include <functional>
#include <string>
#include <vector>

#include "data/reward_type.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

struct WheelPiece {
  std::string icon;
  std::string label;  // the amount as "x200" when empty
  RewardType rewardType = RewardType::NONE;
  int32_t amount = 0;
  float chance = 0.0f;

  void Describe(engine::Fields& fields);
};

class PickerWheel : public engine::Component {
 public:
  static constexpr float kSpinSeconds = 4.0f;
  static constexpr int kWholeTurns = 5;

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  /// Spins to piece `index`, or to a piece drawn by chance with -1.
  void Spin(int index);
  bool IsSpinning() const { return spinning_; }
  /// The piece that a spin aimed at `index` lands on (-1: drawn by chance); -1 when no piece can win.
  int ResultFor(int index) const;
  /// Draws piece `index`'s picture and label again.
  void RedrawPiece(int index);

  std::vector<WheelPiece> pieces;
  /// The turning disc; each piece's picture and label on it, in piece order.
  engine::Ref<engine::Object> disc;
  std::vector<engine::Ref<engine::Image>> pieceIcons;
  std::vector<engine::Ref<engine::Text>> pieceLabels;
  float spinSeconds = kSpinSeconds;

  std::function<void()> onSpinStart;
  std::function<void(const WheelPiece&)> onSpinEnd;

 private:
  int DrawByChance() const;
  int DrawEvenly() const;

  bool spinning_ = false;
  engine::TweenHandle turn_;
};
