// Text in the world shows its letters where its object is, turned with it.

#include <gtest/gtest.h>

#include "drawing_test_support.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/world_text_renderer.h"
#include "engine/text/world_text.h"

namespace engine::test {
namespace {

TEST(WorldTextRenderer, DrawsItsLettersAtItsObjectInItsColour) {
  UseGameAssets();
  OffscreenRenderer offscreen({200, 100});
  Scene scene;
  Object* eye = scene.CreateObject("Camera");
  Camera* camera = eye->AddComponent<Camera>();
  camera->orthographicSize = 1.0f;
  camera->background = colors::kBlack;
  Object* label = scene.CreateObject("Label");
  label->SetPosition(glm::vec2(1.0f, 0.0f));  // the right half of the picture
  auto* text = label->AddComponent<WorldText>();
  text->text = "888";
  text->size = 1.2f;
  text->color = *Color::FromHex("#FFE04F");
  label->AddComponent<WorldTextRenderer>();
  Ticks(scene, 2);

  const Image picture = Picture(scene, *offscreen.renderer);
  int yellowRight = 0, yellowLeft = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color c = picture.At(x, y);
      if (c.r > 0.8f && c.g > 0.7f && c.b < 0.5f) (x < picture.width / 2 ? yellowLeft : yellowRight)++;
    }
  }
  EXPECT_GT(yellowRight, 200);
  EXPECT_EQ(yellowLeft, 0);
  // Drawing again changes nothing of the text.
  const auto quads = text->Quads().size();
  Picture(scene, *offscreen.renderer);
  EXPECT_EQ(text->Quads().size(), quads);
}

}  // namespace
}  // namespace engine::test
