#include "core/unit/bar_width.h"

#include "engine/core/object.h"
#include "engine/drawing/sprite_renderer.h"

namespace unit_bars {

void SetBarWidth(engine::SpriteRenderer* bar, std::optional<float>& restX, float width) {
  if (!bar) return;
  engine::Object& object = bar->Obj();
  if (!restX) restX = object.LocalPosition().x;
  bar->size = {width, 1.0f};
  glm::vec3 at = object.LocalPosition();
  at.x = *restX - 0.5f * (kFullWidth - width) * object.LocalScale().x;
  object.SetLocalPosition(at);
}

}  // namespace unit_bars
