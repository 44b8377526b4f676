/*
 * Turns the contact of a seed or dart into lasting damage. A seed stops where it strikes, looks
 * for ground below and creates its spikes or clouds there, handing over damage, target layers and
 * hit report, then lingers briefly for its effect. Spikes run on tweens, one for growth and one
 * for the fade, whereas clouds and darts count frame time: a cloud queries a box for someone to
 * burn, a dart keeps the target it struck. Initialized or Init has to run right after a spike,
 * cloud or dart is made, because that sets its damage and target layers.
 */
#include "weapons/spikes_and_poison.h"

#include <optional>

#include "core/flow/layer_tag_ctrl.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "weapons/attach_effect.h"

ENGINE_COMPONENT(SpikeAttack);
ENGINE_COMPONENT(Spike);
ENGINE_COMPONENT(SpikeTrigger);
ENGINE_COMPONENT(PoisonAttack);
ENGINE_COMPONENT(Poison);
ENGINE_COMPONENT(StickPoison);

using layertag::LayerTagCtrl;

namespace {

constexpr float kGroundSearch = 20.0f;  // how far below a seed the ground is looked for
constexpr float kSpikeRaise = 0.3f;     // a spike group stands this far above the ground it hit
constexpr float kCloudRaise = 0.4f;     // a poison cloud floats this far above it
constexpr float kSeedRemove = 2.0f;     // seconds a spent seed stays for its effect
constexpr float kSeedShake = 0.25f;     // duration and strength of a seed's and a spike's shake
constexpr float kStartScale = 0.1f;     // a single spike before it grows
constexpr float kTriggerStartScale = 0.2f;
constexpr int kTiltLow = -45;  // spike triggers lean by a whole number of degrees in [-45, 45)
constexpr int kTiltHigh = 45;
constexpr float kFadeTime = 0.2f;        // seconds a spike takes to fade
constexpr float kCloudBoxTurn = 180.0f;  // the cloud's box is tested turned half round

// Gives the point of the collider closest to p, flattened to z = 0, so that a report can name the
// place of contact instead of the projectile's centre.
glm::vec3 Nearest(const engine::Collider& col, glm::vec3 p) { return glm::vec3(col.ClosestPoint(glm::vec2(p)), 0.0f); }

// The ray tests the ground layer alone, so units and bullets on the way down don't stop it. Each
// caller decides what missing ground means: no spikes are raised, while clouds still appear.
std::optional<glm::vec2> GroundBelow(glm::vec3 from) {
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(glm::vec2(from), {0.0f, -1.0f}, kGroundSearch,
                                                                      LayerTagCtrl::Mask({LayerTagCtrl::L_Ground}));
  if (!hit) return std::nullopt;
  return hit.point;
}

// Ends a seed's flight where it struck: body still, collider off, look hidden, camera shaken.
void EndSeed(Projectile& seed) {
  // Both seeds test this flag on entry, so further contacts do nothing while the spent seed waits
  // for its removal.
  seed.active = false;
  seed.PlayFX(nullptr);
  if (engine::Rigidbody2D* body = seed.rbBullet.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  if (engine::SpriteRenderer* look = seed.sprBullet.Get()) look->SetEnabled(false);
  weapons::ShakeCamera(kSeedShake, kSeedShake);
}

// Searches below the children only and passes over a sprite on the object itself; Grow falls back
// to that one when this returns null.
engine::SpriteRenderer* FirstChildSprite(engine::Object& object) {
  for (engine::Object* child : object.Children()) {
    if (auto* sprite = child->GetComponentInChildren<engine::SpriteRenderer>(true)) return sprite;
  }
  return nullptr;
}

}  // namespace

// --- SpikeAttack: the seed ---

void SpikeAttack::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("PrebSpike", PrebSpike);
  fields("spikeNum", spikeNum);
}

// Contacts off screen or outside the target layers leave the seed flying. Any other contact ends
// it and raises the spikes, even if the thing struck refuses damage; just the direct hit and its
// report depend on CheckCanTakeDamage.
void SpikeAttack::OnTriggerEnter(engine::Collider& col) {
  if (!active || weapons::IsOutOfScreen(Obj().Position().x)) return;
  if (!layerTarget.Contains(col.Obj().Layer())) return;
  EndSeed(*this);
  SpawnSpike();
  exploding = true;
  CanTakeDamage* target = col.Obj().GetComponentInParent<CanTakeDamage>();
  if (target && target->CheckCanTakeDamage(Obj().Layer())) {
    invokeCbResult1(true, Nearest(col, Obj().Position()));
    target->TakeDamage(damage, glm::vec2(vel.x, vel.y), 0.0f);
  }
  GetScene().Destroy(&Obj(), kSeedRemove);
}

void SpikeAttack::SpawnSpike() {
  const engine::Object* prototype = PrebSpike.Get();
  const auto ground = GroundBelow(Obj().Position());
  if (!prototype || !ground) return;
  // The group is made beside the seed, under the same parent, so the seed's removal two seconds
  // later doesn't take the spikes with it.
  engine::Object* made = engine::Instantiate(*prototype, Obj().Position(), 0.0f, Obj().Parent());
  if (Spike* spike = made->GetComponent<Spike>()) {
    spike->Initialized(static_cast<float>(damage), spikeNum, layerTarget, Obj().Layer(), cbResult1);
  }
  // The triggers made in Initialized sit at the group's local zero, so they follow this move.
  // Ground at y = -3 puts the group at y = -2.7.
  made->SetPosition(glm::vec3(*ground + glm::vec2(0.0f, kSpikeRaise), 0.0f));
}

// --- Spike: a group of spikes, or one growing spike ---

void Spike::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("spikeTrigger", spikeTrigger);
  fields("damgeRate", damgeRate);
  fields("duration", duration);
  fields("delay", delay);
  fields("heightMin", heightMin);
  fields("heightMax", heightMax);
  fields("scaleDuration", scaleDuration);
  fields("ease", ease);
  fields("spikeNum", spikeNum);
}

void Spike::Initialized(float damge, int _spikeNum, engine::LayerMask _layerTarget, int _bulletLayer,
                        ProjectileReport report) {
  // Outside commander battles the group keeps the layer it was made with. This has to come before
  // InitSpike, which passes layer and report on to the triggers.
  if (weapons::IsCommanderMode()) {
    Obj().SetLayer(_bulletLayer);
    cbResult1 = std::move(report);
  }
  layerTarget = _layerTarget;
  spikeNum = _spikeNum;
  active = true;
  // The fraction is cut off: a rate of 0.5 on 25 damage gives 12.
  damage = engine::TruncToInt(damgeRate * damge);
  // With a trigger template the triggers do the growing and the hurting; without one the object
  // itself grows. CheckCanTakeDamage later tells the two apart by impulse.
  if (spikeTrigger.Get()) {
    impulse = false;
    InitSpike();
    return;
  }
  impulse = true;
  Obj().SetLocalScale(glm::vec3(kStartScale, kStartScale, 1.0f));
  Grow(Obj(), true);
}

void Spike::InitSpike() {
  for (int i = 0; i < spikeNum; ++i) {
    engine::Object* made = engine::Instantiate(*spikeTrigger.Get(), &Obj());
    made->SetLocalPosition(glm::vec3(0.0f));
    made->SetActive(true);
    made->SetLocalScale(glm::vec3(kTriggerStartScale, kTriggerStartScale, 1.0f));
    if (SpikeTrigger* trigger = made->GetComponent<SpikeTrigger>()) {
      // The damage already includes damgeRate, so a trigger uses it unchanged.
      trigger->Init(damage, layerTarget, Obj().Layer(), cbResult1);
    }
    made->SetLocalRotation(static_cast<float>(Rng().Range(kTiltLow, kTiltHigh)));
    Grow(*made, true);
  }
}

// Grows a spike after the delay to a random height, lets it stand, fades it; the first spike to
// finish ends the group.
void Spike::Grow(engine::Object& spike, bool endsGroup) {
  // One draw sets both width and height, so a spike keeps its proportions. With the default times
  // it grows for 0.2 s, stands for 1 s and fades for 0.2 s, which ends the group after about 1.4
  // s.
  const float height = Rng().Range(heightMin, heightMax);
  // The callbacks run later, when the spike or its group may be gone, so they hold Refs and look
  // the objects up again instead of keeping raw pointers.
  engine::Ref<engine::Object> grown(&spike);
  engine::Ref<Spike> self(this);
  const float stand = duration;
  engine::Tweens::Scale(&spike, glm::vec3(height, height, 1.0f), scaleDuration)
      .Delay(delay)
      .Ease(ease)
      .OnComplete([grown, self, stand, endsGroup] {
        engine::Object* object = grown.Get();
        Spike* group = self.Get();
        if (!object || !group) return;
        engine::SpriteRenderer* sprite = FirstChildSprite(*object);
        if (!sprite) sprite = object->GetComponent<engine::SpriteRenderer>();
        engine::Ref<engine::SpriteRenderer> fading(sprite);
        // Fading from the present alpha keeps a half-transparent spike from flashing to full
        // first. Without a sprite the tween still runs, because its completion is what removes the
        // group.
        const float from = sprite ? sprite->color.a : 1.0f;
        engine::Tweens::Float(group, from, 0.0f, kFadeTime,
                              [fading](float a) {
                                if (engine::SpriteRenderer* s = fading.Get()) s->color.a = a;
                              })
            .Delay(stand)
            .OnComplete([self, endsGroup] {
              Spike* owner = self.Get();
              // Several triggers of a group can reach this point; ending lets just the first
              // through to Destroy.
              if (!owner || !endsGroup || owner->ending) return;
              owner->ending = true;
              owner->active = false;
              owner->GetScene().Destroy(&owner->Obj());
            });
      });
}

void Spike::OnTriggerEnter(engine::Collider& col) {
  // There is no record of earlier hits, so a target that leaves and enters again is hurt again.
  // The camera shakes for a contact on the target layers even if the target then refuses the
  // damage.
  if (!layerTarget.Contains(col.Obj().Layer())) return;
  weapons::ShakeCamera(kSeedShake, kSeedShake);
  CanTakeDamage* target = col.Obj().GetComponentInParent<CanTakeDamage>();
  if (!target || !target->CheckCanTakeDamage(Obj().Layer())) return;
  PlayFX(&col);
  invokeCbResult1(true, Nearest(col, Obj().Position()));
  target->TakeDamage(damage, glm::vec2(0.0f), 0.0f);
}

void Spike::PlayFX(engine::Collider*) {
  engine::Object* fx = FXExplosion.Get();
  if (!fx) return;
  // A spike that is already sparking is not started again.
  if (fx->GetScene()) {
    // An effect outside a scene skips this test and goes straight to PlayEffect. One playing
    // particle system is enough to count as sparking.
    for (auto* particles : fx->GetComponentsInChildren<engine::ParticleSystem>()) {
      if (particles->IsPlaying()) return;
    }
  }
  weapons::PlayEffect(fx, Obj().Position(), 0.0f, weapons::CurrentMapObject());
}

bool Spike::CheckCanTakeDamage(int) {
  // A group accepts damage in either mode. A single spike refuses it in commander battles and
  // elsewhere accepts it only with canDestroysByOther set.
  const bool group = !impulse;
  if (weapons::IsCommanderMode()) return group;
  return group || canDestroysByOther;
}

// --- SpikeTrigger: one spike of a group ---

void SpikeTrigger::Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport report) {
  // Layer and report are taken in either mode, since Spike::Initialized has already settled which
  // ones to pass on. No velocity is set: a trigger stays with its group.
  Obj().SetLayer(myLayer);
  cbResult1 = std::move(report);
  damage = _damage;
  layerTarget = _layerTarget;
  active = true;
}

void SpikeTrigger::OnTriggerEnter(engine::Collider& col) {
  if (!layerTarget.Contains(col.Obj().Layer())) return;
  // The target is looked up on the collider's own object, not on its parents as Spike does.
  CanTakeDamage* target = col.Obj().GetComponent<CanTakeDamage>();
  if (!target || !target->CheckCanTakeDamage(Obj().Layer())) return;
  PlayFX(&col);
  invokeCbResult1(true, Nearest(col, Obj().Position()));
  target->TakeDamage(damage, glm::vec2(0.0f), 0.0f);
}

void SpikeTrigger::PlayFX(engine::Collider* col) {
  const glm::vec3 at = col ? Nearest(*col, Obj().Position()) : Obj().Position();
  engine::Object* fx = FXExplosion.Get();
  // Only an effect that isn't in a scene yet is spawned; for one that is, nothing happens here.
  if (fx && !fx->GetScene()) weapons::SpawnEffect(fx, at, 0.0f, &Obj());
}

bool SpikeTrigger::CheckCanTakeDamage(int) { return weapons::IsCommanderMode() ? false : canDestroysByOther; }

// --- PoisonAttack: the poison seed ---

void PoisonAttack::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("PrefPoison", PrefPoison);
  fields("spikeNum", spikeNum);
  fields("layerPoison", layerPoison);
}

// Outside commander battles this launch leaves layerPoison as it was configured, so the clouds may
// burn other layers than the seed is fired at.
void PoisonAttack::Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
                        ProjectileReport report) {
  Projectile::Init(_direc, _damage, _bulletSpeed, _layerTarget, myLayer, std::move(report));
  // In commander battles the clouds burn what the seed was fired at, on either side.
  if (weapons::IsCommanderMode()) layerPoison = layerTarget;
}

// Here the clouds take the seed's own target layers in both modes.
void PoisonAttack::Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport report) {
  Projectile::Init(_damage, _layerTarget, myLayer, std::move(report));
  layerPoison = _layerTarget;
}

// No layer is tested: the first collider to touch a live seed bursts it. The clouds come in any
// case, while damage and report need a CanTakeDamage on the collider's object or a parent.
void PoisonAttack::OnTriggerEnter(engine::Collider& col) {
  if (!active) return;
  EndSeed(*this);
  SpawnPoison();
  exploding = true;
  if (CanTakeDamage* target = col.Obj().GetComponentInParent<CanTakeDamage>()) {
    invokeCbResult1(true, Nearest(col, Obj().Position()));
    target->TakeDamage(damage, glm::vec2(vel.x, vel.y), 0.0f);
  }
  GetScene().Destroy(&Obj(), kSeedRemove);
}

void PoisonAttack::SpawnPoison() {
  const engine::Object* prototype = PrefPoison.Get();
  if (!prototype) return;
  const auto ground = GroundBelow(Obj().Position());
  // Without ground the seed's own position serves as the base, so the burst isn't lost. Over
  // ground at y = -3 the clouds float at y = -2.6.
  const glm::vec2 base = ground ? *ground : glm::vec2(Obj().Position());
  const glm::vec3 at(base.x, base.y + kCloudRaise, 0.0f);
  // The clouds share one spot but keep separate timers, so two of them can burn the same target
  // twice per tick.
  for (int i = 0; i < spikeNum; ++i) {
    engine::Object* made = engine::Instantiate(*prototype, at, 0.0f, Obj().Parent());
    if (Poison* cloud = made->GetComponent<Poison>()) cloud->Initialized(damage, layerPoison, Obj().Layer(), cbResult1);
  }
}

// --- Poison: a cloud ---

void Poison::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("sizeBox", sizeBox);
  fields("damageRate", damageRate);
  fields("duration", duration);
  fields("tick", tick);
  fields("FxImapct", FxImapct);
}

void Poison::Initialized(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport report) {
  JoinSide(myLayer, std::move(report));
  damage = _damage;
  layerTarget = _layerTarget;
  // The lifetime counts from here, whether or not the cloud finds anyone to burn.
  GetScene().Destroy(&Obj(), duration);
}

// The timer runs only after a hit; while a tick is due, the box is searched again each frame. Time
// beyond the tick is dropped and the damage falls on the following frame: with a tick of 0.05 s
// and frames of 0.02 s, the third frame reaches 0.06 and the fourth burns, so hits are 0.08 s
// apart.
void Poison::OnFrame() {
  if (ready2SendDamage) {
    SendDamage();
    return;
  }
  if (timer < tick) {
    timer += GetTime().deltaTime;
    if (timer >= tick) {
      ready2SendDamage = true;
      timer = 0.0f;
    }
  }
}

void Poison::SendDamage() {
  const glm::vec3 p = Obj().Position();
  engine::Collider* found = engine::Physics2D::World().OverlapBox({p.x + offset.x, p.y + offset.y},
                                                                  {sizeBox.x, sizeBox.y}, kCloudBoxTurn, layerTarget);
  if (!found) return;
  const glm::vec3 point = Nearest(*found, p);
  CanTakeDamage* target = found->Obj().GetComponent<CanTakeDamage>();
  // Something on the target layers that can't take damage is reported as a miss. The tick stays
  // due, so this repeats on the next frame if the same collider is found.
  if (!target) {
    invokeCbResult1(false, point);
    return;
  }
  ready2SendDamage = false;
  invokeCbResult1(true, point);
  // The result is cut to a whole number on each tick: a rate of 0.1 turns 55 damage into 5, and 9
  // into 0.
  target->TakeDamgeFlame(engine::TruncToInt(damageRate * static_cast<float>(damage)));
}

void Poison::StopFX() { weapons::StopEffect(FxImapct.Get()); }

// --- StickPoison: the dart ---

void StickPoison::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("damageRate", damageRate);
  fields("duration", duration);
  fields("damageNum", damageNum);
  fields("rbNade", rbNade);
  fields("sprNade", sprNade);
  fields("FX_Explosion", FX_Explosion);
  fields("FX_Missle", FX_Missle);
}

void StickPoison::Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
                       ProjectileReport report) {
  JoinSide(myLayer, std::move(report));
  // Nine seconds over three ticks give 3 s per tick. With damageNum at 0 both divisions are
  // bypassed: the dart sticks for the whole duration and deals nothing.
  time = damageNum > 0 ? duration / static_cast<float>(damageNum) : duration;
  damage = _damage;
  layerTarget = _layerTarget;
  speed = _bulletSpeed;
  vel = _direc;
  active = false;  // a dart in flight does nothing; it wakes when it sticks
  const int total = engine::TruncToInt(damageRate * static_cast<float>(damage));
  // Whole-number division drops the remainder: 100 over three ticks is 33 each, 99 in all.
  damagePerNum = damageNum > 0 ? total / damageNum : 0;
  Move();
}

void StickPoison::Move() {
  // The direction isn't normalised, so its length multiplies the speed: (2, 0) at speed 5 flies at
  // 10.
  if (engine::Rigidbody2D* body = rbNade.Get()) body->SetVelocity(speed * glm::vec2(vel.x, vel.y));
}

void StickPoison::OnCollisionEnter(const engine::Collision& collision) {
  // Once stuck, the dart ignores further collisions. A collider without a CanTakeDamage catches it
  // too; the ticks then pass without effect.
  if (!collision.collider || active) return;
  engine::Object& other = collision.collider->Obj();
  if (!layerTarget.Contains(other.Layer())) return;
  active = true;
  target.Reset(other.GetComponentInParent<CanTakeDamage>());
  StopMove(collision);
}

void StickPoison::StopMove(const engine::Collision& contact) {
  // Clearing the velocity and going kinematic keep flight and forces from carrying the dart off.
  // It then rides along as a child of what it struck, with its own collider off so that it makes
  // no more contacts.
  if (engine::Rigidbody2D* body = rbNade.Get()) {
    body->SetVelocity(glm::vec2(0.0f));
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  }
  weapons::StopEffect(FX_Missle.Get());
  Obj().SetParent(&contact.collider->Obj());
  if (engine::Collider* own = Obj().GetComponent<engine::Collider>()) own->SetEnabled(false);
}

void StickPoison::OnFrame() {
  if (!active) return;
  // The count must pass damageNum, not just reach it, so the dart outlives its last tick by one
  // period. With three ticks of 3 s it hurts at about 3, 6 and 9 s, the count turns 4 at about 12
  // s, and the next frame removes it.
  if (currentDamageNum > damageNum) {
    DeactivePoison();
    return;
  }
  if (timer < time) {
    timer += GetTime().deltaTime;
    if (timer >= time) {
      timer = 0.0f;
      ++currentDamageNum;
      if (currentDamageNum <= damageNum) SendDamage();
    }
  }
}

void StickPoison::SendDamage() {
  CanTakeDamage* poisoned = target.Get();
  // The target may have gone since the dart struck; the remaining ticks then deal and report
  // nothing.
  if (!poisoned) return;
  invokeCbResult1(true, Obj().Position());
  poisoned->TakeDamage(damagePerNum, glm::vec2(0.0f), 0.0f);
}

void StickPoison::DeactivePoison() {
  active = false;
  GetScene().Destroy(&Obj());
}
