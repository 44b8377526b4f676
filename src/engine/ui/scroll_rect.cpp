/*
 * Moves a content rectangle behind a view by drag, wheel, inertia or a normalized position. These
 * paths end in MoveContent, which holds locked axes still and raises onValueChanged after a real
 * change. Limits come from OffsetFor, which compares view and content in the view's local units
 * and returns the correction needed. A drag sets the position directly while OnFrame measures its
 * speed; after release OnFrame continues with that speed or springs the content back. The drag
 * flag decides which of the two is in charge.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_COMPONENT(ScrollRect);

namespace {

constexpr float kStopSpeed = 1.0f;        // canvas units a second
constexpr float kRubberFactor = 0.55f;    // how stiff the pull past an end is
constexpr float kVelocityFollow = 10.0f;  // per second, while dragging

// The pull past an end grows slower and slower, never past the view's size.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  const float sign = overStretch < 0.0f ? -1.0f : 1.0f;
  // With a view of 200, a pull of 100 past the end gives 100 * 0.55 / 200 = 0.275, and (1 - 1 /
  // 1.275) * 200 is about 43 units of visible movement.
  return (1.0f - 1.0f / (std::fabs(overStretch) * kRubberFactor / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the smoothing time is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // A cheap approximation of exp(-x) that stays between 0 and 1 for positive x, so long frames do
  // not make the spring unstable.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // If the step went beyond the target, it ends exactly there at rest instead of swinging back.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
  fields("content", content);
  fields("viewport", viewport);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("movementType", movementType);
  fields("elasticity", elasticity);
  fields("inertia", inertia);
  fields("decelerationRate", decelerationRate);
  fields("wheelStep", wheelStep);
}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

UiRect ScrollRect::ViewBounds() const {
  const RectTransform* view = Viewport();
  return view ? view->Rect() : UiRect{};
}

// The content's corners pass through world space into the view's units, so its scale and rotation
// count, and the result can be compared with ViewBounds directly. A missing view or content gives
// an empty rectangle.
UiRect ScrollRect::ContentBounds() const {
  const RectTransform* view = Viewport();
  const RectTransform* inner = content.Get();
  if (!view || !inner) return {};
  glm::vec2 low(0.0f), high(0.0f);
  bool first = true;
  for (const glm::vec2& corner : inner->WorldCorners()) {
    const glm::vec2 p = view->PixelToLocal(corner);
    low = first ? p : glm::vec2(std::min(low.x, p.x), std::min(low.y, p.y));
    high = first ? p : glm::vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    first = false;
  }
  return UiRect::FromMinMax(low, high);
}

// Returns what must be added to bring the content back inside its limits after moving by `delta`;
// a zero delta asks about the present position. For a view of 0 to 200, content at 20 to 520 gives
// -20 and content at -350 to 150 gives +50. Axes that do not scroll yield zero.
glm::vec2 ScrollRect::OffsetFor(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == ScrollMovement::Unrestricted) return offset;
  const UiRect view = ViewBounds();
  UiRect bounds = ContentBounds();
  bounds.x += delta.x;
  bounds.y += delta.y;
  const RectTransform* inner = content.Get();
  const glm::vec2 pivot = inner ? inner->Pivot() : glm::vec2(0.5f);
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float low = bounds.Min()[axis];
    float high = bounds.Max()[axis];
    // Content smaller than the view is held as if it were the view's size, about its pivot.
    const float lack = view.Size()[axis] - (high - low);
    if (lack > 0.0f) {
      // The missing length is split by the pivot. With a vertical pivot of 1 it all goes below, so
      // short content is held at the top of the view.
      low -= lack * pivot[axis];
      high += lack * (1.0f - pivot[axis]);
    }
    if (low > view.Min()[axis])
      offset[axis] = view.Min()[axis] - low;
    else if (high < view.Max()[axis])
      offset[axis] = view.Max()[axis] - high;
  }
  return offset;
}

void ScrollRect::MoveContent(glm::vec2 anchoredPosition) {
  RectTransform* inner = content.Get();
  if (!inner) return;
  const glm::vec2 now = inner->AnchoredPosition();
  if (!horizontal) anchoredPosition.x = now.x;
  if (!vertical) anchoredPosition.y = now.y;
  // An unchanged position raises no event, so handlers are not called on frames without movement.
  if (anchoredPosition == now) return;
  inner->SetAnchoredPosition(anchoredPosition);
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::Scroll(glm::vec2 steps) {
  RectTransform* inner = content.Get();
  // The wheel is ignored during a drag, since the next OnDrag recomputes the position from its
  // starting point anyway.
  if (!inner || state_->dragging) return;
  // Away from the player shows what is above; a sideways-only list reads down as onwards.
  glm::vec2 delta(-steps.x * wheelStep, -steps.y * wheelStep);
  if (horizontal && !vertical) delta.x += steps.y * wheelStep;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  if (delta == glm::vec2(0.0f)) return;
  glm::vec2 position = inner->AnchoredPosition() + delta;
  // Never past an end: what is already out of bounds is left to spring back on its own.
  const glm::vec2 before = OffsetFor({0.0f, 0.0f});
  const glm::vec2 after = OffsetFor(delta);
  // Only an end crossed by this step is corrected. With 15 units left and a step of 40, the
  // correction is -25 and the content stops at the end. Content already pulled past an end gets no
  // correction, so the step does not snap it back.
  for (int axis = 0; axis < 2; ++axis)
    if (after[axis] != 0.0f && before[axis] == 0.0f) position[axis] += after[axis];
  StopMovement();
  MoveContent(position);
}

void ScrollRect::OnBeginDrag(const UiPointerData& data) {
  const RectTransform* view = Viewport();
  const RectTransform* inner = content.Get();
  // The first pointer keeps the drag until it ends; others cannot take it over.
  if (!view || !inner || state_->dragging) return;
  state_->dragging = true;
  state_->pointer = data.pointerId;
  state_->velocity = {0.0f, 0.0f};
  // Measured in the view's units, not the content's, because the content moves under the pointer.
  state_->pointerStart = view->PixelToLocal(data.position);
  state_->contentStart = inner->AnchoredPosition();
}

void ScrollRect::OnDrag(const UiPointerData& data) {
  const RectTransform* view = Viewport();
  const RectTransform* inner = content.Get();
  if (!state_->dragging || data.pointerId != state_->pointer || !view || !inner) return;
  // Computed from the start of the drag rather than from the last event, so errors do not add up
  // and the rubber pull is not applied on top of itself.
  glm::vec2 position = state_->contentStart + (view->PixelToLocal(data.position) - state_->pointerStart);
  const glm::vec2 offset = OffsetFor(position - inner->AnchoredPosition());
  // This puts the content exactly on its limit, which is all that clamped movement needs. Elastic
  // movement then gives back a damped part: the offset points inwards, so subtracting its rubber
  // value moves outwards again.
  position += offset;
  if (movementType == ScrollMovement::Elastic) {
    const glm::vec2 viewSize = ViewBounds().Size();
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
  }
  MoveContent(position);
}

void ScrollRect::OnEndDrag(const UiPointerData& data) {
  // The speed is kept on purpose: OnFrame uses it for inertia after release.
  if (data.pointerId == state_->pointer) state_->dragging = false;
}

void ScrollRect::OnDisable() {
  state_->dragging = false;
  state_->velocity = {0.0f, 0.0f};
}

void ScrollRect::OnFrame() {
  RectTransform* inner = content.Get();
  if (!inner) return;
  // Interface motion goes on while the game is paused.
  const float dt = GetTime().unscaledDeltaTime;
  // Also protects the division by dt in the speed measurement below.
  if (dt <= 0.0f) return;
  const glm::vec2 offset = OffsetFor({0.0f, 0.0f});
  glm::vec2& velocity = state_->velocity;
  if (!state_->dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
    glm::vec2 position = inner->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // The spring acts whether or not inertia is on, and starts from the speed left by the drag,
      // so the motion joins smoothly. Each axis chooses for itself: one can spring back while the
      // other glides.
      if (movementType == ScrollMovement::Elastic && offset[axis] != 0.0f) {
        float speed = velocity[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        velocity[axis] = std::fabs(speed) < kStopSpeed ? 0.0f : speed;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, so the slowing does not
        // depend on frame rate. A rate of 0.25 halves the speed in half a second.
        velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity[axis]) < kStopSpeed) velocity[axis] = 0.0f;
        position[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0.0f;
      }
    }
    // The offset is asked for the intended move, so clamped content is corrected before it is
    // shown past an end.
    if (movementType == ScrollMovement::Clamped) position += OffsetFor(position - inner->AnchoredPosition());
    MoveContent(position);
  }
  // The first frame has no previous position, and measuring against the default would give a false
  // speed.
  if (state_->dragging && inertia && state_->havePrevious) {
    const glm::vec2 measured = (inner->AnchoredPosition() - state_->previous) / dt;
    // Blends towards the measured speed to even out jitter: a frame of 0.02 s closes a fifth of
    // the gap. The limit of 1 keeps frames longer than 0.1 s from overshooting.
    velocity += (measured - velocity) * std::min(1.0f, dt * kVelocityFollow);
  }
  // Recorded on frames without a drag too, so the first frame of a drag measures one frame's
  // movement only.
  state_->previous = inner->AnchoredPosition();
  state_->havePrevious = true;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  const UiRect view = ViewBounds();
  const UiRect bounds = ContentBounds();
  glm::vec2 result(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float room = bounds.Size()[axis] - view.Size()[axis];
    // Zero means the content's lower or left edge meets the view's, one means the opposite edges
    // do. A view of 0 to 200 over content from -100 to 400 has 300 of room and gives 100 / 300,
    // about 0.33. Content that fits reports zero.
    result[axis] = room <= 0.0f ? 0.0f : (view.Min()[axis] - bounds.Min()[axis]) / room;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  RectTransform* inner = content.Get();
  if (!inner) return;
  const UiRect view = ViewBounds();
  const UiRect bounds = ContentBounds();
  glm::vec2 anchored = inner->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float room = bounds.Size()[axis] - view.Size()[axis];
    if (room <= 0.0f) continue;
    // The inverse of NormalizedPosition. In that same example 0.5 wants the content's minimum at
    // -150, a shift of -50 from -100. Axes without room keep their position.
    const float wantedMin = view.Min()[axis] - std::clamp(position[axis], 0.0f, 1.0f) * room;
    anchored[axis] += wantedMin - bounds.Min()[axis];
  }
  StopMovement();
  MoveContent(anchored);
}

}  // namespace engine
