#pragma once
// HelperSkills: the three in-battle helper skills that the booster buttons trigger, carried out
// among the children of the player's tank: a repair kit (an instant heal), a shield (no damage
// for a few seconds) and an air strike (a bomber flies over). A skill runs whenever it is
// pressed; the buttons only show the cool-down that GetTimeRemain reports.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {
class ParticleSystem;
}
class AircraftFace;

ENGINE_ENUM(SkillHelp, int32_t, RepairKit = 0, Shield = 1, AirStrike = 2, ShockWave = 3)

class HelperSkills : public engine::Component {
 public:
  static constexpr float kRepairKitShowSeconds = 3.0f;

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  void PressSkill(SkillHelp skillHelp);
  /// Seconds since the skill's last use over its cool-down: 0 right after, 1 when ready, more
  /// later (not clamped); 0 for a skill without a cool-down here.
  float GetTimeRemain(SkillHelp skillHelp) const;
  /// Commander units hand over their bullet layer; the helper skills have no use for it.
  void ChangeLayer(int layer);

  void RepairKit();
  void DeActiveRepairKit();
  void ActiveShield();
  void DeActiveShield();
  void AirStrike();

  engine::Ref<engine::Object> repairKit;
  engine::Ref<engine::ParticleSystem> fxHealer;
  float cdRepairKit = 20.0f;
  float repairKitTime = 0.0f;
  engine::Ref<engine::Object> shield;
  int32_t healPercent = 50;
  float shieldDur = 3.0f;
  engine::Ref<engine::ParticleSystem> FXShield;
  bool isShieldActive = false;
  float cdShield = 20.0f;
  float shieldTime = 0.0f;
  engine::Ref<engine::Object> airStrike;
  engine::Ref<AircraftFace> planeBomber;  // the bomber's template (a PlaneBomber)
  engine::Ref<engine::Object> spawnPlane;
  float cdAirStrike = 20.0f;
  float airStrikeTime = 0.0f;
};

/// Marks an object; it does nothing by itself.
class PlayerSkill : public engine::Component {};
