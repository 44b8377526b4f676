/*
 * Gives a dropped item its icon and amount, and turns a chest touched by the tank into the
 * in-battle gift popup. Both trigger callbacks lead to one claim check, which stays shut for a
 * delay after each enabling. A claim hides the chest, stops the battle through both the game state
 * and the time scale, and hands the popup a callback that undoes the two.
 */
#include "core/drops/drop_item_mono.h"

#include "core/flow/battle_screens.h"
#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "data/hub/data_manager.h"
#include "data/rewards/reward_data.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "framework/helper.h"

ENGINE_COMPONENT(DropItemMono);
ENGINE_COMPONENT(DropItemFlyIntoCharater);

namespace {

constexpr float kClaimDelay = 0.5f;  // real seconds

}  // namespace

void DropItemMono::Describe(engine::Fields& fields) { fields("sprite", sprite); }

void DropItemMono::Init(const GiftData& _giftData) {
  giftData = _giftData;
  // An item reused from the pool comes back shrunk to 0.6 by its flight, so its size is restored
  // here.
  Obj().SetLocalScale(glm::vec3(1.0f));
  // Kinds whose icon is not drawn keep the template's picture.
  const std::string& icon = giftData.Icon();
  if (engine::SpriteRenderer* renderer = sprite.Get(); renderer && engine::Assets::Exists<engine::SpriteAsset>(icon))
    renderer->sprite.path = icon;
  Amount = giftData.amount;
}

void DropItemFlyIntoCharater::OnEnable() {
  CanClaim = false;
  StartRoutine(Master::S_Helper::WaitAndDoIE([this] { CanClaim = true; }, kClaimDelay, true));
}

void DropItemFlyIntoCharater::OnTriggerEnter(engine::Collider& other) { TryClaim(other); }
// A tank already touching the chest when the delay ends causes no new enter event; the stay event
// claims it then.
void DropItemFlyIntoCharater::OnTriggerStay(engine::Collider& other) { TryClaim(other); }

void DropItemFlyIntoCharater::TryClaim(engine::Collider& other) {
  GameManager* game = GameManager::Instance();
  // Only a battle in play can be paused for the popup: a chest touched after the end would pause
  // and then resume a finished battle, and pay it twice.
  if (!CanClaim || !game || game->gameState != GameState::PLAYING) return;
  PlayerController* player = other.Obj().GetComponentInParent<PlayerController>();
  if (!player || player->isDeath) return;
  Obj().SetActive(false);
  if (giftData.rewardType != RewardType::CHEST_DROP) return;

  game->gameState = GameState::PAUSE;
  GetScene().SetTimeScale(0.0f);
  std::vector<GiftData> defGift =
      RewardDataSO::Hub().GetGiftChest(RewardType::CHEST_DROP).value_or(std::vector<GiftData>{});
  std::vector<GiftData> adsGift;
  for (const GiftData& gift : defGift) {
    // Only currencies double: 50 gold becomes 100, while other gifts keep their amount.
    if (gift.rewardType == RewardType::GOLD || gift.rewardType == RewardType::GEM)
      adsGift.emplace_back(gift.icon, gift.rewardType, gift.amount * 2);
    else
      adsGift.push_back(gift);
  }
  // Captures nothing and looks both objects up when called, since the popup may close much later.
  auto resume = [] {
    if (GameManager* manager = GameManager::Instance()) manager->gameState = GameState::PLAYING;
    if (engine::Scene* scene = engine::Scene::Current()) scene->SetTimeScale(1.0f);
  };
  BattleScreens* screens = BattleScreens::Find();
  // A popup that was not shown never runs the callback, so the battle is resumed here; otherwise
  // it would stay frozen.
  if (!screens || !screens->ShowBattleGift(defGift, adsGift, resume)) resume();
}
