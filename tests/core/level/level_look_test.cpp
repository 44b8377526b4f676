// Every theme's battle ground, drawn: the background leaves no hole on a 16:9 or a wide screen, takes few draw
// calls, and keeps covering the view after a long drive and a climb. The pictures are written out for
// a person to look at (build/tests/shots/level_<theme>.png).

#include <cmath>
#include <string>

#include "../../engine/drawing/drawing_test_support.h"
#include "core/level/level_fixture.h"
#include "data/config/config_stats.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/render_system.h"

namespace {

constexpr int kThemes = 6;
const char* const kThemeNames[kThemes] = {"meadow", "desert", "snow", "jungle", "ruins", "volcano"};

class LevelLook : public LevelTest {
 protected:
  static constexpr engine::Color kBare = engine::Color::FromBytes(0xFF, 0x00, 0xFF);

  /// An empty map of the theme with its ground and background, and a camera over it that shows
  /// kBare where nothing is drawn.
  engine::Camera* ThemedGround(int theme, glm::ivec2 size, LevelData*& map) {
    map = EmptyMap(GameMode::ADVENTURE);
    if (!map) return nullptr;
    levels->groundIndex = theme;
    levels->GenerateModule();
    levels->GenerateBackGround();
    engine::Object* eye = scene.CreateObject("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->background = kBare;
    scene.System<engine::RenderSystem>().SetScreenSize(size);
    return camera;
  }
  /// The share of pixels that show the camera's bare background.
  static float BareShare(const engine::Image& image, engine::Color bare) {
    int bareCount = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const engine::Color c = image.At(x, y);
        bareCount += std::abs(c.r - bare.r) < 0.01f && std::abs(c.g - bare.g) < 0.01f && std::abs(c.b - bare.b) < 0.01f;
      }
    }
    return static_cast<float>(bareCount) / static_cast<float>(image.width * image.height);
  }
};

TEST_F(LevelLook, EveryThemeCoversTheViewWithFewDrawCalls) {
  ConfigStats::SetCfUnlimitBackward(false);
  for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2340, 1080)}) {
    engine::test::OffscreenRenderer offscreen(size);
    for (int theme = 0; theme < kThemes; ++theme) {
      LevelData* map = nullptr;
      engine::Camera* camera = ThemedGround(theme, size, map);
      ASSERT_NE(camera, nullptr);
      engine::Object* eye = camera->ObjPtr();
      eye->SetPosition(glm::vec3(6.0f, 3.0f, 0.0f));
      engine::test::Ticks(scene, 2);

      // At the start, after a long drive, and over the highest and the lowest ground.
      for (glm::vec2 at : {glm::vec2(6.0f, 3.0f), glm::vec2(380.0f, 6.0f), glm::vec2(520.0f, 0.5f)}) {
        eye->SetPosition(glm::vec3(at, 0.0f));
        engine::test::Ticks(scene, 2);
        const engine::Image picture = engine::test::Picture(scene, *offscreen.renderer);
        EXPECT_LT(BareShare(picture, camera->background), 0.0005f)
            << kThemeNames[theme] << " at " << at.x << "," << at.y << " on " << size.x << "x" << size.y;
        EXPECT_LE(offscreen.renderer->DrawCallCount(), 12) << kThemeNames[theme];
        if (size.x == 1280 && at.x == 6.0f) {
          picture.SavePng(engine::test::ShotPath(std::string("level_") + kThemeNames[theme] + ".png").string());
        }
      }
      scene.DestroyImmediate(eye);
      scene.DestroyImmediate(map->ObjPtr());
      engine::test::Ticks(scene, 1);
    }
  }
}

// A large boss's entrance zooms the camera out past the top of the sky's gradient: the camera's own
// colour must not show there, and it comes back once the battle's ground is gone.
TEST_F(LevelLook, AViewZoomedOutPastTheSkyShowsSkyAndTheCameraGetsItsColourBack) {
  const engine::Color magenta = kBare;
  engine::test::OffscreenRenderer offscreen(glm::ivec2(1024, 768));
  for (int theme = 0; theme < kThemes; ++theme) {
    LevelData* map = nullptr;
    engine::Camera* camera = ThemedGround(theme, glm::ivec2(1024, 768), map);
    ASSERT_NE(camera, nullptr);
    engine::Object* eye = camera->ObjPtr();
    camera->orthographicSize *= 1.6f;
    eye->SetPosition(glm::vec3(6.0f, 5.0f, 0.0f));
    engine::test::Ticks(scene, 2);
    const engine::Image picture = engine::test::Picture(scene, *offscreen.renderer);
    EXPECT_EQ(BareShare(picture, magenta), 0.0f) << kThemeNames[theme];
    scene.DestroyImmediate(map->ObjPtr());
    engine::test::Ticks(scene, 1);
    EXPECT_EQ(camera->background, magenta) << kThemeNames[theme];
    scene.DestroyImmediate(eye);
  }
}

}  // namespace
