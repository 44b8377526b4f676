#pragma once
// Shared by the render tests: where the build put its tools and atlases, a scratch folder, and
// an offscreen window with a renderer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine::test {

/// The build folder: the test program sits in its tests/ folder. TREADLINE_BUILD_DIR overrides.
inline std::filesystem::path BuildRoot() {
  if (const char* overridden = std::getenv("TREADLINE_BUILD_DIR")) return overridden;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

inline std::filesystem::path AtlasTool() { return BuildRoot() / "tools" / "atlas_build" / "atlas_build"; }
inline std::filesystem::path BuiltAtlasDir() { return BuildRoot() / "assets" / "atlas"; }

class TempDir {
 public:
  TempDir() {
    std::random_device random;
    path = std::filesystem::temp_directory_path() / ("treadline-render-" + std::to_string(random()));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name) << text;
  }

  std::filesystem::path path;
};

/// A hidden window and a renderer drawing into an offscreen target of `size` pixels.
struct OffscreenRenderer {
  explicit OffscreenRenderer(glm::ivec2 size, std::string atlasDir = BuiltAtlasDir().string(),
                             float textureScale = 1.0f) {
    WindowOptions windowOptions;
    windowOptions.size = size;
    windowOptions.hidden = true;
    std::string error;
    window = Window::Create(windowOptions, &error);
    if (!window) throw std::runtime_error(error);
    RendererOptions options;
    options.atlasDir = std::move(atlasDir);
    options.vsync = false;
    options.targetSize = size;
    options.textureScale = textureScale;
    renderer = Renderer::Create(*window, options, &error);
    if (!renderer) throw std::runtime_error(error);
  }
  ~OffscreenRenderer() {
    renderer.reset();  // before its window
    window.reset();
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace engine::test
