#pragma once
// An item lying on the map after an enemy died: an event item that flies to its HUD counter, or a
// chest that the player's tank picks up by driving into it.

#include <cstdint>

#include "data/gift_data.h"
#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

class DropItemMono : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Keeps the gift, shows its icon and takes its amount.
  virtual void Init(const GiftData& _giftData);

  engine::Ref<engine::SpriteRenderer> sprite;
  int32_t Amount = 0;
  GiftData giftData;
};

/// A dropped chest. A dropped-chest gift pauses the battle and opens the in-battle gift popup;
/// any other chest kind vanishes without a reward.
class DropItemFlyIntoCharater : public DropItemMono {
 public:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  /// Whether the tank may pick it up; false for the first half second after it appears, so a
  /// chest does not vanish under a tank that stands where it lands.
  bool CanClaim = false;

 private:
  void TryClaim(engine::Collider& other);
};
