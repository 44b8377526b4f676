/*
 * Gives a unit a heal that works at once, or a shield that runs down by time and by damage. A
 * shield is first given its unit, which fills its two counters, and then made active; OnFrame and
 * TakeDamage each lower one counter, and whichever reaches zero first ends it. BoosterCtrl finds
 * boosters by kind, from a map that Init fills.
 */
#include "core/boosters/b_booster.h"

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace data::item::booster {

ENGINE_COMPONENT(BoosterHP);
ENGINE_COMPONENT(BoosterShield);

void BoosterHP::SetUseBooster(PlayerController* _useBooster) { useBooster.Reset(_useBooster); }

void BoosterHP::Active() {
  // Without a unit the heal does nothing.
  if (PlayerController* unit = useBooster.Get()) unit->OnHealing(kHealPercent);
}

void BoosterShield::Describe(engine::Fields& fields) {
  BBooster::Describe(fields);
  fields("rb2D", rb2D)("cld2D", cld2D);
}

void BoosterShield::SetUseBooster(PlayerController* _useBooster) {
  useBooster.Reset(_useBooster);
  if (_useBooster) Obj().SetParent(&_useBooster->Obj());
  // Both counters are refilled on each call, but the shield takes no hits until Active.
  currentTime = initBoosterTime;
  currentAmount = static_cast<float>(initBoosterAmount);
  engine::Object* first = Obj().Child(0);
  // References that are already set are kept; only missing ones are looked for on the first child.
  if (!rb2D.Get() && first) rb2D.Reset(first->GetComponent<engine::Rigidbody2D>());
  if (!cld2D.Get() && first) cld2D.Reset(first->GetComponent<engine::Collider>());
}

void BoosterShield::OnFrame() {
  GameManager* game = GameManager::Instance();
  // Time runs only while the battle is being played, so a pause does not use up the shield.
  if (!isActive || !game || game->gameState != GameState::PLAYING) return;
  if (currentTime > 0.0f) currentTime -= GetTime().deltaTime;
  // With 0.01 s left and a frame of 0.016 s, the time falls to -0.006 and the shield ends in that
  // same frame.
  if (currentTime <= 0.0f) DeActive();
}

void BoosterShield::DeActive() {
  isActive = false;
  Obj().SetActive(false);
}

bool BoosterShield::CheckCanTakeDamage(int) { return isActive; }

void BoosterShield::TakeDamage(int _damage, glm::vec2, float) {
  // With 100 left, a hit of 130 leaves -30 and ends the shield; the 30 are not handed on from
  // here.
  currentAmount -= static_cast<float>(_damage);
  if (currentAmount <= 0.0f) DeActive();
}

// Flame takes nothing from the shield's amount.
void BoosterShield::TakeDamgeFlame(int) {}

void BoosterCtrl::Init() {
  for (const engine::Ref<Booster>& booster : initBoosters) {
    Booster* b = booster.Get();
    if (!b) continue;
    // try_emplace leaves an existing entry alone, which is what makes the first booster of a kind
    // win.
    boostersDictionary.try_emplace(b->dataType, booster);
  }
}

BoosterCtrl::Booster* BoosterCtrl::GetBooster(EBoosterType boostertype) const {
  // Before Init the map is empty, so a lookup then ends in the error below.
  auto it = boostersDictionary.find(boostertype);
  if (it == boostersDictionary.end()) {
    engine::Log::Error("no booster of kind {}", BoosterTypeName(boostertype));
    return nullptr;
  }
  return it->second.Get();
}

}  // namespace data::item::booster
