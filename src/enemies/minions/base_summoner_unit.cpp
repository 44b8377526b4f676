/*
 * Runs a summoned unit from set-up to death. OnEnable and SummonedBy both go through Initialized,
 * which sets the stats, the spawn guard and the life time. OnFrame then grows the unit and runs
 * its life time down, while the inherited OnStep makes the driving decisions. A spent life time
 * and a touch of the player's tank during the jump both end in Death, which bypasses SingleEnemy's
 * version.
 */
#include "enemies/minions/base_summoner_unit.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/game_manager.h"
#include "core/unit/player_death.h"
#include "engine/anim/skeleton.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/self_destruct_attacks.h"

ENGINE_COMPONENT(BaseSummonerUnit);

namespace {

using layertag::LayerTagCtrl;

// Measured along the scale vector, not per axis: from 0.4 to 1 on all three axes the gap is about
// 1.04, which takes 139 frames.
constexpr float kGrowthPerFrame = 0.0075f;  // most change of scale a frame
constexpr float kGrown = 0.01f;             // this close to its end scale, it is grown
constexpr float kSpawnGuard = 1.0f;         // seconds without decisions
constexpr float kFullBar = 100.0f;

// The fraction is dropped: a rate of 0.5 on 25 gives 12.
int Share(float rate, int value) { return engine::TruncToInt(rate * static_cast<float>(value)); }

}  // namespace

BaseSummonerUnit::BaseSummonerUnit() { isSuicide = true; }

void BaseSummonerUnit::Describe(engine::Fields& fields) {
  SingleEnemy::Describe(fields);
  fields("moveRadius", moveRadius)("hpRate", hpRate)("dmgRate", dmgRate)("lifeTime", lifeTime);
  fields("endScale", endScale)("sprLifeTime", sprLifeTime)("isNormalSpeed", isNormalSpeed);
}

void BaseSummonerUnit::OnEnable() {
  // Keeps a later enable from refilling health and life time. SingleEnemy's random stop circle is
  // not rolled here, so moveRadius keeps its described value.
  if (setUp) return;
  setUp = true;
  Initialized();
}

void BaseSummonerUnit::Initialized() {
  BaseTank::Initialized();
  spawnCD = kSpawnGuard;
  if (const BaseTank* summoner = Summoner.Get()) {
    maxHealth = Share(hpRate, summoner->maxHealth);
    currentHealth = maxHealth;
    damage = Share(dmgRate, summoner->damage);
    layerTarget = summoner->layerTarget;
  }
  stopCD = false;
  currentLifeTime = lifeTime;
}

void BaseSummonerUnit::InitializedStarts(int hp, int dmg) {
  maxHealth = Share(hpRate, hp);
  currentHealth = maxHealth;
  damage = Share(dmgRate, dmg);
}

void BaseSummonerUnit::OnFrame() {
  // A stun, a battle that is not PLAYING or a dead summoner halts growth and life time together.
  if (isDeath || isStun) return;
  const GameManager* game = GameManager::Instance();
  if (!game || game->gameState != GameState::PLAYING) return;
  if (const BaseTank* summoner = Summoner.Get(); summoner && summoner->isDeath) return;

  const glm::vec3 scale = Obj().LocalScale();
  const glm::vec3 toEnd = endScale - scale;
  const float gap = glm::length(toEnd);
  // The last step lands exactly on endScale, which also keeps a gap of zero out of the division.
  Obj().SetLocalScale(gap <= kGrowthPerFrame ? endScale : scale + toEnd * (kGrowthPerFrame / gap));
  // A unit that cannot drive stands fixed once it has grown.
  if (glm::length(Obj().LossyScale() - endScale) < kGrown && moveSpeed == 0.0f) {
    if (engine::Rigidbody2D* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  }

  // A lifeTime of zero never gets in here, so such a unit does not expire and the bar never
  // divides by zero.
  if (!stopCD && currentLifeTime > 0.0f) {
    currentLifeTime -= GetTime().deltaTime;
    if (engine::SpriteRenderer* bar = sprLifeTime.Get()) {
      bar->size = {std::clamp(currentLifeTime * kFullBar / lifeTime, 0.0f, kFullBar), 1.0f};
    }
    if (currentLifeTime <= 0.0f) {
      Death(true);
      return;
    }
  }
  if (!isKnockBack) Balance();
  MotorMovement();
  PlayFXDirt();
}

void BaseSummonerUnit::RbMovement() {
  if (!isNormalSpeed) {
    BaseTank::RbMovement();
    return;
  }
  if (engine::Rigidbody2D* body = rb.Get()) {
    // Only the sideways speed is set; the vertical part is kept so that a fall goes on.
    body->SetVelocity({horizontalMove * moveSpeed * GetTime().fixedDeltaTime, body->Velocity().y});
  }
}

void BaseSummonerUnit::OnPlayerInReach(engine::Collider*) {
  if (spawnCD <= 0.0f) NewAttack(0);
}

void BaseSummonerUnit::OnCollisionEnter(const engine::Collision& collision) {
  if (!activeCollision || !collision.collider) return;
  const engine::Object& other = collision.collider->Obj();
  if (!LayerTagCtrl::IsLayer(other, LayerTagCtrl::L_Player) &&
      !LayerTagCtrl::IsLayer(other, LayerTagCtrl::L_Wheel_Player))
    return;
  // Cleared before the blast, so that a further contact cannot set it off again.
  activeCollision = false;
  if (!skillCf.empty()) {
    if (BaseAttack* attack = BaseAttack::Of(skillCf.front().attackType.Get())) {
      if (auto* blast = attack->Obj().GetComponent<SelfDestructAttack>()) {
        blast->OnExplode(damage, layerTarget);
        blast->StopAllAction();
      }
    }
  }
  // Outside the checks above: the unit dies even when it has no blast to set off.
  Death(true);
}

void BaseSummonerUnit::TakeStun() {
  isStun = true;
  if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity(glm::vec2(0.0f));
  // OnFrame returns early once isStun is set, so the stop has to reach the motors from here.
  StopMove();
  MotorMovement();
}

engine::TrackEntry* BaseSummonerUnit::PlayAnimWithName(std::string_view _name, bool _loop, float _timeScale, int _track,
                                                       bool _playAfter) {
  // The jump's clips are a rig's own choice: a rig without them jumps in its present pose.
  const engine::SkeletonAnimation* rig = skeletonAnimation.Get();
  const engine::Skeleton* skeleton = rig ? rig->GetSkeleton() : nullptr;
  if (!skeleton || !skeleton->Data().FindAnimation(_name)) return nullptr;
  return PlayAnimation(_name, _loop, _timeScale, _track, _playAfter);
}

void BaseSummonerUnit::Death(bool destroyOndeath) {
  if (isDeath) return;
  // Calls BaseTank directly: SingleEnemy::Death would also count the kill and leave a drop.
  BaseTank::Death(destroyOndeath);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayDeadFx(false);
  if (PlayerDeath* wreck = tankDeath.Get()) wreck->OnExplosion();
}

void BaseSummonerUnit::SummonedBy(BaseTank* summoner) {
  // Must come before Initialized, which reads the summoner's stats; with null they are left alone.
  Summoner.Reset(summoner);
  Initialized();
}
