/*
 * Holds a keyboard-driven body above the ground. OnFrame looks down for ground, corrects the
 * height and stores the input in hoz; OnStep turns hoz into horizontal speed and leaves the
 * vertical speed as it is.
 */
#include "enemies/aircraft/test_rigs/test_mid_air_moving.h"

#include "core/flow/layer_tag_ctrl.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/platform/input_state.h"

ENGINE_COMPONENT(Test_Mid_Air_Moving);

namespace {

/// The horizontal axis of the keyboard: −1 left, +1 right, 0 for neither or both.
float HorizontalAxis() {
  const auto held = [](std::string_view a, std::string_view b) {
    return engine::Input().KeyHeld(a) || engine::Input().KeyHeld(b);
  };
  return (held("D", "Right") ? 1.0f : 0.0f) - (held("A", "Left") ? 1.0f : 0.0f);
}

}  // namespace

void Test_Mid_Air_Moving::Describe(engine::Fields& fields) {
  fields("rbTank", rbTank)("moveSpeed", moveSpeed)("offsetRay", offsetRay)("offsetGround", offsetGround);
}

void Test_Mid_Air_Moving::OnFrame() {
  const glm::vec3 here = Obj().Position();
  const engine::LayerMask ground = engine::LayerMask::Of({layertag::LayerTagCtrl::L_Ground});
  // The ray is only offsetGround long, so ground further below its start leaves the fall alone.
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(
      glm::vec2(here.x + offsetRay.x, here.y + offsetRay.y), glm::vec2(0.0f, -1.0f), offsetGround, ground);
  if (hit) {
    // With ground at y 1 and offsetGround 2 the body is put at y 3. Its vertical speed is then
    // cleared, so that a fall does not build up while it is held.
    Obj().SetPosition(glm::vec3(here.x, hit.point.y + offsetGround, 0.0f));
    if (engine::Rigidbody2D* body = rbTank.Get()) body->SetVelocity({body->Velocity().x, 0.0f});
  }
  hoz = HorizontalAxis();
}

void Test_Mid_Air_Moving::OnStep() {
  if (engine::Rigidbody2D* body = rbTank.Get()) body->SetVelocity({hoz * moveSpeed, body->Velocity().y});
}
