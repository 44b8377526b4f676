// BossBase's behaviour: the movement states that keep the boss at a changing distance ahead of
// the player's tank, the attack gate, and the barrel's re-aiming.

#include <cmath>

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "enemies/bosses/boss_base.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace {

constexpr float kFirstAttackReach = 1.2f;  // of detectRadius, before the first attack
constexpr float kAttackReach = 1.5f;       // of detectRadius, afterwards
constexpr float kMinStand = 5.0f;          // seconds a boss stands at least
constexpr float kRetreatBelow = 9.0f;      // dx under which a standing boss backs off
constexpr float kShiftRightBelow = 12.0f;  // dx under which a reposition goes right
constexpr float kShift = 1.5f;             // world units of one reposition
constexpr float kFarApproach = 15.0f;      // a hit-taking boss closes in again beyond this dx
constexpr float kLongStand = 8.0f;         // ... once it has stood this long
constexpr float kShiftWait = 5.0f;         // seconds a repositioned boss waits
constexpr float kShiftBackLeft = 15.0f;    // dx past which a boss shifted right comes back
constexpr float kShiftBackRight = 8.0f;    // dx under which a boss shifted left goes back
constexpr float kAimCheckEvery = 1.0f;     // seconds between timed re-aim checks
constexpr float kLevelLine = 0.0001f;      // heights this close make the barrel line level
// The aim rises with distance: (dx − 10) × 1.9 / 10 + 0.1 above the player's aim point.
constexpr float kAimBaseDistance = 10.0f;
constexpr float kAimRise = 1.9f;
constexpr float kAimLift = 0.1f;

}  // namespace

int BossBase::PlayerHealth() {
  PlayerController* player = Player();
  return player ? player->currentHealth : 0;
}

void BossBase::AIBot() {
  if (isDeath) return;
  GameManager* game = GameManager::Instance();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  playerController = game ? game->Player : engine::Ref<PlayerController>();
  if (!player || game->gameState != GameState::PLAYING) {
    stateMove = kStanding;
    StopMove();
    return;
  }
  const float dt = GetTime().deltaTime;
  const float dx = Obj().Position().x - player->Obj().Position().x;

  const float reach = detectRadius * (turnAttack == 0 ? kFirstAttackReach : kAttackReach);
  if (dx <= reach) {
    if (spawnCD > 0.0f)
      spawnCD -= dt;
    else
      NewAttack(0);
  }

  if (dx <= detectRadius) {
    time4Check += dt;
    ResumeHaltedMove();
    switch (stateMove) {
      case kStanding: checkWhenStop(dx); break;
      case kApproaching: checkWhenMoveLeft(dx); break;
      case kRetreating: checkWhenMoveRight(dx); break;
      case kShiftingRight: checkWhenMoveRightAdjustGun(dx); break;
      case kShiftingLeft: checkWhenMoveLeftAdjustGun(dx); break;
      default: break;  // not started: stands until the player first draws away
    }
    if (time4Check >= kAimCheckEvery) {
      checkAdjustGunWithBossLv();
      time4Check = 0.0f;
    }
    return;
  }
  if (stateMove == kApproaching || stateMove == kShiftingLeft) return;
  stateMove = kApproaching;
  horizontalMove = -1.0f;
  if (!xRight) xRight = 0.5f * (Obj().Position().x + player->Obj().Position().x);
  lenLeft2Stop = Rng().Range(12.0f, 18.0f);
}

// An attack that halts the boss (the falling mace) leaves the movement state as it was: a boss
// that is on its way again drives on, or it would wait for a distance it never covers.
void BossBase::ResumeHaltedMove() {
  if (horizontalMove != 0.0f) return;
  if (stateMove == kApproaching || (stateMove == kShiftingLeft && subStateMove == 1))
    horizontalMove = -1.0f;
  else if (stateMove == kRetreating || (stateMove == kShiftingRight && subStateMove == 1))
    horizontalMove = 1.0f;
}

void BossBase::Stop() {
  stateMove = kStanding;
  StopMove();
  timeStop = 0.0f;
  healthPlayerOnStop = PlayerHealth();
}

void BossBase::Approach() {
  stateMove = kApproaching;
  horizontalMove = -1.0f;
  getLenLeft2Stop();
}

void BossBase::getLenLeft2Stop() { lenLeft2Stop = fullHealth() ? Rng().Range(8.0f, 14.0f) : Rng().Range(12.0f, 20.0f); }

void BossBase::getlenStop2Left() {
  lenStop2Left = fullHealth() ? Rng().Range(12.0f, 15.0f) : Rng().Range(16.0f, 20.0f);
}

void BossBase::checkWhenStop(float dx) {
  timeStop += GetTime().deltaTime;
  if (timeStop < kMinStand) return;
  if (dx >= lenStop2Left) {
    Approach();
    return;
  }
  if (timeStop < timeCheckStop2Move) return;
  if (dx < kRetreatBelow && !isNearSkill && xRight && Obj().Position().x < *xRight) {
    stateMove = kRetreating;
    horizontalMove = 1.0f;
    lenRight2Stop = Rng().Range(16.0f, 20.0f);
    return;
  }
  const float loss = static_cast<float>(healthPlayerOnStop - PlayerHealth());
  if (loss <= static_cast<float>(damage) * 0.5f) {
    // Its shots are not telling: shift a little and aim afresh.
    subStateMove = 1;
    if (dx < kShiftRightBelow) {
      stateMove = kShiftingRight;
      lenRight2Stop = dx + kShift;
      adjustGun();
      horizontalMove = 1.0f;
    } else {
      stateMove = kShiftingLeft;
      lenLeft2Stop = dx - kShift;
      adjustGun();
      horizontalMove = -1.0f;
    }
  } else if (dx >= kFarApproach && timeStop >= kLongStand) {
    stateMove = kApproaching;
    adjustGun();
    horizontalMove = -1.0f;
    lenLeft2Stop = Rng().Range(8.0f, 12.0f);
  }
}

void BossBase::checkWhenMoveLeft(float dx) {
  if (dx >= lenLeft2Stop) return;
  Stop();
  timeCheckStop2Move = timeCheckStop2Move == -1.0f ? Rng().Range(10.0f, 14.0f) : Rng().Range(8.0f, 10.0f);
  getlenStop2Left();
  adjustGun();
}

void BossBase::checkWhenMoveRight(float dx) {
  if (dx < lenRight2Stop) return;
  Stop();
  timeCheckStop2Move = Rng().Range(10.0f, 14.0f);
  getlenStop2Left();
}

void BossBase::checkWhenMoveRightAdjustGun(float dx) { RepositionStep(dx, true); }

void BossBase::checkWhenMoveLeftAdjustGun(float dx) { RepositionStep(dx, false); }

// The two repositioning states mirror each other: the shift runs until the player's distance
// passes its mark; then the boss waits, aims afresh, and stops if its shots tell, shifts back the
// other way, or closes in when a near skill wants it.
void BossBase::RepositionStep(float dx, bool shiftingRight) {
  if (subStateMove == 1) {
    if (shiftingRight ? dx < lenRight2Stop : dx > lenLeft2Stop) return;
    StopMove();
    subStateMove = 0;
    timeStop = 0.0f;
    adjustGun();
    return;
  }
  timeStop += GetTime().deltaTime;
  if (isNearSkill) {
    Approach();
    return;
  }
  if (timeStop < kShiftWait) return;
  if (static_cast<float>(healthPlayerOnStop - PlayerHealth()) > static_cast<float>(damage)) {
    Stop();
    timeCheckStop2Move = Rng().Range(7.0f, 10.0f);
    return;
  }
  if (shiftingRight ? dx > kShiftBackLeft : dx <= kShiftBackRight) {
    stateMove = shiftingRight ? kShiftingLeft : kShiftingRight;
    subStateMove = 1;
    if (shiftingRight)
      lenLeft2Stop = dx - kShift;
    else
      lenRight2Stop = dx + kShift;
    adjustGun();
    horizontalMove = shiftingRight ? -1.0f : 1.0f;
  }
}

// ---- barrel ----

float BossBase::getOffsetUpAdjustGun(float dx) const {
  return (dx - kAimBaseDistance) * kAimRise / kAimBaseDistance + kAimLift;
}

void BossBase::adjustGun() {
  PlayerController* player = Player();
  if (!player) return;
  const glm::vec3 at = player->Obj().Position();
  const float dx = Obj().Position().x - at.x;
  SetTargetBarrel(at + glm::vec3(0.0f, player->offsetUp + getOffsetUpAdjustGun(dx), 0.0f));
}

void BossBase::OnTankShoot() { adjustGun(); }

void BossBase::SetTargetBarrel(glm::vec3 point) {
  if (engine::Object* target = currentTarget.Get()) target->SetPosition(point);
  directMoveTaget = point.y < getPointCurr(point.x) ? -1 : 1;
}

float BossBase::getPointCurr(float xTarget) const {
  const engine::Object* root = RootBarrel.Get();
  const engine::Object* fire = FirePoint.Get();
  if (!root || !fire) return 0.0f;
  const glm::vec3 a = root->Position();
  const glm::vec3 b = fire->Position();
  if (std::fabs(b.y - a.y) <= kLevelLine || b.x == a.x) return a.y;
  return a.y + (b.y - a.y) * (xTarget - a.x) / (b.x - a.x);
}

void BossBase::ChangeAngle() {
  engine::Object* root = RootBarrel.Get();
  engine::Object* gun = GunPoint.Get();
  const engine::Object* target = currentTarget.Get();
  if (directMoveTaget == 0 || !root || !gun || !target) return;
  glm::vec3 local = root->LocalPosition();
  local.y += multiplyAngle * static_cast<float>(directMoveTaget) * GetTime().deltaTime;
  const glm::vec3 goal = target->Position();
  if (directMoveTaget > 0) {
    const float top = gun->LocalPosition().y + maxAngle;
    if (local.y > top) {
      local.y = top;
      directMoveTaget = 0;
    }
    root->SetLocalPosition(local);
    if (directMoveTaget != 0 && getPointCurr(goal.x) >= goal.y) directMoveTaget = 0;
    return;
  }
  const float bottom = gun->LocalPosition().y + minAngle;
  if (local.y < bottom) {
    local.y = bottom;
    directMoveTaget = 0;
  }
  root->SetLocalPosition(local);
  if (directMoveTaget != 0 && getPointCurr(goal.x) <= goal.y) directMoveTaget = 0;
}

void BossBase::checkAdjustGunWithBossLv() {
  int chance = 0;  // percent a check
  switch (BossLevel) {
    case 2: chance = 15; break;
    case 3: chance = 30; break;
    case 4: chance = 50; break;
    case 5: chance = 100; break;
    default: return;
  }
  if (Rng().Range(0, 100) < chance) adjustGun();
}
