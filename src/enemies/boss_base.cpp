/*
 * Runs a boss from set-up to death. OnEnable schedules the intro and loads spawnCD, which serves
 * first as a warm-up timer in OnFrame and then as the attack delay in AIBot. AIBot picks a
 * movement state from the distance to the player and writes horizontalMove, which OnStep hands to
 * RbMovement. Damage enters through UpdateHealth, which calls Death at zero health; Death either
 * ends the boss or refills it for another turn.
 */
#include "enemies/boss_base.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/drops/item_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/player_death.h"
#include "data/config/config_stats.h"
#include "data/quests/quest_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/drawing/skeleton_animation.h"
#include "screens/battle/gameplay_ui.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(BossBase);

namespace {

constexpr float kIntroCall = 3.25f;        // seconds from set-up to the boss's own intro clip
constexpr float kWarmUpExtra = 4.5f;       // spawnCD at set-up, beyond the intro
constexpr float kWarmUpFloor = 0.5f;       // the warm-up stops lowering spawnCD here
// With introDuration 0, spawnCD starts at 4.5 and behaviour begins at 2.0, about 2.5 seconds after
// set-up. A longer intro shifts both numbers and leaves that wait unchanged.
constexpr float kBehaviourAfter = 2.0f;    // behaviour starts once spawnCD ≤ introDuration + this
constexpr float kFirstAttackReach = 1.2f;  // of detectRadius, before the first attack
constexpr float kAttackReach = 1.5f;       // of detectRadius, afterwards
constexpr float kHideBarDelay = 0.5f;      // seconds after death
constexpr float kMinStand = 5.0f;          // seconds a boss stands at least
constexpr float kRetreatBelow = 9.0f;      // dx under which a standing boss backs off
constexpr float kSlowDrive = 0.75f;        // drive share during the warm-up

enum MoveState { kNotStarted = -100, kStanding = 0, kApproaching = -1, kRetreating = 1 };

GameplayUI* Hud() {
  UIManager* screens = UIManager::Instance();
  return screens ? screens->GetUI<GameplayUI>(UIName::GAMEPLAY) : nullptr;
}

bool InBossFight() {
  GameManager* game = GameManager::Instance();
  return game && game->gameMode == GameMode::BOSSFIGHT;
}

}  // namespace

void BossBase::Describe(engine::Fields& fields) {
  BaseTank::Describe(fields);
  fields("introDuration", introDuration);
  fields("BossLevel", BossLevel);
  fields("detectRadius", detectRadius);
  fields("lenLeft2Stop", lenLeft2Stop);
  fields("lenRight2Stop", lenRight2Stop);
  fields("lenStop2Left", lenStop2Left);
  fields("layerPlayer", layerPlayer);
}

void BossBase::OnEnable() {
  // Enabling the object again must not restart the warm-up or schedule a second intro.
  if (setUp) return;
  setUp = true;
  Initialized();
  Invoke("OnIntro", kIntroCall, [this] { OnIntro(); });
}

void BossBase::Initialized() {
  BaseTank::Initialized();
  spawnCD = introDuration + kWarmUpExtra;
}

void BossBase::OnIntro() {
  if (introDuration <= 0.0f || !skeletonAnimation.Get()) return;
  engine::TrackEntry* intro = PlayAnimation("Intro", false, 1.0f, 0, false);
  // An OnIdle still pending would cut the intro short, so it is replaced by one timed to the rest
  // of the clip. With no track entry, idle follows without delay.
  CancelInvoke("OnIdle");
  const float left = intro ? intro->AnimationEnd() - intro->AnimationTime() : 0.0f;
  Invoke("OnIdle", left, [this] { OnIdle(); });
}

void BossBase::OnFrame() {
  if (isDeath) return;
  Balance();
  MotorMovement();
  PlayFXDirt();
  // Below the floor only AIBot lowers spawnCD, so a boss out of reach keeps its last half second.
  // Between introDuration + 2 and 0.5 both lower it while the player is in reach, and it runs down
  // twice as fast.
  if (spawnCD > kWarmUpFloor) {
    spawnCD -= GetTime().deltaTime;
    if (spawnCD > introDuration + kBehaviourAfter) return;
  }
  AIBot();
}

void BossBase::OnStep() {
  if (isDeath) return;
  // Three quarters of the drive while the warm-up lasts.
  const float keep = horizontalMove;
  if (spawnCD >= kWarmUpFloor) horizontalMove *= kSlowDrive;
  RbMovement();
  // AIBot sets horizontalMove only when the state changes, so without this restore the drive would
  // shrink by a quarter on each step.
  horizontalMove = keep;
}

void BossBase::AIBot() {
  if (isDeath) return;
  GameManager* game = GameManager::Instance();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  if (!player || game->gameState != GameState::PLAYING) {
    // Leaving the moving states matters: otherwise the boss would resume in an approaching state
    // with horizontalMove at 0 and not drive on.
    stateMove = kStanding;
    StopMove();
    return;
  }
  const float dt = GetTime().deltaTime;
  const float dx = Obj().Position().x - player->Obj().Position().x;

  // dx is positive while the boss is to the right of the player, and a negative dx also counts as
  // in reach. With detectRadius 10 the first attack needs a dx of at most 12, later ones 15.
  const float reach = detectRadius * (turnAttack == 0 ? kFirstAttackReach : kAttackReach);
  if (dx <= reach) {
    if (spawnCD > 0.0f) {
      spawnCD -= dt;
    } else {
      NewAttack(0);
    }
  }

  // Being too far away overrides the state table. The stop distance is drawn only on entering the
  // state, so it holds still during the approach.
  if (dx > detectRadius) {
    if (stateMove != kApproaching) {
      stateMove = kApproaching;
      horizontalMove = -1.0f;
      lenLeft2Stop = Rng().Range(12.0f, 18.0f);
    }
    return;
  }

  // Integer division: 100 / 100 is 1 but 99 / 100 is 0, so the first point of damage ends the
  // full-health ranges, in which the boss stops closer and follows sooner.
  const bool fullHealth = maxHealth > 0 && currentHealth / maxHealth == 1;
  switch (stateMove) {
    case kStanding:
      timeStop += dt;
      if (timeStop < kMinStand) break;
      if (dx >= lenStop2Left) {
        stateMove = kApproaching;
        horizontalMove = -1.0f;
        lenLeft2Stop = fullHealth ? Rng().Range(8.0f, 14.0f) : Rng().Range(12.0f, 20.0f);
      } else if (timeStop >= timeCheckStop2Move && dx < kRetreatBelow && !isNearSkill) {
        stateMove = kRetreating;
        horizontalMove = 1.0f;
        lenRight2Stop = Rng().Range(16.0f, 20.0f);
      }
      break;
    case kApproaching:
      if (dx < lenLeft2Stop) {
        // The negative starting value marks the first stop, which draws the longer wait.
        timeCheckStop2Move = timeCheckStop2Move < 0.0f ? Rng().Range(10.0f, 14.0f) : Rng().Range(8.0f, 10.0f);
        Stand(fullHealth);
      }
      break;
    case kRetreating:
      if (dx >= lenRight2Stop) {
        timeCheckStop2Move = Rng().Range(10.0f, 14.0f);
        Stand(fullHealth);
      }
      break;
    default: break;  // not started: stands until the player first draws away
  }
}

void BossBase::Stand(bool fullHealth) {
  stateMove = kStanding;
  StopMove();
  timeStop = 0.0f;
  lenStop2Left = fullHealth ? Rng().Range(12.0f, 15.0f) : Rng().Range(16.0f, 20.0f);
}

void BossBase::StopMove() { horizontalMove = 0.0f; }

void BossBase::GunRecoil() {}

void BossBase::InitializedStarts(int hp, int dmg) {
  currentHealth = hp;
  maxHealth = hp;
  damage = dmg;
  if (GameplayUI* hud = Hud()) hud->UpdateHpBoss(false, currentHealth, maxHealth);
}

void BossBase::ResetHealthBar() {
  BaseTank::ResetHealthBar();
  // A boss shows its health on the battle screen only.
  if (engine::Object* bar = healthBar.Get()) bar->SetActive(false);
}

void BossBase::UpdateHealth(int _damage, float _t1, float t2) {
  // Counted before the health falls and capped at what is left: a hit of 50 on 30 health adds 30.
  // After the next line the killing blow would add 0.
  if (LevelManager* levels = LevelManager::Instance()) levels->damageBossMode += std::clamp(_damage, 0, currentHealth);
  currentHealth = std::clamp(currentHealth - _damage, 0, maxHealth);
  if (currentHealth <= 0) {
    // In a boss fight Death refills the health, so returning here also keeps this hit's bar update
    // off the new turn.
    Death(true);
    return;
  }
  HealthBar(_damage, _t1);
  ShrinkBar(t2);
}

void BossBase::HealthBar(int _damage, float _duration) {
  BaseTank::HealthBar(_damage, _duration);
  if (GameplayUI* hud = Hud()) hud->UpdateHpBoss(true, currentHealth, maxHealth);
}

void BossBase::HideHealthBar() {
  if (GameplayUI* hud = Hud()) hud->ActiveHpBoss(false);
}

void BossBase::DropItem() {
  if (ItemManager* drops = ItemManager::Instance()) drops->SpawnDropItem(Obj());
}

void BossBase::Death(bool destroyOndeath) {
  // Stops a second call from counting the quests and the kill again. The boss-fight branch returns
  // before BaseTank::Death, so the next turn can end here too.
  if (isDeath) return;
  AudioManager* audio = AudioManager::Instance();
  if (audio) audio->PlaySFX(audio->bossExplosion);
  GameManager* game = GameManager::Instance();
  if (destroyOndeath) {
    if (LevelManager* levels = LevelManager::Instance()) {
      if (LevelData* map = levels->currentMap.Get()) map->RemoveToList(this, TypeEnemy::BOSS);
    }
  }
  if (game && game->gameMode == GameMode::ADVENTURE) {
    DeactiveFlame();
    QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::KILLBOSS, 1);
    QuestManager::AddDailyQuestProgress(DailyQuestType::KILLBOSS, 1);
  }
  if (InBossFight()) {
    // The boss of the boss fight never dies: each "kill" wins a chest and brings it back stronger.
    ++turn;
    if (LevelManager* levels = LevelManager::Instance()) levels->chestAmount += 1;
    if (GameplayUI* hud = Hud()) hud->UpdateBossChest();
    // turn is already raised: the first kill makes it 1 and asks for the stats of 2.
    const TankStats next = ConfigStats::CalculatorStatsBossMode(turn + 1);
    InitializedStarts(next.tankHp, next.tankDmg);
    ResetHealthBar();
    return;
  }
  Invoke("HideHealthBar", kHideBarDelay, [this] { HideHealthBar(); });
  BaseTank::Death(destroyOndeath);
  if (PlayerDeath* wreck = tankDeath.Get()) wreck->OnExplosion();
  if (GameplayCtrl* battle = GameplayCtrl::Instance()) battle->EnemyBeKill();
}
