#pragma once
// HoverPlane: an aircraft that hovers in the upper right quarter of the view, the gunship and the
// hovering enemy. It flies straight to a random point of that quarter (tilting as it goes), and
// while it is on screen it stays there stay seconds, attacking and turning toward the player's
// tank every frame, before it picks the next point from wherever the view has moved. It never
// leaves by itself: a wave with one lasts until it is shot down. Its death counts a kill.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "enemies/aircraft/base_plane.h"

class PlayerDeath;
class PlayerController;

class HoverPlane : public BasePlane {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  /// BasePlane's set-up and the first hover point.
  void Initialized(glm::vec3 _posSpawn, bool _resetHealBar) override;
  /// Tilts toward the side of the point it flies to, rotateForce degrees a second.
  void RotationMove() override;
  /// A new hover point in the upper right quarter of the present view, 2.5 inside its edges.
  void InitMove();
  /// Whether the aircraft is between 40 % of the view's width and its right edge.
  bool onSigh() const;

  float rotateForce = 50.0f;                // degrees a second
  engine::Ref<engine::Object> BarrelPoint;  // the aim point that the guns fire toward
  engine::Ref<engine::Object> BarrelRot;    // the pivot the aim is measured from
  float multipleRandom = 2.0f;              // most random spread added to the aim
  engine::Ref<PlayerDeath> planeDeath;
  float maxX = 0.0f, minX = 0.0f, maxY = 0.0f, minY = 0.0f;  // the hover box, world units
  int posNum = 5;
  int currentPosNum = 0;  // points left after a full stay
  glm::vec3 currentTargetMove{0.0f};
  glm::vec3 originalMove{0.0f};
  float stay = 1.5f;  // seconds at a point while on screen
  float timer = 0.0f;

 protected:
  /// Each frame, before the arrival check; nothing by default.
  virtual void AimEveryFrame() {}
  /// At the hover point: the body turns a tenth of the way toward the player's tank.
  virtual void LookAtPlayer();
  /// Moves BarrelPoint 5 % of the way toward 2 units from BarrelRot in the direction of `aim`,
  /// plus a random spread.
  void BarrelTowards(glm::vec3 aim);
  /// The hovering enemy's aim at a point: a rigged aircraft moves BarrelPoint (BarrelTowards);
  /// one without a rig turns the barrels of every mixed attack among its slots, and BarrelPoint
  /// once for every other slot, a tenth of the way to the clamped angle toward the point.
  void AimGuns(glm::vec3 aim);
  /// The body's turn toward a point, as the aircraft takes it: 0..20 degrees.
  float FacingAngle(glm::vec3 from, glm::vec3 to) const;
  /// Turns an object `share` of the way to `degrees` along the short way round.
  static void TurnToward(engine::Object& object, float degrees, float share);
  void AfterDeath(bool _destroyOndeath) override;
  PlayerController* GamePlayer() const;

 private:
  /// Flies on toward the hover point; there it attacks, looks at the player and stays or moves on.
  void RandomMove();
  /// Turns BarrelRot so that its x axis runs to BarrelPoint. The rig's barrel bones follow
  /// BarrelRot's turn, so the guns point where the shots go, which is from BarrelRot to BarrelPoint.
  void LayBarrel();
  void RandomPos();
};
