#pragma once
// Keeps in memory the atlas pages of what shows, not of everything that has shown. Once the
// screens have changed and had time to settle (their fades are over, the battle's first second
// has been drawn), the pages that no frame drew in that time are let go; they load again if
// their art comes back. Inside a battle, popups over it (a second chance, the pause) change
// nothing, so no page of the fight goes while it runs.
//
// It also picks the share of texels to load: the atlases hold two texels for each pixel of the
// 1280x720 layout, and a window of that size or smaller shows no more than the half copies hold.

#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Renderer;
class Scene;
}  // namespace engine

namespace app {

class PageKeeper {
 public:
  /// Frames that a change of screens waits before idle pages go, and how long a page must
  /// have gone undrawn: a second and a half at 60 frames a second.
  static constexpr int kSettleFrames = 90;

  explicit PageKeeper(engine::Renderer& renderer) : renderer_(renderer) {}

  /// The share of atlas texels that a drawable of this many pixels needs: 0.5 or 1.
  static float TextureScaleFor(glm::ivec2 drawable);
  /// Whether a battle's screen is among these ("GAMEPLAY,SECOND_CHANCE").
  static bool ShowsBattle(const std::string& screens);

  /// After each presented frame, with the screens that showed in it.
  void Presented(const std::string& screens);
  /// The drawable's size, whenever it may have changed.
  void SetDrawableSize(glm::ivec2 drawable);

 private:
  engine::Renderer& renderer_;
  std::string screens_;
  int settling_ = -1;  // frames until idle pages go; -1 when nothing is due
};

}  // namespace app
