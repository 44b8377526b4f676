#pragma once
// FlameGunAttack: the hold-fire flame thrower of a tank. The owning tank switches it on and off
// every frame (`active`) and keeps its power budget; while on, its damage zone grows from nothing
// toward full size and everything of the target layers inside takes flame damage every frame.

#include <glm/vec3.hpp>

#include "core/player/thunder_attack.h"
#include "engine/core/component.h"

namespace engine {
class ParticleSystem;
}
class CanTakeDamage;

class FlameGunAttack : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override;

  /// Keeps the bullet layer handed over by the owner; the facing plays no part.
  void Init(int dicMove, int bulletLayer);
  void InitCB(HitCallback callback) { cbResult1 = std::move(callback); }
  /// Flame damage per frame: dameRate of the owner's damage, truncated.
  void Initialized(int ownerDamage);
  void invokeCbResult1(bool hit, glm::vec3 point);

  void ActiveFlame();
  void DeactiveFlame();
  void SendDamage(CanTakeDamage& target);

  float powerAttack() const { return m_powerAttack; }
  void SetPowerAttack(float value) { m_powerAttack = value; }
  float lastTimeAttack() const { return m_lastTimeAttack; }
  void SetLastTimeAttack(float value) { m_lastTimeAttack = value; }

  engine::Ref<engine::Object> FirePoint;   // anchor of the damage zone
  engine::Ref<engine::Object> RootBarrel;  // its rotation turns the zone
  engine::Ref<engine::ParticleSystem> VFXFlame;
  float dameRate = 0.09f;
  float delayTakeDame = 0.05f;  // seconds before the owner lights it again
  float delayAttack = 1.0f;     // seconds before an emptied budget refills (auto-fire)
  float power = 2.0f;           // seconds of flame
  float smooth = 0.1f;          // largest growth of the zone a frame, world units
  engine::LayerMask layerTarget;
  glm::vec3 damageArea{0.0f};
  glm::vec3 offset{0.0f};
  HitCallback cbResult1;
  int damage = 0;
  int m_bulletLayer = 0;
  bool active = false;
  glm::vec3 currentArea{0.0f};
  bool playingFX = false;

 private:
  float m_powerAttack = 0.0f;
  float m_lastTimeAttack = 0.0f;
};
