#include "weapons/repair_kit.h"

#include "ads/ads_helper.h"
#include "core/player/player_controller.h"
#include "data/player/game_res.h"
#include "data/store/player_prefs_base.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "platform/fir_helper.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(RepairKit);

namespace {

constexpr const char* kFreeCountKey = "free_repair_kit";
constexpr const char* kAdPlacement = "repair_kit";
constexpr const char* kAdClickEvent = "repair_kit_ads_click";

}  // namespace

void RepairKit::Describe(engine::Fields& fields) { fields("healPercent", healPercent); }

int RepairKit::freeCount() { return mygame::sdk::PlayerPrefsBase::Instance().getInt(kFreeCountKey, 0); }

void RepairKit::freeCount(int value) { mygame::sdk::PlayerPrefsBase::Instance().setInt(kFreeCountKey, value); }

void RepairKit::Heal() {
  PlayerController* player = weapons::Player();
  if (!player) return;
  player->OnHealing(healPercent);
  Obj().SetActive(false);
}

void RepairKit::OnActive() {
  if (freeCount() < MaxFreeGet) {
    Heal();
    // A free kit is used up even when there was no tank to heal.
    freeCount(freeCount() + 1);
    return;
  }
  engine::Ref<RepairKit> self(this);
  // A refused ad comes back as the return value and never calls back: the kit simply stays.
  AdsHelper::showGift(mygame::sdk::GameRes::GetLevel(mygame::sdk::Level_type::Common), kAdPlacement,
                      [self](AD_State result) {
                        RepairKit* kit = self.Get();
                        if (kit && result == AD_State::AD_REWARD_OK) kit->Heal();
                      });
  FIRhelper::logEvent(kAdClickEvent);
}
