#pragma once
// Bases of booster effects on a unit, and the two effects built on them: a heal and a shield. The
// battle fires its boosters through the player's helper skills; these components carry the same
// effects for units that hold boosters of their own.

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "core/boosters/booster_type_fields.h"
#include "core/unit/can_take_damage.h"
#include "data/booster_type.h"
#include "data/tables/basedata/b_data.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

class PlayerController;
class BaseTank;

namespace engine {
class Collider;
class Rigidbody2D;
}  // namespace engine

namespace master::baseobject::booster {

/// A booster of kind K that the unit T uses.
template <class T, class K>
class BBooster : public master::generic::data::basedata::BDataMono<K> {
 public:
  void Describe(engine::Fields& fields) override {
    master::generic::data::basedata::BDataMono<K>::Describe(fields);
    fields("boosterType", boosterType)("initBoosterAmount", initBoosterAmount)("initBoosterTime", initBoosterTime);
  }

  virtual void SetUseBooster(T* _useBooster) = 0;
  virtual void Active() = 0;
  virtual void DeActive() = 0;

  K boosterType{};
  int32_t initBoosterAmount = 0;
  float initBoosterTime = 0.0f;  // seconds
  engine::Ref<T> useBooster;
};

}  // namespace master::baseobject::booster

namespace data::item::booster {

/// Heals its unit by half of its maximum health.
class BoosterHP : public master::baseobject::booster::BBooster<PlayerController, EBoosterType> {
 public:
  static constexpr int32_t kHealPercent = 50;

  void SetUseBooster(PlayerController* _useBooster) override;
  void Active() override;
  void DeActive() override {}
};

/// A bubble round its unit that takes hits instead of it, for `initBoosterTime` seconds of play or
/// until it has absorbed `initBoosterAmount` damage.
class BoosterShield : public master::baseobject::booster::BBooster<PlayerController, EBoosterType>,
                      public CanTakeDamage {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  void SetUseBooster(PlayerController* _useBooster) override;
  void Active() override { isActive = true; }
  void DeActive() override;

  // The damage interface: the shield takes every hit while it is up.
  bool CheckCanTakeDamage(int fromLayer) override;
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;

  engine::Ref<engine::Rigidbody2D> rb2D;
  engine::Ref<engine::Collider> cld2D;
  bool isActive = false;
  float currentTime = 0.0f;    // seconds left
  float currentAmount = 0.0f;  // damage it can still absorb
};

/// A booster that a unit starts and stops itself.
template <class T>
class BoosterBase : public engine::Component {
 public:
  EBoosterType BoosterType() const { return boosterType; }

  virtual void Init(T* _useBooster) = 0;
  virtual void Active() = 0;
  virtual void OnUseBooster() = 0;
  virtual void DeActive() = 0;

  EBoosterType boosterType = EBoosterType::NONE;
  int32_t boosterId = 0;
  int32_t boostAmount = 0;
  float durationBoost = 0.0f;
  engine::Ref<T> useBooster;
};

/// A unit's boosters by kind; the first one of a kind wins.
class BoosterCtrl {
 public:
  using Booster = master::baseobject::booster::BBooster<BaseTank, EBoosterType>;

  void Init();
  /// The booster of that kind; a kind that is not present is an error (nullptr, logged).
  Booster* GetBooster(EBoosterType boostertype) const;

  std::vector<engine::Ref<Booster>> initBoosters;
  std::map<EBoosterType, engine::Ref<Booster>> boostersDictionary;
};

}  // namespace data::item::booster
