/*
 * Draws the wheel's pieces and turns the disc to a result that is settled before the turn begins.
 * Spin gets the piece from ResultFor: an aimed piece that can win is kept, one that cannot is
 * replaced by an even draw, and an index outside the ring means a draw by weight. spinning_ is set
 * for the whole turn, and the two callbacks mark its start and end.
 */
#include "screens/spin/picker_wheel.h"

#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(PickerWheel);

void WheelPiece::Describe(engine::Fields& fields) {
  fields("icon", icon)("label", label)("rewardType", rewardType)("amount", amount)("chance", chance);
}

void PickerWheel::Describe(engine::Fields& fields) {
  fields("pieces", pieces)("disc", disc)("pieceIcons", pieceIcons)("pieceLabels", pieceLabels);
  fields("spinSeconds", spinSeconds);
}

void PickerWheel::OnStart() {
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) RedrawPiece(i);
}

void PickerWheel::RedrawPiece(int index) {
  if (index < 0 || index >= static_cast<int>(pieces.size())) return;
  const size_t i = static_cast<size_t>(index);
  const WheelPiece& piece = pieces[i];
  if (i < pieceIcons.size())
    if (engine::Image* icon = pieceIcons[i].Get()) icon->sprite.path = piece.icon;
  if (i < pieceLabels.size())
    UIExtention::SetValue(pieceLabels[i].Get(), piece.label.empty() ? "x" + std::to_string(piece.amount) : piece.label);
}

int PickerWheel::DrawByChance() const {
  float total = 0.0f;
  // Chances are weights and need not add up to 1 or 100; a negative one counts as 0.
  for (const WheelPiece& piece : pieces) total += std::max(piece.chance, 0.0f);
  if (total <= 0.0f) return -1;
  // Weights 10, 0, 30 make a total of 40: a draw of 25 passes the first piece with 15 left, skips
  // the second and stops on the third, since 15 is below 30.
  float at = Rng().Range(0.0f, total);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].chance <= 0.0f) continue;
    if (at < pieces[i].chance) return static_cast<int>(i);
    at -= pieces[i].chance;
  }
  // The top of the range itself: the last piece that can win.
  for (size_t i = pieces.size(); i-- > 0;)
    if (pieces[i].chance > 0.0f) return static_cast<int>(i);
  return -1;
}

int PickerWheel::DrawEvenly() const {
  std::vector<int> open;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].chance > 0.0f) open.push_back(static_cast<int>(i));
  if (open.empty()) return -1;
  return open[static_cast<size_t>(Rng().Range(0, static_cast<int>(open.size())))];
}

int PickerWheel::ResultFor(int index) const {
  if (index < 0 || index >= static_cast<int>(pieces.size())) return DrawByChance();
  return pieces[static_cast<size_t>(index)].chance > 0.0f ? index : DrawEvenly();
}

void PickerWheel::Spin(int index) {
  if (spinning_) return;
  const int result = ResultFor(index);
  if (result < 0) return;
  spinning_ = true;
  if (onSpinStart) onSpinStart();
  engine::Object* turning = disc.Get();
  const float step = 360.0f / static_cast<float>(pieces.size());
  // Piece i sits i steps clockwise, so turning the disc i steps counter-clockwise brings it to the top.
  const float from = turning ? turning->LocalRotation() : 0.0f;
  // Taking off the rest makes the turn end at the piece's own angle wherever the disc stood. With
  // 8 pieces, a start at 90 and result 3, the target is 90 - 90 + 1800 + 135 = 1935, which is 135
  // on the disc.
  const float rest = std::fmod(from, 360.0f);
  const float to = from - rest + 360.0f * kWholeTurns + step * static_cast<float>(result);
  auto finish = [this, result] {
    // Cleared before the callback, so the handler finds the wheel at rest and may close the screen
    // or spin again.
    spinning_ = false;
    if (onSpinEnd) onSpinEnd(pieces[static_cast<size_t>(result)]);
  };
  // Without a disc or a duration there is no tween, and onSpinEnd runs before Spin returns.
  if (!turning || spinSeconds <= 0.0f) {
    if (turning) turning->SetLocalRotation(step * static_cast<float>(result));
    finish();
    return;
  }
  turn_ = engine::Tweens::Float(this, from, to, spinSeconds,
                                [turning](float angle) { turning->SetLocalRotation(std::fmod(angle, 360.0f)); })
              .Ease(engine::EaseKind::OutCubic)
              .OnComplete(finish);
}
