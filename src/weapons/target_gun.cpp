/*
 * Predicts ballistic paths and launches shells and missiles along them. TargetGun runs a feedback
 * loop: the launch velocity comes from the current speed factor, the factor is then nudged by
 * comparing the marker of an earlier landing point with the target, and drawing the arc moves the
 * marker for the next frame. AirStrike spawns delayed missiles, and the two test components draw
 * or fire single shots. Gravity scale is read from the bullet template's body, not from a live
 * shell, and absent point references count as the world origin.
 */
#include "weapons/target_gun.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "core/unit/unit_math.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/base_attack.h"
#include "weapons/battle_links.h"
#include "weapons/projectile.h"

ENGINE_COMPONENT(TargetGun);
ENGINE_COMPONENT(Trajectory);
ENGINE_COMPONENT(AirStrike);
ENGINE_COMPONENT(Test_Trajectory);
ENGINE_COMPONENT(Test_FireHoming);

namespace {

// The aimer works only while its gun is on screen, widened by these margins (world units).
constexpr float kAimMarginLeft = -1.0f;
constexpr float kAimMarginRight = 10.0f;
constexpr float kOnTarget = 0.1f;        // closer than this the speed factor stays
constexpr float kMinSpeedFactor = 0.1f;  // the range of a factor that aims at detected units
constexpr float kMaxSpeedFactor = 3.0f;
constexpr float kSmallestPush = 0.1f;  // a zero horizontal launch speed is taken as this
constexpr float kBarrelDegreesPerUnit = 2.0f;
constexpr float kBarrelFollow = 0.1f;  // the barrel turns a tenth of the way each frame
constexpr glm::vec3 kNoTargetAhead{10.0f, 0.0f, 0.0f};
// The physics solves velocities in this many passes a step; the path predictor follows it.
constexpr int kVelocityPasses = 8;

engine::Rigidbody2D* BodyOf(const engine::Object* prototype) {
  return prototype ? prototype->GetComponent<engine::Rigidbody2D>() : nullptr;
}

// Null when the attack, its bullet template or the template's body is absent; gravity scale then
// stays 1 in TargetGun and Test_Trajectory.
engine::Rigidbody2D* BulletBody(const BaseAttack* attack) { return attack ? BodyOf(attack->bullet.Get()) : nullptr; }

glm::vec3 Pos(const engine::Ref<engine::Object>& ref) { return ref.Get() ? ref->Position() : glm::vec3(0.0f); }

void ShowLine(engine::LineRenderer* line, const std::vector<glm::vec3>& points) {
  if (!line) return;
  line->useWorldSpace = true;
  line->positions.clear();
  for (const glm::vec3& p : points) line->positions.emplace_back(p.x, p.y);
}

}  // namespace

namespace ballistics {

// Updates velocity first and position after, so without drag point n lies at pos + n·velocity·h +
// ½·n·(n+1)·a, where a already contains h². `step` counts solver passes, not physics steps: 400
// points cover 50 steps of 8 passes. A null body means gravity scale 1 and no drag.
std::vector<glm::vec2> Plot(const engine::Rigidbody2D* rigidbody, glm::vec2 pos, glm::vec2 velocity, int step) {
  std::vector<glm::vec2> points;
  const float h = engine::kStepSeconds / static_cast<float>(kVelocityPasses);
  const float scale = rigidbody ? rigidbody->GravityScale() : 1.0f;
  const float drag = rigidbody ? rigidbody->Drag() : 0.0f;
  const glm::vec2 a = engine::Physics2D::World().Gravity() * scale * h * h;
  glm::vec2 m = velocity * h;
  const float k = 1.0f - h * drag;
  for (int i = 0; i < step; ++i) {
    m = (m + a) * k;
    pos += m;
    points.push_back(pos);
  }
  return points;
}

}  // namespace ballistics

// --- TargetGun ---

void TargetGun::Describe(engine::Fields& fields) {
  fields("multiple", multiple);
  fields("line", line);
  fields("resolution", resolution);
  fields("yLimit", yLimit);
  fields("linecastResolution", linecastResolution);
  fields("canHit", canHit);
  fields("baseAttack", baseAttack);
  fields("FirePoint", FirePoint);
  fields("MidlePoint", MidlePoint);
  fields("TargetPoint", TargetPoint);
  fields("speed", speed);
  fields("Barrel", Barrel);
  fields("targetPlayer", targetPlayer);
  fields("detectRadius", detectRadius);
  fields("layerDetect", layerDetect);
  fields("gizRadius", gizRadius);
}

void TargetGun::OnStart() { Initialized(); }

// Order matters: the detection layers must be settled before FindingTarget searches with them. The
// attack's speed replaces the configured factor, and a DroneFace among the parents replaces the
// configured layers.
void TargetGun::Initialized() {
  if (BaseAttack* attack = baseAttack.Get()) {
    speed = attack->speed;
    rbBullet.Reset(BulletBody(attack));
  }
  if (const DroneFace* drone = Obj().GetComponentInParent<DroneFace>()) layerDetect = drone->DetectLayers();
  FindingTarget();
  // A magnitude, as the arc formulas subtract the gravity term themselves.
  g = std::abs(engine::Physics2D::World().Gravity().y);
}

float TargetGun::GravityScale() const {
  const engine::Rigidbody2D* body = rbBullet.Get();
  return body ? body->GravityScale() : 1.0f;
}

void TargetGun::FindingTarget() {
  if (targetPlayer) {
    // A revive replaces the tank: it is looked up afresh every time, and the aim holds without one.
    if (PlayerController* player = weapons::Player()) Target = player->Obj().Position();
    return;
  }
  const glm::vec3 here = Obj().Position();
  if (engine::Collider* found = engine::Physics2D::World().OverlapCircle(glm::vec2(here), detectRadius, layerDetect)) {
    Target = found->Obj().Position();
  } else {
    // With nothing detected the aim rests 10 units to the right, the side such guns fire to.
    Target = here + kNoTargetAhead;
  }
}

// Off screen nothing below runs, so speed factor, marker and line keep their last state. The
// velocity is taken before the factor is trimmed, so a change shows in the arc one frame later.
void TargetGun::OnFrame() {
  if (weapons::IsOutOfScreen(Obj().Position().x, kAimMarginLeft, kAimMarginRight)) return;
  const glm::vec3 launch = Pos(MidlePoint) - Pos(FirePoint);
  velocity = speed * glm::vec2(launch.x, launch.y);
  FindingTarget();
  engine::Object* marker = TargetPoint.Get();
  const float markerX = marker ? marker->Position().x : 0.0f;
  // Only x is compared, against the marker left by an earlier RenderArc.
  if (std::abs(Target.x - markerX) >= kOnTarget) {
    // A gun at the player fires towards negative x, a gun at detected units towards positive x.
    const float s = targetPlayer ? 1.0f : -1.0f;
    // Scaling by deltaTime keeps the rate independent of the frame rate: multiple 10 over a 0.02
    // second frame changes the factor by 0.2. Take a marker at x 2 and a target at x 5: a gun at
    // the player shoots too far left, so the factor drops; a gun at detected units falls short, so
    // it grows.
    const float change = multiple * GetTime().deltaTime * s;
    if (Target.x > markerX) speed -= change;
    if (Target.x < markerX) speed += change;
    if (!targetPlayer) speed = std::clamp(speed, kMinSpeedFactor, kMaxSpeedFactor);
    if (Barrel.Get()) ChangeAngleBarrel();
  }
  RenderArc();
}

void TargetGun::RenderArc() { ShowLine(line.Get(), CalculateLineArray()); }

// MaxTimeX comes first because it may alter velocity, which the points below depend on. A
// resolution of 30 yields 31 points, both ends included; zero or less is treated as one segment.
std::vector<glm::vec3> TargetGun::CalculateLineArray() {
  const float total = MaxTimeX();
  std::vector<glm::vec3> points;
  const int n = std::max(resolution, 1);
  for (int i = 0; i <= n; ++i)
    points.push_back(CalculateLinePoint(total / static_cast<float>(n) * static_cast<float>(i)));
  return points;
}

float TargetGun::MaxTimeX() {
  // Written back to the member, so that HitPosition and the drawn points use the same nonzero
  // speed as the division. A landing 12 units to the left at velocity.x -6 gives 2 seconds.
  if (velocity.x == 0.0f) velocity.x = kSmallestPush;
  return (HitPosition().x - Pos(FirePoint).x) / velocity.x;
}

// The later root of F.y + v·t − ½·g·t² = yLimit. With g 10, v 10 and the fire point 40 above
// yLimit it is (10 + 30) / 10 = 4 seconds. A fire point at or above yLimit keeps the square root
// real.
float TargetGun::MaxTimeY() const {
  if (g == 0.0f) return 0.0f;
  const float v = velocity.y;
  return (v + std::sqrt(v * v + 2.0f * g * (Pos(FirePoint).y - yLimit))) / g;
}

glm::vec3 TargetGun::CalculateLinePoint(float t) const {
  const glm::vec3 f = Pos(FirePoint);
  return {velocity.x * t + f.x, velocity.y * t - 0.5f * g * GravityScale() * t * t + f.y, 0.0f};
}

// Walks the arc in straight slices and stops at the first that meets canHit, so the earliest
// contact wins. The loop includes i = n, so 16 slices make up to 17 casts, the last one reaching
// past the total time. With no hit the marker stays where it was.
glm::vec3 TargetGun::HitPosition() {
  const float total = MaxTimeY();
  const int n = std::max(linecastResolution, 1);
  const float slice = total / static_cast<float>(n);
  for (int i = 0; i <= n; ++i) {
    const glm::vec3 a = CalculateLinePoint(slice * static_cast<float>(i));
    const glm::vec3 b = CalculateLinePoint(slice * static_cast<float>(i + 1));
    const engine::RaycastHit2D hit = engine::Physics2D::World().Linecast(glm::vec2(a), glm::vec2(b), canHit);
    if (!hit) continue;
    if (engine::Object* marker = TargetPoint.Get()) {
      glm::vec3 at(hit.point, 0.0f);
      if (!targetPlayer) {
        const float x = Obj().Position().x;
        // Only the marker is held within detectRadius; the returned point stays unclamped, so the
        // arc still ends at the contact.
        at.x = std::clamp(at.x, x - detectRadius, x + detectRadius);
      }
      marker->SetPosition(at);
    }
    return glm::vec3(hit.point, 0.0f);
  }
  return CalculateLinePoint(MaxTimeY());
}

// A marker 15 units away asks for -30 degrees; from 0 the barrel goes to -3, then to -5.7. OnFrame
// calls this only while the marker is off target, so the barrel stops turning once the two meet.
void TargetGun::ChangeAngleBarrel() {
  engine::Object* barrel = Barrel.Get();
  engine::Object* marker = TargetPoint.Get();
  if (!barrel || !marker) return;
  const float d = kBarrelDegreesPerUnit * std::abs(Obj().Position().x - marker->Position().x);
  barrel->SetRotation(unit_math::LerpAngle(barrel->Rotation(), -d, kBarrelFollow));
}

// --- Trajectory ---

void Trajectory::Describe(engine::Fields& fields) {
  fields("baseTank", baseTank);
  fields("drawTrajectory", drawTrajectory);
  fields("lineRenderer", lineRenderer);
  fields("FirePoint", FirePoint);
  fields("MidlePoint", MidlePoint);
  fields("speedBullet", speedBullet);
  fields("trajectoryLenght", trajectoryLenght);
  fields("baseAttack", baseAttack);
}

void Trajectory::OnStart() {
  if (BaseAttack* attack = baseAttack.Get()) rbBullet.Reset(BulletBody(attack));
}

// --- AirStrike ---

void AirStrike::Describe(engine::Fields& fields) {
  fields("lineRenderer", lineRenderer);
  fields("MidlePoint", MidlePoint);
  fields("SpawnPoint", SpawnPoint);
  fields("trajectoryLenght", trajectoryLenght);
  fields("speedMissle", speedMissle);
  fields("damage", damage);
  fields("layerTarget", layerTarget);
  fields("rbMissle", rbMissle);
  fields("prefMissle", prefMissle);
  fields("isDrawTrajectory", isDrawTrajectory);
  fields("m_bulletLayer", m_bulletLayer);
}

// Each missile gets its own routine, started at once. Its start position is fixed at the call,
// while its flight direction is read in Spawn when it leaves. With disBtw 2 and timeBtw 0.5 the
// third missile appears after 1 second, 4 units to the right.
void AirStrike::SpawnMissle(int missleNum, float disBtw, float timeBtw) {
  for (int i = 0; i < missleNum; ++i) {
    const float step = static_cast<float>(i);
    StartRoutine(SpawnLater(step * timeBtw, Pos(SpawnPoint) + glm::vec3(step * disBtw, 0.0f, 0.0f)));
  }
}

void AirStrike::SpawnMissle1Point(int missleNum, float timeBtw) {
  for (int i = 0; i < missleNum; ++i) StartRoutine(SpawnLater(static_cast<float>(i) * timeBtw, Pos(SpawnPoint)));
}

// The position is taken by value: the coroutine outlives the caller's temporary, and a reference
// would dangle after the wait.
engine::Routine AirStrike::SpawnLater(float delay, glm::vec3 pos) {
  co_await engine::Seconds(delay);
  Spawn(pos);
}

void AirStrike::Spawn(glm::vec3 pos) {
  const engine::Object* prototype = prefMissle.Get();
  if (!prototype) return;
  engine::Object* made = engine::Instantiate(*prototype, pos, 0.0f, weapons::CurrentMapObject());
  if (Projectile* missile = made->GetComponent<Projectile>()) {
    // The direction does not depend on pos, so the missiles of a row fly parallel as long as the
    // two points keep their offset.
    missile->Init(Pos(MidlePoint) - Pos(SpawnPoint), damage, speedMissle, layerTarget, m_bulletLayer, nullptr);
  }
}

void AirStrike::OnFrame() {
  if (!isDrawTrajectory) return;
  direc = Pos(MidlePoint) - Pos(SpawnPoint);
  const auto path = Plot(rbMissle.Get(), glm::vec2(Obj().Position()), glm::vec2(direc) * speedMissle, trajectoryLenght);
  std::vector<glm::vec3> points;
  for (const glm::vec2& p : path) points.emplace_back(p, 0.0f);
  ShowLine(lineRenderer.Get(), points);
}

// --- Test_Trajectory ---

void Test_Trajectory::Describe(engine::Fields& fields) {
  fields("baseAttack", baseAttack);
  fields("line", line);
  fields("FirePoint", FirePoint);
  fields("MidlePoint", MidlePoint);
  fields("TargetPoint", TargetPoint);
  fields("canHit", canHit);
  fields("resolution", resolution);
  fields("linecastResolution", linecastResolution);
  fields("yLimit", yLimit);
}

void Test_Trajectory::OnStart() {
  if (const engine::Rigidbody2D* body = BulletBody(baseAttack.Get())) gravityScale = body->GravityScale();
  g = std::abs(engine::Physics2D::World().Gravity().y);
}

void Test_Trajectory::OnFrame() {
  const float factor = baseAttack.Get() ? baseAttack->speed : 1.0f;
  const glm::vec3 launch = Pos(MidlePoint) - Pos(FirePoint);
  velocity = factor * glm::vec2(launch.x, launch.y);
  engine::Log::Debug("Vel = ({}, {})", velocity.x, velocity.y);
  const glm::vec3 f = Pos(FirePoint);
  // Captures velocity by reference, so the zero-speed replacement further down also reaches the
  // drawn points.
  auto at = [&](float t) {
    return glm::vec3(velocity.x * t + f.x, velocity.y * t - 0.5f * g * gravityScale * t * t + f.y, 0.0f);
  };
  const float fall =
      g == 0.0f ? 0.0f : (velocity.y + std::sqrt(velocity.y * velocity.y + 2.0f * g * (f.y - yLimit))) / g;
  glm::vec3 end = at(fall);
  const int n = std::max(linecastResolution, 1);
  for (int i = 0; i <= n; ++i) {
    const float slice = fall / static_cast<float>(n);
    const engine::RaycastHit2D hit = engine::Physics2D::World().Linecast(
        glm::vec2(at(slice * static_cast<float>(i))), glm::vec2(at(slice * static_cast<float>(i + 1))), canHit);
    if (!hit) continue;
    end = glm::vec3(hit.point, 0.0f);
    if (engine::Object* marker = TargetPoint.Get()) marker->SetPosition(end);
    break;
  }
  if (velocity.x == 0.0f) velocity.x = kSmallestPush;
  const float total = (end.x - f.x) / velocity.x;
  std::vector<glm::vec3> points;
  const int segments = std::max(resolution, 1);
  for (int i = 0; i <= segments; ++i)
    points.push_back(at(total / static_cast<float>(segments) * static_cast<float>(i)));
  ShowLine(line.Get(), points);
}

// Fires with the velocity of the last OnFrame, which is zero before the first. That velocity
// already contains the attack's factor, hence the speed of 1; the damage is 0.
void Test_Trajectory::SpawnBullet() {
  const engine::Object* prototype = baseAttack.Get() ? baseAttack->bullet.Get() : nullptr;
  if (!prototype) return;
  engine::Object* made = engine::Instantiate(*prototype, &Obj());
  made->SetPosition(Pos(FirePoint));
  if (Projectile* p = made->GetComponent<Projectile>()) {
    p->Init(glm::vec3(velocity, 0.0f), 0, 1.0f, canHit, Obj().Layer(), nullptr);
  }
}

// --- Test_FireHoming ---

void Test_FireHoming::Describe(engine::Fields& fields) {
  fields("m_projectile", m_projectile);
  fields("dir", dir);
  fields("m_launchIntensity", m_launchIntensity);
  fields("layerMask", layerMask);
  fields("FirePoint", FirePoint);
  fields("MiddlePoint", MiddlePoint);
}

void Test_FireHoming::Fire() {
  const engine::Object* prototype = m_projectile.Get();
  if (!prototype) return;
  engine::Object* made =
      engine::Instantiate(*prototype, Obj().Position(), Obj().Rotation(), weapons::CurrentMapObject());
  engine::Rigidbody2D* body = made->GetComponent<engine::Rigidbody2D>();
  Projectile* p = made->GetComponent<Projectile>();
  if (!body || !p) return;
  p->Init(dir, 1, 1.0f, layerMask, Obj().Layer(), nullptr);
  const float mass = body->Mass() > 0.0f ? body->Mass() : 1.0f;
  // The push acts as an impulse on top of the velocity the body has after Init: intensity 4 along
  // (1, 0) on mass 2 adds 2 units a second. A mass that is not positive counts as 1, which avoids
  // dividing by zero.
  body->SetVelocity(body->Velocity() + m_launchIntensity * glm::vec2(dir.x, dir.y) / mass);
}
