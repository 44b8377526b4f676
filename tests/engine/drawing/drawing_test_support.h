#pragma once
// Shared by the drawing tests: the asset roots (the build's atlases before the checked-in
// templates and skeletons), a scene ticked a number of times, and a picture of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../render/render_test_support.h"
#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/drawing/render_system.h"
#include "test_assets.h"

namespace engine::test {

inline std::filesystem::path SourceAssets() { return test_assets::Source(); }

/// The game's own roots: generated assets first, then the checked-in ones.
inline void UseGameAssets() { Assets::SetRoots(test_assets::GameRoots()); }

inline void Ticks(Scene& scene, int count) {
  for (int i = 0; i < count; ++i) scene.Tick();
}

/// Draws the scene into the renderer's target and returns the pixels.
inline Image Picture(Scene& scene, Renderer& renderer) {
  RenderSystem& system = scene.System<RenderSystem>();
  renderer.BeginFrame(system.Background());
  system.Draw(renderer);
  std::optional<Image> image = renderer.ReadPixels();
  EXPECT_TRUE(image.has_value());
  return image ? *image : Image{};
}

/// Where pictures go for a person to look at: TREADLINE_SHOTS_DIR, or the build's test folder.
inline std::filesystem::path ShotPath(const std::string& name) {
  std::filesystem::path folder = std::getenv("TREADLINE_SHOTS_DIR") ? std::getenv("TREADLINE_SHOTS_DIR")
                                                                    : (BuildRoot() / "tests" / "shots").string();
  std::filesystem::create_directories(folder);
  return folder / name;
}

}  // namespace engine::test
