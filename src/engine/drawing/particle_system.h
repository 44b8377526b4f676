#pragma once
// Particles: sparks, smoke, dirt. A system emits particles over time and in bursts from a
// shape, moves them under gravity and drag, and changes their size, colour and spin over their
// lifetime. It simulates in the frame phase, drawing its chances from a generator of its own
// that is seeded from the scene's FxRng (or its own seed), so effects never touch the battle's
// generator and a run without pictures plays out the same.
//
//   "ParticleSystem": { "duration": 0.3, "looping": false, "maxParticles": 40,
//     "startLifetime": [0.3, 0.5], "startSpeed": [3, 6], "startSize": [0.2, 0.4],
//     "bursts": [{ "time": 0, "count": [12, 16] }], "shape": { "kind": "Cone", "angle": 30 },
//     "gravity": [0, -9.8], "sizeOverLifetime": [{ "time": 0, "value": 1 }, { "time": 1, "value": 0 }],
//     "sprite": "test/dot", "additive": true, "sortingLayer": "Effects", "stopAction": "Destroy" }
//
// Shapes emit along their axis, which is the object's x axis turned by the shape's rotation:
// a cone within `angle` degrees of it from a line `radius` across; a circle outwards from
// within `radius` (from its rim when fromEdge), over `arc` degrees; a box of `box` size, along
// the axis within `angle` degrees. Sizes are world units across the sprite's width. In World
// space particles stay where they were emitted when the object moves; in Local space they move
// with it. Times are game seconds.

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/drawing/renderable.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/drawing/value_fields.h"

namespace engine {

ENGINE_ENUM(ParticleShapeKind, uint8_t, Cone, Circle, Box)
ENGINE_ENUM(SimulationSpace, uint8_t, Local, World)
ENGINE_ENUM(ParticleStopAction, uint8_t, None, Disable, Destroy)

struct ParticleShape {
  ParticleShapeKind kind = ParticleShapeKind::Cone;
  float angle = 25.0f;    // degrees either side of the axis (cone, box)
  float radius = 0.0f;    // world units (cone: half the emitting line; circle)
  float arc = 360.0f;     // degrees of the circle, counter-clockwise from the axis
  bool fromEdge = false;  // circle: emit from the rim only
  glm::vec2 box{1.0f, 1.0f};
  float rotation = 0.0f;  // degrees from the object's x axis to the shape's axis

  void Describe(Fields& fields);
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle of the system
  IntRange count{10};
  int cycles = 1;
  float interval = 0.1f;  // seconds between cycles

  void Describe(Fields& fields);
};

struct Particle {
  glm::vec2 position{0.0f};  // in the simulation space
  glm::vec2 velocity{0.0f};  // units a second
  float rotation = 0.0f;     // degrees
  float spin = 0.0f;         // degrees a second
  float size = 1.0f;         // world units across, at the start
  float age = 0.0f;          // seconds
  float lifetime = 1.0f;     // seconds
  Color color = colors::kWhite;
};

class ParticleSystem : public Renderable {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  bool Animates() const override { return true; }
  void Animate() override;
  void Submit(const DrawContext& context) const override;
  bool Bounds(float unitsPerPixel, WorldRect& bounds) const override;

  /// Starts emitting from the beginning of the duration (keeps the living particles).
  void Play();
  /// Stops emitting; the living particles play out.
  void Stop();
  /// Removes every particle.
  void Clear();
  /// Emits this many particles now, playing or not.
  void Emit(int count);
  /// Emitting, or still showing particles of the current play.
  bool IsPlaying() const { return run->playing || (run->played && !run->particles.empty()); }
  bool IsEmitting() const { return run->playing; }
  int ParticleCount() const { return static_cast<int>(run->particles.size()); }
  const std::vector<Particle>& Particles() const { return run->particles; }
  /// Seconds into the current cycle.
  float PlayTime() const { return run->cycleTime; }

  /// A particle's look now: size (world units across) and colour, after the over-lifetime curves.
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

  float duration = 5.0f;  // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;  // seconds
  int maxParticles = 1000;
  uint32_t seed = 0;  // 0: drawn from the scene's FxRng at each Play
  FloatRange startLifetime{1.0f};
  FloatRange startSpeed{5.0f};
  FloatRange startSize{1.0f};
  FloatRange startRotation{0.0f};  // degrees
  ColorRange startColor;
  float emissionRate = 10.0f;  // particles a second
  std::vector<ParticleBurst> bursts;
  ParticleShape shape;
  glm::vec2 gravity{0.0f, 0.0f};  // world units a second squared, in the world's directions
  float drag = 0.0f;              // share of speed lost a second
  SimulationSpace simulationSpace = SimulationSpace::Local;
  glm::vec2 velocityOverLifetime{0.0f, 0.0f};  // added, units a second, in the simulation space
  CurveField sizeOverLifetime;                 // multiplies the start size over 0..1 of life
  GradientField colorOverLifetime;             // multiplies the start colour over 0..1 of life
  FloatRange rotationOverLifetime{0.0f};       // degrees a second
  Asset<SpriteAsset> sprite;                   // none: plain squares
  bool additive = false;
  ParticleStopAction stopAction = ParticleStopAction::None;

 private:
  struct Run {
    std::vector<Particle> particles;  // oldest first
    Random random{1};
    bool playing = false;
    bool played = false;  // since the last Play, not yet finished
    float delayLeft = 0.0f;
    float cycleTime = 0.0f;
    bool cycleStarted = false;  // bursts at the cycle's time 0 have fired
    float emitDebt = 0.0f;      // particles owed by the emission rate
    WorldRect extent;           // of the particles in the simulation space, grown by their size
  };

  void Simulate(float dt);
  void Move(float dt, const glm::mat3& toWorld);
  void Emit(int count, const glm::mat3& toWorld);
  void EmitOne(const glm::mat3& toWorld);
  void EmitBursts(float from, float to, bool includeFrom, const glm::mat3& toWorld);
  void Finish();

  Uncopied<Run> run;
  mutable Uncopied<std::vector<Vertex>> scratchVertices;
  mutable Uncopied<std::vector<int>> scratchIndices;
};

}  // namespace engine
