// Where the foes and the bosses fight from, at the three shapes the screens are laid out for: a
// player who holds the line meets every foe and boss that stops to fight in full view and clear of
// the battle's controls.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "drive/driver.h"
#include "enemies/bosses/boss_base.h"
#include "enemies/single_enemy.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr double kWatch = 70.0;   // seconds of battle watched
constexpr double kSample = 0.25;  // seconds between looks
constexpr float kReachSlack = 3.0f;
constexpr float kBossEntry = 24.0f;
constexpr float kStanding =
    0.5f;  // vertical speed below which a unit stands rather than jumps  // units ahead of the player where a boss is
           // set down  // the attack circle is around the muzzle, the test measures centres

struct Shape {
  int width, height;
};

// The right-hand edge of a box, the box itself and whether it lies inside another, in screen pixels.
struct Box {
  glm::vec2 min, max;
  bool Overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

/// The screen box of every collider of a unit.
Box ScreenBox(const engine::Object& unit, const engine::Camera& camera, glm::ivec2 screen) {
  Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (const engine::Collider* c : unit.GetComponentsInChildren<engine::Collider>()) {
    if (!c->IsActiveAndEnabled()) continue;
    const engine::Bounds2D b = c->Bounds();
    for (glm::vec2 corner : {b.min, b.max}) {
      const glm::vec2 p = camera.WorldToScreen(corner, screen);
      box.min = glm::min(box.min, p);
      box.max = glm::max(box.max, p);
    }
  }
  return box;
}

/// A battle watched at one shape with a strong tank that holds the line and does not fire.
class Watch {
 public:
  Watch(Shape shape, int level) : screen_(shape.width, shape.height) {
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 11;
    options.width = shape.width;
    options.height = shape.height;
    std::string error;
    driver_ = drive::Driver::Start(options, error);
    EXPECT_TRUE(driver_) << error;
    if (!driver_) return;
    Run("home");
    Run("set int tutorial_control 1");
    Run("tank 1 15 1");  // strong enough to hold the line through the watch
    Run(fmt::format("battle adventure {}", level));
  }
  bool Started() const { return driver_ != nullptr; }
  drive::Json Run(const std::string& line) { return drive_test::Run(*driver_, line); }
  engine::Scene& Scene() { return driver_->GetScene(); }

  /// Watches for kWatch seconds; at each look `fighters` names, from the player's x, the units that
  /// are still within their reach, and what of them stands (still at the look before too) out of
  /// view or under a control is a fault.
  template <class Fighters>
  void Look(Fighters fighters) {
    engine::Scene& scene = Scene();
    auto& ui = scene.System<engine::UiSystem>();
    for (double t = 0.0; t < kWatch && faults.size() < 5; t += kSample) {
      Run(fmt::format("wait {}", kSample));
      const GameManager* game = GameManager::Instance();
      const PlayerController* player = scene.FindComponent<PlayerController>();
      const engine::Camera* camera = scene.FindComponent<engine::Camera>();
      if (!game || !player || !camera || game->gameState != GameState::PLAYING) continue;
      // The controls a finger can see now.
      std::vector<std::pair<std::string, Box>> controls;
      for (const auto& info : ui.Controls()) {
        if (!info.visible) continue;
        const engine::Object* o = scene.FindPath(info.path);
        const engine::RectTransform* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        const engine::UiRect r = rect->PixelBounds();
        controls.push_back({info.path, {r.Min(), r.Max()}});
      }
      // Standing means still at two looks in a row: a landing or a turn passes through a stop.
      const std::vector<const engine::Object*> still = fighters(player->Obj().Position().x);
      const std::vector<const engine::Object*> before = std::exchange(lastStill_, still);
      for (const engine::Object* unit : still) {
        if (std::find(before.begin(), before.end(), unit) == before.end()) continue;
        ++fighting;
        const Box body = ScreenBox(*unit, *camera, screen_);
        const std::string at = fmt::format("{} at {:.1f}s, {:.0f}..{:.0f} x {:.0f}..{:.0f}", unit->Name(), t,
                                           body.min.x, body.max.x, body.min.y, body.max.y);
        if (body.min.x < 0.0f || body.max.x > static_cast<float>(screen_.x) || body.max.y < 0.0f ||
            body.min.y > static_cast<float>(screen_.y))
          faults.push_back(at + " stands out of view");
        for (const auto& [path, control] : controls)
          if (body.Overlaps(control)) faults.push_back(at + " stands under " + path);
      }
    }
  }

  int fighting = 0;
  std::vector<std::string> faults;

 private:
  glm::ivec2 screen_;
  std::unique_ptr<drive::Driver> driver_;
  std::vector<const engine::Object*> lastStill_;
};

constexpr Shape kShapes[] = {{960, 720}, {1280, 720}, {1680, 720}};

class FoeView : public ::testing::TestWithParam<std::tuple<Shape, int>> {};

TEST_P(FoeView, AFoeThatStopsToFireStandsInViewAndClearOfTheControls) {
  const auto [shape, level] = GetParam();
  Watch watch(shape, level);
  ASSERT_TRUE(watch.Started());
  watch.Look([&](float playerX) {
    std::vector<const engine::Object*> fighting;
    for (const SingleEnemy* foe : watch.Scene().FindComponents<SingleEnemy>()) {
      const float dx = foe->Obj().Position().x - playerX;
      if (foe->isDeath || foe->horizontalMove != 0.0f) continue;
      if (dx >= 0.0f && dx <= foe->detectRadius * 1.15f + kReachSlack) fighting.push_back(&foe->Obj());
    }
    return fighting;
  });
  EXPECT_GT(watch.fighting, 0) << "no foe came to fight";
  for (const std::string& fault : watch.faults) ADD_FAILURE() << shape.width << "x" << shape.height << ": " << fault;
}

// A boss comes in from beyond its range, stops inside it and fights from there.
class BossView : public ::testing::TestWithParam<std::tuple<Shape, int>> {};

TEST_P(BossView, ABossThatStopsToFightStandsInViewAndClearOfTheControls) {
  const auto [shape, boss] = GetParam();
  Watch watch(shape, 3);
  ASSERT_TRUE(watch.Started());
  const PlayerController* player = watch.Scene().FindComponent<PlayerController>();
  ASSERT_TRUE(player);
  const glm::vec3 at = player->Obj().Position();
  watch.Run(fmt::format("spawn Units/Bosses/Boss_{} {} {}", boss, at.x + kBossEntry, at.y + 2.0f));
  watch.Look([&](float playerX) {
    std::vector<const engine::Object*> fighting;
    for (const BossBase* unit : watch.Scene().FindComponents<BossBase>()) {
      const float dx = unit->Obj().Position().x - playerX;
      if (unit->isDeath || unit->horizontalMove != 0.0f) continue;
      const engine::Rigidbody2D* body = unit->rb.Get();
      if (body && std::abs(body->Velocity().y) > kStanding) continue;  // in a jump, not standing
      if (dx >= 0.0f && dx <= unit->detectRadius + kReachSlack) fighting.push_back(&unit->Obj());
    }
    return fighting;
  });
  EXPECT_GT(watch.fighting, 0) << "the boss never stopped to fight";
  for (const std::string& fault : watch.faults) ADD_FAILURE() << shape.width << "x" << shape.height << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Shapes, BossView,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::Values(1, 4, 9, 15, 22)),
                         [](const auto& param) {
                           return fmt::format("Boss{}_{}x{}", std::get<1>(param.param), std::get<0>(param.param).width,
                                              std::get<0>(param.param).height);
                         });

INSTANTIATE_TEST_SUITE_P(Shapes, FoeView,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::Values(3, 6, 11, 15)),
                         [](const auto& param) {
                           return fmt::format("Level{}_{}x{}", std::get<1>(param.param), std::get<0>(param.param).width,
                                              std::get<0>(param.param).height);
                         });

}  // namespace
