// The render system end to end: the camera's view on any screen shape, which camera leads, a
// test scene drawn into a picture and checked at a few pixels, culling, and the rule that
// drawing changes nothing in the scene.

#include "engine/drawing/render_system.h"

#include <gtest/gtest.h>

#include "drawing_test_support.h"
#include "engine/core/template.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"

namespace engine::test {
namespace {

// Checks the camera's mapping by numbers, then draws whole scenes into an offscreen picture and
// reads pixels back. Square and ExpectPixel place coloured squares and compare single pixels with
// a tolerance. A drawn test first ticks its scene, then begins a frame with the render system's
// background, draws, and only then reads the picture. The last tests run template effects, once to
// compare a drawn scene with an undrawn one and once to see which effects remove themselves.
constexpr float kTolerance = 1e-3f;

TEST(Camera, ShowsItsHeightOnEveryScreenShapeAndMapsScreenPointsBack) {
  Scene scene;
  auto* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
  camera->Obj().SetPosition(glm::vec2{10.0f, 2.0f});
  camera->orthographicSize = 5.0f;
  struct Case {
    const char* name;
    glm::ivec2 screen;
  };
  const Case cases[] = {{"4:3", {1024, 768}}, {"16:9", {1280, 720}}, {"19.5:9", {2340, 1080}}, {"21:9", {2520, 1080}}};
  for (const Case& c : cases) {
    const float aspect = static_cast<float>(c.screen.x) / static_cast<float>(c.screen.y);
    // Half height 5 around y 2 gives -3 to 7 on every screen, and only the width follows the
    // shape: at 16:9 it is 10 * 1.78 = 17.8 units around x 10.
    const WorldRect seen = camera->VisibleRect(c.screen);
    EXPECT_NEAR(seen.min.y, -3.0f, kTolerance) << c.name;
    EXPECT_NEAR(seen.max.y, 7.0f, kTolerance) << c.name;
    EXPECT_NEAR(seen.Size().x, 10.0f * aspect, kTolerance) << c.name;
    EXPECT_NEAR(seen.Center().x, 10.0f, kTolerance) << c.name;
    // The visible corners are the screen's corners, and back.
    const glm::vec2 corner = camera->WorldToScreen(seen.max, c.screen);
    // These two tolerances are in pixels, the others in world units. The top right of the view
    // maps to the full screen size, so screen y grows upwards here.
    EXPECT_NEAR(corner.x, static_cast<float>(c.screen.x), 0.01f) << c.name;
    EXPECT_NEAR(corner.y, static_cast<float>(c.screen.y), 0.01f) << c.name;
    const glm::vec2 centre = camera->ScreenToWorld(glm::vec2{c.screen} * 0.5f, c.screen);
    EXPECT_LT(glm::distance(centre, glm::vec2{10.0f, 2.0f}), kTolerance) << c.name;
    const glm::vec2 there{7.5f, -1.0f};
    EXPECT_LT(glm::distance(camera->ScreenToWorld(camera->WorldToScreen(there, c.screen), c.screen), there), kTolerance)
        << c.name;
  }
}

TEST(Camera, TheFirstActiveCameraLeads) {
  Scene scene;
  auto* first = scene.CreateObject("First")->AddComponent<Camera>();
  auto* second = scene.CreateObject("Second")->AddComponent<Camera>();
  second->background = Color{0.1f, 0.2f, 0.3f, 1.0f};
  EXPECT_EQ(Camera::Main(scene), first);
  first->Obj().SetActive(false);
  EXPECT_EQ(Camera::Main(scene), second);
  EXPECT_EQ(scene.System<RenderSystem>().Background(), second->background);
  // The tick lets the destruction take effect before the lookup. The first camera still exists but
  // is inactive, so the null result also shows that an inactive camera is no fallback.
  scene.Destroy(&second->Obj());
  Ticks(scene, 1);
  EXPECT_EQ(Camera::Main(scene), nullptr);
}

// The side is in world units as long as the parent scale is 1: a side of 1 gives a scale of 1 /
// 0.2 = 5. The square is centred on the given point.
SpriteRenderer* Square(Scene& scene, const char* name, glm::vec2 at, float side, Color color, const char* layer) {
  Object* object = scene.CreateObject(name);
  object->SetPosition(at);
  object->SetLocalScale({side / 0.2f, side / 0.2f, 1.0f});  // the white sprite is 0.2 units
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->sprite.path = "test/white";
  sprite->color = color;
  sprite->sortingLayer = SortingLayer(layer);
  return sprite;
}

// Image rows count downwards, unlike world y: y 0.5 in the scene below is row 60 - 0.5 * 40 = 40.
// Alpha is not compared.
void ExpectPixel(const Image& image, glm::ivec2 at, Color expected, const char* what) {
  const Color actual = image.At(at.x, at.y);
  constexpr float kColourTolerance = 0.03f;
  EXPECT_NEAR(actual.r, expected.r, kColourTolerance) << what;
  EXPECT_NEAR(actual.g, expected.g, kColourTolerance) << what;
  EXPECT_NEAR(actual.b, expected.b, kColourTolerance) << what;
}

// 160 x 120 pixels of a camera with half height 1.5: 40 pixels a unit, the origin at (80, 60).
TEST(RenderSystem, DrawsATestSceneThroughTheCamera) {
  UseGameAssets();
  OffscreenRenderer offscreen({160, 120});
  Scene scene;
  auto* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
  camera->orthographicSize = 1.5f;
  camera->background = Color::FromBytes(0x30, 0x30, 0x30);
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
  Square(scene, "Red", {-1.2f, 0.5f}, 1.0f, red, "Units");
  Square(scene, "Blue", {-0.6f, 0.5f}, 1.0f, blue, "Background");  // created later, drawn first
  SpriteRenderer* glow = Square(scene, "Glow", {-0.2f, 0.5f}, 0.3f, Color{0.5f, 0.5f, 0.0f, 1.0f}, "Effects");
  glow->additive = true;
  // The view reaches 1.5 * 160 / 120 = 2 units to each side, so this square at x 100 is the one
  // that must be culled.
  Square(scene, "Far", {100.0f, 0.0f}, 1.0f, green, "Units");
  auto* line = scene.CreateObject("Line")->AddComponent<LineRenderer>();
  line->positions = {{0.2f, -1.0f}, {1.8f, -1.0f}};
  line->startWidth = line->endWidth = 0.25f;
  line->color = green;
  Object* tank = Instantiate(*Assets::Load<Template>("Test/DrawTank"));
  tank->SetPosition(glm::vec2{1.0f, 0.0f});
  tank->SetLocalScale({-0.5f, 0.5f, 1.0f});  // facing left
  Ticks(scene, 1);

  RenderSystem& system = scene.System<RenderSystem>();
  offscreen.renderer->BeginFrame(system.Background());
  const DrawStats stats = system.Draw(*offscreen.renderer);
  EXPECT_EQ(stats.culled, 1);
  const std::optional<Image> picture = offscreen.renderer->ReadPixels();
  ASSERT_TRUE(picture);
  picture->SavePng(ShotPath("drawing_scene.png").string());

  ExpectPixel(*picture, {2, 2}, camera->background, "background");
  // Red covers columns 12 to 52 and blue 36 to 76, both on rows 20 to 60. So column 26 is red
  // alone, 44 is where they overlap and 60 is blue alone.
  ExpectPixel(*picture, {26, 40}, red, "red alone");
  ExpectPixel(*picture, {44, 40}, red, "red over blue");
  ExpectPixel(*picture, {60, 30}, blue, "blue alone");
  // The glow covers columns 66 to 78, over blue's right end. Additive drawing sums the channels:
  // (0, 0, 1) + (0.5, 0.5, 0) = (0.5, 0.5, 1).
  ExpectPixel(*picture, {72, 40}, Color{0.5f, 0.5f, 1.0f, 1.0f}, "light added to blue");
  ExpectPixel(*picture, {120, 100}, green, "the line");
  // The line is 0.25 units wide, 10 pixels around row 100, so it ends at row 105 and this pixel is
  // just outside.
  ExpectPixel(*picture, {120, 106}, camera->background, "below the line");
}

/// Two runs of a busy scene, one drawn after every tick and one never drawn, end the same.
TEST(RenderSystem, DrawingChangesNothingInTheScene) {
  UseGameAssets();
  OffscreenRenderer offscreen({128, 96});
  // Holds a scene together with what is copied from it at the end, so both runs can be compared
  // after they have finished.
  struct Run {
    Scene scene;
    std::vector<Particle> particles;
    std::vector<glm::mat3> bones;
    Random::State fx{}, battle{};
  };
  const auto play = [&](Run& run, bool draw) {
    // Both scenes exist at once and Instantiate is given no scene, so each run makes its own
    // current before it creates its templates.
    run.scene.MakeCurrent();
    run.scene.FxRng().Seed(5);
    run.scene.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 3.0f;
    for (const char* name :
         {"Test/DrawExplosion", "Test/DrawMuzzleFlash", "Test/DrawWheelDirt", "Test/DrawTank", "Test/DrawTurretRig"}) {
      Instantiate(*Assets::Load<Template>(name));
    }
    run.scene.FindComponent<SkeletonAnimation>()->SetAnimation(0, "Shoot", true);
    for (int i = 0; i < 40; ++i) {
      run.scene.Tick();
      if (draw) Picture(run.scene, *offscreen.renderer);
    }
    // Particles of all systems go into one list and are compared by index, so both runs must find
    // their systems in the same order. The insert takes begin and end from two calls, which needs
    // Particles to return a reference to one container.
    for (ParticleSystem* system : run.scene.FindComponents<ParticleSystem>()) {
      run.particles.insert(run.particles.end(), system->Particles().begin(), system->Particles().end());
    }
    for (const Bone& bone : run.scene.FindComponent<SkeletonAnimation>()->GetSkeleton()->Bones()) {
      run.bones.push_back(bone.WorldMatrix());
    }
    run.fx = run.scene.FxRng().GetState();
    run.battle = run.scene.Rng().GetState();
  };
  Run drawn, blind;
  play(drawn, true);
  play(blind, false);
  // Without particles the loop would compare nothing, and with unequal sizes it would read past
  // the shorter list, so both checks stop the test.
  ASSERT_FALSE(drawn.particles.empty());
  ASSERT_EQ(drawn.particles.size(), blind.particles.size());
  for (size_t i = 0; i < drawn.particles.size(); ++i) {
    EXPECT_EQ(drawn.particles[i].position, blind.particles[i].position) << i;
    EXPECT_EQ(drawn.particles[i].age, blind.particles[i].age) << i;
  }
  EXPECT_EQ(drawn.bones, blind.bones);
  // Equal particles could still hide an extra draw at the very end; equal generator states rule
  // that out.
  EXPECT_TRUE(std::equal(std::begin(drawn.fx.s), std::end(drawn.fx.s), std::begin(blind.fx.s)));
  EXPECT_TRUE(std::equal(std::begin(drawn.battle.s), std::end(drawn.battle.s), std::begin(blind.battle.s)));
}

// The game's own test units (bosses, walkers, drones, targets) are made of game components.
bool IsGameTestUnit(const std::string& error) {
  // An error starts with its template's path, so a prefix is enough. The closing slash limits the
  // match to files inside the folder.
  for (const char* folder :
       {"templates/Test/Bosses/", "templates/Test/Legs/", "templates/Test/Drones/", "templates/Test/Targets/"})
    if (error.starts_with(folder)) return true;
  return false;
}

TEST(RenderSystem, TheTestTemplatesLoadAndTheirEffectsEndThemselves) {
  UseGameAssets();
  // The engine knows only its own components; the game's templates are checked where the game's
  // components are registered, and so are the game's own test units.
  std::vector<std::string> errors;
  for (const std::string& error : CheckAllTemplates())
    if (error.starts_with("templates/Test/") && !IsGameTestUnit(error)) errors.push_back(error);
  // Comparing with an empty list, not just testing for emptiness, prints the errors themselves on
  // failure.
  EXPECT_EQ(errors, std::vector<std::string>{});
  Scene scene;
  const Ref<Object> explosion(Instantiate(*Assets::Load<Template>("Test/DrawExplosion")));
  const Ref<Object> flash(Instantiate(*Assets::Load<Template>("Test/DrawMuzzleFlash")));
  const Ref<Object> dirt(Instantiate(*Assets::Load<Template>("Test/DrawWheelDirt")));
  // 180 ticks are 3 seconds, time enough for the explosion and the flash to play out and destroy
  // their objects, which empties their Refs.
  Ticks(scene, 3 * 60);
  EXPECT_FALSE(explosion);
  EXPECT_FALSE(flash);
  EXPECT_TRUE(dirt);  // loops until game code stops it
}

}  // namespace
}  // namespace engine::test
