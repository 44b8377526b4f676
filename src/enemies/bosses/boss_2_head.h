#pragma once
// Boss2Head: a boss that carries two heads, each with a health pool of its own beside the boss's.
//
// Its health bar starts at two thirds: the boss's maximum grows by half at set-up while its health
// stays, and each head holds half of the new maximum. Every hit lowers the boss's health and one
// head's pool alike, the head nearer the hit. The first head to be used up breaks: it is hidden,
// its broken version shows, and the other head's attack takes over its skill slot. Only one head
// ever breaks; the boss dies when its own health is gone, broken head or not.

#include <string>
#include <vector>

#include "enemies/bosses/boss_base.h"

class Boss2Head : public BossBase {
 public:
  void Describe(engine::Fields& fields) override;

  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;
  void Initialized() override;

  /// Clears the attachments of these skeleton slots.
  void HideSlot(const std::vector<std::string>& slots);
  /// Whether a hit point is nearer head 1 (ties count for head 1).
  bool isHead1(glm::vec3 hit) const;
  void TwoHeadTakeDamage(int damage);
  void ActiveHeadBreak(int index);

  engine::Ref<engine::Object> PointHead1;
  engine::Ref<engine::Object> PointHead2;
  std::vector<SkillConfig> skillConfigs;
  int healthHead1 = 0;
  int healthHead2 = 0;
  bool break1Head = false;
  std::vector<std::string> slotStart;
  std::vector<std::string> slotHead1;
  std::vector<std::string> slotHead2;
  std::vector<engine::Ref<engine::Object>> head;             // the broken heads, by head
  std::vector<engine::Ref<engine::ParticleSystem>> FXBreak;  // by head

  /// The skill slots of the two heads' attacks: slot 0 fires from head 2 and slot 2 from head 1,
  /// so that a broken head's slot goes to the attack of the head that is left.
  static constexpr size_t kHead2Slot = 0;
  static constexpr size_t kHead1Slot = 2;
};
