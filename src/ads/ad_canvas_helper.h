#pragma once
// AdCanvasHelper: the billboards inside the battle scene. A billboard service fills them; without
// one (offline, and on the desktop) none is ever available, so the battle shows none.

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/fields.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

ENGINE_ENUM(AdCanvasSize, int32_t, Size6x5 = 0, Size_3f_6x5 = 1, Size32x5 = 2, Size4x3Video = 3)

class AdCanvasHelper {
 public:
  /// The camera that billboards are drawn and tapped with.
  static void OnChangeCamera(engine::Camera* camera);
  /// Taps on billboards by a ray of that length, ignoring the named interface layer.
  static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
  /// Places one billboard; null when none is available.
  static engine::Object* GenAd(AdCanvasSize type, glm::vec3 position, glm::vec3 forward, engine::Object* target,
                               int32_t stateLookat, bool isFloowY);
  /// Removes every billboard.
  static void FreeAll();
};
