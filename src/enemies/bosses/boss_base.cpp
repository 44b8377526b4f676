#include "enemies/bosses/boss_base.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/drops/item_manager.h"
#include "core/flow/battle_hud.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/player_death.h"
#include "core/unit/unit_attack.h"
#include "data/config/config_stats.h"
#include "data/quests/quest_manager.h"
#include "engine/anim/animation_state.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(BossBase);

namespace {

constexpr float kIntroCall = 3.25f;      // seconds from set-up to the boss's own intro clip
constexpr float kWarmUpExtra = 4.5f;     // spawnCD at set-up, beyond the intro
constexpr float kWarmUpFloor = 0.5f;     // the warm-up stops lowering spawnCD here
constexpr float kBehaviourAfter = 2.0f;  // behaviour starts once spawnCD ≤ introDuration + this
constexpr float kHideBarDelay = 0.5f;    // seconds after death
constexpr float kSlowDrive = 0.75f;      // drive share during the warm-up
constexpr int kRedraws = 10;             // draws that may still repeat the last skill

}  // namespace

void BossBase::Describe(engine::Fields& fields) {
  BaseTank::Describe(fields);
  fields("introDuration", introDuration);
  fields("BossLevel", BossLevel);
  fields("detectRadius", detectRadius);
  fields("OtherLrs", OtherLrs);
  fields("currentTarget", currentTarget);
  fields("lenLeft2Stop", lenLeft2Stop);
  fields("lenRight2Stop", lenRight2Stop);
  fields("lenStop2Left", lenStop2Left);
  fields("layerPlayer", layerPlayer);
}

// The spawner gives the boss its stats right after making it; the set-up waits for them.
void BossBase::OnStart() { FirstRun(); }

void BossBase::FirstRun() {
  Initialized();
  Player();
  Invoke("OnIntro", kIntroCall, [this] { OnIntro(); });
}

void BossBase::Initialized() {
  BaseTank::Initialized();
  if (skeletonAnimation) AttackInitialized();
  Player();
  spawnCD = introDuration + kWarmUpExtra;
  otherMats = OtherLrs;
}

PlayerController* BossBase::Player() {
  if (!playerController) {
    if (GameManager* game = GameManager::Instance()) playerController = game->Player;
  }
  return playerController.Get();
}

bool BossBase::HasClip(std::string_view clip) const {
  const engine::SkeletonAnimation* animation = skeletonAnimation.Get();
  const engine::Skeleton* body = animation ? animation->GetSkeleton() : nullptr;
  return body && body->Data().FindAnimation(clip);
}

bool BossBase::InBossFight() const {
  GameManager* game = GameManager::Instance();
  return game && game->gameMode == GameMode::BOSSFIGHT;
}

void BossBase::ResumePlaying() {
  GameManager* game = GameManager::Instance();
  if (!game || game->gameState == GameState::PAUSE || game->gameState == GameState::GAMEOVER) return;
  game->gameState = GameState::PLAYING;
}

void BossBase::OnIntro() {
  if (introDuration <= 0.0f || !skeletonAnimation) return;
  engine::TrackEntry* intro = PlayAnimation("Intro", false, 1.0f, 0, false);
  CancelInvoke(kIdleCall);
  const float left = intro ? intro->AnimationEnd() - intro->AnimationTime() : 0.0f;
  Invoke(kIdleCall, left, [this] { OnIdle(); });
}

void BossBase::DriveOnGround() {
  Balance();
  ChangeAngle();
  MotorMovement();
  MovingTrack();
  PlayFXDirt();
}

void BossBase::OnFrame() {
  if (isDeath) return;
  DriveOnGround();
  // A slow only shows on a boss; counting it down lets the dirt come back.
  OnSlow();
  WarmUpAndBehave();
}

bool BossBase::WarmingUp() {
  if (spawnCD <= kWarmUpFloor) return false;
  spawnCD -= GetTime().deltaTime;
  return spawnCD > introDuration + kBehaviourAfter;
}

void BossBase::WarmUpAndBehave() {
  if (!WarmingUp()) AIBot();
}

void BossBase::OnStep() {
  if (isDeath) return;
  RbMovement();
}

float BossBase::GetLowSpeed() const { return spawnCD >= kWarmUpFloor ? kSlowDrive : 1.0f; }

void BossBase::MotorMovement() {
  // Hypnosis does not reverse a boss.
  DriveWheels(GetLowSpeed());
  if (engine::LineRenderer* track = mat.Get()) {
    const float x = Obj().Position().x;
    track->textureOffset = Obj().LocalScale().x < 0.0f ? -x * speedTrack : x * speedTrack;
  }
}

void BossBase::MovingTrack() {
  const float x = Obj().Position().x;
  const float offset = Obj().LocalScale().x < 0.0f ? -x * speedTrack : x * speedTrack;
  for (auto& line : otherMats)
    if (line) line->textureOffset = offset;
}

void BossBase::RbMovement() { Push(moveSpeed); }

void BossBase::Push(float speed) {
  // Neither a slow nor hypnosis changes a boss's drive.
  if (!rb) return;
  const float drive = horizontalMove * speed * GetLowSpeed();
  rb->AddForce({drive, 0.0f});
  rb->AddTorque(torque * drive * engine::kStepSeconds);
}

void BossBase::StopMove() { horizontalMove = 0.0f; }

void BossBase::GunRecoil() {}

void BossBase::KeyBoardControl() { NewAttack(0); }

void BossBase::InitializedStarts(int hp, int dmg) {
  currentHealth = hp;
  maxHealth = hp;
  damage = dmg;
  if (BattleHud* hud = BattleHud::Of(GetScene())) hud->UpdateHpBoss(false, currentHealth, maxHealth);
  Player();
}

void BossBase::ResetHealthBar() {
  BaseTank::ResetHealthBar();
  // A boss shows its health on the battle screen only.
  if (engine::Object* bar = healthBar.Get()) bar->SetActive(false);
}

void BossBase::UpdateHealth(int _damage, float _t1, float t2) {
  if (LevelManager* levels = LevelManager::Instance()) levels->damageBossMode += std::clamp(_damage, 0, currentHealth);
  BaseTank::UpdateHealth(_damage, _t1, t2);
}

void BossBase::HealthBar(int _damage, float _duration) {
  BaseTank::HealthBar(_damage, _duration);
  if (BattleHud* hud = BattleHud::Of(GetScene())) hud->UpdateHpBoss(true, currentHealth, maxHealth);
}

void BossBase::HideHealthBar() {
  if (BattleHud* hud = BattleHud::Of(GetScene())) hud->ActiveHpBoss(false);
}

void BossBase::DropItem() {
  if (ItemManager* drops = ItemManager::Instance()) drops->SpawnDropItem(Obj());
}

void BossBase::Death(bool destroyOndeath) {
  if (isDeath) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->bossExplosion);
  CountDefeat(destroyOndeath);
  if (InBossFight()) {
    Revive();
    return;
  }
  Fall(destroyOndeath);
  CountKill();
}

void BossBase::CountDefeat(bool destroyOndeath) {
  // The boss of a boss fight comes straight back: it stays on the map's list of enemies.
  if (destroyOndeath && !InBossFight()) {
    if (LevelManager* levels = LevelManager::Instance()) {
      if (LevelData* map = levels->currentMap.Get()) map->RemoveToList(this, TypeEnemy::BOSS);
    }
  }
  GameManager* game = GameManager::Instance();
  if (game && game->gameMode == GameMode::ADVENTURE) {
    DeactiveFlame();
    QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::KILLBOSS, 1);
    QuestManager::AddDailyQuestProgress(DailyQuestType::KILLBOSS, 1);
  }
}

void BossBase::Revive() {
  // The boss of the boss fight never dies: each "kill" wins a chest and brings it back stronger,
  // where it stood and in the form it had.
  ++turn;
  if (LevelManager* levels = LevelManager::Instance()) levels->chestAmount += 1;
  if (BattleHud* hud = BattleHud::Of(GetScene())) hud->UpdateBossChest();
  const TankStats next = ConfigStats::CalculatorStatsBossMode(turn + 1);
  InitializedStarts(next.tankHp, next.tankDmg);
  ResetHealthBar();
}

void BossBase::Fall(bool destroyOndeath) {
  Invoke("HideHealthBar", kHideBarDelay, [this] { HideHealthBar(); });
  BaseTank::Death(destroyOndeath);
  if (PlayerDeath* wreck = tankDeath.Get()) wreck->OnExplosion();
}

void BossBase::CountKill() {
  if (GameplayCtrl* battle = GameplayCtrl::Instance()) battle->EnemyBeKill();
}

void BossBase::NewAttack(int _evLevel) {
  const int before = turnAttack;
  BaseTank::NewAttack(_evLevel);
  if (turnAttack != before && currentSkill) KeepAttackClip(*currentSkill);
}

void BossBase::KeepAttackClip(const SkillConfig& skill) {
  // An attack that fires on its clip's event must not be cut short by a return to idle that was
  // due before it began (the intro's, the last attack's): the event schedules the next one.
  if (!skill.animationName.empty() && skill.isAttackByEvent) CancelInvoke(kIdleCall);
}

// ---- the pick-then-fire rotation ----

void BossBase::PickAndFire(int start, int end) {
  const float now = GetTime().Now();
  if (now - lastTimeAttack < delayAttack || skillCf.empty()) return;
  const int pick = PickSkill(start, end);
  if (pick < 0 || pick >= static_cast<int>(skillCf.size())) return;
  indexAttack = pick;
  currentSkill = skillCf[static_cast<size_t>(pick)];
  HandleNearSkill(pick);
  lastTimeAttack = now;
  turnAttack += 1;
  delayAttack = currentSkill->delay;
  if (pick == 0) OnTankShoot();
  Fire(*currentSkill);
}

int BossBase::PickSkill(int start, int end) {
  const int count = static_cast<int>(skillCf.size());
  if (!isRandom) return indexAttack + 1 >= count ? 0 : indexAttack + 1;
  int pick = Rng().Range(start, end);
  if (count > 1 && pick == indexAttack) {
    countRandomDuplicate += 1;
    if (countRandomDuplicate > 1) {
      for (int i = 0; i < kRedraws && pick == indexAttack; ++i) pick = Rng().Range(start, end);
      if (pick != indexAttack) countRandomDuplicate = 0;
    }
  } else {
    countRandomDuplicate = 0;
  }
  return pick;
}

void BossBase::Fire(const SkillConfig& skill) {
  if (skill.animationName.empty()) {
    unit_attack::OnShoot(skill.attackType.Get(), damage, speedBullet, skill.autoCalculateFireDir, layerTarget);
    GunRecoil();
    return;
  }
  engine::TrackEntry* entry = PlayAnimation(skill.animationName, false, skill.timeScale, 0, false);
  if (!entry) return;  // the same clip is still playing
  entry->mixDuration = skill.mixDuration;
  KeepAttackClip(skill);
  if (skill.isAttackByEvent) return;  // fires on the clip's "Shoot" event
  unit_attack::OnShoot(skill.attackType.Get(), damage, speedBullet, skill.autoCalculateFireDir, layerTarget);
  CancelInvoke(kIdleCall);
  Invoke(kIdleCall, entry->AnimationEnd() - entry->AnimationTime(), [this] { OnIdle(); });
}
