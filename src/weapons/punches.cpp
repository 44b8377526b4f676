/*
 * Four contact strikes deal their damage by different routes. The fist and the bouncing body act
 * on trigger events, the smash tests a box each frame while it is live, and the shock wave waits
 * until its ring has grown. A latched fist runs a timed routine that sends out hands, and a hand's
 * share of the damage falls when it arrives, so the tween callbacks keep references and look again
 * at what they use. The flags burst, active and explosion keep a blast, a smash or a pulse from
 * being dealt twice.
 */
#include "weapons/punches.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "core/flow/layer_tag_ctrl.h"
#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(LuffyPunch);
ENGINE_COMPONENT(GorillaSmash);
ENGINE_COMPONENT(ShockWave);
ENGINE_COMPONENT(BounceDamage);

using layertag::LayerTagCtrl;

namespace {

constexpr float kHandTurn = 90.0f;   // hands fly turned a quarter round
constexpr float kHandSpread = 2.0f;  // hands start up to this far either side of the spawn point
constexpr float kHandFlight = 0.1f;  // seconds a hand takes to reach the tank
constexpr float kHandFade = 0.1f;    // seconds it takes to fade once it struck
constexpr glm::vec3 kPunchFxRaise{0.0f, 1.0f, 0.0f};
constexpr float kStrikeShake = 0.25f;    // duration and strength of a punch's and a smash's shake
constexpr float kSmashLife = 2.0f;       // seconds a smash lasts
constexpr float kSmashBoxTurn = 180.0f;  // the smash's box is tested turned half round
const engine::Color kWaveColour{1.0f, 0.0f, 0.0f, 0.5f};
constexpr float kWaveFade = 0.2f;       // seconds the grown ring takes to fade
constexpr float kPulseApproach = 0.1f;  // each pulse closes a tenth of the way to the ring
constexpr float kWaveKnockBackPerDamage = 20.0f;
constexpr float kBounceShakeTime = 0.5f;
constexpr float kBounceShakeStrength = 1.0f;

}  // namespace

// --- LuffyPunch: the latching fist ---

void LuffyPunch::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("layerTargetPunch", layerTargetPunch);
  fields("hitNum", hitNum);
  fields("delayHit", delayHit);
  fields("ObjHand", ObjHand);
  fields("pointSpawn", pointSpawn);
  fields("subFX", subFX);
}

// The base hit test also ends here while the fist flies, and is turned away because only
// GroundColission sets activeHand. burst then lets the blast happen once; the null passed to
// Explosding means that no directly struck target is left out of it.
void LuffyPunch::Oncolision(engine::Collider*) {
  if (!activeHand || burst) return;
  burst = true;
  if (engine::SpriteRenderer* look = sprBullet.Get()) look->SetEnabled(false);
  exploding = true;
  PlayFX(nullptr);
  Explosding(nullptr);
}

void LuffyPunch::OnTriggerEnter(engine::Collider& col) {
  if (LayerTagCtrl::IsLayer(col.Obj(), LayerTagCtrl::L_Ground)) GroundColission();
  if (layerTargetPunch.Contains(col.Obj().Layer())) TargetCollision(col);
}

// activeHand has to be set before Oncolision, which otherwise returns at once.
void LuffyPunch::GroundColission() {
  activeHand = true;
  StopMove();
  Oncolision(nullptr);
}

void LuffyPunch::StopMove() {
  if (engine::SpriteRenderer* look = sprBullet.Get()) look->SetEnabled(false);
  active = false;
  if (engine::Collider* own = Obj().GetComponent<engine::Collider>()) own->SetEnabled(false);
  if (engine::Rigidbody2D* body = rbBullet.Get()) {
    body->SetVelocity(glm::vec2(0.0f));
    body->SetBodyType(engine::RigidbodyType2D::Static);
  }
}

// Looks for the tank on the struck object first, then among its parents. As a child of the tank
// the fist travels with it between punches; a target without a tank is latched on to but never
// punched.
void LuffyPunch::TargetCollision(engine::Collider& col) {
  StopMove();
  PlayerController* tank = col.Obj().GetComponent<PlayerController>();
  engine::Object* holder = &col.Obj();
  if (!tank) {
    tank = col.Obj().GetComponentInParent<PlayerController>();
    if (tank) holder = &tank->Obj();
  }
  Obj().SetParent(holder);
  if (tank) StartRoutine(IE_Damage(engine::Ref<PlayerController>(tank)));
}

// Punches every delayHit seconds until currentHit reaches hitNum: 10 punches 0.1 s apart send the
// last hand about 1 s after the latch. The count is tested after the punch, so one punch is tried
// even when hitNum is 0.
engine::Routine LuffyPunch::IE_Damage(engine::Ref<PlayerController> tank) {
  do {
    co_await engine::Seconds(delayHit);
    ++currentHit;
    HitAnim(tank);
  } while (currentHit < hitNum);
}

// Deals the first share directly, without a hand, then lets IE_Damage go on from the same
// currentHit. The check comes first because IE_Damage punches before it looks at the count.
engine::Routine LuffyPunch::IE_Damage2(engine::Ref<PlayerController> tank) {
  co_await engine::Seconds(delayHit);
  ++currentHit;
  SendDamage(tank.Get());
  if (currentHit < hitNum) StartRoutine(IE_Damage(tank));
}

// Sends one hand from near the spawn point to where the tank stands now. The goal is fixed at the
// start, so a tank that moves during the 0.1 s flight is not followed but still takes the damage.
void LuffyPunch::HitAnim(engine::Ref<PlayerController> tank) {
  // A tank taken away by a revive between two punches is punched no more.
  PlayerController* target = tank.Get();
  engine::Object* prototype = ObjHand.Get();
  if (!target || !prototype) return;
  engine::Object* hand = engine::Instantiate(*prototype, Obj().Position(), kHandTurn, weapons::CurrentMapObject());
  const glm::vec3 from = pointSpawn.Get() ? pointSpawn->Position() : Obj().Position();
  hand->SetPosition(from + glm::vec3(Rng().Range(-kHandSpread, kHandSpread), 0.0f, 0.0f));
  hand->SetActive(true);
  const glm::vec3 to = target->Obj().Position() + glm::vec3(0.0f, target->offsetUp, 0.0f);
  engine::Ref<engine::Object> handRef(hand);
  // The fist or the tank may be gone when the hand arrives, so both are looked up again then. If
  // only the tank is gone, the shake, effect and report still happen and SendDamage does nothing.
  engine::Ref<LuffyPunch> self(this);
  engine::Tweens::Move(hand, to, kHandFlight).OnComplete([self, handRef, tank] {
    LuffyPunch* fist = self.Get();
    engine::Object* struck = handRef.Get();
    if (!fist || !struck) return;
    weapons::ShakeCamera(kStrikeShake, kStrikeShake);
    weapons::SpawnEffect(fist->subFX.Get(), struck->Position() + kPunchFxRaise, 0.0f, weapons::CurrentMapObject());
    fist->invokeCbResult1(true, struck->Position());
    fist->SendDamage(tank.Get());
    if (auto* sprite = struck->GetComponentInChildren<engine::SpriteRenderer>()) {
      engine::Ref<engine::SpriteRenderer> fading(sprite);
      engine::Tweens::Float(struck, sprite->color.a, 0.0f, kHandFade, [fading](float a) {
        if (engine::SpriteRenderer* s = fading.Get()) s->color.a = a;
      }).OnComplete([handRef] {
        if (engine::Object* gone = handRef.Get()) gone->GetScene()->Destroy(gone);
      });
    } else {
      struck->GetScene()->Destroy(struck, kHandFade);
    }
  });
}

// Integer division drops the remainder: 25 damage over 10 punches is 2 each, 20 in total, and 9
// damage gives punches of 0. The hitNum test prevents a division by zero.
void LuffyPunch::SendDamage(PlayerController* tank) {
  if (tank && hitNum > 0) tank->TakeDamage(damage / hitNum, glm::vec2(0.0f), 0.0f);
}

// --- GorillaSmash ---

void GorillaSmash::Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport report) {
  JoinSide(myLayer, std::move(report));
  Arm(_damage, _layerTarget);
  // A smash bursts up out of the ground: it stands upright however the arm that called it is tilted.
  Obj().SetRotation(0.0f);
  PlayFX(nullptr);
  // kSmashLife, not LifeTime, sets the end of a smash, whether it struck or not.
  GetScene().Destroy(&Obj(), kSmashLife);
}

void GorillaSmash::OnFrame() {
  if (active) Colision();
}

// The box is centred on the position itself, without offset. A half turn maps a box on to itself,
// so the area is that of an unturned one.
void GorillaSmash::Colision() {
  const glm::vec3 p = Obj().Position();
  engine::Collider* found =
      engine::Physics2D::World().OverlapBox(glm::vec2(p), {sizeDetect.x, sizeDetect.y}, kSmashBoxTurn, layerTarget);
  if (found) Oncolision(found);
}

// Off the screen the smash returns while still active and may strike later. On screen active is
// cleared before the target is questioned, so a collider without CanTakeDamage, or one that
// refuses the damage, uses up the smash too.
void GorillaSmash::Oncolision(engine::Collider* col) {
  if (!active || !col || weapons::IsOutOfScreen(Obj().Position().x)) return;
  active = false;
  if (engine::Rigidbody2D* body = rbBullet.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  CanTakeDamage* target = col->Obj().GetComponentInParent<CanTakeDamage>();
  if (!target || !target->CheckCanTakeDamage(Obj().Layer())) return;
  invokeCbResult1(true, glm::vec3(col->ClosestPoint(glm::vec2(Obj().Position())), 0.0f));
  target->TakeDamage(damage, glm::vec2(vel.x, vel.y), 0.0f);
  weapons::ShakeCamera(kStrikeShake, kStrikeShake);
}

void GorillaSmash::PlayFX(engine::Collider*) {
  engine::Object* fx = FXExplosion.Get();
  float turn = 0.0f;
  // The flight angle is negated: a vel of (0, 1) gives -90 degrees, and a zero vel gives no turn.
  if (canRotateFX) turn = -glm::degrees(std::atan2(vel.y, vel.x));
  if (fx) {
    engine::Object* played = weapons::PlayEffect(fx, Obj().Position(), turn, fx->GetScene() ? fx->Parent() : &Obj());
    if (played && canRotateFX) played->SetRotation(turn);
  }
  weapons::PlayImpact({});
}

// --- ShockWave ---

void ShockWave::Describe(engine::Fields& fields) {
  fields("sprWave", sprWave);
  fields("shockWaveDamage", shockWaveDamage);
  fields("shockWaveRadius", shockWaveRadius);
  fields("shockWaveDuration", shockWaveDuration);
  fields("easeWave", easeWave);
  fields("layerTarget", layerTarget);
}

// Call it before OnShockWave, since Anim reads the radius, duration and ease stored here.
// layerTarget is not among them and has to be set separately.
void ShockWave::Initialized(int _shockWaveDamage, float _shockWaveRadius, float _shockWaveDuration,
                            engine::EaseKind _easeWave) {
  if (engine::SpriteRenderer* ring = sprWave.Get()) ring->Obj().SetLocalScale(glm::vec3(0.0f));
  shockWaveDamage = _shockWaveDamage;
  shockWaveRadius = _shockWaveRadius;
  shockWaveDuration = _shockWaveDuration;
  easeWave = _easeWave;
}

void ShockWave::OnShockWave() { Anim(); }

void ShockWave::Anim() {
  engine::SpriteRenderer* ring = sprWave.Get();
  if (!ring) {
    explosion = true;  // without a ring the pulse comes at once
    return;
  }
  engine::Object& wave = ring->Obj();
  wave.SetLocalScale(glm::vec3(0.0f));
  // An earlier wave's fade leaves the alpha at 0, so without this a repeated wave would grow
  // unseen.
  ring->color = kWaveColour;
  wave.SetActive(true);
  ring->SetEnabled(true);
  engine::Ref<engine::SpriteRenderer> ringRef(ring);
  engine::Ref<ShockWave> self(this);
  engine::Tweens::Scale(&wave, glm::vec3(shockWaveRadius), shockWaveDuration)
      .Ease(easeWave)
      .OnComplete([self, ringRef] {
        ShockWave* owner = self.Get();
        if (!owner) return;
        owner->explosion = true;
        engine::Tweens::Float(owner, kWaveColour.a, 0.0f, kWaveFade, [ringRef](float a) {
          if (engine::SpriteRenderer* s = ringRef.Get()) s->color.a = a;
        }).OnComplete([ringRef] {
          if (engine::SpriteRenderer* s = ringRef.Get()) s->SetEnabled(false);
        });
      });
}

// Deals one pulse for each raised flag. currentRadius carries over between pulses: with a
// shockWaveRadius of 5 the first reaches 0 + 0.1 × 5 = 0.5 and the second 0.5 + 0.1 × 4.5 = 0.95.
void ShockWave::OnFrame() {
  if (!explosion) return;
  explosion = false;
  currentRadius = currentRadius + kPulseApproach * (shockWaveRadius - currentRadius);
  const glm::vec2 centre(Obj().Position());
  for (engine::Collider* c : engine::Physics2D::World().OverlapCircleAll(centre, currentRadius, layerTarget)) {
    CanTakeDamage* target = c->Obj().GetComponent<CanTakeDamage>();
    if (!target) continue;
    const glm::vec2 away = glm::vec2(c->Obj().Position()) - centre;
    // A target exactly at the centre has no direction, and normalising a zero vector would give
    // NaN, so it is hurt with a zero direction.
    const glm::vec2 direction = glm::length(away) > 0.0f ? glm::normalize(away) : glm::vec2(0.0f);
    target->TakeDamage(shockWaveDamage, direction, static_cast<float>(shockWaveDamage) * kWaveKnockBackPerDamage);
  }
}

// --- BounceDamage ---

void BounceDamage::Describe(engine::Fields& fields) {
  fields("layerTarget", layerTarget);
  fields("damage", damage);
}

void BounceDamage::OnTriggerEnter(engine::Collider& col) {
  if (LayerTagCtrl::IsLayer(col.Obj(), LayerTagCtrl::L_Ground)) {
    weapons::ShakeCamera(kBounceShakeTime, kBounceShakeStrength);
  }
  if (LayerTagCtrl::IsLayer(col.Obj(), LayerTagCtrl::L_Player)) SendDamage(col);
}

// The camera shakes even when the struck object has no CanTakeDamage; its parents are not searched
// for one.
void BounceDamage::SendDamage(engine::Collider& col) {
  weapons::ShakeCamera(kBounceShakeTime, kBounceShakeStrength);
  if (CanTakeDamage* target = col.Obj().GetComponent<CanTakeDamage>()) {
    target->TakeDamage(damage, glm::vec2(0.0f), 0.0f);
  }
}
