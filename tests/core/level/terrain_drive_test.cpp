// Every terrain module can be driven by every tank in both directions: each tank, on its own wheel
// motors at its own motor speed and torque, climbs the steepest slope of every module going right
// and the steepest going left.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/level/level_fixture.h"
#include "core/unit/base_tank.h"
#include "engine/core/template.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/spline_shape.h"
#include "weapons/base_attack.h"

namespace {

constexpr float kRunUp = 8.0f;   // the tank starts this far before the steepest point
constexpr float kBeyond = 6.0f;  // and has to get this far past it
constexpr float kDropHeight = 1.0f;
constexpr float kSecondsAllowed = 20.0f;
constexpr float kDefaultMotorSpeed = 720.0f;  // degrees a second, for vehicles without a tank part

class TerrainDrive : public LevelTest {
 protected:
  /// Every tank the battle can put on the ground: the player's models, the registry's enemies and
  /// bosses, and the engine's test vehicle.
  std::vector<const engine::Object*> Tanks() {
    std::vector<const engine::Object*> tanks;
    for (auto& t : engine::LoadTemplateFolder("Units/Tanks")) tanks.push_back(Keep(t));
    for (const auto& enemy : levels->listEnemy) {
      if (const BaseTank* tank = enemy.Get()) tanks.push_back(tank->ObjPtr());
    }
    std::set<std::string> bosses;
    for (const std::string& row : levels->listBossDir) bosses.insert(row.substr(row.find('-') + 1));
    for (const std::string& path : bosses) {
      const engine::Object* boss = Keep(engine::Assets::Load<engine::Template>(path));
      // The bosses that walk, stand or roll in do not climb on their wheels.
      if (!boss || DrivesOnWheels(*boss)) tanks.push_back(boss);
    }
    tanks.push_back(Keep(engine::Assets::Load<engine::Template>("Test/FiveWheeler")));
    return tanks;
  }
  /// Whether a unit starts on wheel joints: some joint with every object up to the root shown.
  static bool DrivesOnWheels(const engine::Object& unit) {
    for (const auto* joint : unit.GetComponentsInChildren<engine::WheelJoint2D>(true)) {
      bool shown = true;
      for (const engine::Object* o = joint->ObjPtr(); o && shown; o = o->Parent()) shown = o->ActiveSelf();
      if (shown) return true;
    }
    return false;
  }
  const engine::Object* Keep(const std::shared_ptr<engine::Template>& t) {
    templates.push_back(t);
    return t ? t->Root() : nullptr;
  }

  /// The x of the steepest climb for a tank driving in direction dir, in the module's space.
  static float SteepestClimb(const engine::SplineShape& shape, float dir) {
    const auto& curve = shape.Curve();
    float best = -1.0f, at = curve.front().x;
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
      const float slope = dir * (curve[i + 1].y - curve[i].y) / (curve[i + 1].x - curve[i].x);
      if (slope > best) {
        best = slope;
        at = 0.5f * (curve[i].x + curve[i + 1].x);
      }
    }
    return at;
  }

  static float GroundY(const engine::SplineShape& shape, float x) {
    const auto& curve = shape.Curve();
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
      if (curve[i].x <= x && x <= curve[i + 1].x) {
        const float t = (x - curve[i].x) / (curve[i + 1].x - curve[i].x);
        return curve[i].y + (curve[i + 1].y - curve[i].y) * t;
      }
    }
    return 0.0f;
  }

  /// Drops the tank at startX and drives it towards targetX as a tank drives, by its wheel motors
  /// and a force and torque on its body; true when it gets there in time.
  bool Drive(const engine::Object& tank, const engine::SplineShape& shape, float startX, float targetX) {
    engine::Object* made = engine::Instantiate(tank);
    // The tank's own logic stays out of it, and so do its weapons: a boss's gate would leave its
    // mini-tanks on the slope in the way of the next tank. Its numbers drive it.
    float motorSpeed = kDefaultMotorSpeed, moveSpeed = 0.0f, torque = 0.0f;
    for (auto* part : made->GetComponentsInChildren<BaseTank>(true)) {
      motorSpeed = part->moterSpeed;
      moveSpeed = part->moveSpeed;
      torque = part->torque;
      part->SetEnabled(false);
    }
    for (auto* weapon : made->GetComponentsInChildren<BaseAttack>(true)) weapon->SetEnabled(false);
    auto* body = made->GetComponent<engine::Rigidbody2D>();
    made->SetPosition(glm::vec3(startX, GroundY(shape, startX) + kDropHeight, 0.0f));
    const float mirror = made->LocalScale().x < 0.0f ? -1.0f : 1.0f;
    const float dir = targetX > startX ? 1.0f : -1.0f;
    auto wheels = made->GetComponentsInChildren<engine::WheelJoint2D>(true);
    bool arrived = false;
    for (int tick = 0; tick < static_cast<int>(kSecondsAllowed * 60.0f) && !arrived; ++tick) {
      for (auto* wheel : wheels) {
        wheel->SetUseMotor(true);
        wheel->SetMotorSpeed(-dir * mirror * motorSpeed);
      }
      if (body) {
        body->AddForce({dir * moveSpeed, 0.0f}, engine::ForceMode2D::Force);
        body->AddTorque(engine::kStepSeconds * torque * dir * moveSpeed, engine::ForceMode2D::Force);
      }
      scene.Tick();
      arrived = dir * (made->Position().x - targetX) > 0.0f;
    }
    scene.DestroyImmediate(made);
    scene.Tick();
    return arrived;
  }
};

TEST_F(TerrainDrive, EveryTankClimbsTheSteepestSlopeOfEveryModuleBothWays) {
  const auto tanks = Tanks();
  ASSERT_FALSE(tanks.empty());
  for (const auto& module : levels->allModule) {
    engine::Object* ground = engine::Instantiate(*module);
    ground->SetPosition(glm::vec3(0.0f));
    auto* shape = ground->GetComponentInChildren<engine::SplineShape>();
    ASSERT_NE(shape, nullptr);
    // The start module's wall is no obstacle here.
    if (engine::Object* wall = ground->Child(1); wall && wall->Name() == "LeftWall") wall->SetActive(false);
    scene.Tick();
    for (float dir : {1.0f, -1.0f}) {
      const float steep = SteepestClimb(*shape, dir);
      for (const engine::Object* tank : tanks) {
        ASSERT_NE(tank, nullptr);
        EXPECT_TRUE(Drive(*tank, *shape, steep - dir * kRunUp, steep + dir * kBeyond))
            << tank->Name() << " on " << module->Path() << (dir > 0.0f ? " going right" : " going left") << " at x "
            << steep;
      }
    }
    scene.DestroyImmediate(ground);
  }
}

}  // namespace
