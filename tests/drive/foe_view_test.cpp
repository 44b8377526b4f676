// Where the foes fight from, at the three shapes the screens are laid out for: a player who holds
// the line meets every foe that stops to fire in full view and clear of the battle's controls.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "drive/driver.h"
#include "enemies/single_enemy.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr double kWatch = 70.0;      // seconds of battle watched
constexpr double kSample = 0.25;     // seconds between looks
constexpr float kReachSlack = 3.0f;  // the attack circle is around the muzzle, the test measures centres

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

class FoeView : public ::testing::TestWithParam<std::tuple<Shape, int>> {};

TEST_P(FoeView, AFoeThatStopsToFireStandsInViewAndClearOfTheControls) {
  const auto [shape, level] = GetParam();
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = 11;
  options.width = shape.width;
  options.height = shape.height;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  ASSERT_TRUE(driver) << error;
  const auto run = [&](const std::string& line) { return drive_test::Run(*driver, line); };
  run("home");
  run("set int tutorial_control 1");
  run("tank 1 15 1");  // strong enough to hold the line through the watch
  run(fmt::format("battle adventure {}", level));
  engine::Scene& scene = driver->GetScene();
  const glm::ivec2 screen(shape.width, shape.height);
  auto& ui = scene.System<engine::UiSystem>();

  int fighting = 0;
  std::vector<std::string> faults;
  for (double t = 0.0; t < kWatch && faults.size() < 5; t += kSample) {
    run(fmt::format("wait {}", kSample));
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
    for (const SingleEnemy* foe : scene.FindComponents<SingleEnemy>()) {
      if (foe->isDeath || foe->horizontalMove != 0.0f) continue;
      const float dx = foe->Obj().Position().x - player->Obj().Position().x;
      if (dx < 0.0f || dx > foe->detectRadius * 1.15f + kReachSlack) continue;  // not in its reach
      ++fighting;
      const Box body = ScreenBox(foe->Obj(), *camera, screen);
      const std::string at = fmt::format("{} at {:.1f}s, {:.0f}..{:.0f} x {:.0f}..{:.0f}", foe->Obj().Name(), t,
                                         body.min.x, body.max.x, body.min.y, body.max.y);
      if (body.min.x < 0.0f || body.max.x > static_cast<float>(screen.x) || body.max.y < 0.0f ||
          body.min.y > static_cast<float>(screen.y))
        faults.push_back(at + " stands out of view");
      for (const auto& [path, control] : controls)
        if (body.Overlaps(control)) faults.push_back(at + " stands under " + path);
    }
  }
  EXPECT_GT(fighting, 0) << "no foe came to fight";
  for (const std::string& fault : faults) ADD_FAILURE() << shape.width << "x" << shape.height << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FoeView,
                         ::testing::Combine(::testing::Values(Shape{960, 720}, Shape{1280, 720}, Shape{1680, 720}),
                                            ::testing::Values(3, 6, 11, 15)),
                         [](const auto& param) {
                           return fmt::format("Level{}_{}x{}", std::get<1>(param.param), std::get<0>(param.param).width,
                                              std::get<0>(param.param).height);
                         });

}  // namespace
