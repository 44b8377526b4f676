/*
 * Runs close-range attacks that find their targets by physics overlaps or by contact instead of
 * bullets. In most of them the shot's routine only flips flags and waits, while the frame or fixed
 * step does the looking and the hurting. Claw, sting and scythes share a pattern: while detectDone
 * is false they keep telling the owner whether a target is in reach, and a shot sets detectDone
 * until its cooldown is over. Gore and Countersink hurt whatever their colliders run into, with no
 * shot needed.
 */
#include "weapons/melee_skills.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "core/flow/layer_tag_ctrl.h"
#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/drawing/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"
#include "weapons/strike_support.h"

ENGINE_COMPONENT(ClawSlashAttack);
ENGINE_COMPONENT(StingAttack);
ENGINE_COMPONENT(ScythesAttack);
ENGINE_COMPONENT(Pincers);
ENGINE_COMPONENT(HydraulicAttack);
ENGINE_COMPONENT(GoreAttack);
ENGINE_COMPONENT(Gore);
ENGINE_COMPONENT(Countersink);

namespace {

using layertag::LayerTagCtrl;

// How long the copies of hit sparks and slashes stay before they take themselves away, seconds.
constexpr float kSparkLife = 1.0f;
// Far longer than the flight of 0.1 seconds, so the slash is still there when it arrives.
constexpr float kSlashLife = 1.2f;
// A claw's slash flies in this long, and ends 1 to 3 below the target point.
constexpr float kSlashFlight = 0.1f;
constexpr float kSlashDropNear = 1.0f;
constexpr float kSlashDropFar = 3.0f;
// The scythes' readiness looks at this many colliders at most.
constexpr size_t kScytheLooks = 4;
constexpr float kHornKnockBack = 100.0f;
constexpr int kRamDamage = 200;
constexpr float kRamKnockBack = -200.0f;
constexpr float kRamCooldown = 0.35f;  // seconds

/// The boss that owns a boss skill: the one named on the template, else the tank it sits on.
BaseTank* OwnerOf(const BaseAttack& attack) {
  if (BaseTank* boss = attack.bossBase.Get()) return boss;
  return attack.Obj().GetComponentInParent<BaseTank>();
}

// The cooldown comes from the owner's first sub-skill entry; with no owner or an empty list it is
// 0.
float SubSkillDelay(const BaseTank* owner) {
  return owner && !owner->subSkillCf.empty() ? owner->subSkillCf[0].delay : 0.0f;
}

// The flag belongs to the owner, not to the skill, so when several skills sit on one tank the last
// to write it wins.
void SetReady(BaseTank* owner, bool ready) {
  if (owner) owner->ready2UseSubSkills = ready;
}

void Show(engine::Object* object, bool on) {
  if (object) object->SetActive(on);
}

glm::vec2 Centre(const engine::Object& skill, glm::vec3 offset) {
  return glm::vec2(skill.Position()) + weapons::Ahead(skill, offset);
}

}  // namespace

// --- ClawSlashAttack ---

void ClawSlashAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("FXSlash", FXSlash);
  fields("offsetDetect", offsetDetect);
  fields("detectRadius", detectRadius);
  fields("LayerSlash", LayerSlash);
  fields("offsetFX", offsetFX);
  fields("areaFX", areaFX);
}

void ClawSlashAttack::OnStart() {
  onSlash = false;
  detectDone = false;
  Initialized();
}

void ClawSlashAttack::Initialized() {
  const BaseTank* owner = OwnerOf(*this);
  // Stored once at the start: a later change of the owner's damage is not seen until Initialized
  // runs again.
  damage = owner ? ShotDamage(owner->damage) : 0;
  timeCD = SubSkillDelay(owner);
}

engine::Collider* ClawSlashAttack::Hit(glm::vec3 centre, float radius, engine::LayerMask mask) const {
  return engine::Physics2D::World().OverlapCircle(glm::vec2(centre), radius, mask);
}

void ClawSlashAttack::OnFrame() {
  const glm::vec2 centre = Centre(Obj(), offsetDetect);
  // Readiness is reported only between uses; during one this would undo the false that the routine
  // has just written.
  if (!detectDone) SetReady(OwnerOf(*this), Hit(glm::vec3(centre, 0.0f), detectRadius, LayerSlash) != nullptr);
  const std::vector<engine::Collider*> found =
      engine::Physics2D::World().OverlapCircleAll(centre, detectRadius, LayerSlash);
  // A slash with nobody in reach stays armed: onSlash is cleared only when something is found, so
  // it lands on the first frame a target enters the circle.
  if (found.empty() || !onSlash) return;
  // Cleared before the hits, so one use gives one slash.
  onSlash = false;
  // The effect is drawn once, towards the first collider found, however many targets there are.
  PlayFXClaw(found.front()->Obj().Position());
  std::vector<CanTakeDamage*> done;
  for (engine::Collider* c : found) {
    CanTakeDamage* target = c->Obj().GetComponentInParent<CanTakeDamage>();
    // A unit may have several colliders in the circle. Remembering its CanTakeDamage makes it
    // count once, and also keeps one that refused from being asked again.
    if (!target || std::find(done.begin(), done.end(), target) != done.end()) continue;
    done.push_back(target);
    if (!target->CheckCanTakeDamage(Obj().Layer())) continue;
    invokeCbResult1(true, glm::vec3(c->ClosestPoint(glm::vec2(Obj().Position())), 0.0f));
    Sendamage(glm::vec3(c->ClosestPoint(glm::vec2(c->Obj().Position())), 0.0f));
  }
}

void ClawSlashAttack::PlayFXClaw(glm::vec3 t) {
  // The slash starts at a random point in a box around the offset: an areaFX.x of 2 shifts it by
  // -1 to 1.
  start = Obj().Position() + glm::vec3(weapons::Ahead(Obj(), offsetFX), 0.0f) +
          glm::vec3(FxRng().Range(-areaFX.x * 0.5f, areaFX.x * 0.5f), FxRng().Range(-areaFX.y * 0.5f, areaFX.y * 0.5f),
                    0.0f);
  // Ends under the target so that the stroke cuts down through it: for a target at y 5 the end
  // lies between y 2 and y 4.
  end = glm::vec3(t.x, FxRng().Range(t.y - kSlashDropFar, t.y - kSlashDropNear), 0.0f);
  if (engine::Object* slash = weapons::SpawnMark(FXSlash.Get(), start, kSlashLife)) {
    engine::Tweens::Move(slash, end, kSlashFlight).Ease(engine::EaseKind::OutExpo);
  }
}

void ClawSlashAttack::Sendamage(glm::vec3 point) {
  // The claw always lands on the player's tank, as it is now.
  PlayerController* player = weapons::Player();
  if (!player) return;
  player->TakeDamage(damage, glm::vec2(0.0f), 0.0f);
  weapons::SpawnMark(subFX.Get(), point, kSparkLife);
}

engine::Routine ClawSlashAttack::OnShootRoutine(int, float, bool, engine::LayerMask) {
  // Set before readiness is withdrawn and held through the cooldown, so OnFrame cannot offer the
  // skill again too soon. The arguments are ignored, as damage was stored at the start.
  detectDone = true;
  onSlash = true;
  SetReady(OwnerOf(*this), false);
  if (isPlaySound) weapons::PlayShootFx(shootFx);
  co_await engine::Seconds(timeCD);
  detectDone = false;
}

// --- StingAttack ---

void StingAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("offsetDetect", offsetDetect);
  fields("detectRadius", detectRadius);
  fields("LayerSting", LayerSting);
  fields("Sting1", Sting1);
  fields("Sting2", Sting2);
  fields("stingRadius", stingRadius);
  fields("GlowSting1", GlowSting1);
  fields("GlowSting2", GlowSting2);
}

void StingAttack::OnStart() {
  Initialized();
  DeactiveGlow();
}

void StingAttack::Initialized() {
  const BaseTank* owner = OwnerOf(*this);
  damage = owner ? ShotDamage(owner->damage) : 0;
  timeCD = SubSkillDelay(owner);
}

void StingAttack::ActiveGlow() {
  Show(GlowSting1.Get(), true);
  Show(GlowSting2.Get(), true);
}

void StingAttack::DeactiveGlow() {
  Show(GlowSting1.Get(), false);
  Show(GlowSting2.Get(), false);
}

engine::Collider* StingAttack::Hit(glm::vec3 centre, float radius) const {
  return engine::Physics2D::World().OverlapCircle(glm::vec2(centre), radius, LayerSting);
}

void StingAttack::OnStep() {
  if (!detectDone) SetReady(OwnerOf(*this), Hit(glm::vec3(Centre(Obj(), offsetDetect), 0.0f), detectRadius) != nullptr);
  // The tips are live at all times: tip 1 once a use, tip 2 at every fresh touch.
  if (const engine::Object* tip = Sting1.Get()) {
    // The flag closes tip 1 after its first touch, and only a new shot opens it again. It is set
    // before Sendamage, so a touch the player is immune to uses it up as well.
    if (engine::Collider* c = Hit(tip->Position(), stingRadius); c && !sting1Done) {
      sting1Done = true;
      Sendamage(glm::vec3(c->ClosestPoint(glm::vec2(tip->Position())), 0.0f));
    }
  }
  if (const engine::Object* tip = Sting2.Get()) {
    engine::Collider* c = Hit(tip->Position(), stingRadius);
    if (!c) {
      // Losing contact rearms tip 2. Resting in a target it hits once, however many steps it
      // stays; pulled out and put back, it hits again.
      sting2Done = false;
    } else if (!sting2Done) {
      sting2Done = true;
      Sendamage(glm::vec3(c->ClosestPoint(glm::vec2(tip->Position())), 0.0f));
    }
  }
}

void StingAttack::Sendamage(glm::vec3 point) {
  PlayerController* player = weapons::Player();
  // The collider found decides only when and where; the damage goes to the player's tank, so that
  // is the one asked whether it can be hurt.
  if (!player || !player->CheckCanTakeDamage(Obj().Layer())) return;
  invokeCbResult1(true, point);
  player->TakeDamage(damage, glm::vec2(0.0f), 0.0f);
  weapons::SpawnMark(subFX.Get(), point, kSparkLife);
}

void StingAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) {
  // The glow is lit before the shot starts and goes out after shootDelay, so it marks the windup.
  ActiveGlow();
  BaseAttack::OnShoot(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget);
}

engine::Routine StingAttack::OnShootRoutine(int, float, bool, engine::LayerMask) {
  // Both tips are rearmed, so even a tip already resting in a target can hit once more in this
  // use.
  sting1Done = false;
  sting2Done = false;
  SetReady(OwnerOf(*this), false);
  detectDone = true;
  if (isPlaySound) weapons::PlayShootFx(shootFx);
  co_await engine::Seconds(shootDelay);
  DeactiveGlow();
  // Detection comes back after both waits: a shootDelay of 0.5 and a timeCD of 2 keep the skill
  // unavailable for 2.5 seconds.
  co_await engine::Seconds(timeCD);
  detectDone = false;
}

// --- ScythesAttack ---

void ScythesAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("offsetDetect", offsetDetect);
  fields("detectRadius", detectRadius);
  fields("LayerScythes", LayerScythes);
  fields("Scythes", Scythes);
  fields("scythesRadius", scythesRadius);
  fields("player", player);
  fields("GlowScythes", GlowScythes);
  fields("VFXSlashs", VFXSlashs);
  fields("Slash", Slash);
}

BaseTank* ScythesAttack::Owner() const {
  // The scythes can be mounted on the player's tank, so the tank named on the template comes
  // first, then the parents. Unlike OwnerOf, bossBase is not consulted.
  if (PlayerController* tank = player.Get()) return tank;
  return Obj().GetComponentInParent<BaseTank>();
}

void ScythesAttack::Init(int dicMove, int layer, engine::LayerMask _layerTarget) {
  BaseAttack::Init(dicMove, layer, _layerTarget);
  // The ground is never cut, and would hold the blade's touch for good.
  const int ground = LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Ground);
  // Clears a single bit: with the ground on layer 8, bit 8 goes and the rest stay. A negative
  // index means the name is unknown, and then the mask is left whole. This replaces the mask set
  // on the template.
  LayerScythes = engine::LayerMask{_layerTarget.bits & ~(ground >= 0 ? 1u << ground : 0u)};
}

void ScythesAttack::OnStart() {
  Initialized();
  DeactiveGlow();
}

void ScythesAttack::Initialized() {
  const BaseTank* owner = Owner();
  damage = owner ? ShotDamage(owner->damage) : 0;
  timeCD = SubSkillDelay(owner);
}

void ScythesAttack::ChangeSlashFx() {
  // Before the owner names a level the index is -1: the slash in use stays.
  if (VFXSlashs.empty() || evLevel < 0) return;
  // Levels beyond the list use its last effect: with three effects, level 5 gives index 2.
  Slash = VFXSlashs[static_cast<size_t>(std::min(evLevel, static_cast<int>(VFXSlashs.size()) - 1))];
}

void ScythesAttack::ActiveGlow() { Show(GlowScythes.Get(), true); }
void ScythesAttack::DeactiveGlow() { Show(GlowScythes.Get(), false); }

void ScythesAttack::Sendamage(CanTakeDamage& target) { target.TakeDamage(damage, glm::vec2(0.0f), 0.0f); }

engine::Collider* ScythesAttack::Hit(glm::vec3 centre, float radius) const {
  return engine::Physics2D::World().OverlapCircle(glm::vec2(centre), radius, LayerScythes);
}

// A tank is asked first, then an aircraft. Anything that is neither counts as dead, so it is not
// taken for a living target.
bool ScythesAttack::targetIsDeath(engine::Collider& collider) const {
  if (const BaseTank* tank = collider.Obj().GetComponentInParent<BaseTank>()) return tank->isDeath;
  if (const AircraftFace* plane = collider.Obj().GetComponentInParent<AircraftFace>()) return plane->IsShotDown();
  return true;
}

void ScythesAttack::OnStep() {
  engine::PhysicsWorld& world = engine::Physics2D::World();
  // Between uses the step only looks for targets and returns, so the blade cuts nothing then.
  // During a use it is live throughout, waits and cooldown included, since detectDone is the only
  // gate.
  if (!detectDone) {
    std::vector<engine::Collider*> near =
        world.OverlapCircleAll(Centre(Obj(), offsetDetect), detectRadius, LayerScythes);
    // Only the first four colliders are examined, so in a crowd a target further down the list
    // does not make the skill ready.
    if (near.size() > kScytheLooks) near.resize(kScytheLooks);
    bool ready = false;
    for (engine::Collider* c : near) {
      CanTakeDamage* target = c->Obj().GetComponentInParent<CanTakeDamage>();
      // One target that can be hurt is enough; being in reach alone is not.
      if (target && target->CheckCanTakeDamage(Obj().Layer())) ready = true;
    }
    SetReady(Owner(), ready);
    return;
  }
  // Without a blade object the skill's own position serves as the cutting point.
  const engine::Object* blade = Scythes.Get() ? Scythes.Get() : &Obj();
  const std::vector<engine::Collider*> cut =
      world.OverlapCircleAll(glm::vec2(blade->Position()), scythesRadius, LayerScythes);
  if (cut.empty()) {
    // The blade has to come completely free before it can cut again.
    scythesDone = false;
    return;
  }
  // While anything stays under the blade the latch holds, so a second target that slides in
  // meanwhile is not cut until the blade has been empty for a step.
  if (scythesDone) return;
  scythesDone = true;
  std::vector<CanTakeDamage*> done;
  for (engine::Collider* c : cut) {
    CanTakeDamage* target = c->Obj().GetComponentInParent<CanTakeDamage>();
    if (!target || std::find(done.begin(), done.end(), target) != done.end()) continue;
    // Noted before the check, so a unit with several colliders is asked and cut at most once per
    // touch.
    done.push_back(target);
    if (!target->CheckCanTakeDamage(Obj().Layer())) continue;
    invokeCbResult1(true, glm::vec3(c->ClosestPoint(glm::vec2(Obj().Position())), 0.0f));
    Sendamage(*target);
  }
}

void ScythesAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                            engine::LayerMask _layerTarget) {
  // The effect is chosen before the base starts the shot, so a level gained since the last use
  // already shows.
  ChangeSlashFx();
  BaseAttack::OnShoot(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget);
}

engine::Routine ScythesAttack::OnShootRoutine(int, float, bool, engine::LayerMask) {
  // Rearmed with each use, so the blade can cut at once even if the last use ended while it was
  // still touching something.
  scythesDone = false;
  SetReady(Owner(), false);
  detectDone = true;
  co_await engine::Seconds(firstDelay);
  PlaySoundFirst();
  ActiveGlow();
  // The glow gives the slash its place, angle and facing; without one the skill's own object does.
  const engine::Object* glow = GlowScythes.Get() ? GlowScythes.Get() : &Obj();
  if (engine::Object* slash = weapons::SpawnMark(Slash.Get(), glow->Position(), kSlashLife)) {
    // The slash is not turned again after this, so it keeps the blade's angle at the moment it was
    // spawned.
    slash->SetRotation(glow->Rotation());
    // The slash faces the way the tank does.
    slash->SetLocalScale({glow->LossyScale().x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
  }
  co_await engine::Seconds(shootDelay);
  DeactiveGlow();
  co_await engine::Seconds(timeCD);
  detectDone = false;
}

// --- Pincers ---

void Pincers::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstsDelay", firstsDelay);
  fields("stunTime", stunTime);
  fields("ThisCrab", ThisCrab);
  fields("sizeDetect", sizeDetect);
  fields("offsetDetect", offsetDetect);
  fields("layerTarget", layerTarget);
}

// The player is kept from here on, so that the tank released later is the one that was pinched.
void Pincers::InitPincers() { player.Reset(weapons::Player()); }

engine::Routine Pincers::OnShootRoutine(int, float, bool, engine::LayerMask) {
  PlayFXFire();
  co_await engine::Seconds(firstsDelay);
  // Only raises a flag; the pinch itself happens in the next fixed step, together with the other
  // physics queries.
  activeCrab = true;
}

void Pincers::OnStep() {
  if (activeCrab) OnCrab();
  // Runs right after OnCrab, so the step that makes the pinch already counts towards its length.
  Stuning();
}

void Pincers::OnCrab() {
  // Lowered before any test, so each use gets a single try and a miss is not repeated.
  activeCrab = false;
  const engine::Object* crab = ThisCrab.Get() ? ThisCrab.Get() : &Obj();
  if (sizeDetect.x <= 0.0f || sizeDetect.y <= 0.0f) return;
  // The box only proves that something on the target layers is in reach; the stun goes to the
  // player's tank.
  if (!engine::Physics2D::World().OverlapBox(Centre(*crab, offsetDetect), glm::vec2(sizeDetect), 0.0f, layerTarget)) {
    return;
  }
  if (!player.Get()) InitPincers();
  PlayerController* tank = player.Get();
  if (!tank) return;
  tank->TakeStun();
  stuning = true;
}

void Pincers::Stuning() {
  if (!stuning) return;
  // Counts in fixed steps: a stunTime of 1 with steps of 0.25 frees the tank on the fourth. A
  // stunTime of zero or less skips the count and frees it in the step that pinched it. A second
  // pinch during a stun does not restart the timer.
  if (timer < stunTime) {
    timer += GetTime().fixedDeltaTime;
    if (timer < stunTime) return;
  }
  timer = 0.0f;
  stuning = false;
  if (PlayerController* tank = player.Get()) tank->StopStun();
}

// Only a claw that is holding the player lets go, so disabling an idle one does not cut short a
// stun from elsewhere.
void Pincers::OnDisable() {
  // A pinch does not outlive the claw that made it.
  if (stuning) {
    stuning = false;
    timer = 0.0f;
    if (PlayerController* tank = player.Get()) tank->StopStun();
  }
  BaseAttack::OnDisable();
}

// --- HydraulicAttack ---

void HydraulicAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("offsetDetect", offsetDetect);
  fields("detectRadius", detectRadius);
  fields("duration", duration);
}

engine::Routine HydraulicAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  // Damage and layers are taken from each shot, not stored at the start as in the claw and sting.
  damage = ShotDamage(_damage);
  layerTarget = _layerTarget;
  activeHydraulic = true;
  PlaySubFx();
  // Sets how long OnStep may hurt: the flag goes up before the wait and down after it.
  co_await engine::Seconds(duration);
  activeHydraulic = false;
}

void HydraulicAttack::PlaySubFx() {
  weapons::PlayEffect(subFX.Get(), Obj().Position(), 0.0f, weapons::CurrentMapObject());
  if (isPlaySound) weapons::PlayShootFx(shootFx);
}

void HydraulicAttack::OnStep() {
  if (!activeHydraulic) return;
  // The list lives for one step, so it removes doubles among colliders but does not limit hits
  // over time. A target in reach is hurt in each step that CheckCanTakeDamage allows: with a
  // duration of 1 second and steps of 0.02, up to about 50 times. The damage is therefore per
  // step.
  std::vector<CanTakeDamage*> done;
  for (engine::Collider* c :
       engine::Physics2D::World().OverlapCircleAll(Centre(Obj(), offsetDetect), detectRadius, layerTarget)) {
    CanTakeDamage* target = c->Obj().GetComponentInParent<CanTakeDamage>();
    if (!target || std::find(done.begin(), done.end(), target) != done.end()) continue;
    done.push_back(target);
    if (target->CheckCanTakeDamage(Obj().Layer())) SendDamage(*target, *c);
  }
}

void HydraulicAttack::SendDamage(CanTakeDamage& target, engine::Collider& collider) {
  invokeCbResult1(true, glm::vec3(collider.ClosestPoint(glm::vec2(Obj().Position())), 0.0f));
  target.TakeDamage(damage, glm::vec2(0.0f), 0.0f);
}

// --- GoreAttack and Gore ---

void GoreAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("playFXFirst", playFXFirst);
}

// Deals no damage itself: it plays effects and keeps time, while the horn's Gore hurts on contact.
engine::Routine GoreAttack::OnShootRoutine(int, float, bool, engine::LayerMask) {
  if (playFXFirst) PlaySubFX();
  co_await engine::Seconds(firstDelay);
  if (!playFXFirst) {
    PlayFXFire();
  } else if (isPlaySound) {
    // With playFXFirst the effect has already been shown before the wait, so only the sound is
    // left to play.
    weapons::PlayShootFx(shootFx);
  }
  co_await engine::Seconds(shootDelay);
}

void Gore::Describe(engine::Fields& fields) {
  fields("layerTarget", layerTarget);
  fields("baseTank", baseTank);
  fields("damageRate", damageRate);
}

void Gore::OnCollisionEnter(const engine::Collision& collision) {
  // Contacts off the target layers are dropped before the search through the parents.
  if (!collision.collider || !layerTarget.Contains(collision.collider->Obj().Layer())) return;
  CanTakeDamage* target = collision.collider->Obj().GetComponentInParent<CanTakeDamage>();
  if (!target || !target->CheckCanTakeDamage(Obj().Layer())) return;
  // The horn's owner is named on the template, or is the unit it grows on.
  const BaseTank* owner = baseTank.Get() ? baseTank.Get() : Obj().GetComponentInParent<BaseTank>();
  // Read from the owner at each contact, so a changed damage counts at once. The fraction is cut
  // off: a rate of 1.5 on 25 damage gives 37. Without an owner the damage is 0, but the knock-back
  // still applies.
  const int hurt = engine::TruncToInt(damageRate * static_cast<float>(owner ? owner->damage : 0));
  target->TakeDamage(hurt, glm::vec2(0.0f), kHornKnockBack);
}

// --- Countersink: the ram spike ---

void Countersink::Describe(engine::Fields& fields) { BaseAttack::Describe(fields); }

void Countersink::Init(int dicMove, int layer, engine::LayerMask _layerTarget) {
  BaseAttack::Init(dicMove, layer, _layerTarget);
  // Outside commander mode the spike keeps the layer it has.
  if (!weapons::IsCommanderMode()) return;
  const bool atPlayers = _layerTarget.Contains(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Player));
  // Done after the base's Init, so this layer has the last word. A spike whose targets include the
  // player's layer belongs to the enemy side, any other to the allies.
  Obj().SetLayer(
      LayerTagCtrl::NameToLayer(atPlayers ? LayerTagCtrl::L_CounterSink_Enemy : LayerTagCtrl::L_CounterSink_Allies));
}

// A solid collision can push the target back; a trigger overlap goes through the same path without
// a push.
void Countersink::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) Ram(*collision.collider, true);
}

void Countersink::OnTriggerEnter(engine::Collider& other) { Ram(other, false); }

void Countersink::Ram(engine::Collider& other, bool knockBack) {
  const glm::vec3 point(other.ClosestPoint(glm::vec2(Obj().Position())), 0.0f);
  CanTakeDamage* target = other.Obj().GetComponentInParent<CanTakeDamage>();
  const float now = GetTime().Now();
  // A contact that does no damage is still reported, with false. It does not restart the cooldown,
  // so steady contact cannot put off the next hit. After a hit at 10.0 seconds, one at 10.3 is
  // refused and one at 10.4 counts. The cooldown is shared by all targets.
  if (!target || now - lastTimeAttack <= kRamCooldown || !target->CheckCanTakeDamage(Obj().Layer())) {
    invokeCbResult1(false, point);
    return;
  }
  invokeCbResult1(true, point);
  // A boss stands its ground.
  const bool boss = other.Obj().GetComponentInParent<BossFace>() != nullptr;
  // The ram's damage is fixed and does not depend on the owner. Its push has the opposite sign to
  // the horn's, and is 0 for bosses and for trigger contacts.
  target->TakeDamage(kRamDamage, glm::vec2(0.0f), knockBack && !boss ? kRamKnockBack : 0.0f);
  lastTimeAttack = now;
}
