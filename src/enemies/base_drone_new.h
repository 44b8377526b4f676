#pragma once
// BaseDroneNew: a support drone of the player. It hovers beside the player's tank, looks for
// enemies in reach and fires its skills at them, reporting hits to the tank it serves. A skill
// with a clip plays it on the drone's rig, and one that fires by event waits for the clip's
// "Shoot"; the rig goes back to "Idle" when the clip is over.

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "data/roster/skill_config.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"

class BaseTank;

namespace engine {
class SkeletonAnimation;
struct AnimationEvent;
class TrackEntry;
}  // namespace engine

class BaseDroneNew : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  /// Starts the drone: its damage, and its place (-1 alone, else 0 or 1 beside the tank).
  virtual void Initialized(int damage, int dronePos);
  /// Hands every attack of skillCf a report that forwards to the drone's tank.
  void InitCBAttack();

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // the rig; none: skills fire at once
  std::vector<SkillConfig> skillCf;
  engine::LayerMask layerDetect;  // what the drone looks for
  engine::LayerMask layerTarget;  // what its bullets hit
  float detectRange = 18.0f;      // world units ahead of the tank
  float speedBullet = 1.0f;
  glm::vec3 offsetSingle{-1.5f, 4.5f, 0.0f};  // from the tank, when alone
  glm::vec3 offsetLeft{-2.5f, 4.0f, 0.0f};    // slot 0
  glm::vec3 offsetRight{0.5f, 5.0f, 0.0f};    // slot 1
  float followSpeed = 4.0f;                   // share of the gap closed a second
  int damage = 0;
  int dronePos = -1;

 private:
  glm::vec3 Offset() const;
  /// Uses a skill: its clip, and its shot now or at the clip's event.
  void Fire(const SkillConfig& skill);
  void Shoot(const SkillConfig& skill);
  void OnEvent(const engine::AnimationEvent& e, engine::TrackEntry& entry);

  engine::Ref<BaseTank> owner;
  float cooldown = 0.0f;
  int nextSkill = 0;
  std::optional<SkillConfig> currentSkill;  // the skill whose clip plays
  bool listening = false;
};
