#pragma once
// PlayerController: the tank the player drives. In adventure, survival and boss fight exactly one
// exists, made by the level map from the current tank model and driven by the battle input; in
// commander mode the same component serves every deck unit of both sides, set up by the second
// Initialized and driven by an autopilot. It runs the tank's frame and physics step in the order
// the drive, balance and barrel need, fires automatically or while the fire button is held, plays
// the special skill, heals, keeps spawn protection, and on death hands over to the revive offer.

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "core/player/anim_state.h"
#include "core/unit/base_tank.h"
#include "data/sync/data_user_infor.h"
#include "engine/core/fields.h"
#include "engine/core/per_scene.h"

namespace engine {
class ParticleSystem;
class WorldText;
class Collider;
}  // namespace engine
class HelperSkills;
class Autopilot;
class Tank;

class PlayerController : public BaseTank {
 public:
  /// Seconds that health changes are ignored after a heal.
  static constexpr float kHealLockSeconds = 0.75f;
  /// Lightning and flame power recharge a second while the fire button is up.
  static constexpr float kPowerRecharge = 2.75f;
  static constexpr float kPlayerWeaponPower = 2.0f;
  static constexpr float kThunderRateAutoFire = 0.15f;
  static constexpr float kThunderRateFireButton = 0.085f;
  static constexpr float kFlameRate = 0.085f;
  /// The box searches of the player's tank are not turned.
  static constexpr float kSearchBoxAngle = 360.0f;

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnStep() override;
  void OnDestroy() override;

  // Set-up.
  /// The player's tank in adventure, survival and boss fight.
  void Initialized() override;
  /// A commander-mode unit of side `teamId`, facing `dicMove`.
  void Initialized(int teamId, const DataTankInfor& tankInfor, const std::string& layerName, engine::LayerMask cLayer,
                   engine::LayerMask targetLayer, int dicMove, bool useAI, float spawnCD);
  void InitStats();
  void InitStats(const DataTankInfor& tankInfor);
  void InitOtherLrs(int dicMove);
  void InitAttack(const std::string& layerName);
  void changeLayerChild(const std::string& layerName);
  void SetTextLevel();
  void initAI(bool useAI);

  // Overridden operations of the tank.
  void OnCBProjectile(bool rs, glm::vec3 pos) override;
  void RbMovement() override;
  void GunRecoil() override;
  void TakeStun() override;
  void TakeHypnosis() override;
  void EndHypnosis() override;
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;
  void UpdateHealth(int _damage, float _t1, float t2) override;
  void Death(bool _destroyOndeath) override;
  void OnEvent(engine::TrackEntry& trackEntry, const engine::AnimationEvent& e) override;
  float GetDelayRate() override;
  void SpecialSkill() override;
  bool CheckCanTakeDamage(int fromLayer) override;

  // Called by the battle input, the helper skills and the autopilot.
  /// One frame of held fire.
  void OnHoldAttack();
  /// Fire released.
  void OnEndAttack();
  void OnEndSpecial();
  /// 0 right after the special skill, 1 once its cool-down is over.
  float SpecialSKillReloadRate() const;
  bool hasSpecialSkill() const { return !specialSkillConfig.empty(); }
  /// Heals `_healPercent` percent of full health, even under a shield or a heal lock.
  void OnHealing(int _healPercent);
  void StopStun();
  /// The first collider of the attack layers in the autopilot's detection box, or none.
  engine::Collider* FindEnemy();
  /// Scrolls the extra track lines with the tank's x.
  void MovingTrack();
  /// The autopilot's lightning: the unit's own box, facing and layers.
  void LaseHoldAttack();
  using BaseTank::LaseHoldAttack;
  void PlayAnim(AnimState _animState, bool _loop, float _timeScale);
  /// The tank's damage weight: the damage rates of all its skills' attacks together.
  float TotalDame() const;
  /// Auto-fire, each frame.
  void FindBossAttack();
  void DropMana();

  engine::LayerMask LayerAttack() const { return layerAttack; }
  static float DistanceMove() { return distanceMove; }
  static void SetDistanceMove(float value) { distanceMove = value; }
  bool IsHoldShoot() const { return isHoldShoot; }
  void SetIsHoldShoot(bool value) { isHoldShoot = value; }
  bool IsPressSkill() const { return isPressSkill; }
  void SetIsPressSkill(bool value) { isPressSkill = value; }
  glm::vec3 offsetPivot() const { return m_offsetPivot; }
  glm::vec3 boundDetect() const { return m_boundDetect; }
  Tank* tankData() const { return m_tankData; }

  bool hasAnimation = false;
  engine::Ref<HelperSkills> helperSkills;
  glm::vec3 autoAttackBound{0.0f};
  glm::vec3 offsetAutoAttack{0.0f};
  engine::LayerMask layerAttack;
  std::vector<std::string> inGameHideSlot;
  /// Seconds of driving right since the wave spawner last reset it; releases the waves.
  static inline engine::PerScene<float> distanceMove{0.0f};
  float deadHeight = 0.0f;
  bool isHoldShoot = false;
  bool isPressSkill = false;
  bool isLockHealthBar = false;
  float offsetUp = 2.0f;  // height above the origin that jumping enemies aim at
  engine::Ref<engine::ParticleSystem> FXStun;
  engine::RoutineHandle clearTrackSpecialRoutine;
  float lastPointX = 0.0f;
  glm::vec3 m_offsetPivot{0.0f};
  glm::vec3 m_boundDetect{0.0f};
  int teamId = 0;
  DataTankInfor tankInfor;
  engine::Ref<Autopilot> m_aiCharacter;
  engine::Ref<engine::WorldText> tmpLevelTank;  // the "Lv." label over commander units
  std::optional<SkillConfig> currentSpecialSkill;
  float lastTimeSkill = 0.0f;
  float delaySkill = 0.0f;
  std::vector<engine::Ref<engine::LineRenderer>> OtherLrs;

 private:
  /// The model's skin at its evolution level, the slots hidden in battle, and the idle clip.
  void DressRig();
  engine::Routine ClearSpecialTrack(int track, float untilEnd);
  void ScheduleIdle(float seconds);
  void ShootSkill(const SkillConfig& skill, bool autoCalculateFireDir);
  void SetupPowerWeapons();

  Tank* m_tankData = nullptr;
  /// Mirrors the texture of each extra track line (the engine's lines scroll by textureOffset).
  std::vector<float> otherMats;
};
