/*
 * Steers missiles towards targets they find themselves and flies a chaining bullet from one listed
 * unit to the next. For a missile, the physics step searches, steers or lets go by changing the
 * body's velocity, while the frame tests for hits and turns the object after that velocity.
 * m_targetDistance links search and steering: OnStart opens it to the full range, a find narrows
 * it to that target's distance, and a loss by distance opens it again. The chaining bullet is
 * moved by position instead: its start sets the layer, then fills two parallel lists, and
 * currentJumpCount walks both until Stopmove ends the flight.
 */
#include "weapons/homing_projectiles.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/flow/layer_tag_ctrl.h"
#include "core/unit/unit_math.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/render_system.h"
#include "engine/drawing/renderable.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/attach_effect.h"

ENGINE_COMPONENT(SmartMissle2D);
ENGINE_COMPONENT(JumpBullet);

using layertag::LayerTagCtrl;

namespace {

constexpr float kTurnFollow = 0.5f;     // a missile turns half way to its heading each frame
constexpr float kTinyVectors = 1e-15f;  // below this |a|·|b| the angle counts as 0
constexpr float kArrived = 0.01f;       // a chaining bullet this close to its point has arrived
constexpr float kStopRemove = 1.0f;     // seconds a stopped chaining bullet stays
// Without a camera (a weapon tried on its own) the bullet searches a screen of this size around itself.
constexpr glm::vec2 kDefaultScreen{20.0f, 11.25f};

}  // namespace

// --- SmartMissle ---

void SmartMissle::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("m_searchRange", m_searchRange);
  fields("m_searchAngle", m_searchAngle);
  fields("m_canLooseTarget", m_canLooseTarget);
  fields("m_guidanceIntensity", m_guidanceIntensity);
  fields("m_distanceInfluence", m_distanceInfluence);
  fields("m_targetOffset", m_targetOffset);
  fields("m_targetTag", m_targetTag);
}

void SmartMissle::OnCreate() { m_rigidbody.Reset(Obj().GetComponent<engine::Rigidbody2D>()); }

void SmartMissle::OnStart() {
  // The field starts at 0 and isWithinRange refuses any distance not below it, so without this
  // line no target could be found. A LifeTime of 0 or less means no timed removal.
  m_targetDistance = m_searchRange;
  if (LifeTime > 0.0f) GetScene().Destroy(&Obj(), LifeTime);
}

// active is read again after Colision, so a missile switched off during the hit test is not
// turned. The heading comes from the velocity: (0, 5) gives 90 degrees, and a body at rest gives
// 0.
void SmartMissle::OnFrame() {
  if (!active) return;
  Colision();
  if (!active) return;
  if (engine::Rigidbody2D* body = m_rigidbody.Get()) {
    const glm::vec2 v = body->Velocity();
    m_angle = glm::degrees(std::atan2(v.y, v.x));
    angle = m_angle;
    Obj().SetRotation(unit_math::LerpAngle(Obj().Rotation(), m_angle, kTurnFollow));
  }
}

// A target found in one step is first steered towards in the next. Whether it can be damaged is
// asked anew each step and through the parents, because findNewTarget stores the collider's own
// object and the CanTakeDamage may sit above it.
void SmartMissle::OnStep() {
  if (engine::Object* held = m_target.Get()) {
    CanTakeDamage* target = held->GetComponentInParent<CanTakeDamage>();
    if (target && target->CheckCanTakeDamage(Obj().Layer())) {
      if (!m_canLooseTarget || isWithinRange(held->Position())) {
        goToTarget();
      } else {
        m_target.Reset(nullptr);
        // Opens the limit to the full radius again; otherwise the next search would accept only
        // targets nearer than the lost one was when found.
        m_targetDistance = m_searchRange;
        m_onTargetLost.Emit();
      }
    } else {
      m_target.Reset(nullptr);
    }
    return;
  }
  m_target.Reset(findNewTarget());
  if (m_target.Get()) m_onNewTargetFound.Emit();
}

// --- SmartMissle2D ---

void SmartMissle2D::Describe(engine::Fields& fields) {
  SmartMissle::Describe(fields);
  fields("changeSpeedAtTime", changeSpeedAtTime);
  fields("timeChange", timeChange);
  fields("multipleSpeed", multipleSpeed);
}

// Draws one curve index per start, and both Init overloads call it before the base. goToTarget
// clamps the index and does without a curve when the list is empty.
void SmartMissle2D::PickCurve() { indexInfluence = Rng().Range(0, static_cast<int>(m_distanceInfluence.size())); }

void SmartMissle2D::Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
                         ProjectileReport report) {
  PickCurve();
  Projectile::Init(_direc, _damage, _bulletSpeed, _layerTarget, myLayer, std::move(report));
}

void SmartMissle2D::Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport report) {
  PickCurve();
  Projectile::Init(_damage, _layerTarget, myLayer, std::move(report));
}

// Takes the first overlap that passes, not the nearest. The circle can touch a collider whose
// object's position lies outside it; isWithinRange measures to the position and refuses that one.
engine::Object* SmartMissle2D::findNewTarget() {
  const glm::vec2 here(Obj().Position());
  for (engine::Collider* c : engine::Physics2D::World().OverlapCircleAll(here, m_searchRange, layerTarget)) {
    if (!c->Obj().GetComponentInParent<CanTakeDamage>()) continue;
    if (!isWithinRange(c->Obj().Position())) continue;
    // This distance becomes the new limit. A target found at 6 units must be nearer than 6 at the
    // next check, if m_canLooseTarget is on; exactly 6 already counts as lost.
    m_targetDistance = glm::distance(here, glm::vec2(c->Obj().Position()));
    return &c->Obj();
  }
  return nullptr;
}

bool SmartMissle2D::isWithinRange(glm::vec3 p) {
  const glm::vec3 here = Obj().Position();
  if (glm::distance(glm::vec2(here), glm::vec2(p)) >= m_targetDistance) return false;
  // The missile turns in the play plane, so its forward axis is the plane's normal: the cone test
  // sees a zero vector and always passes. Targets are chosen by distance.
  const glm::vec2 a(0.0f);
  const glm::vec2 b = glm::vec2(p - here);
  const float lengths = glm::length(a) * glm::length(b);
  float degrees = 0.0f;
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN; the clamp prevents
  // that.
  if (lengths >= kTinyVectors) degrees = glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
  // The halving is done in integers: 90 gives 45, but 1 gives 0, and since 0 < 0 is false such a
  // cone refuses every target.
  return degrees < static_cast<float>(m_searchAngle / 2);
}

void SmartMissle2D::goToTarget() {
  engine::Rigidbody2D* body = m_rigidbody.Get();
  engine::Object* held = m_target.Get();
  if (!body || !held) return;
  const glm::vec3 v = held->Position() + m_targetOffset - Obj().Position();
  // 1 at the aim point, 0 at m_searchRange and negative beyond it. With a range of 10 and 2 units
  // to go it is 0.8, above the default timeChange of 0.7, so multipleSpeed applies if
  // changeSpeedAtTime is on.
  const float closeness = 1.0f - glm::length(v) / m_searchRange;
  float factor = 1.0f;
  if (!m_distanceInfluence.empty()) {
    const size_t pick =
        static_cast<size_t>(std::clamp(indexInfluence, 0, static_cast<int>(m_distanceInfluence.size()) - 1));
    factor = m_distanceInfluence[pick].Evaluate(closeness, 1.0f);
  }
  m_direction = glm::length(v) > 0.0f ? glm::normalize(v) * factor : glm::vec3(0.0f);
  const float k = changeSpeedAtTime && closeness > timeChange ? multipleSpeed : 1.0f;
  const glm::vec2 velocity = body->Velocity();
  glm::vec2 next = velocity + glm::vec2(m_direction) * m_guidanceIntensity * k;
  // The limit comes from the speed before steering, so guidance bends the path without adding
  // speed. With velocity (10, 0), a push of (0, 5) and k = 1, next is (10, 5), length 11.18,
  // scaled back to about (8.94, 4.47). A body at rest has limit 0 and stays at rest. A k above 1
  // raises the limit from the current speed again in each step it applies.
  const float limit = glm::length(velocity) * k;
  const float length = glm::length(next);
  if (length > limit && length > 0.0f) next *= limit / length;
  body->SetVelocity(next);
}

// --- JumpBullet ---

void JumpBullet::Describe(engine::Fields& fields) {
  Projectile::Describe(fields);
  fields("jumpCount", jumpCount);
  fields("offsetUpTarget", offsetUpTarget);
  fields("Mul", Mul);
}

void JumpBullet::Init(glm::vec3 _direc, int _damage, float _bulletSpeed, engine::LayerMask _layerTarget, int myLayer,
                      ProjectileReport report) {
  Projectile::Init(_direc, _damage, _bulletSpeed, _layerTarget, myLayer, std::move(report));
  StartChain();
}

void JumpBullet::Init(int _damage, engine::LayerMask _layerTarget, int myLayer, ProjectileReport report) {
  Projectile::Init(_damage, _layerTarget, myLayer, std::move(report));
  StartChain();
}

// The order matters: FindingTarget asks each unit whether it can take damage from the bullet's
// layer, so SetLayer must have run. Both read layerTarget, hence the call after the base Init.
void JumpBullet::StartChain() {
  SetLayer();
  currentJumpCount = 0;
  FindingTarget();
}

void JumpBullet::SetLayer() {
  const bool atFoes = layerTarget.Contains(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Enemy));
  Obj().SetLayer(LayerTagCtrl::NameToLayer(atFoes ? LayerTagCtrl::L_Bullet_Allies : LayerTagCtrl::L_Bullet_Enemy));
}

void JumpBullet::FindingTarget() {
  listTarget.clear();
  listTakeDamage.clear();
  glm::vec2 centre(Obj().Position());
  glm::vec2 size = kDefaultScreen;
  if (engine::Camera* camera = engine::Camera::Main(GetScene())) {
    const engine::WorldRect seen = camera->VisibleRect(GetScene().System<engine::RenderSystem>().ScreenSize());
    centre = seen.Center();
    size = seen.Size();
  }
  const int enemy = LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Enemy);
  // Searches a single layer: the enemies' if layerTarget holds it, otherwise the player's,
  // whatever else the mask contains.
  const engine::LayerMask search =
      engine::LayerMask{}.With(layerTarget.Contains(enemy) ? enemy : LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Player));
  std::vector<CanTakeDamage*> listed;
  std::vector<engine::Collider*> found;
  for (engine::Collider* c : engine::Physics2D::World().OverlapBoxAll(centre, size * Mul, 0.0f, search)) {
    CanTakeDamage* target = c->Obj().GetComponentInParent<CanTakeDamage>();
    if (!target) continue;
    // A unit with several colliders is listed once, by the first collider the query returned; that
    // collider's position later serves for sorting and as the flight goal.
    if (std::find(listed.begin(), listed.end(), target) != listed.end()) continue;
    if (!target->CheckCanTakeDamage(Obj().Layer())) continue;
    listed.push_back(target);
    found.push_back(c);
  }
  const glm::vec3 here = Obj().Position();
  std::stable_sort(found.begin(), found.end(), [&](engine::Collider* a, engine::Collider* b) {
    return glm::distance(here, a->Obj().Position()) < glm::distance(here, b->Obj().Position());
  });
  // Both lists are filled in the same sorted order, so one index names a collider and its damage
  // receiver.
  for (engine::Collider* c : found) {
    listTarget.emplace_back(c);
    weapons::HeldTarget held;
    held.Reset(c->Obj().GetComponentInParent<CanTakeDamage>());
    listTakeDamage.push_back(held);
  }
}

void JumpBullet::OnFrame() {
  if (stopped) return;
  if (active && !weapons::IsOutOfScreen(Obj().Position().x)) {
    MoveToTarget();
  } else {
    Stopmove();
  }
}

void JumpBullet::MoveToTarget() {
  // The jump count is also the list index, so a target passed over uses up a jump. With jumpCount
  // 3 and the second of four targets gone, the bullet strikes the first and the third.
  const size_t index = static_cast<size_t>(currentJumpCount);
  if (currentJumpCount == jumpCount || index >= listTarget.size()) return;
  engine::Collider* col = listTarget[index].Get();
  CanTakeDamage* target = listTakeDamage[index].Get();
  if (!col || !target) {
    // A listed target that is gone by now is passed over for the next one.
    ++currentJumpCount;
    if (static_cast<size_t>(currentJumpCount) >= listTarget.size()) Stopmove();
    return;
  }
  currentTarget = col->Obj().Position() + glm::vec3(0.0f, offsetUpTarget, 0.0f);
  const glm::vec3 here = Obj().Position();
  const glm::vec3 to = currentTarget - here;
  // The goal is read afresh each frame, so the bullet follows a moving unit. At speed 10 and a
  // frame of 0.02 s the step is 0.2: with 0.15 left it lands exactly on the point, with 0.5 left
  // it moves 0.2. Landing also covers a distance of 0, which would otherwise be divided by.
  const float step = speed * GetTime().deltaTime;
  const float left = glm::length(to);
  Obj().SetPosition(left <= step ? currentTarget : here + to / left * step);
  if (glm::distance(Obj().Position(), currentTarget) > kArrived) return;
  PlayFX(nullptr);
  PlaySFX(nullptr);
  const glm::vec3 point(col->ClosestPoint(glm::vec2(Obj().Position())), 0.0f);
  // Asked again on arrival, since the unit's state may have changed after it was listed. A refusal
  // reports a miss and ends the chain instead of moving on to the next target.
  if (target->CheckCanTakeDamage(Obj().Layer())) {
    invokeCbResult1(true, point);
    SendDamage(target);
    ++currentJumpCount;
    if (static_cast<size_t>(currentJumpCount) >= listTarget.size()) Stopmove();
  } else {
    invokeCbResult1(false, point);
    Stopmove();
  }
}

// Runs its body once: stopped guards against a second removal order and makes OnFrame return early
// from then on.
void JumpBullet::Stopmove() {
  if (stopped) return;
  stopped = true;
  active = false;
  if (engine::Rigidbody2D* body = rbBullet.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  GetScene().Destroy(&Obj(), kStopRemove);
}

void JumpBullet::PlayFX(engine::Collider*) {
  if (engine::Object* fx = FXExplosion.Get()) {
    // Spawns the effect only when the referenced object belongs to no scene; one already placed in
    // a scene is left alone.
    if (!fx->GetScene()) weapons::SpawnEffect(fx, Obj().Position(), 0.0f, weapons::CurrentMapObject());
  }
}

void JumpBullet::SendDamage(CanTakeDamage* canTakeDamage) {
  if (canTakeDamage) canTakeDamage->TakeDamage(damage, glm::vec2(0.0f), 0.0f);
}

bool JumpBullet::onSign(glm::vec3 target) const { return active && !weapons::IsOutOfScreen(target.x); }
