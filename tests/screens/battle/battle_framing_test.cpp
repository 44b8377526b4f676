// The battle as the player sees it on a phone, a square tablet and a long phone, with each control
// scheme: the camera rig follows the player's first tank at rest, the HUD lays its controls out
// for the scheme, and on the screen the tank stands whole inside the view, clear of every control,
// and no two controls cover each other.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "battle_screens_fixture.h"
#include "core/camera/camera_controller.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/player/controller.h"
#include "core/player/player_controller.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/render_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "screens/battle/gameplay_ui.h"

namespace {

using layertag::LayerTagCtrl;

struct Shape {
  int width, height;
};

struct Scheme {
  int move, attack, barrel;
  const char* name;
  bool boosters;  // the booster buttons, when chosen, have their room between the controls
};

const Shape kShapes[] = {{1280, 720}, {1024, 768}, {2340, 1080}};
const Scheme kSchemes[] = {
    {1, 1, 2, "buttons", true},
    {0, 1, 1, "drive and aim sticks", false},
    {0, 0, 1, "sticks with auto-fire", false},
    {2, 1, 2, "circle stick", false},
    {1, 2, 1, "buttons and aim stick", true},
};

struct Box {
  std::string name;
  engine::UiRect rect;
};

std::string Describe(const engine::UiRect& r) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.x, r.y, r.x + r.width, r.y + r.height);
}

class BattleFramingTest : public BattleScreensTest, public ::testing::WithParamInterface<std::tuple<Shape, Scheme>> {
 protected:
  /// The battle on this screen: ground, the rig, the HUD with its controls, the player's tank.
  void SetUpBattle() {
    const auto [shape, scheme] = GetParam();
    screen = {shape.width, shape.height};
    ConfigStats::SetCfTypeMove(scheme.move);
    ConfigStats::SetCfTypeAttack(scheme.attack);
    ConfigStats::SetCfTypeBarrel(scheme.barrel);
    scene.System<engine::RenderSystem>().SetScreenSize(screen);
    scene.System<engine::UiSystem>().SetScreenSize(glm::vec2(screen));

    engine::PhysicsWorld& world = scene.System<engine::PhysicsWorld>();
    LayerTagCtrl::SetUpCollisions(world);
    // Level ground: the framing is about the tank at rest, not about a slope.
    engine::Object* ground = scene.CreateObject("Ground");
    ground->SetPosition(glm::vec2(0.0f, -kGroundDepth / 2.0f));
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({kGroundWidth, kGroundDepth});
    ground->SetLayerRecursively(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Ground));
    auto rigTemplate = engine::Assets::Load<engine::Template>("Camera/CameraRig");
    ASSERT_TRUE(rigTemplate);
    rig = engine::Instantiate(*rigTemplate)->GetComponent<CameraController>();
    hud = Place<GameplayUI>("UI/Battle/GameplayUI");
    auto tankTemplate = engine::Assets::Load<engine::Template>("Units/Tanks/Tank_1");
    ASSERT_TRUE(tankTemplate);
    const engine::RaycastHit2D below =
        world.Raycast({0.0f, 50.0f}, {0.0f, -1.0f}, 100.0f, LayerTagCtrl::Mask({LayerTagCtrl::L_Ground}));
    ASSERT_TRUE(below);
    tank = engine::Instantiate(*tankTemplate)->GetComponent<PlayerController>();
    tank->Obj().SetPosition(glm::vec2(0.0f, below.point.y + kDropHeight));
    tank->maxHealth = kMaxHealth;
    tank->BaseTank::Initialized();
    game->Player = tank;

    Start();
    game->gameState = GameState::PLAYING;
    ui->ShowUI(UIName::GAMEPLAY, false);
    Run(kSettleSeconds);  // the tank lands and stands still
    if (scheme.boosters) ShowBoosters(true);
    rig->target.Reset(&tank->Obj());
    rig->ResetPosition();
    Run(kFollowSeconds);
    scene.System<engine::UiSystem>().Layout();
  }

  /// The booster buttons, as they show when boosters were chosen for the battle.
  void ShowBoosters(bool shown) {
    if (engine::Object* boosters = hud->Obj().Find(kBoosterRow))
      for (engine::Object* booster : boosters->Children()) booster->SetActive(shown);
  }

  /// Where the tank draws on the screen (its hull, wheels, barrel and health bar; not its dust).
  engine::UiRect TankOnScreen() const {
    engine::Camera* camera = rig->getCam(ECameraType::MAIN);
    const float unitsPerPixel = 2.0f * camera->orthographicSize / static_cast<float>(screen.y);
    bool any = false;
    glm::vec2 low(0.0f), high(0.0f);
    for (engine::Renderable* part : tank->Obj().GetComponentsInChildren<engine::Renderable>()) {
      if (dynamic_cast<engine::ParticleSystem*>(part) || !part->IsActiveAndEnabled()) continue;
      engine::WorldRect drawn;
      if (auto* line = dynamic_cast<engine::LineRenderer*>(part)) {
        // A line's own bounds leave room for sharp corners; the track's belt is drawn at its width.
        const std::vector<glm::vec2> path = line->WorldPath();
        if (path.empty()) continue;
        drawn = engine::WorldRect::Around(path).Grown(std::max(line->startWidth, line->endWidth) / 2.0f);
      } else if (!part->Bounds(unitsPerPixel, drawn)) {
        continue;
      }
      low = any ? glm::min(low, drawn.min) : drawn.min;
      high = any ? glm::max(high, drawn.max) : drawn.max;
      any = true;
    }
    EXPECT_TRUE(any) << "the tank draws nothing";
    return engine::UiRect::FromMinMax(camera->WorldToScreen(low, screen), camera->WorldToScreen(high, screen));
  }

  /// Every control a finger can see on the HUD: as drawn, a stick by its ring, or where it takes a
  /// finger, a stick by its whole touch area.
  std::vector<Box> ControlsOnScreen(bool touchAreas) const {
    std::vector<Box> boxes;
    auto add = [&boxes](const char* name, const engine::Object* object) {
      if (!object || !object->ActiveInHierarchy()) return;
      if (auto* rect = object->GetComponent<engine::RectTransform>()) boxes.push_back({name, rect->PixelBounds()});
    };
    auto* controls = hud->inputObj.Get()->GetComponent<Controller>();
    for (auto [name, trigger] : {std::pair{"moveLeft", &controls->moveLeft},
                                 {"moveRight", &controls->moveRight},
                                 {"barrelUp", &controls->barrelUp},
                                 {"barrelDown", &controls->barrelDown},
                                 {"buttonShoot", &controls->buttonShoot},
                                 {"buttonSpecialSkill", &controls->buttonSpecialSkill}})
      add(name, trigger->Get() ? &(*trigger)->Obj() : nullptr);
    for (auto [name, stick] : {std::pair{"JoyMovement", &controls->JoyMovement},
                               {"JoyBarrel", &controls->JoyBarrel},
                               {"CircleMoveJoystick", &controls->CircleMoveJoystick}}) {
      engine::Joystick* joystick = stick->Get();
      if (!joystick || !joystick->Obj().ActiveInHierarchy() || !joystick->background.Get()) continue;
      add(name, touchAreas ? &joystick->Obj() : &joystick->background->Obj());
    }
    add("ButtonPause", hud->ButtonPause.Get() ? &hud->ButtonPause->Obj() : nullptr);
    if (const engine::Object* boosters = hud->Obj().Find(kBoosterRow))
      for (const engine::Object* booster : boosters->Children()) add("booster", booster);
    return boxes;
  }

  static constexpr const char* kBoosterRow = "Safe/Boosters";
  static constexpr float kDropHeight = 0.3f;
  static constexpr float kGroundWidth = 200.0f;  // world units
  static constexpr float kGroundDepth = 2.0f;
  static constexpr int kMaxHealth = 1000;
  static constexpr float kSettleSeconds = 1.5f;
  static constexpr float kFollowSeconds = 0.5f;

  glm::ivec2 screen{0};
  CameraController* rig = nullptr;
  GameplayUI* hud = nullptr;
  PlayerController* tank = nullptr;
};

TEST_P(BattleFramingTest, TheTankStandsWholeInViewAndClearOfEveryControl) {
  SetUpBattle();
  if (HasFatalFailure()) return;
  const engine::UiRect view{0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)};
  const engine::UiRect drawn = TankOnScreen();
  EXPECT_TRUE(view.Contains(drawn.Min()) && view.Contains(drawn.Max()))
      << "the tank at " << Describe(drawn) << " leaves the view " << Describe(view);

  const std::vector<Box> controls = ControlsOnScreen(false);
  EXPECT_FALSE(controls.empty());
  for (const Box& control : controls)
    EXPECT_FALSE(control.rect.Overlaps(drawn))
        << control.name << " at " << Describe(control.rect) << " covers the tank at " << Describe(drawn);
  // Neither drawn over one another nor sharing a finger's place.
  for (const std::vector<Box>& boxes : {controls, ControlsOnScreen(true)})
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].rect.Overlaps(boxes[j].rect))
            << boxes[i].name << " at " << Describe(boxes[i].rect) << " overlaps " << boxes[j].name << " at "
            << Describe(boxes[j].rect);
}

std::string CaseName(const ::testing::TestParamInfo<BattleFramingTest::ParamType>& info) {
  const Shape shape = std::get<0>(info.param);
  std::string name = fmt::format("{}x{}_{}", shape.width, shape.height, std::get<1>(info.param).name);
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(ShapesAndSchemes, BattleFramingTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::ValuesIn(kSchemes)), CaseName);

}  // namespace
