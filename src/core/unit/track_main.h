#pragma once
// A tank's running gear: wheels on wheel joints with motor and suspension, and a caterpillar belt
// drawn as one closed line through points that ride on the wheels.
//
// TrackMain sits on the object whose children are the wheels (a SingleWheel each). InitWheels is the
// step that makes and tunes the wheel joints while a tank is built; InitTrack runs at start and
// builds the belt's points around the wheels. Point holders (PointWheel) follow their wheel every
// frame and the belt line (Track) follows the points, so the belt wraps the wheels as they ride
// their suspension.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {
class Object;
class LineRenderer;
class WheelJoint2D;
}  // namespace engine

class BaseTank;
class SingleWheel;

/// How a wheel shapes the belt: an end wheel (left at the back, right at the front) gets an arc of
/// points, a top or bottom wheel one point above or below it, a wheel of both kinds one of each.
ENGINE_ENUM(wheel_type, int32_t, left = 0, right = 1, top = 2, down = 3, invisible = 4, both = 5)

class TrackMain : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  /// Makes and tunes one wheel joint per wheel and hands them to the tank.
  void InitWheels();
  /// Builds the belt's points around the wheels.
  void InitTrack();

  /// Every collider and sprite renderer under the tank, into the tank's part lists.
  void InitPart(engine::Object* _tank);
  /// Destroys every wheel joint of the tank at once.
  void RemoveWheelJoint(engine::Object* _tank);
  /// Adds a wheel joint to each of the first `_wheelsNum` wheels; returns them in order.
  std::vector<engine::WheelJoint2D*> AddWheelJoint(engine::Object* _tank, int _wheelsNum);
  /// Ties a joint's wheel to the tank's body at the wheel's place.
  void ConectedBody(engine::WheelJoint2D* _wheelJoint2D, SingleWheel* _singleWheel);

  engine::Ref<engine::Object> ThisTank;
  engine::Ref<engine::Object> Point_Lr;     // template of one belt point
  engine::Ref<engine::Object> Point_Wheel;  // template of a point holder, with a PointWheel
  engine::Ref<engine::Object> Contain_Point_Wheel;
  engine::Ref<engine::Object> LineRender;  // carries the Track and its line renderer
  float frequencyBack = 40.0f;             // suspension Hz of the right (front) wheels
  float frequencyFront = 40.0f;            // of the left (back) wheels
  float frequencyTop = 40.0f;
  float frequencyDown = 10.0f;
  float frequencyInvi = 10.0f;
  float frequencyBoth = 10.0f;
  float damping = 1.0f;
  bool remove = true;
  int indexStart = 0;

 private:
  float FrequencyOf(wheel_type type) const;
  std::vector<SingleWheel*> Wheels() const;
};

/// One wheel of the running gear and the belt points it carries.
class SingleWheel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Builds this wheel's point holders under the track's holder container.
  void Set();
  void ChangeVal(wheel_type val) { Type = val; }
  /// The wheel's circle radius, world units before scale.
  float Radius() const;

  wheel_type Type = wheel_type::down;
  float tension_radius = 1.0f;  // belt distance from the centre, in wheel radii
  int num_points = 10;          // points on an end wheel's arc
  float angle = 0.0f;
  int diff1 = 1;
  int diff2 = 1;
  float angleRot = 0.0f;  // degrees the end wheel's arc is turned

 private:
  engine::Object* NewHolder(TrackMain& track);
  void AddPoint(TrackMain& track, engine::Object* holder, float x, float y);
};

/// The belt line: its points follow the listed transforms every frame.
class Track : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnLateFrame() override;

  engine::Ref<engine::LineRenderer> lr;
  std::vector<engine::Ref<engine::Object>> Positions;
};

/// A belt point holder that keeps to its wheel's position (not its turning).
class PointWheel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  engine::Ref<engine::Object> pos;
};
