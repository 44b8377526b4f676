#pragma once
// ThunderEffect: a flickering lightning line kept between two placed objects, set up on a template
// (a boss's shield arc, a fence between two pylons). With isCreateBox it carries a trigger box along
// the line on the enemies' layer, so that the player's bullets stop at it.
//
// RigArcs keeps such lines between points of a unit's rig, the spheres on a tank's coil masts.

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "core/player/bolt_line.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/drawing/sprite_asset.h"

namespace engine {
class BoxCollider2D;
class LineRenderer;
class SkeletonAnimation;
}  // namespace engine

class ThunderEffect : public BoltLine {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  /// Places the sprites of a bolt from a to b and restyles it.
  void Setup(glm::vec3 a, glm::vec3 b);
  void ShowStartPoint(bool on);
  void ShowEndPoint(bool on);
  /// Lays the trigger box over the line from a to b.
  void AddColliderToLine(engine::LineRenderer& line, glm::vec3 a, glm::vec3 b);
  /// Lays the line (and its box) from the start object to the end object where they are now.
  void FollowEnds();

  bool isCreateBox = false;
  engine::Ref<engine::BoxCollider2D> lineCollider;
  glm::vec3 rotCollider{0.0f};
  glm::vec3 saveRotCollider{0.0f};
};

/// Lightning arcs between points of a unit's rig: arc k joins point k to point k + 1, each point
/// being the point attachment named like its slot. An arc shows only while the rig wears one of
/// `skins` (all of them when the list is empty) and has both of its points, so the evolution
/// levels whose skins lack a coil, or come before the arcs, show none. Looks only: the arcs carry
/// no box and touch nothing.
class RigArcs : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnLateFrame() override;

  engine::Ref<engine::SkeletonAnimation> skeleton;
  std::vector<std::string> points;               // slot names, along the chain
  std::vector<engine::Ref<ThunderEffect>> arcs;  // arc k between points k and k + 1
  std::vector<std::string> skins;                // the skins that show the arcs

 private:
  bool WearsArcSkin() const;
};
