/*
 * Runs two skills as timed routines: one makes its unit blow itself up, the other lets a boss send
 * out mini-tanks. The self-destruct warns for firstDelay, by a mark when it will jump and by a red
 * glow otherwise, then explodes in place or leaps, and kills its owner delayDeath later. Its blast
 * is an ordinary projectile from SpawnBullet. The boss's skill starts by itself in OnStart and
 * loops until the owner dies, spawning only while fewer than tankCount mini-tanks live. Both look
 * at the owner's death again after waiting, since it may die at any moment.
 */
#include "weapons/self_destruct_attacks.h"

#include <algorithm>
#include <string_view>

#include "core/flow/layer_tag_ctrl.h"
#include "core/level/base_enemy.h"
#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "engine/base/numbers.h"
#include "engine/core/color.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"
#include "weapons/projectile.h"
#include "weapons/strike_support.h"

ENGINE_COMPONENT(SelfDestructAttack);
ENGINE_COMPONENT(SuicideTankAttack);
ENGINE_COMPONENT(HookAttack);
ENGINE_COMPONENT(RapidFire);

namespace {

using layertag::LayerTagCtrl;

constexpr float kWarningRaise = 0.5f;
constexpr float kJumpHeight = 3.0f;
constexpr float kFlickSeconds = 0.1f;  // one red flash
// A warning mark stays this long after the unit lands, seconds.
constexpr float kWarningAfter = 0.5f;
constexpr float kMiniTankSpawnGuard = 1.0f;  // seconds of spawn protection
// The gate clip's event at the moment the gate stands open and the tank rolls out.
constexpr std::string_view kGateOpenEvent = "Open";
constexpr const char* kCrouchClip = "Jump";
constexpr const char* kLeapClip = "Jump_out";

}  // namespace

// --- SelfDestructAttack ---

void SelfDestructAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("delayDeath", delayDeath);
  fields("playFXFirst", playFXFirst);
  fields("warningFlick", warningFlick);
  fields("isJump", isJump);
  fields("WarningPref", WarningPref);
}

// When no WaveTankFace is found the cast yields null and the second branch takes over. Either way
// ListCurrentSpr ends up holding the sprites that Hot colours, while thisTank and ListSprTank are
// filled for enemy tanks only.
void SelfDestructAttack::OnStart() {
  // The owner: an enemy tank in its self-destruct mode, else any unit this skill sits on (the
  // bosses' mini-tanks and summoned units).
  if (auto* enemy = dynamic_cast<BaseTank*>(Obj().GetComponentInParent<WaveTankFace>())) {
    thisTank.Reset(enemy);
    ownerTank.Reset(enemy);
    for (const auto& part : enemy->sprParts) ListSprTank.push_back(part);
    ListCurrentSpr = ListSprTank;
  } else if (BaseTank* tank = Obj().GetComponentInParent<BaseTank>()) {
    ownerTank.Reset(tank);
    for (const auto& part : tank->sprParts) ListCurrentSpr.push_back(part);
  }
}

BaseTank* SelfDestructAttack::OwnerTank() const { return ownerTank.Get(); }

// A skill without an owner counts as alive, so it still runs its course.
bool SelfDestructAttack::ownerIsDeath() const {
  const BaseTank* owner = OwnerTank();
  return owner && owner->isDeath;
}

void SelfDestructAttack::OnFrame() {
  if (ownerIsDeath()) StopAllAction();
}

void SelfDestructAttack::OnDisable() {
  StopAllAction();
  BaseAttack::OnDisable();
}

// Cancels both the jump and the routine: stopping only the routine would leave the landing to set
// off the blast of a dead unit. OnFrame calls this every frame once the owner is dead, so it must
// bear repeating.
void SelfDestructAttack::StopAllAction() {
  engine::Tweens::Kill(sq_Jump);
  StopRoutine(corAttack);
}

void SelfDestructAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                 engine::LayerMask _layerTarget) {
  corAttack = StartRoutine(OnShootRoutine(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget));
}

// With a firstDelay of 1 s and a delayDeath of 0.5 s, a standing unit explodes at 1 s and dies at
// 1.5 s, while a jumping one sets off at 1 s and both lands and dies at 1.5 s.
engine::Routine SelfDestructAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  if (playFXFirst) PlayFXChanneling();
  if (isPlaySound) weapons::PlayShootFx(shootFx);
  // Without a player's tank to land on, the unit blows up where it stands.
  const PlayerController* player = weapons::Player();
  // Decided once, before the wait, so the warning shown and the attack that follows agree even if
  // the player's tank disappears meanwhile. targetJump is fixed here too, which lets the player
  // drive away from the mark.
  const bool jump = isJump && player;
  if (player) targetJump = player->Obj().Position() + glm::vec3(0.0f, player->offsetUp, 0.0f);
  if (jump) {
    StopMove();
    ActiveWarning(targetJump);
  } else {
    Hot();
  }
  co_await engine::Seconds(firstDelay);
  if (jump) {
    JumpToTarget(_damage, _layerTarget);
  } else {
    OnExplode(_damage, _layerTarget);
  }
  co_await engine::Seconds(delayDeath);
  // The landing and the death fall due together; the blast comes first.
  engine::Tweens::Kill(sq_Jump, true);
  Death();
}

void SelfDestructAttack::PlayFXChanneling() {
  engine::Object* muzzle = shootOrigin.Get() ? shootOrigin.Get() : &Obj();
  weapons::PlayEffect(subFX.Get(), muzzle->Position(), muzzle->Rotation(), muzzle);
}

// The body is made static so that physics does not pull against the jump tween, which moves the
// object itself. Without an owner there is nothing to halt.
void SelfDestructAttack::StopMove() {
  BaseTank* owner = OwnerTank();
  if (!owner) return;
  owner->StopMove();
  owner->horizontalMove = 0.0f;
  if (engine::Rigidbody2D* body = owner->rb.Get()) {
    body->SetVelocity(glm::vec2(0.0f));
    body->SetBodyType(engine::RigidbodyType2D::Static);
  }
  owner->isStun = true;
  // A summoned unit crouches for the jump, and its life time waits for it.
  if (auto* unit = dynamic_cast<SummonedFace*>(owner)) {
    unit->HoldLifeTime(true);
    unit->PlayAnimWithName(kCrouchClip, true, 1.0f, 0, false);
  }
}

// The mark has to outlast the wait and the leap: 1 s of firstDelay and 0.5 s of delayDeath give it
// 1 + 0.5 + 0.5 = 2 s.
void SelfDestructAttack::ActiveWarning(glm::vec3 t) {
  _warning.Reset(weapons::SpawnMark(WarningPref.Get(), t + glm::vec3(0.0f, kWarningRaise, 0.0f),
                                    firstDelay + delayDeath + kWarningAfter));
}

// Reddens each sprite from its present colour and keeps its alpha. With warningFlick it runs to
// red in 0.1 s and snaps back, over and over; otherwise it reddens once and is fully red when
// firstDelay ends. The reference covers a sprite that goes away during the tween.
void SelfDestructAttack::Hot() {
  for (auto& part : ListCurrentSpr) {
    engine::SpriteRenderer* sprite = part.Get();
    if (!sprite) continue;
    const engine::Color from = sprite->color;
    const engine::Color red{1.0f, 0.0f, 0.0f, from.a};
    engine::Ref<engine::SpriteRenderer> ref(sprite);
    auto paint = [ref, from, red](float k) {
      if (engine::SpriteRenderer* s = ref.Get()) s->color = engine::Color::Lerp(from, red, k);
    };
    if (warningFlick) {
      glows.push_back(engine::Tweens::Float(this, 0.0f, 1.0f, kFlickSeconds, paint)
                          .Ease(engine::EaseKind::Linear)
                          .Loops(-1, engine::LoopType::Restart));
    } else {
      glows.push_back(engine::Tweens::Float(this, 0.0f, 1.0f, firstDelay, paint).Ease(engine::EaseKind::Linear));
    }
  }
}

void SelfDestructAttack::JumpToTarget(int _damage, engine::LayerMask _layerTarget) {
  BaseTank* owner = OwnerTank();
  if (!owner) {
    OnExplode(_damage, _layerTarget);
    return;
  }
  // A summoned unit leaps, and blows up if it lands on the tank before the blast.
  if (auto* unit = dynamic_cast<SummonedFace*>(owner)) {
    unit->PlayAnimWithName(kLeapClip, false, 1.0f, 0, false);
    unit->ActiveCollison(true);
  }
  // The leap takes exactly delayDeath, the time OnShootRoutine waits before Death. The callback
  // holds a bare this, so the tween must not outlive the skill; OnDisable kills it through
  // StopAllAction.
  sq_Jump = engine::Tweens::Jump(&owner->Obj(), targetJump, kJumpHeight, 1, delayDeath)
                .Ease(engine::EaseKind::InSine)
                .OnComplete([this, _damage, _layerTarget] { OnExplode(_damage, _layerTarget); });
}

// Zero direction and speed keep the blast where it is made. The hit test is run by hand right
// after Init instead of waiting for the projectile's next frame, because the owner's death may
// follow at once.
void SelfDestructAttack::OnExplode(int _damage, engine::LayerMask _layerTarget) {
  engine::Object* made = SpawnBullet();
  Projectile* blast = made ? made->GetComponent<Projectile>() : nullptr;
  if (!blast) return;
  blast->Init(glm::vec3(0.0f), ShotDamage(_damage), 0.0f, _layerTarget, bulletLayer, ReportForBullets());
  blast->Colision();
}

// The check keeps a unit that was already shot down from dying a second time.
void SelfDestructAttack::Death() {
  if (BaseTank* owner = OwnerTank(); owner && !owner->isDeath) owner->Death(true);
}

// --- SuicideTankAttack ---

void SuicideTankAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("hpRate", hpRate);
  fields("tankCount", tankCount);
  fields("SuicideTank", SuicideTank);
  fields("PointSpawn", PointSpawn);
  fields("gateClip", gateClip);
  fields("gateTrack", gateTrack);
}

void SuicideTankAttack::OnStart() {
  ListsMiniTank.clear();
  // The skill runs from the boss's arrival; these arguments play no part.
  OnShoot(0, 0.0f, false, LayerTagCtrl::Mask({LayerTagCtrl::L_Ground}));
}

void SuicideTankAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                engine::LayerMask _layerTarget) {
  StartRoutine(OnShootRoutine(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget));
}

engine::Routine SuicideTankAttack::OnShootRoutine(int, float, bool, engine::LayerMask) {
  co_await engine::Seconds(firstDelay);
  StartRoutine(IE_SpawnTank());
}

// A full list costs another whole shootDelay before the next look. The owner is checked again
// after the gate's opening, since it may die in between. With a shootDelay of 5 s and a gate that
// opens at 0.8 s, tanks come 5.8 s apart.
engine::Routine SuicideTankAttack::IE_SpawnTank() {
  for (;;) {
    co_await engine::Seconds(shootDelay);
    if (CheckOwnerIsDeath()) co_return;
    if (LiveCount() >= tankCount) continue;
    if (const float opening = OpenGate(); opening > 0.0f) {
      co_await engine::Seconds(opening);
      if (CheckOwnerIsDeath()) co_return;
    }
    SpawnTank();
  }
}

// Returns the seconds until the tank may roll out. 0 means no wait: there is no clip, owner or
// track entry, or the clip has no opening event. If several events carry the name, the last in the
// list counts.
float SuicideTankAttack::OpenGate() {
  BaseTank* owner = Obj().GetComponentInParent<BaseTank>();
  if (gateClip.empty() || !owner) return 0.0f;
  engine::TrackEntry* gate = owner->PlayAnimation(gateClip, false, 1.0f, gateTrack, false);
  if (!gate) return 0.0f;
  float opens = 0.0f;
  for (const engine::AnimationEvent& e : gate->Animation().events) {
    if (e.name == kGateOpenEvent) opens = e.time;
  }
  // A closing timer left from the previous opening would clear the track in the middle of the new
  // clip.
  StopRoutine(closing);
  closing = StartRoutine(CloseGate(gate->AnimationEnd()));
  return opens;
}

engine::Routine SuicideTankAttack::CloseGate(float seconds) {
  co_await engine::Seconds(seconds);
  // A finished clip would hold the gate's bones in its last pose over the attacks' clips.
  BaseTank* owner = Obj().GetComponentInParent<BaseTank>();
  if (engine::SkeletonAnimation* rig = owner ? owner->skeletonAnimation.Get() : nullptr) rig->ClearTrack(gateTrack);
}

// A tank among the parents decides alone; an aircraft is asked only when there is none. With
// neither, the owner counts as alive and the spawning goes on.
bool SuicideTankAttack::CheckOwnerIsDeath() const {
  if (const BaseTank* tank = Obj().GetComponentInParent<BaseTank>()) return tank->isDeath;
  if (const AircraftFace* plane = Obj().GetComponentInParent<AircraftFace>()) return plane->IsShotDown();
  return false;
}

// Prunes the list as it counts: of three mini-tanks, one dead and one taken away, it returns 1, so
// a tankCount of 2 allows another.
int SuicideTankAttack::LiveCount() {
  // A mini-tank leaves the list when it dies; one that was taken away with the map leaves too.
  std::erase_if(ListsMiniTank, [](const engine::Ref<BaseTank>& t) { return !t.Get() || t->isDeath; });
  return static_cast<int>(ListsMiniTank.size());
}

void SuicideTankAttack::SpawnTank() {
  engine::Object* prototype = SuicideTank.Get();
  if (!prototype) return;
  const engine::Object* at = PointSpawn.Get() ? PointSpawn.Get() : &Obj();
  engine::Object* made = engine::Instantiate(*prototype, at->Position(), 0.0f, weapons::CurrentMapObject());
  BaseTank* mini = made->GetComponent<BaseTank>();
  if (!mini) return;
  const BaseTank* boss =
      bossBase.Get() ? static_cast<const BaseTank*>(bossBase.Get()) : Obj().GetComponentInParent<BaseTank>();
  // Health is cut down to a whole number: an hpRate of 0.25 on a boss with 999 gives 249.75, so
  // 249. Without a boss the mini-tank keeps its own health and damage.
  const int hp = boss ? engine::TruncToInt(hpRate * static_cast<float>(boss->maxHealth)) : mini->maxHealth;
  const int dmg = boss ? ShotDamage(boss->damage) : mini->damage;
  if (auto* suicide = dynamic_cast<SuicideFace*>(mini)) {
    suicide->InitSuicideFrom(this, hp, dmg);
  } else {
    if (BaseEnemy* enemy = dynamic_cast<BaseEnemy*>(mini)) enemy->InitializedStarts(hp, dmg);
    // Written after InitializedStarts, so these values stand whatever that call has set.
    mini->maxHealth = hp;
    mini->currentHealth = hp;
    mini->damage = dmg;
    mini->spawnCD = kMiniTankSpawnGuard;
  }
  AddToList(mini);
}

void SuicideTankAttack::AddToList(BaseTank* miniTank) { ListsMiniTank.emplace_back(miniTank); }

// Removes every entry for this tank and does nothing if it is not listed. A null argument matches
// the entries whose tank is already gone.
void SuicideTankAttack::RemoveFromList(BaseTank* miniTank) {
  std::erase_if(ListsMiniTank, [miniTank](const engine::Ref<BaseTank>& t) { return t.Get() == miniTank; });
}

// --- Placeholders ---

void HookAttack::Describe(engine::Fields& fields) { fields("hook", hook); }
