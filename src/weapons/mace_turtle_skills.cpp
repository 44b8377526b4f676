/*
 * Moves a boss, or parts of it, through timed chains of tweens. MaceAttack starts itself from its
 * fixed step, drops a mace on a point chosen before the wait, and looks for the player around the
 * mace in that same step. JumpAttack and SpinAttack run as chains in which one stage's completion
 * callback starts the next: swell, settle, spikes and hops for the jump, and leap, volley, drop
 * and stun for the spin. The tween handles are shared state: the handle of a stage must be stored
 * so that a later use or a change of form can kill it.
 */
#include "weapons/mace_turtle_skills.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>

#include "core/flow/layer_tag_ctrl.h"
#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/render_system.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"
#include "weapons/punches.h"
#include "weapons/strike_support.h"

ENGINE_COMPONENT(MaceAttack);
ENGINE_COMPONENT(JumpAttack);
ENGINE_COMPONENT(SpinAttack);

namespace {

using layertag::LayerTagCtrl;

// The mace.
constexpr float kMaceRayLength = 50.0f;
constexpr float kMaceRestAbove = 1.25f;  // the mace lands this far above the ground point
constexpr float kMaceDrop = 1.0f;        // seconds down, and seconds back up
constexpr float kMaceHold = 0.5f;        // seconds on the ground
// Divides a world distance to get the sprite's size: a mace 5 units away needs a rope size of 2.
constexpr float kRopeScale = 2.5f;       // rope art units a world unit
// The turtle.
constexpr float kRayRaise = 100.0f;
constexpr float kRayLength = 200.0f;
constexpr float kStandHeight = 3.5f;  // the ball's centre over the ground
constexpr float kWarningDrop = 2.5f;
constexpr float kHopHeight = 8.0f;
constexpr float kHopSeconds = 3.8f;
// The step is signed, so a player to the right of the skill gives a negative step and falls under
// this limit too.
constexpr float kCloseStep = 3.0f;     // a step shorter than this makes one long hop instead
constexpr float kOvershoot = 20.0f;    // the long hop lands this far right of the player
constexpr float kSwellSeconds = 1.0f;  // the ball swells, then settles back
constexpr float kSettleSeconds = 0.5f;
constexpr float kSpikeMove = 1.0f;
constexpr float kSwellStrength = 0.25f;
constexpr int kSwellVibrato = 10;
constexpr int kJumpAttackIndex = 1;  // the rotation's index that cuts the hops short
// The spin.
constexpr float kViewInset = 2.5f;
constexpr float kSpinHopHeight = 1.5f;
constexpr float kSpinHopSeconds = 1.0f;
// How long warning marks stay after the hops end, seconds.
constexpr float kWarningAfter = 0.5f;

void PlayAll(engine::Object* effect) {
  if (!effect) return;
  effect->SetActive(true);
  for (engine::ParticleSystem* fx : effect->GetComponentsInChildren<engine::ParticleSystem>()) fx->Play();
}

// Stops the particles but leaves the object active, so PlayAll can start the same effect again
// later.
void StopAll(engine::Object* effect) {
  if (!effect) return;
  for (engine::ParticleSystem* fx : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) fx->Stop();
}

// The boss named on the template wins over the one found among the parents. The result is null
// when there is neither, so callers test it.
BaseTank* BossOf(const BaseAttack& attack) {
  if (BaseTank* boss = attack.bossBase.Get()) return boss;
  return attack.Obj().GetComponentInParent<BaseTank>();
}

// A boss that implements TurtleShell handles its own stun, and the early return keeps this
// function from touching isStun. For other bosses the velocity is zeroed as well, so that speed
// already on the body does not carry it on.
void StunBoss(BaseTank* boss) {
  if (!boss) return;
  if (auto* shell = dynamic_cast<TurtleShell*>(boss)) {
    shell->TakeStun();
    return;
  }
  boss->isStun = true;
  boss->StopMove();
  if (engine::Rigidbody2D* body = boss->rb.Get()) body->SetVelocity(glm::vec2(0.0f));
}

// Must choose its branch by the same cast as StunBoss, so that a stun is lifted by whoever set it.
void UnstunBoss(BaseTank* boss) {
  if (!boss) return;
  if (auto* shell = dynamic_cast<TurtleShell*>(boss)) {
    shell->StunDone();
    return;
  }
  boss->isStun = false;
}

/// Where the ball stands over a point: at its height over the ground below, or over the point
/// itself above a gap. `seen` gets the ground found, or the point.
glm::vec3 StandOver(glm::vec3 origin, glm::vec3& seen) {
  glm::vec3 ground;
  // The ray starts 100 above the point and is 200 long, so it reaches 100 below it. With the point
  // at y 10 and ground at y 2 the result is y 5.5; over a gap it is 13.5, and the point's own z is
  // kept.
  if (!weapons::GroundBelow(origin + glm::vec3(0.0f, kRayRaise, 0.0f), kRayLength, ground)) {
    seen = origin;
    return origin + glm::vec3(0.0f, kStandHeight, 0.0f);
  }
  seen = ground;
  return glm::vec3(ground.x, ground.y + kStandHeight, 0.0f);
}

}  // namespace

namespace weapons {
BossForms FormOf(const BaseTank* boss) {
  const auto* shell = dynamic_cast<const TurtleShell*>(boss);
  // A null boss fails the cast as well and so counts as a ball.
  return shell ? shell->GetBossForm() : BossForms::Ball;
}
}  // namespace weapons

// --- MaceAttack ---

void MaceAttack::Describe(engine::Fields& fields) {
  // The base's fields come first. Running state such as timerCD, damage and target is left out
  // because Init and each use set it afresh.
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("ObjMace", ObjMace);
  fields("PrefWarning", PrefWarning);
  fields("sprRope", sprRope);
  fields("radius", radius);
  fields("sizeDetect", sizeDetect);
  fields("offsetDetect", offsetDetect);
  fields("skillCD", skillCD);
  fields("easeMace", easeMace);
  fields("streng", streng);
  fields("duration", duration);
  fields("FXLanding", FXLanding);
}

BaseTank* MaceAttack::Boss() const { return BossOf(*this); }

void MaceAttack::OnStart() {
  Init();
  // The rope is otherwise redrawn only while the mace is being tweened, so it has to be fitted
  // once to the mace's resting place.
  ElasticRope();
}

void MaceAttack::Init() {
  timerCD = 0.0f;
  skillReady2Use = true;
  const BaseTank* boss = Boss();
  // The damage is worked out here and kept, so a later change of the boss's damage has no effect
  // until Init runs again.
  damage = boss ? ShotDamage(boss->damage) : 0;
}

bool MaceAttack::InRange() const {
  // A box without area switches detection off. The default size is zero, so the skill never fires
  // itself until the template gives it a size.
  if (sizeDetect.x <= 0.0f || sizeDetect.y <= 0.0f) return false;
  // The box turns with the parent object, and stays upright when there is none.
  const float turn = Obj().Parent() ? Obj().Parent()->Rotation() : 0.0f;
  return engine::Physics2D::World().OverlapBox(glm::vec2(Obj().Position()) + weapons::Ahead(Obj(), offsetDetect),
                                               glm::vec2(sizeDetect), turn,
                                               LayerTagCtrl::Mask({LayerTagCtrl::L_Player})) != nullptr;
}

void MaceAttack::OnStep() {
  if (InRange() && skillReady2Use) OnShoot(damage, speed, false, LayerTagCtrl::Mask({LayerTagCtrl::L_Player}));
  // The routine only sets timerCD; this block takes readiness away and gives it back. With skillCD
  // 4 and a step of 0.02 seconds that is about 200 steps.
  if (timerCD > 0.0f) {
    skillReady2Use = false;
    timerCD -= GetTime().fixedDeltaTime;
    if (timerCD <= 0.0f) skillReady2Use = true;
  }
  const engine::Object* mace = ObjMace.Get();
  // sendamage is the latch that limits the mace to one hit a shot: OnShoot opens it and the first
  // hit closes it. The touch test does not ask which stage the mace is in, so it also counts while
  // the mace hangs or is hauled up.
  if (!mace || sendamage) return;
  engine::Collider* touched = engine::Physics2D::World().OverlapCircle(glm::vec2(mace->Position()), radius,
                                                                       LayerTagCtrl::Mask({LayerTagCtrl::L_Player}));
  if (!touched) return;
  PlayerController* player = weapons::Player();
  if (!player) return;
  // Set only once a player has been found, so a touch without one leaves the latch open for the
  // next step.
  sendamage = true;
  invokeCbResult1(true, glm::vec3(touched->ClosestPoint(glm::vec2(Obj().Position())), 0.0f));
  player->TakeDamage(damage, glm::vec2(0.0f), 0.0f);
}

void MaceAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) {
  // Reopened before the base starts the shot, so each shot has its own hit.
  sendamage = false;
  BaseAttack::OnShoot(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget);
}

// The arguments are ignored: the hit is dealt in OnStep with the damage stored by Init.
engine::Routine MaceAttack::OnShootRoutine(int, float, bool, engine::LayerMask) {
  StopBoss();
  SpawnWarning();
  // The cooldown starts with the warning, not with the landing. Fall, hold and haul take 1 + 0.5 +
  // 1 = 2.5 seconds after firstDelay, so with skillCD 4 the mace is home before the next use as
  // long as firstDelay stays under 1.5.
  timerCD = skillCD;
  if (isPlaySound) weapons::PlayShootFx(shootFx);
  co_await engine::Seconds(firstDelay);
  MaceFallDown();
}

void MaceAttack::StopBoss() {
  BaseTank* boss = Boss();
  if (!boss) return;
  boss->StopMove();
  if (engine::Rigidbody2D* body = boss->rb.Get()) body->SetVelocity(glm::vec2(0.0f));
}

glm::vec3 MaceAttack::Hit(glm::vec3 origin) const {
  glm::vec3 ground;
  // The ray starts at the point itself, unlike the turtle's raised one, and looks at most 50 down.
  // Ground at y -3 gives a resting height of -1.75.
  if (!weapons::GroundBelow(origin, kMaceRayLength, ground)) return origin;
  return glm::vec3(ground.x, ground.y + kMaceRestAbove, 0.0f);
}

void MaceAttack::SpawnWarning() {
  // The landing point is fixed now, before the delay, so the mace falls where the mark was shown.
  // The mark lives for the delay plus the fall and so ends as the mace lands.
  target = Hit(Obj().Position());
  weapons::SpawnMark(PrefWarning.Get(), target, firstDelay + kMaceDrop);
}

engine::TweenHandle MaceAttack::TW_MaceFall(glm::vec3 to, bool down) {
  engine::Object* mace = ObjMace.Get();
  if (!mace) return {};
  const BaseTank* boss = Boss();
  mace->SetLocalRotation(boss ? boss->Obj().Rotation() : 0.0f);
  // The fall aims at a world point, but the way back is in local space, so the mace returns to
  // where it hangs even if the boss has moved meanwhile.
  auto tween = down ? engine::Tweens::Move(mace, to, kMaceDrop) : engine::Tweens::MoveLocal(mace, to, kMaceDrop);
  // The rope follows the mace only through this callback; a tween without it would leave the rope
  // at its old length.
  return tween.Ease(easeMace).OnUpdate([this] { ElasticRope(); });
}

void MaceAttack::MaceFallDown() {
  // Two tweens must not pull the mace at once, so one still running from an earlier use is ended
  // first.
  engine::Tweens::Kill(fall);
  fall = TW_MaceFall(target, true);
  // The landing is timed by a call as long as the fall, not by the tween's end, so both must keep
  // using kMaceDrop. Counted from the fall's start, dust and shake come at 1 second, the haul
  // starts at 1.5 and ends at 2.5.
  engine::Tweens::Call(this, kMaceDrop, [this] {
    PlayFXLanding();
    weapons::ShakeCamera(duration, streng);
    engine::Tweens::Call(this, kMaceHold, [this] { fall = TW_MaceFall(glm::vec3(0.0f), false); });
  });
}

void MaceAttack::PlayFXLanding() {
  engine::Object* dust = FXLanding.Get();
  if (!dust) return;
  const BaseTank* boss = Boss();
  dust->SetRotation(boss ? boss->Obj().Rotation() : 0.0f);
  PlayAll(dust);
}

void MaceAttack::ElasticRope() {
  engine::SpriteRenderer* rope = sprRope.Get();
  const engine::Object* mace = ObjMace.Get();
  if (!rope || !mace) return;
  const glm::vec2 from(Obj().Position());
  const glm::vec2 to(mace->Position());
  distance = glm::length(to - from) / kRopeScale;
  rope->size = glm::vec2(rope->size.x, distance);
  // The rope is placed at the midpoint of its two ends, keeping its own z so that its depth does
  // not change. Its angle is copied from the boss, not worked out from the ends.
  rope->Obj().SetPosition(glm::vec3((from + to) * 0.5f, rope->Obj().Position().z));
  const BaseTank* boss = Boss();
  rope->Obj().SetRotation(boss ? boss->Obj().Rotation() : 0.0f);
}

// --- JumpAttack ---

void JumpAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("playFXFirst", playFXFirst);
  fields("PointSpawnSpike", PointSpawnSpike);
  fields("easeSpawnSpike", easeSpawnSpike);
  fields("spikeRed", spikeRed);
  fields("spikeBlue", spikeBlue);
  fields("ease", ease);
  fields("jumCount", jumCount);
  fields("WarningPref", WarningPref);
  fields("bounceDamage", bounceDamage);
  fields("radius", radius);
  fields("PointNum", PointNum);
  fields("diff1", diff1);
  fields("diff2", diff2);
}

void JumpAttack::OnStart() {
  bossTurtle.Reset(BossOf(*this));
  InitSpike();
}

void JumpAttack::InitSpike() {
  engine::Object* centre = PointSpawnSpike.Get() ? PointSpawnSpike.Get() : &Obj();
  for (int i = 0; i < PointNum; ++i) {
    // Spreads the spikes evenly over an arc. With the defaults (diff1 and diff2 of 1, 10 points)
    // the angle is (1 + i) * 180 / 11 degrees: spike 0 at about 16.4, spike 9 at about 163.6, a
    // fan over the upper half. The first five, on the right, are red and the rest blue.
    angle = (diff1 + static_cast<float>(i)) * std::numbers::pi_v<float> / (diff2 + static_cast<float>(PointNum));
    const glm::vec3 p = glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * radius;
    engine::Object* prototype = (i < PointNum / 2 ? spikeRed : spikeBlue).Get();
    // Skipping before any list is touched keeps ListSpikes, ListOriginal and ListTarget the same
    // length, which SpawnSpikes and ResetSpikes need since they share one index.
    if (!prototype) continue;
    engine::Object* spike = engine::Instantiate(*prototype, centre);
    // Lets the template keep its prototype spike inactive.
    spike->SetActive(true);
    // The folded place lies on the same ray at half the radius, 1.5 for the default 3. The radius
    // must not be zero, as a zero vector has no direction to normalize.
    const glm::vec3 folded = glm::normalize(p) * radius * 0.5f;
    ListSpikes.emplace_back(spike);
    ListOriginal.push_back(folded);
    ListTarget.push_back(p);
    spike->SetLocalPosition(folded);
    spike->SetLocalRotation(glm::degrees(std::atan2(p.y, p.x)) + 180.0f);
  }
}

void JumpAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) {
  // The routine ignores its damage argument, so this is where the shot's damage reaches the ball;
  // it has to be set before the hops begin.
  if (BounceDamage* ball = bounceDamage.Get()) ball->damage = ShotDamage(_damage);
  BaseAttack::OnShoot(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget);
}

engine::Routine JumpAttack::OnShootRoutine(int, float, bool, engine::LayerMask) {
  if (playFXFirst) PlayFXChanneling();
  co_await engine::Seconds(firstDelay);
  OnSkill();
}

void JumpAttack::PlayFXChanneling() { PlayAll(subFX.Get()); }

void JumpAttack::OnSkill() { ScaleBall(); }

void JumpAttack::ScaleBall() {
  engine::Tweens::Kill(tw_Scale);
  BaseTank* boss = bossTurtle.Get();
  engine::Object* body = boss && boss->skeletonAnimation.Get() ? &boss->skeletonAnimation->Obj() : nullptr;
  if (!body) {
    // Without a skeleton to scale, the skill skips the swell and goes straight on to the spikes
    // and the jump.
    SpawnSpikes();
    return;
  }
  // A rig mirrored to face the other way swells and settles mirrored, so it keeps its facing.
  const glm::vec3 faced = body->LocalScale();
  // Rest is built from the signs alone, so a swell cut off halfway does not become the new normal
  // size. A scale of (-1.1, 1.1) rests at (-1, 1, 1) and swells by (-0.25, 0.25, 0).
  const glm::vec3 rest(faced.x < 0.0f ? -1.0f : 1.0f, faced.y < 0.0f ? -1.0f : 1.0f, 1.0f);
  const glm::vec3 swell(rest.x * kSwellStrength, rest.y * kSwellStrength, 0.0f);
  tw_Scale =
      engine::Tweens::PunchScale(body, swell, kSwellSeconds, kSwellVibrato).Ease(ease).OnComplete([this, body, rest] {
        // The settling tween takes over the same handle, so one Kill reaches whichever stage is
        // running. The spikes come out only after both, 1.5 seconds in.
        tw_Scale = engine::Tweens::Scale(body, rest, kSettleSeconds).OnComplete([this] { SpawnSpikes(); });
      });
}

void JumpAttack::SpawnSpikes() {
  for (size_t i = 0; i < ListSpikes.size(); ++i) {
    if (engine::Object* spike = ListSpikes[i].Get()) {
      engine::Tweens::MoveLocal(spike, ListTarget[i], kSpikeMove).Ease(easeSpawnSpike);
    }
  }
  // The jump is set up at once, but its own delay gives the spikes their second to slide out: 1
  // second for the long hop, jumCount seconds for the series.
  JumpToPlayer();
}

void JumpAttack::ResetSpikes() {
  for (size_t i = 0; i < ListSpikes.size(); ++i) {
    if (engine::Object* spike = ListSpikes[i].Get()) {
      engine::Tweens::MoveLocal(spike, ListOriginal[i], kSpikeMove).Ease(easeSpawnSpike);
    }
  }
}

glm::vec3 JumpAttack::Hit(glm::vec3 origin) const {
  glm::vec3 seen;
  return StandOver(origin, seen);
}

void JumpAttack::ActiveWarning(glm::vec3 at) {
  // Long enough for the whole series. With jumCount 3 a mark lives 3 * 4.8 + 0.5 = 14.9 seconds,
  // while delay and hops take 3 + 11.4 = 14.4.
  const float life = static_cast<float>(std::max(jumCount, 1)) * (kHopSeconds + 1.0f) + kWarningAfter;
  // The point handed in is the ball's centre, 3.5 over the ground, so the mark ends up 1 above the
  // ground.
  weapons::SpawnMark(WarningPref.Get(), at - glm::vec3(0.0f, kWarningDrop, 0.0f), life);
}

void JumpAttack::JumpToPlayer() {
  BaseTank* boss = bossTurtle.Get();
  const PlayerController* player = weapons::Player();
  if (!boss || !player) {
    // The spikes are already on their way out, so they have to be called back when there is no
    // jump to do it at its end.
    ResetSpikes();
    return;
  }
  const glm::vec3 p = player->Obj().Position();
  // The distance is shared out among the hops, and the lower limit of 1 keeps the division valid
  // for a jumCount of 0. From x 30 to a player at x 6 in three hops the step is 8.
  const float step = (Obj().Position().x - p.x) / static_cast<float>(std::max(jumCount, 1));
  glm::vec3 landing;
  int hops = 1;
  float seconds = kHopSeconds;
  float delay = 1.0f;
  if (step < kCloseStep) {
    // With the skill at x 12, the player at x 6 and three hops, the step is 2, so the ball makes
    // one hop to x 26 instead.
    landing = Hit(p + glm::vec3(kOvershoot, 0.0f, 0.0f));
    ActiveWarning(landing);
  } else {
    // Marks run from the player back towards the ball: x 6, 14 and 22 for a step of 8. Each is
    // dropped to its own ground, so uneven terrain is followed.
    for (int i = 0; i < jumCount; ++i) ActiveWarning(Hit(p + glm::vec3(step * static_cast<float>(i), 0.0f, 0.0f)));
    hitTest = Hit(p);
    landing = hitTest;
    hops = jumCount;
    seconds = static_cast<float>(jumCount) * kHopSeconds;
    delay = static_cast<float>(jumCount);
  }
  engine::Tweens::Kill(sq_Jump);
  const bool oneHop = hops == 1;
  sq_Jump = engine::Tweens::Jump(&boss->Obj(), landing, kHopHeight, hops, seconds)
                .Ease(engine::EaseKind::OutBounce)
                .Delay(delay)
                .OnComplete([this] { ResetSpikes(); })
                .OnUpdate([this, oneHop] {
                  BaseTank* turtle = bossTurtle.Get();
                  if (!turtle) return;
                  // The boss's attack index is watched during the jump, so moving on to that index
                  // ends it early. The spikes are folded here and not left to the completion
                  // callback. oneHop changes only the log text.
                  if (turtle->indexAttack == kJumpAttackIndex) {
                    engine::Log::Debug("{}{}", oneHop ? "Attackk = " : "Attack = ", turtle->indexAttack);
                    ResetSpikes();
                    engine::Tweens::Kill(sq_Jump);
                    return;
                  }
                  CheckBeakShield();
                });
}

// Called from the jump's update, so a turtle that leaves its ball form in the air stops hopping at
// the next update.
void JumpAttack::CheckBeakShield() {
  if (weapons::FormOf(bossTurtle.Get()) != BossForms::Ball) engine::Tweens::Kill(sq_Jump);
}

// Ends the hops only; the swell runs under its own handle, tw_Scale.
void JumpAttack::KillTW() { engine::Tweens::Kill(sq_Jump); }

// --- SpinAttack ---

void SpinAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("eaMoveUp", eaMoveUp);
  fields("eaMoveDown", eaMoveDown);
  fields("stunDuration", stunDuration);
  fields("moveSpeed", moveSpeed);
  fields("FXStun", FXStun);
  fields("baseAttacks", baseAttacks);
}

void SpinAttack::OnStart() { bossTurtle.Reset(BossOf(*this)); }

void SpinAttack::OnFrame() {
  // The form is polled each frame, so a change is noticed in any stage of the spin.
  if (weapons::FormOf(bossTurtle.Get()) != BossForms::Ball) ClearState();
}

void SpinAttack::ClearState() {
  StopRoutine(corStun);
  // tw_Skill holds first the leap and then the drop, so this one kill covers both.
  engine::Tweens::Kill(tw_Skill);
}

engine::Routine SpinAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  OnSkill(_damage, _layerTarget);
}

void SpinAttack::InitMove() {
  glm::vec2 low(0.0f);
  glm::vec2 high(0.0f);
  if (engine::Camera* view = engine::Camera::Main(GetScene())) {
    const glm::ivec2 screen = GetScene().System<engine::RenderSystem>().ScreenSize();
    const glm::vec2 a = view->ScreenToWorld(glm::vec2(0.0f, 0.0f), screen);
    const glm::vec2 b = view->ScreenToWorld(glm::vec2(screen), screen);
    // Sorting the two corners makes the result independent of which way screen y runs.
    low = glm::min(a, b);
    high = glm::max(a, b);
  } else {
    // Without a camera the box shrinks to the skill's own position; the insets then put each
    // minimum 5 above its maximum, which RandomPos sorts out.
    low = high = glm::vec2(Obj().Position());
  }
  maxX = high.x - kViewInset;
  // A view from x -10 to 10 gives 2.5 to 7.5, and one from y -6 to 6 gives 2.5 to 3.5.
  minX = high.x - (high.x - low.x) * 0.5f + kViewInset;
  maxY = high.y - kViewInset;
  minY = high.y - (high.y - low.y) * 0.5f + kViewInset;
}

glm::vec3 SpinAttack::RandomPos() {
  // The bounds can arrive swapped, without a camera or when the view is less than 10 units across,
  // so they are put in order before the draw.
  const float x = Rng().Range(std::min(minX, maxX), std::max(minX, maxX));
  const float y = Rng().Range(std::min(minY, maxY), std::max(minY, maxY));
  return glm::vec3(x, y, 0.0f);
}

void SpinAttack::OnSkill(int _damage, engine::LayerMask _layerTarget) {
  BaseTank* boss = bossTurtle.Get();
  if (!boss) return;
  // Measured anew at each use, so the point belongs to the view as it is now.
  InitMove();
  target = RandomPos();
  engine::Tweens::Kill(tw_Skill);
  tw_Skill = engine::Tweens::Jump(&boss->Obj(), target, kSpinHopHeight, 1, kSpinHopSeconds)
                 .Ease(eaMoveUp)
                 .OnComplete([this, _damage, _layerTarget] {
                   // The volley is fired at the end of the leap, before the drop starts. The
                   // ground is then looked up from the place reached, not from where the leap
                   // began.
                   OnFire(_damage, _layerTarget);
                   target = Hit(Obj().Position());
                   tw_Skill = OnMove(target, eaMoveDown);
                 });
}

void SpinAttack::OnFire(int _damage, engine::LayerMask _layerTarget) {
  for (auto& attack : baseAttacks) {
    // Each listed attack keeps its own bullet speed but takes the spin's damage and target layers.
    // Empty entries are skipped.
    if (BaseAttack* a = attack.Get()) a->OnShoot(_damage, a->speed, false, _layerTarget);
  }
}

glm::vec3 SpinAttack::Hit(glm::vec3 origin) { return StandOver(origin, test); }

engine::TweenHandle SpinAttack::OnMove(glm::vec3 to, engine::EaseKind easing) {
  BaseTank* boss = bossTurtle.Get();
  if (!boss) return {};
  // Turns the distance into a duration so that the drop averages moveSpeed: 10 units at 5 a second
  // take 2 seconds. moveSpeed must not be zero.
  t = glm::length(to - Obj().Position()) / moveSpeed;
  return engine::Tweens::Move(&boss->Obj(), to, t).Ease(easing).OnComplete([this] { OnStun(); });
}

void SpinAttack::OnStun() {
  PlayAll(FXStun.Get());
  StunBoss(bossTurtle.Get());
  // A stun still being timed is stopped first, or its end would lift the new stun too early.
  StopRoutine(corStun);
  corStun = StartRoutine(IE_Stun());
}

engine::Routine SpinAttack::IE_Stun() {
  co_await engine::Seconds(stunDuration);
  StopAll(FXStun.Get());
  // The boss is fetched again after the wait and tested in UnstunBoss, since it may be gone by
  // then.
  UnstunBoss(bossTurtle.Get());
}
