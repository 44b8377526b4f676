/*
 * Simulates particles on the CPU and turns them into quads for the draw list. Animate runs
 * Simulate, which first ages and moves the living particles, then emits what falls due, and runs
 * the stop action once emission has ended and no particle is left. Submit builds the quads, and
 * Bounds reports the extent that the simulation has kept up to date. The state of a play sits in
 * Run, which a copy of the component does not inherit. Random choices come from Run's generator,
 * so adding or reordering a draw changes how a given seed looks.
 */
#include "engine/drawing/particle_system.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

namespace {

constexpr float kMinDuration = 0.01f;  // seconds; a shorter cycle would loop without end
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr int kMaxParticlesLimit = 100000;

glm::vec2 Direction(float degrees) {
  const float radians = degrees * kDegreesToRadians;
  return {std::cos(radians), std::sin(radians)};
}

glm::vec2 Rotate(glm::vec2 v, float degrees) {
  const glm::vec2 d = Direction(degrees);
  return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

// Square root of the area factor, one number for a scale that may be uneven: scaling by 4 and 1
// gives 2. The absolute value keeps a mirrored transform from yielding the root of a negative
// number.
float AreaScale(const glm::mat3& m) { return std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0])); }

}  // namespace

void ParticleShape::Describe(Fields& fields) {
  fields("kind", kind);
  fields("angle", angle);
  fields("radius", radius);
  fields("arc", arc);
  fields("fromEdge", fromEdge);
  fields("box", box);
  fields("rotation", rotation);
}

void ParticleBurst::Describe(Fields& fields) {
  fields("time", time);
  fields("count", count);
  fields("cycles", cycles);
  fields("interval", interval);
}

void ParticleSystem::Describe(Fields& fields) {
  Renderable::Describe(fields);
  fields("duration", duration);
  fields("looping", looping);
  fields("playOnAwake", playOnAwake);
  fields("startDelay", startDelay);
  fields("maxParticles", maxParticles);
  fields("seed", seed);
  fields("startLifetime", startLifetime);
  fields("startSpeed", startSpeed);
  fields("startSize", startSize);
  fields("startRotation", startRotation);
  fields("startColor", startColor);
  fields("emissionRate", emissionRate);
  fields("bursts", bursts);
  fields("shape", shape);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("simulationSpace", simulationSpace);
  fields("velocityOverLifetime", velocityOverLifetime);
  fields("sizeOverLifetime", sizeOverLifetime);
  fields("colorOverLifetime", colorOverLifetime);
  fields("rotationOverLifetime", rotationOverLifetime);
  fields("sprite", sprite);
  fields("additive", additive);
  fields("stopAction", stopAction);
}

void ParticleSystem::OnCreate() {
  Renderable::OnCreate();
  const bool rangesValid =
      startLifetime.Valid() && startSpeed.Valid() && startSize.Valid() && startRotation.Valid() && startColor.Valid() &&
      rotationOverLifetime.Valid() &&
      std::all_of(bursts.begin(), bursts.end(), [](const ParticleBurst& b) { return b.count.Valid(); });
  // The bad range is reported and the component carries on with it.
  if (!rangesValid) Log::Error("{}: ParticleSystem: a range takes one value or two", Obj().Path());
  // A negative limit becomes 0, at which EmitOne drops every particle.
  maxParticles = std::clamp(maxParticles, 0, kMaxParticlesLimit);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  Run& r = *run;
  r.playing = true;
  r.played = true;
  r.delayLeft = startDelay;
  r.cycleTime = 0.0f;
  // Lets the first step of the new play include time 0, so a burst placed there fires.
  r.cycleStarted = false;
  r.emitDebt = 0.0f;
  r.random.Seed(seed != 0 ? seed : FxRng().NextUint());
}

// Leaves played set, so Simulate keeps running until the last particle is gone and then calls
// Finish.
void ParticleSystem::Stop() { run->playing = false; }

// Leaves playing and played alone: a system still emitting goes on, and a stopped one finishes at
// its next Simulate.
void ParticleSystem::Clear() {
  run->particles.clear();
  run->extent = {};
}

void ParticleSystem::Emit(int count) { Emit(count, Obj().WorldMatrix()); }

void ParticleSystem::Emit(int count, const glm::mat3& toWorld) {
  for (int i = 0; i < count; ++i) EmitOne(toWorld);
}

void ParticleSystem::EmitOne(const glm::mat3& toWorld) {
  Run& r = *run;
  // At the limit the particle is dropped, not queued, and no random number is drawn for it.
  if (static_cast<int>(r.particles.size()) >= maxParticles) return;
  Random& random = r.random;
  glm::vec2 offset{0.0f};
  float heading = 0.0f;  // degrees from the shape's axis
  switch (shape.kind) {
    case ParticleShapeKind::Cone:
      // Offsets are in the shape's own frame, x along the axis and y across it, until Rotate turns
      // them below.
      offset = {0.0f, random.Range(-shape.radius, shape.radius)};
      heading = random.Range(-shape.angle, shape.angle);
      break;
    case ParticleShapeKind::Circle: {
      heading = random.Range(0.0f, shape.arc);
      // The square root spreads particles evenly over the disc's area. A draw of 0.25 lands at
      // half the radius, and the inner half of the radius holds just a quarter of the area.
      const float reach = shape.fromEdge ? shape.radius : shape.radius * std::sqrt(random.Value());
      offset = Direction(heading) * reach;
      break;
    }
    case ParticleShapeKind::Box:
      offset = {random.Range(-shape.box.x * 0.5f, shape.box.x * 0.5f),
                random.Range(-shape.box.y * 0.5f, shape.box.y * 0.5f)};
      heading = random.Range(-shape.angle, shape.angle);
      break;
  }
  Particle particle;
  particle.position = Rotate(offset, shape.rotation);
  particle.velocity = Direction(shape.rotation + heading) * startSpeed.Pick(random);
  // Kept above zero because SizeOf and ColorOf divide by the lifetime.
  particle.lifetime = std::max(startLifetime.Pick(random), kMinDuration);
  particle.size = startSize.Pick(random);
  particle.rotation = startRotation.Pick(random);
  particle.spin = rotationOverLifetime.Pick(random);
  particle.color = startColor.Pick(random);
  // World space bakes the object's transform in at birth, so later movement of the object leaves
  // the particle alone. Local particles stay untransformed here and get the current transform in
  // Submit and Bounds.
  if (simulationSpace == SimulationSpace::World) {
    // The 2x2 part carries no translation, which must not leak into a velocity.
    const glm::mat2 linear(toWorld);
    particle.position = glm::vec2(toWorld * glm::vec3(particle.position, 1.0f));
    particle.velocity = linear * particle.velocity;
    particle.size *= AreaScale(toWorld);
    const glm::vec2 axis = linear[0];
    particle.rotation += std::atan2(axis.y, axis.x) / kDegreesToRadians;
  }
  r.particles.push_back(particle);
}

// Fires the bursts whose time lies in (from, to]. The open start keeps a burst on the border of
// two steps from firing twice; includeFrom closes it for a cycle's first step. With time 0, three
// cycles and interval 0.1, a burst fires at 0, 0.1 and 0.2. A time beyond the system's cycle is
// not reached.
void ParticleSystem::EmitBursts(float from, float to, bool includeFrom, const glm::mat3& toWorld) {
  for (const ParticleBurst& burst : bursts) {
    for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
      const float at = burst.time + static_cast<float>(cycle) * burst.interval;
      if ((at > from || (includeFrom && at == from)) && at <= to) Emit(burst.count.Pick(run->random), toWorld);
    }
  }
}

void ParticleSystem::Animate() { Simulate(GetTime().deltaTime); }

void ParticleSystem::Move(float dt, const glm::mat3& toWorld) {
  Run& r = *run;
  // Ageing and removal come first, so the loop below moves survivors alone and their age stays
  // below their lifetime. The order of the rest is kept.
  std::erase_if(r.particles, [dt](Particle& p) {
    p.age += dt;
    return p.age >= p.lifetime;
  });
  if (r.particles.empty()) {
    r.extent = {};
    return;
  }
  // Gravity points down the world; a local simulation sees it through the object's transform.
  glm::vec2 pull = gravity;
  if (simulationSpace == SimulationSpace::Local && pull != glm::vec2{0.0f}) {
    // The inverse takes the world direction into the object's frame. For an object turned 90
    // degrees counter-clockwise, gravity (0, -10) becomes (-10, 0).
    pull = glm::inverse(glm::mat2(toWorld)) * pull;
  }
  // Drag 2 over 0.1 seconds keeps 0.8 of the speed. The floor stops a long frame from reversing
  // it: drag 5 over 0.5 seconds would give -1.5.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  // Starts from a real particle, since a default rectangle would pull the origin into the extent.
  WorldRect extent{r.particles.front().position, r.particles.front().position};
  for (Particle& p : r.particles) {
    p.velocity = (p.velocity + pull * dt) * keep;
    // The extra velocity shifts the position without entering p.velocity, so it neither builds up
    // nor suffers drag.
    p.position += (p.velocity + velocityOverLifetime) * dt;
    p.rotation += p.spin * dt;
    const float reach = SizeOf(p);
    extent = extent.Union({p.position - glm::vec2{reach}, p.position + glm::vec2{reach}});
  }
  r.extent = extent;
}

void ParticleSystem::Simulate(float dt) {
  Run& r = *run;
  // Played alone is reason enough to go on: a play whose particles are gone still has to reach
  // Finish.
  if (!r.playing && r.particles.empty() && !r.played) return;
  const glm::mat3& toWorld = Obj().WorldMatrix();
  // Moving before emitting shows new particles at their birth place with age 0 in this frame.
  Move(dt, toWorld);

  const size_t before = r.particles.size();
  float left = dt;
  // The delay uses up part of the frame: with 0.04 left of it and a dt of 0.1, emission gets 0.06.
  if (r.playing && r.delayLeft > 0.0f) {
    const float waited = std::min(left, r.delayLeft);
    r.delayLeft -= waited;
    left -= waited;
  }
  const float cycle = std::max(duration, kMinDuration);
  // One turn per cycle touched by the frame. With a duration of 0.3, looping, a dt of 0.7 from
  // time 0 runs steps of 0.3, 0.3 and 0.1.
  while (r.playing && r.delayLeft <= 0.0f) {
    const float from = r.cycleTime;
    const float step = std::min(left, cycle - from);
    const float to = from + step;
    EmitBursts(from, to, !r.cycleStarted, toWorld);
    r.cycleStarted = true;
    // Fractions carry over between frames. At 10 a second and steps of 0.016, the debt grows by
    // 0.16 and reaches 1.12 on the seventh step, which emits one particle and keeps 0.12.
    r.emitDebt += step * emissionRate;
    const float whole = std::floor(r.emitDebt);
    r.emitDebt -= whole;
    Emit(static_cast<int>(whole), toWorld);
    r.cycleTime = to;
    left -= step;
    if (r.cycleTime < cycle) break;
    if (!looping) {
      r.playing = false;
      break;
    }
    r.cycleTime = 0.0f;
    r.cycleStarted = false;
    if (left <= 0.0f) break;
  }
  // Move measured the extent before these particles existed, so they are added here.
  for (size_t i = before; i < r.particles.size(); ++i) {
    const Particle& p = r.particles[i];
    const float reach = SizeOf(p);
    const WorldRect around{p.position - glm::vec2{reach}, p.position + glm::vec2{reach}};
    r.extent = before == 0 && i == 0 ? around : r.extent.Union(around);
  }

  if (r.played && !r.playing && r.particles.empty()) Finish();
}

void ParticleSystem::Finish() {
  // Cleared before the action, so that one play triggers it once.
  run->played = false;
  switch (stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: Obj().SetActive(false); break;
    case ParticleStopAction::Destroy: GetScene().Destroy(&Obj()); break;
  }
}

// The curve is read at the share of life spent, so 0.5 seconds into a lifetime of 2 reads it at
// 0.25.
float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * sizeOverLifetime.Evaluate(particle.age / particle.lifetime, 1.0f);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  if (colorOverLifetime.Empty()) return particle.color;
  return particle.color * colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

bool ParticleSystem::Bounds(float, WorldRect& bounds) const {
  if (run->particles.empty()) return false;
  if (simulationSpace == SimulationSpace::World) {
    bounds = run->extent;
    return true;
  }
  const Affine2 place = ToAffine(Obj().WorldMatrix());
  const WorldRect& e = run->extent;
  // A turned rectangle can reach furthest at any corner, so min and max alone would not do.
  const std::array<glm::vec2, 4> corners{place.Apply(e.min), place.Apply({e.max.x, e.min.y}), place.Apply(e.max),
                                         place.Apply({e.min.x, e.max.y})};
  bounds = WorldRect::Around(corners);
  return true;
}

void ParticleSystem::Submit(const DrawContext& context) const {
  const std::vector<Particle>& all = run->particles;
  if (all.empty()) return;
  Sprite art;
  if (const SpriteAsset* asset = sprite.Get()) {
    art = context.renderer.FindSprite(asset->name);
    // A sprite that is set but not found draws nothing, whereas no sprite at all draws plain
    // squares.
    if (!art.Valid()) return;
  }
  // Size is the width, and the height follows the picture: 64 by 32 pixels gives 0.5.
  const float aspect = art.Valid() && art.size.x > 0.0f ? art.size.y / art.size.x : 1.0f;
  const bool local = simulationSpace == SimulationSpace::Local;
  const Affine2 place = local ? ToAffine(Obj().WorldMatrix()) : Affine2{};
  // These buffers outlive the call, so clearing them keeps their memory for the next frame.
  std::vector<Vertex>& vertices = *scratchVertices;
  std::vector<int>& indices = *scratchIndices;
  vertices.clear();
  indices.clear();
  static constexpr std::array<glm::vec2, 4> kCorners{glm::vec2{-0.5f, -0.5f}, glm::vec2{0.5f, -0.5f},
                                                     glm::vec2{0.5f, 0.5f}, glm::vec2{-0.5f, 0.5f}};
  for (const Particle& p : all) {
    const float size = SizeOf(p);
    if (size <= 0.0f) continue;
    const Color tint = ColorOf(p);
    const glm::vec2 across = Direction(p.rotation) * size;
    const glm::vec2 up = glm::vec2{-across.y, across.x} * aspect;
    const int first = static_cast<int>(vertices.size());
    for (glm::vec2 corner : kCorners) {
      const glm::vec2 at = p.position + across * corner.x + up * corner.y;
      vertices.push_back({local ? place.Apply(at) : at, corner + glm::vec2{0.5f}, tint});
    }
    // Indices count from the quad's first vertex: the second quad drawn uses 4, 5, 6, 4, 6, 7.
    for (int index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
  }
  // The whole system goes out in one call. The style is white because the vertices already carry
  // each particle's tint.
  context.list.AddTriangles(art.Valid() ? &art : nullptr, vertices, indices, Style(colors::kWhite, additive));
}

}  // namespace engine
