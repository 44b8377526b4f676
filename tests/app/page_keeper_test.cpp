// Which atlas texels the player's program loads, and when it lets pages go.

#include "app/page_keeper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/render_test_support.h"

namespace app {
namespace {

TEST(PageKeeper, HalfPagesServeWindowsUpToTheLayoutSize) {
  struct Case {
    glm::ivec2 drawable;
    float scale;
  };
  for (const Case& c : {Case{{1280, 720}, 0.5f}, Case{{800, 600}, 0.5f}, Case{{1280, 800}, 1.0f},
                        Case{{1281, 720}, 1.0f}, Case{{1920, 1080}, 1.0f}, Case{{2560, 1440}, 1.0f}}) {
    EXPECT_EQ(PageKeeper::TextureScaleFor(c.drawable), c.scale) << c.drawable.x << "x" << c.drawable.y;
  }
}

TEST(PageKeeper, PagesGoOnceTheScreensSettleButNotForPopupsInABattle) {
  engine::test::OffscreenRenderer offscreen({64, 64});
  engine::Renderer& renderer = *offscreen.renderer;
  const engine::Sprite art = renderer.FindSprite("sample/crate");
  ASSERT_TRUE(art.Valid());
  PageKeeper keeper(renderer);
  auto frame = [&](const std::string& screens, bool drawArt) {
    renderer.BeginFrame(engine::colors::kBlack);
    if (drawArt) renderer.Screen().AddSprite(art, glm::vec2{32.0f, 32.0f});
    renderer.EndFrame();
    keeper.Presented(screens);
  };

  // The home screen draws the art; the battle does not.
  for (int i = 0; i < 10; ++i) frame("MAIN", true);
  ASSERT_TRUE(renderer.IsLoaded(art.texture));
  for (int i = 0; i < PageKeeper::kSettleFrames; ++i) frame("GAMEPLAY", false);
  EXPECT_TRUE(renderer.IsLoaded(art.texture)) << "went before the battle had settled";
  frame("GAMEPLAY", false);
  EXPECT_FALSE(renderer.IsLoaded(art.texture));

  // Inside the battle a popup comes and goes: what the battle drew stays however long it rests.
  frame("GAMEPLAY", true);
  frame("GAMEPLAY,SECOND_CHANCE", false);
  for (int i = 0; i < 2 * PageKeeper::kSettleFrames; ++i) frame("GAMEPLAY", false);
  EXPECT_TRUE(renderer.IsLoaded(art.texture));
  // The battle ends: pages idle since then go.
  for (int i = 0; i <= PageKeeper::kSettleFrames; ++i) frame("WIN", false);
  EXPECT_FALSE(renderer.IsLoaded(art.texture));
}

}  // namespace
}  // namespace app
