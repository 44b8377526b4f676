/*
 * Builds a tank's belt and wheel suspension from the SingleWheel children of a TrackMain. At start
 * InitTrack lets each wheel create holders with belt points under Contain_Point_Wheel, then
 * gathers those points, in holder order, into Track::Positions. From then on each PointWheel moves
 * its holder to its wheel every frame, and Track copies the points into the line renderer in the
 * late step, so the belt follows the wheels. InitWheels is a separate entry that OnStart does not
 * call: it gathers the tank's parts and joins the wheels to the hull.
 */
#include "core/unit/track_main.h"

#include <cmath>

#include "core/unit/base_tank.h"
#include "core/unit/unit_math.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"

ENGINE_COMPONENT(TrackMain);
ENGINE_COMPONENT(SingleWheel);
ENGINE_COMPONENT(Track);
ENGINE_COMPONENT(PointWheel);

// ---- TrackMain ----

void TrackMain::Describe(engine::Fields& fields) {
  fields("ThisTank", ThisTank);
  fields("Point_Lr", Point_Lr);
  fields("Point_Wheel", Point_Wheel);
  fields("Contain_Point_Wheel", Contain_Point_Wheel);
  fields("LineRender", LineRender);
  fields("frequencyBack", frequencyBack);
  fields("frequencyFront", frequencyFront);
  fields("frequencyTop", frequencyTop);
  fields("frequencyDown", frequencyDown);
  fields("frequencyInvi", frequencyInvi);
  fields("frequencyBoth", frequencyBoth);
  fields("damping", damping);
  fields("remove", remove);
  fields("indexStart", indexStart);
}

void TrackMain::OnStart() { InitTrack(); }

std::vector<SingleWheel*> TrackMain::Wheels() const {
  std::vector<SingleWheel*> wheels;
  for (engine::Object* child : Obj().Children())
    if (auto* wheel = child->GetComponent<SingleWheel>()) wheels.push_back(wheel);
  return wheels;
}

float TrackMain::FrequencyOf(wheel_type type) const {
  switch (type) {
    case wheel_type::left: return frequencyFront;
    case wheel_type::right: return frequencyBack;
    case wheel_type::top: return frequencyTop;
    case wheel_type::down: return frequencyDown;
    case wheel_type::invisible: return frequencyInvi;
    case wheel_type::both: return frequencyBoth;
  }
  // Reached only by a value outside the cases above, which is then sprung like a down wheel.
  return frequencyDown;
}

void TrackMain::InitWheels() {
  engine::Object* tank = ThisTank.Get();
  if (!tank) return;
  InitPart(tank);
  const std::vector<SingleWheel*> wheels = Wheels();
  if (remove) RemoveWheelJoint(tank);
  // Adds one joint to every wheel whether or not it has one already, so with remove off the new
  // joints join the existing ones.
  AddWheelJoint(tank, static_cast<int>(wheels.size()));

  // A wheel joint holds the wheel as its own body and the hull as the connected one, so the joints
  // live on the wheels; the tank's list is every one of them, in order.
  const std::vector<engine::WheelJoint2D*> joints = tank->GetComponentsInChildren<engine::WheelJoint2D>(true);
  if (auto* unit = tank->GetComponent<BaseTank>()) {
    // Cleared first so that a repeated call does not list a joint twice.
    unit->wheels.clear();
    for (engine::WheelJoint2D* joint : joints) unit->wheels.emplace_back(joint);
  }
  if (LineRender)
    if (auto* line = LineRender->GetComponent<engine::LineRenderer>()) line->useWorldSpace = false;

  for (size_t i = 0; i < wheels.size(); ++i) {
    // Joints and wheels are paired by position, so the two lists must run in the same order.
    // indexStart skips joints ahead of this track's: with 2, wheel 0 takes joint 2 and wheel 1
    // takes joint 3. The loop ends when the joints run out.
    const size_t index = static_cast<size_t>(indexStart) + i;
    if (index >= joints.size()) break;
    engine::WheelJoint2D* joint = joints[index];
    joint->SetEnableCollision(false);
    ConectedBody(joint, wheels[i]);
    engine::JointSuspension2D suspension = joint->Suspension();
    suspension.frequency = FrequencyOf(wheels[i]->Type);
    suspension.dampingRatio = damping;
    joint->SetSuspension(suspension);
  }
}

// Rebuilds the unit's part lists from the tank's children; a collider or sprite on the tank object
// itself is left out.
void TrackMain::InitPart(engine::Object* _tank) {
  auto* unit = _tank ? _tank->GetComponent<BaseTank>() : nullptr;
  if (!unit) return;
  unit->colParts.clear();
  unit->sprParts.clear();
  for (engine::Object* child : _tank->Children()) {
    for (engine::Collider* collider : child->GetComponentsInChildren<engine::Collider>(true))
      unit->colParts.emplace_back(collider);
    for (engine::SpriteRenderer* sprite : child->GetComponentsInChildren<engine::SpriteRenderer>(true))
      unit->sprParts.emplace_back(sprite);
  }
}

// Reaches every wheel joint below the tank, not just those on this track's wheels, so a second
// track on the same tank loses its joints too.
void TrackMain::RemoveWheelJoint(engine::Object* _tank) {
  if (!_tank) return;
  for (engine::WheelJoint2D* joint : _tank->GetComponentsInChildren<engine::WheelJoint2D>(true))
    GetScene().Destroy(joint);
}

std::vector<engine::WheelJoint2D*> TrackMain::AddWheelJoint(engine::Object* _tank, int _wheelsNum) {
  std::vector<engine::WheelJoint2D*> added;
  if (!_tank) return added;
  const std::vector<SingleWheel*> wheels = Wheels();
  for (int i = 0; i < _wheelsNum && i < static_cast<int>(wheels.size()); ++i)
    added.push_back(wheels[static_cast<size_t>(i)]->Obj().AddComponent<engine::WheelJoint2D>());
  return added;
}

void TrackMain::ConectedBody(engine::WheelJoint2D* _wheelJoint2D, SingleWheel* _singleWheel) {
  if (!_wheelJoint2D || !_singleWheel || !ThisTank) return;
  // Switched off first so that the connected anchor set below is not recalculated by the joint.
  _wheelJoint2D->SetAutoConfigureConnectedAnchor(false);
  _wheelJoint2D->SetConnectedBody(ThisTank->GetComponent<engine::Rigidbody2D>());
  _wheelJoint2D->SetAnchor({0.0f, 0.0f});
  // The wheel's present place in the hull's own space becomes the joint's anchor there. For an
  // unrotated, unscaled tank at (10, 2), a wheel at (11, 1) gives (1, -1).
  const glm::vec2 place = ThisTank->InverseTransformPoint(glm::vec2(_singleWheel->Obj().Position()));
  _wheelJoint2D->SetConnectedAnchor(place);
}

void TrackMain::InitTrack() {
  // Walks a copy of the child list, because Set creates and reorders objects while the loop runs.
  for (engine::Object* child : std::vector<engine::Object*>(Obj().Children()))
    if (auto* wheel = child->GetComponent<SingleWheel>()) wheel->Set();
  Track* track = LineRender ? LineRender->GetComponent<Track>() : nullptr;
  // The points exist only after the wheels have run Set, so gathering comes second. Sibling order
  // of the holders, then of the points in each, is the order in which the line connects them;
  // entries already in Positions stay in front.
  if (!track || !Contain_Point_Wheel) return;
  for (engine::Object* holder : Contain_Point_Wheel->Children())
    for (engine::Object* point : holder->Children()) track->Positions.emplace_back(point);
}

// ---- SingleWheel ----

void SingleWheel::Describe(engine::Fields& fields) {
  fields("Type", Type);
  fields("tension_radius", tension_radius);
  fields("num_points", num_points);
  fields("angle", angle);
  fields("diff1", diff1);
  fields("diff2", diff2);
  fields("angleRot", angleRot);
}

// Without a circle collider the radius is 0, and the wheel's belt points all fall on its centre.
float SingleWheel::Radius() const {
  const auto* circle = Obj().GetComponent<engine::CircleCollider2D>();
  return circle ? circle->Radius() : 0.0f;
}

engine::Object* SingleWheel::NewHolder(TrackMain& track) {
  if (!track.Point_Wheel || !track.Contain_Point_Wheel) return nullptr;
  engine::Object* holder = engine::Instantiate(*track.Point_Wheel, track.Contain_Point_Wheel.Get());
  holder->SetLocalPosition(glm::vec3(0.0f));
  holder->SetLocalRotation(0.0f);
  holder->SetLocalScale(glm::vec3(1.0f));
  // Ties the holder to this wheel, so its points, being children of the holder, travel with the
  // wheel.
  if (auto* follower = holder->GetComponent<PointWheel>()) follower->pos = ObjPtr();
  return holder;
}

void SingleWheel::AddPoint(TrackMain& track, engine::Object* holder, float x, float y) {
  // Accepts the null that NewHolder returns when a template or the container is not set, so
  // callers need not test it first.
  if (!holder || !track.Point_Lr) return;
  engine::Object* point = engine::Instantiate(*track.Point_Lr, holder);
  point->SetLocalPosition(glm::vec3(x, y, 0.0f));
}

void SingleWheel::Set() {
  TrackMain* track = Obj().Parent() ? Obj().Parent()->GetComponent<TrackMain>() : nullptr;
  if (!track) return;
  // Distance of the belt from the wheel's centre before scaling: radius 0.5 with tension_radius
  // 1.2 gives 0.6. The wheel's scale is put on the holder instead, which scales the points with
  // it.
  const float reach = Radius() * tension_radius;
  const int wheelIndex = Obj().SiblingIndex();
  const glm::vec3 scale = Obj().LocalScale();

  switch (Type) {
    case wheel_type::both: {
      // The belt passes this wheel twice, so it gets two holders that can take separate places in
      // the belt order.
      engine::Object* above = NewHolder(*track);
      AddPoint(*track, above, 0.0f, reach);
      engine::Object* below = NewHolder(*track);
      AddPoint(*track, below, 0.0f, -reach);
      for (engine::Object* holder : {above, below})
        if (holder) holder->SetLocalScale(scale);
      if (above) above->SetSiblingIndex(wheelIndex);
      if (below) below->SetSiblingIndex(wheelIndex + 1);
      break;
    }
    case wheel_type::left:
    case wheel_type::right: {
      engine::Object* holder = NewHolder(*track);
      if (!holder) break;
      // This index comes from the number of children of the wheel's parent, not from the number of
      // holders: six children give 5.
      const int last = static_cast<int>(Obj().Parent()->ChildCount()) - 1;
      holder->SetSiblingIndex(last);
      // Lays an arc of num_points points by falling angle, so clockwise. With num_points 3 and
      // diff1 and diff2 both 1, k runs 3, 2, 1 over 4, giving 135, 90 and 45 degrees.
      for (int k = num_points + diff1 - 1; k >= diff1; --k) {
        angle = static_cast<float>(k) * unit_math::kPi / static_cast<float>(num_points + diff2);
        AddPoint(*track, holder, std::cos(angle) * reach, std::sin(angle) * reach);
      }
      holder->SetLocalScale(scale);
      // Turns the finished arc as a whole toward the side where the belt wraps the wheel.
      holder->SetLocalRotation(angleRot);
      break;
    }
    case wheel_type::top: {
      engine::Object* holder = NewHolder(*track);
      AddPoint(*track, holder, 0.0f, reach);
      if (holder) holder->SetLocalScale(scale);
      break;
    }
    case wheel_type::down:
    // An invisible wheel shapes the belt just as a down wheel does; in this code they differ only
    // in suspension frequency.
    case wheel_type::invisible: {
      engine::Object* holder = NewHolder(*track);
      AddPoint(*track, holder, 0.0f, -reach);
      if (holder) holder->SetLocalScale(scale);
      break;
    }
  }
}

// ---- Track and PointWheel ----

void Track::Describe(engine::Fields& fields) {
  fields("lr", lr);
  fields("Positions", Positions);
}

void Track::OnStart() {
  if (!lr) lr = Obj().GetComponent<engine::LineRenderer>();
}

// Runs in the late step, after the holders have moved in the frame step, so the belt is drawn from
// this frame's wheel positions.
void Track::OnLateFrame() {
  engine::LineRenderer* line = lr.Get();
  if (!line) return;
  if (line->positions.size() != Positions.size()) line->positions.resize(Positions.size());
  // The belt is drawn in the line's own space, so a mirrored tank mirrors the belt's tiles with it.
  for (size_t i = 0; i < Positions.size(); ++i) {
    // A point that no longer exists leaves its vertex at the last value.
    if (const engine::Object* point = Positions[i].Get())
      line->positions[i] = line->useWorldSpace ? glm::vec2(point->Position())
                                               : Obj().InverseTransformPoint(glm::vec2(point->Position()));
  }
}

void PointWheel::Describe(engine::Fields& fields) { fields("pos", pos); }

// Copies the position alone: the holder keeps the rotation and scale that Set gave it, and a
// spinning wheel does not turn its belt points.
void PointWheel::OnFrame() {
  if (pos) Obj().SetPosition(glm::vec2(pos->Position()));
}
