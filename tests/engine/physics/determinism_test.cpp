#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/spline_shape.h"
#include "physics_test_util.h"

namespace {

using engine::Object;
using engine::Rigidbody2D;
using engine::Scene;

constexpr uint32_t kSeed = 20240611u;
constexpr int kTicks = 600;
constexpr char kHashLine[] = "scenario hash: ";

/// Plays the inputs: throttle changes and kicks at moments drawn from the seed.
class Inputs : public engine::Component {
 public:
  explicit Inputs(uint32_t seed) : rng(seed) {}
  void OnStep() override {
    if (rng.Chance(0.02f)) {
      const float throttle = rng.Range(-720.0f, 240.0f);
      for (auto* wheel : wheels) wheel->SetMotorSpeed(throttle);
    }
    if (rng.Chance(0.05f) && !crates.empty()) {
      Rigidbody2D* crate = crates[static_cast<size_t>(rng.Range(0, static_cast<int>(crates.size())))];
      crate->AddForce({rng.Range(-3.0f, 3.0f), rng.Range(0.0f, 6.0f)}, engine::ForceMode2D::Impulse);
    }
  }
  engine::Random rng;
  std::vector<engine::WheelJoint2D*> wheels;
  std::vector<Rigidbody2D*> crates;
};

/// Everything a drawing pass might read, read and thrown away.
void Observe(Scene& scene) {
  float sink = 0.0f;
  for (Rigidbody2D* body : scene.FindComponents<Rigidbody2D>()) {
    sink += body->Position().x + body->Rotation() + body->Velocity().y + body->AngularVelocity() + body->Mass();
    sink += body->Obj().Position().y + body->Obj().Rotation();
    sink += body->IsSleeping() ? 1.0f : 0.0f;
  }
  for (engine::Collider* c : scene.FindComponents<engine::Collider>()) {
    sink += c->Bounds().Size().x + (c->HasShape() ? 1.0f : 0.0f) + (c->IsTouchingLayers() ? 1.0f : 0.0f);
  }
  for (engine::WheelJoint2D* w : scene.FindComponents<engine::WheelJoint2D>())
    sink += w->JointSpeed() + w->JointTranslation();
  for (engine::SplineShape* s : scene.FindComponents<engine::SplineShape>()) {
    sink += static_cast<float>(s->BuildGeometry().edge.size()) + s->Curve().front().y;
  }
  sink += static_cast<float>(scene.System<engine::PhysicsWorld>().Hash() & 1u);
  EXPECT_FALSE(std::isnan(sink));
}

uint64_t RunScenario(uint32_t seed, bool observe) {
  physics_test::UseRepositoryAssets();
  Scene scene;
  engine::Random placement(seed);
  engine::Instantiate(*engine::Assets::Load<engine::Template>("Test/HillyTerrain"));
  auto vehicle = engine::Assets::Load<engine::Template>("Test/FiveWheeler");
  auto* inputs = scene.CreateObject("Inputs")->AddComponent<Inputs>(seed);
  for (int i = 0; i < 2; ++i) {
    Object* v = engine::Instantiate(*vehicle);
    v->SetPosition(glm::vec2(i == 0 ? -30.0f : 30.0f, 4.0f));
    if (i == 1) v->SetLocalScale({-1.0f, 1.0f, 1.0f});
    for (auto* wheel : v->GetComponentsInChildren<engine::WheelJoint2D>()) inputs->wheels.push_back(wheel);
  }
  for (int i = 0; i < 6; ++i) {
    inputs->crates.push_back(physics_test::Crate(scene, {placement.Range(-20.0f, 20.0f), placement.Range(5.0f, 12.0f)},
                                                 {placement.Range(0.3f, 1.2f), placement.Range(0.3f, 1.2f)}));
  }
  for (int tick = 0; tick < kTicks; ++tick) {
    scene.Tick();
    if (observe) Observe(scene);
  }
  return scene.System<engine::PhysicsWorld>().Hash();
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameHashInOneProcess) {
  const uint64_t first = RunScenario(kSeed, false);
  EXPECT_EQ(RunScenario(kSeed, false), first);
  EXPECT_NE(RunScenario(kSeed + 1, false), first) << "the hash sees the inputs";
}

TEST(PhysicsDeterminism, ReadingStateBetweenStepsChangesNothing) {
  EXPECT_EQ(RunScenario(kSeed, true), RunScenario(kSeed, false));
}

// Run alone by the next test, in a process of its own.
TEST(PhysicsDeterminism, PrintScenarioHash) {
  std::printf("%s%llu\n", kHashLine, static_cast<unsigned long long>(RunScenario(kSeed, false)));
}

TEST(PhysicsDeterminism, SameHashInANewProcess) {
  std::array<char, 4096> self{};
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  ASSERT_GT(length, 0);
  const std::string command =
      "'" + std::string(self.data()) + "' --gtest_filter=PhysicsDeterminism.PrintScenarioHash 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(child);
  std::string output;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), static_cast<int>(line.size()), child.get())) output += line.data();
  const size_t at = output.find(kHashLine);
  ASSERT_NE(at, std::string::npos) << output;
  const uint64_t theirs = std::stoull(output.substr(at + sizeof(kHashLine) - 1));
  EXPECT_EQ(theirs, RunScenario(kSeed, false));
}

}  // namespace
