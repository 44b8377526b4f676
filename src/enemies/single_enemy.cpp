#include "enemies/single_enemy.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/drops/item_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/player_death.h"
#include "data/quests/quest_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/platform/input_state.h"
#include "engine/tween/tween.h"

ENGINE_COMPONENT(SingleEnemy);

namespace {

using layertag::LayerTagCtrl;

constexpr float kAttackReach = 1.15f;        // attack circle radius per unit of detectRadius
constexpr int kStopCircleRoll = 50;          // percent of tanks that stop a little short
constexpr float kStopCircleShortest = 0.7f;  // of detectRadius
constexpr float kTutorialStopX = 25.0f;      // the tutorial enemy waits left of this x
constexpr int kTutorialApproachStep = 4;
constexpr int kTutorialAttackStep = 5;
constexpr float kLeftBehind = -20.0f;        // dx past which a tank is brought forward
constexpr float kFallenBelowPlayer = 55.0f;  // units below the player before the fall check
constexpr float kFallProbeUp = 100.0f;       // the ground probe starts this far above the tank
constexpr float kFallProbeLength = 200.0f;
constexpr float kFallenUnderGround = 15.0f;  // units under the ground that count as fallen
constexpr float kUnfreezeDelay = 0.25f;      // seconds
constexpr float kTiltedFacing = 0.25f;       // |y| of the facing past which the tank is tilted
constexpr float kWallRayDrop = 1.5f;         // the wall ray starts this far under the gun point
constexpr float kWallRayLength = 7.0f;
constexpr float kShootOverHeight = 5.5f;  // the barrel line passes this high over the player
constexpr float kShootOverDistance = 6.5f;
constexpr float kTooCloseUphill = 6.0f;
constexpr float kTooClose = 6.0f;
constexpr float kRecoilOut = 0.15f;                               // seconds of the barrel's slide back
constexpr float kRecoilBack = 0.85f;                              // seconds of its return
constexpr float kThrowX = 155.0f, kThrowY = 175.0f;               // body push per unit of moveSpeed
constexpr float kThrowBarrelX = -50.0f, kThrowBarrelY = -100.0f;  // barrel push per unit of moveSpeed
constexpr float kThrowRecovery = 5.0f;                            // seconds

glm::vec2 Flat(glm::vec3 p) { return glm::vec2(p.x, p.y); }

}  // namespace

void SingleEnemy::Describe(engine::Fields& fields) {
  BaseTank::Describe(fields);
  fields("typeEnemy", typeEnemy);
  fields("isKeyBoardMove", isKeyBoardMove);
  fields("detectRadius", detectRadius);
  fields("layerEnemy", layerEnemy);
  fields("layerPlayer", layerPlayer);
  fields("offset", offset);
  fields("offset2", offset2);
  fields("rayLen", rayLen);
  fields("rayLen2", rayLen2);
  fields("isSuicide", isSuicide);
}

void SingleEnemy::OnEnable() {
  if (setUp) return;
  setUp = true;
  Initialized();
  // Half the tanks stop a little short of their reach, so a wave does not bunch at one distance.
  if (Rng().Range(0, 100) < kStopCircleRoll) {
    moveRadius = Rng().Range(kStopCircleShortest * detectRadius, detectRadius);
  } else {
    moveRadius = detectRadius;
  }
}

void SingleEnemy::OnFrame() {
  if (isDeath || isStun) return;
  if (!isKnockBack) Balance();
  MotorMovement();
  ReloadBullet();
  PlayFXDirt();
  OnSlow();
}

void SingleEnemy::OnStep() {
  if (isDeath || isStun) return;
  if (!isKnockBack) RbMovement();
  if (spawnCD > 0.0f) {
    spawnCD -= GetTime().fixedDeltaTime;
    WhileSpawning(GetTime().fixedDeltaTime);
    return;
  }
  AIBot();
}

void SingleEnemy::InitializedStarts(int hp, int dmg) {
  currentHealth = hp;
  maxHealth = hp;
  damage = dmg;
}

void SingleEnemy::DropItem() {
  if (ItemManager* drops = ItemManager::Instance()) drops->SpawnDropItem(Obj());
}

void SingleEnemy::Advance() { MoveLeft(); }

void SingleEnemy::Retreat() {
  // A suicide tank never backs off.
  if (isSuicide) {
    MoveLeft();
  } else {
    MoveRight();
  }
}

void SingleEnemy::AIBot() {
  if (isDeath || isStun) return;
  GameManager* game = GameManager::Instance();
  if (!game) return;
  if (game->gameState != GameState::PLAYING) {
    StopMove();
    return;
  }

  // The first battle's tutorial: only its own enemy moves, and only while the player is told to wait.
  if (game->stepTutorial != -1) {
    if (game->stepTutorial == kTutorialApproachStep && isTutorialEnemy) {
      if (Obj().Position().x < kTutorialStopX) {
        StopMove();
        game->stepTutorial = kTutorialAttackStep;
      } else {
        Advance();
      }
    }
    return;
  }

  PlayerController* player = game->Player.Get();
  if (!player) {
    StopMove();
    return;
  }
  engine::PhysicsWorld& world = engine::Physics2D::World();
  const glm::vec3 playerPos = player->Obj().Position();
  const glm::vec3 here = Obj().Position();
  const float dx = here.x - playerPos.x;

  // Left behind the player: turn back, and past a limit start over at the spawn point.
  if (dx < 0.0f) {
    Retreat();
    if (dx < kLeftBehind) {
      if (LevelManager* levels = LevelManager::Instance()) Obj().SetPosition(levels->GetSpawnPoint());
    }
  }

  // Fallen through the terrain: freeze for a moment and start over at the spawn point.
  if (here.y < playerPos.y - kFallenBelowPlayer) {
    const engine::LayerMask ground = engine::LayerMask::Of({LayerTagCtrl::L_Ground});
    // The probe starts above the player's height as well, so that a tank that has fallen far (more
    // than the probe's reach under the ground) finds the surface over it and is brought back too.
    const float top = std::max(here.y, playerPos.y) + kFallProbeUp;
    const engine::RaycastHit2D hit = world.Raycast(glm::vec2(here.x, top), glm::vec2(0.0f, -1.0f),
                                                   top - here.y + kFallProbeLength - kFallProbeUp, ground);
    if (hit && here.y < hit.point.y - kFallenUnderGround) {
      horizontalMove = 0.0f;
      if (engine::Rigidbody2D* body = rb.Get()) {
        body->SetConstraints({.freezePositionX = true, .freezePositionY = true, .freezeRotation = true});
      }
      Invoke("UnFreezeMove", kUnfreezeDelay, [this] { UnFreezeMove(); });
      if (LevelManager* levels = LevelManager::Instance()) Obj().SetPosition(levels->GetSpawnPoint());
      Obj().SetRotation(0.0f);
    }
  }

  const glm::vec2 fire = FirePoint.Get() ? Flat(FirePoint->Position()) : Flat(here);

  // In reach: attack, whatever the drive decision below.
  const float attackRadius = detectRadius * kAttackReach;
  engine::Collider* found = world.OverlapCircle(fire, attackRadius, layerPlayer);
  if (found) {
    OnPlayerInReach(found);
  }
  if (isStun) return;

  // The stop circle lies within the attack circle: with nobody in that, nobody is in this one, and
  // a crowd waiting out of reach skips the second search.
  const bool insideStop =
      (found || moveRadius > attackRadius) && world.OverlapCircle(fire, moveRadius, layerPlayer) != nullptr;
  const glm::vec2 left(-1.0f, 0.0f);
  if (!insideStop) {
    // Queue behind another enemy rather than push through it.
    const engine::RaycastHit2D blocker =
        world.Raycast(fire + glm::vec2(offset2.x, offset2.y), left, rayLen2, layerEnemy);
    BaseTank* other = blocker ? blocker.collider->Obj().GetComponentInParent<BaseTank>() : nullptr;
    if (other && other != this) {
      StopMove();
    } else {
      Advance();
      lastHitGround = false;
    }
    return;
  }

  const bool playerRay =
      static_cast<bool>(world.Raycast(fire + glm::vec2(offset.x, offset.y), left, rayLen, layerPlayer));
  const float turn = glm::radians(Obj().Rotation());
  const glm::vec2 facing(-std::cos(turn), -std::sin(turn));
  const bool tilted = std::fabs(facing.y) > kTiltedFacing;
  bool wallRay = false;
  if (engine::Object* gun = GunPoint.Get()) {
    const glm::vec3 g = gun->Position();
    const engine::LayerMask ground = engine::LayerMask::Of({LayerTagCtrl::L_Ground});
    wallRay = static_cast<bool>(world.Raycast(glm::vec2(g.x, g.y - kWallRayDrop), facing, kWallRayLength, ground));
  }
  const glm::vec2 middle = MidlePoint.Get() ? Flat(MidlePoint->Position()) : Flat(here);
  const float aimHeight = (middle + facing * dx).y - playerPos.y;

  if (playerRay && !lastHitGround && dx > kTooCloseUphill && tilted) {
    Retreat();
  } else if (wallRay || (aimHeight > kShootOverHeight && dx > kShootOverDistance && tilted)) {
    Advance();
    lastHitGround = true;
  } else if (dx < kTooClose) {
    Retreat();
  } else {
    StopMove();
  }
}

void SingleEnemy::OnPlayerInReach(engine::Collider* found) {
  if (isSuicide) {
    SelfDestruct(found);
  } else {
    NewAttack(0);
  }
}

void SingleEnemy::SelfDestruct(engine::Collider* hit) {
  if (!hit) return;
  TakeStun();
  NewAttack(0);
}

void SingleEnemy::TakeStun() {
  BaseTank::TakeStun();
  isStun = true;
  if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity(glm::vec2(0.0f));
  StopMove();
  MotorMovement();
}

void SingleEnemy::GunRecoil() {
  BaseTank::GunRecoil();
  if (engine::Rigidbody2D* barrel = Gun.Get()) {
    const glm::vec2 push = glm::vec2(0.0f, 1.0f) + glm::vec2(-1.0f, 0.0f) * multiplier;
    KnockBack(barrel, push / std::sqrt(push.x * push.x + push.y * push.y), knockBack);
  }
  if (!animRecoil) return;
  engine::Object* barrelSprite = GunBarrel.Get();
  if (!barrelSprite) return;
  engine::Tweens::Kill(tw_GunRecoil);
  engine::Ref<engine::Object> slide(barrelSprite);
  tw_GunRecoil =
      engine::Tweens::MoveLocalX(barrelSprite, TargetBarelX, kRecoilOut).Ease(easeRecoil).OnComplete([this, slide] {
        if (engine::Object* s = slide.Get()) tw_GunRecoil = engine::Tweens::MoveLocalX(s, OriginBarelX, kRecoilBack);
      });
}

void SingleEnemy::ThrownAway() {
  if (engine::Rigidbody2D* body = rb.Get()) body->AddForce(glm::vec2(moveSpeed * kThrowX, moveSpeed * kThrowY));
  if (engine::Rigidbody2D* barrel = Gun.Get()) {
    barrel->AddForce(glm::vec2(moveSpeed * kThrowBarrelX, moveSpeed * kThrowBarrelY));
  }
  isKnockBack = true;
  CancelInvoke("UnKnockBack");
  Invoke("UnKnockBack", kThrowRecovery, [this] { UnKnockBack(); });
}

void SingleEnemy::KeyBoardControl() {
  if (engine::Input().KeyDown("T")) NewAttack(0);
}

void SingleEnemy::Death(bool destroyOndeath) {
  if (isDeath) return;
  if (destroyOndeath) {
    if (LevelManager* levels = LevelManager::Instance()) {
      if (LevelData* map = levels->currentMap.Get()) map->RemoveToList(this, typeEnemy);
    }
  }
  BaseTank::Death(destroyOndeath);
  CountDeath();
  DropItem();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayDeadFx(false);
  if (PlayerDeath* wreck = tankDeath.Get()) wreck->OnExplosion();
}

void SingleEnemy::CountDeath() {
  if (GameplayCtrl* battle = GameplayCtrl::Instance()) battle->EnemyBeKill();
  QuestManager::AddDailyQuestProgress(DailyQuestType::KILLENEMY, 1);
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::KILLENEMY, 1);
  QuestManager::AddAchievementProgress(AchievementType::KILLENEMY, 1, true);
}
