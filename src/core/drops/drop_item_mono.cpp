#include "core/drops/drop_item_mono.h"

#include "engine/core/object.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"

ENGINE_COMPONENT(DropItemMono);
ENGINE_COMPONENT(DropItemFlyIntoCharater);

void DropItemMono::Describe(engine::Fields& fields) { fields("sprite", sprite); }

void DropItemMono::Init(const GiftData& _giftData) {
  giftData = _giftData;
  Amount = giftData.amount;
}

void DropItemFlyIntoCharater::OnEnable() { CanClaim = false; }
void DropItemFlyIntoCharater::OnTriggerEnter(engine::Collider& other) { TryClaim(other); }
void DropItemFlyIntoCharater::OnTriggerStay(engine::Collider& other) { TryClaim(other); }
void DropItemFlyIntoCharater::TryClaim(engine::Collider&) {}
