#pragma once
// ThunderAttack: the chain-lightning part of a tank. It keeps the power budget and damage rate
// that the owning tank's lightning code reads and writes, and it draws the bolt: a flickering
// textured line from the muzzle through up to four struck targets. Choosing the targets and
// dealing the damage is the owner's (BaseTank::LaseAttack and friends); the owner shows the bolt
// by switching this component's object on and off.

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

#include "core/player/bolt_line.h"

/// The owner's hit report: (true, point) for a damaged target, (false, point) otherwise.
using HitCallback = std::function<void(bool, glm::vec3)>;

class ThunderAttack : public BoltLine {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override;

  /// Keeps the bullet layer handed over by the owner; the facing plays no part.
  void Init(int dicMove, int layerBullet);
  void InitCB(HitCallback callback) { cbResult1 = std::move(callback); }
  /// Calls the owner's callback once and forgets it.
  void invokeCbResult1(bool hit, glm::vec3 point);

  /// Begins a bolt at the muzzle.
  void Setup(glm::vec3 start);
  /// Places line point `index` (1 is the first target).
  void SetPoint(int index, glm::vec3 point);
  void SetPointCount(int count);
  int PointCount() const;

  float powerAttack() const { return m_powerAttack; }
  void SetPowerAttack(float value) { m_powerAttack = value; }
  float lastTimeAttack() const { return m_lastTimeAttack; }
  void SetLastTimeAttack(float value) { m_lastTimeAttack = value; }

  engine::Ref<engine::Object> SfxThunder;  // crackling sound; its object is switched on and off
  float dameRate = 0.0f;
  float delayTakeDame = 0.0f;  // seconds between two strikes
  float delayAttack = 0.0f;    // seconds before an emptied budget refills (auto-fire)
  float power = 0.0f;          // seconds of firing
  HitCallback cbResult1;
  int m_bulletLayer = 0;

 private:
  float m_powerAttack = 0.0f;
  float m_lastTimeAttack = 0.0f;
};
