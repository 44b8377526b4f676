// Particles: chance from the effects' generator only, emission by rate and bursts, the play
// lifecycle with its stop actions, and the two simulation spaces.

#include "engine/drawing/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing_test_support.h"

namespace engine::test {
namespace {

// Runs particle systems in small scenes for a set number of ticks and checks how many particles
// live, where they are and whether the system still plays. Spray builds a system full of random
// ranges, Simulated runs one in a scene of its own, and Same compares two results exactly. A
// system starts playing when it is added, so tests that need their own seed or fields from the
// first moment call Play again after setting them.
constexpr int kOneSecond = 60;  // ticks

// The start values are ranges, so births draw chance numbers and another seed shows in the result.
// The burst reads as time, count, cycles and interval: 10 to 20 particles, once, at 0 seconds.
ParticleSystem* Spray(Scene& scene) {
  auto* spray = scene.CreateObject("Spray")->AddComponent<ParticleSystem>();
  spray->emissionRate = 120.0f;
  spray->startLifetime = {0.5f, 1.5f};
  spray->startSpeed = {1.0f, 4.0f};
  spray->startSize = {0.1f, 0.3f};
  spray->startRotation = {0.0f, 360.0f};
  spray->startColor = {colors::kWhite, Color{1.0f, 0.5f, 0.0f, 1.0f}};
  spray->rotationOverLifetime = {-90.0f, 90.0f};
  spray->shape.kind = ParticleShapeKind::Circle;
  spray->shape.radius = 0.5f;
  spray->gravity = {0.0f, -9.8f};
  spray->bursts = {{0.0f, {10, 20}, 1, 0.0f}};
  return spray;
}

// Both generators are seeded before Spray, because the system can draw as soon as it is added. The
// battle state is copied before and after the run, so even one draw from it would show. The
// particles are returned by value since the scene ends with the function.
std::vector<Particle> Simulated(uint32_t fxSeed, bool& battleUntouched) {
  Scene scene;
  scene.Rng().Seed(77);
  scene.FxRng().Seed(fxSeed);
  const Random::State battle = scene.Rng().GetState();
  Spray(scene);
  Ticks(scene, kOneSecond);
  const Random::State after = scene.Rng().GetState();
  battleUntouched = std::equal(std::begin(battle.s), std::end(battle.s), std::begin(after.s));
  return scene.FindComponent<ParticleSystem>()->Particles();
}

bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].size != b[i].size ||
        a[i].rotation != b[i].rotation || a[i].lifetime != b[i].lifetime || !(a[i].color == b[i].color)) {
      return false;
    }
  }
  return true;
}

TEST(ParticleSystem, TheSameEffectsSeedGivesTheSameParticlesAndTheBattleGeneratorIsUntouched) {
  bool untouched = false;
  const std::vector<Particle> first = Simulated(42, untouched);
  EXPECT_TRUE(untouched);
  EXPECT_GT(first.size(), 50u);
  const std::vector<Particle> again = Simulated(42, untouched);
  EXPECT_TRUE(Same(first, again));
  const std::vector<Particle> other = Simulated(43, untouched);
  EXPECT_FALSE(Same(first, other));
}

TEST(ParticleSystem, AFixedSeedRepeatsWhateverTheSceneDrew) {
  Scene scene;
  ParticleSystem* a = Spray(scene);
  a->seed = 9;
  a->Play();  // starts over on its own seed; the play on creation drew from the scene's
  // Moves the shared generator on, so b would get other numbers than a if it still drew from it.
  scene.FxRng().NextUint();
  ParticleSystem* b = Spray(scene);
  b->seed = 9;
  b->Play();
  Ticks(scene, 20);
  EXPECT_TRUE(Same(a->Particles(), b->Particles()));
}

TEST(ParticleSystem, EmitsByRateAndByBurstCycles) {
  struct Case {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    int ticks;
    int expected;
  };
  // The later cycles are due 0.1 and 0.2 s after the first, at ticks 6 and 12, so 7 ticks hold two
  // bursts of 5 and 13 ticks hold three.
  const Case cases[] = {
      {"30 a second for a second", 30.0f, {}, kOneSecond, 30},
      {"30 a second for half a second", 30.0f, {}, kOneSecond / 2, 15},
      {"a burst at the start", 0.0f, {{0.0f, {7}, 1, 0.0f}}, 1, 7},
      {"three cycles, two in", 0.0f, {{0.0f, {5}, 3, 0.1f}}, 7, 10},
      {"three cycles, all in", 0.0f, {{0.0f, {5}, 3, 0.1f}}, 13, 15},
      {"a later burst", 0.0f, {{0.5f, {4}, 1, 0.0f}}, 29, 0},
      {"a later burst, reached", 0.0f, {{0.5f, {4}, 1, 0.0f}}, 30, 4},
  };
  for (const Case& c : cases) {
    Scene scene;
    auto* system = scene.CreateObject("Effect")->AddComponent<ParticleSystem>();
    // Ten seconds of life and a duration of 2 outlast the longest run of 60 ticks, so no particle
    // dies and the count is the number born.
    system->startLifetime = 10.0f;
    system->emissionRate = c.rate;
    system->bursts = c.bursts;
    system->looping = false;
    system->duration = 2.0f;
    system->Play();
    Ticks(scene, c.ticks);
    EXPECT_EQ(system->ParticleCount(), c.expected) << c.name;
  }
}

TEST(ParticleSystem, ABurstRepeatsEachLoop) {
  Scene scene;
  auto* system = scene.CreateObject("Effect")->AddComponent<ParticleSystem>();
  system->startLifetime = 10.0f;
  system->emissionRate = 0.0f;
  system->bursts = {{0.0f, {3}, 1, 0.0f}};
  system->duration = 0.5f;
  // A loop of 0.5 s is 30 ticks, so the bursts fall at ticks 0, 30 and 60; the extra tick takes in
  // the third.
  Ticks(scene, kOneSecond + 1);
  EXPECT_EQ(system->ParticleCount(), 9);  // at 0, 0.5 and 1 second
}

TEST(ParticleSystem, PlaysOutThenTakesItsStopAction) {
  Scene scene;
  Object* effect = scene.CreateObject("Effect");
  auto* system = effect->AddComponent<ParticleSystem>();
  system->looping = false;
  system->duration = 0.2f;
  system->emissionRate = 0.0f;
  system->bursts = {{0.0f, {6}, 1, 0.0f}};
  system->startLifetime = 0.5f;
  system->stopAction = ParticleStopAction::Destroy;
  const Ref<Object> alive(effect);
  system->Play();
  // 20 ticks are 0.33 s: past the 0.2 s of emission, within the 0.5 s of life. After 40 ticks,
  // 0.67 s, the object is gone and only the Ref may still be used.
  Ticks(scene, 20);
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_EQ(system->ParticleCount(), 6);
  Ticks(scene, 20);
  EXPECT_FALSE(alive);
}

TEST(ParticleSystem, StopLetsParticlesLiveOutClearRemovesThemEmitAddsAtOnce) {
  Scene scene;
  auto* system = scene.CreateObject("Effect")->AddComponent<ParticleSystem>();
  system->emissionRate = 60.0f;
  system->startLifetime = 0.5f;
  system->stopAction = ParticleStopAction::Disable;
  Ticks(scene, 20);
  const int living = system->ParticleCount();
  EXPECT_GT(living, 10);
  system->Stop();
  // At one particle a tick the oldest is about 21 ticks old after this, under its life of 30; the
  // 40 ticks that follow outlast them all.
  Ticks(scene, 1);
  EXPECT_EQ(system->ParticleCount(), living);  // none is born, and none is old enough to die
  Ticks(scene, 40);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->Obj().ActiveSelf());

  system->Obj().SetActive(true);  // plays on awake again
  EXPECT_TRUE(system->IsEmitting());
  system->Emit(25);
  EXPECT_EQ(system->ParticleCount(), 25);
  system->Clear();
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST(ParticleSystem, WorldParticlesStayBehindLocalOnesMoveWithTheirObject) {
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    Scene scene;
    Object* holder = scene.CreateObject("Effect");
    holder->SetPosition(glm::vec2{2.0f, 0.0f});
    auto* system = holder->AddComponent<ParticleSystem>();
    system->simulationSpace = space;
    system->emissionRate = 0.0f;
    system->startSpeed = 0.0f;
    system->startLifetime = 5.0f;
    system->Emit(1);
    // The move comes after the birth at x 2, and the particle has no speed, so its centre shows
    // the space alone: 2 in world space, 10 in local space.
    holder->SetPosition(glm::vec2{10.0f, 0.0f});
    Ticks(scene, 1);
    WorldRect bounds;
    ASSERT_TRUE(system->Bounds(0.01f, bounds));
    const float x = bounds.Center().x;
    EXPECT_NEAR(x, space == SimulationSpace::World ? 2.0f : 10.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace engine::test
