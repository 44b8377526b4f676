#include "app/page_keeper.h"

#include <algorithm>
#include <sstream>

#include "engine/render/renderer.h"

namespace app {
namespace {

constexpr glm::vec2 kLayoutSize{1280.0f, 720.0f};  // pixels the interface is laid out for
constexpr float kAtlasTexelsPerPixel = 2.0f;       // what the atlas tool draws by default

}  // namespace

float PageKeeper::TextureScaleFor(glm::ivec2 drawable) {
  // Texels needed for each layout pixel: the layout scales to fit the drawable.
  const float need =
      std::max(static_cast<float>(drawable.x) / kLayoutSize.x, static_cast<float>(drawable.y) / kLayoutSize.y);
  constexpr float kHalf = 0.5f;
  return need <= kAtlasTexelsPerPixel * kHalf ? kHalf : 1.0f;
}

bool PageKeeper::ShowsBattle(const std::string& screens) {
  std::istringstream in(screens);
  for (std::string name; std::getline(in, name, ',');) {
    if (name == "GAMEPLAY" || name == "GAMEPLAY_COMMANDER") return true;
  }
  return false;
}

void PageKeeper::SetDrawableSize(glm::ivec2 drawable) {
  if (drawable.x <= 0 || drawable.y <= 0) return;
  renderer_.SetTextureScale(TextureScaleFor(drawable));
}

void PageKeeper::Presented(const std::string& screens) {
  if (screens != screens_) {
    const bool withinBattle = !screens_.empty() && ShowsBattle(screens_) && ShowsBattle(screens);
    screens_ = screens;
    if (!withinBattle) settling_ = kSettleFrames;
  }
  if (settling_ < 0) return;
  if (settling_-- == 0) renderer_.ReleaseIdlePages(kSettleFrames);
}

}  // namespace app
