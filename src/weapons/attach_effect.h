#pragma once
// AttachEffect puts a copy of an effect template under its own object when it is enabled: a
// bullet's trail, a rocket's flame. Templates cannot nest other templates, so a bullet names its
// trail here and the trail follows it from then on.

#include <glm/vec3.hpp>
#include "engine/core/component.h"

#include "engine/core/lifetime.h"

namespace engine {
class Object;
}

class AttachEffect : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  /// Hides the attached copy until the object is enabled again: a bullet that has struck keeps
  /// no trail while it waits to be removed.
  void Hide();

  engine::Ref<engine::Object> effect;  // the effect template
  // Degrees the copy is turned on its object. Effects face their x axis; a missile that flies
  // along its up axis turns its trail by 90.
  float rotation = 0.0f;

 private:
  bool attached = false;
  engine::Ref<engine::Object> made;  // the copy under this object
};

namespace weapons {
/// A copy of an effect template at a world position under `parent` (the root when null), played.
/// Null when there is no template.
engine::Object* SpawnEffect(const engine::Object* effectTemplate, glm::vec3 position, float rotation,
                            engine::Object* parent);
/// Plays an effect: one that lives in the scene plays where it is; a template is copied to the
/// position first. Returns the object that plays, or null without an effect.
engine::Object* PlayEffect(engine::Object* effect, glm::vec3 position, float rotation, engine::Object* parent);
/// Stops the particles of an effect that lives in the scene (a trail, a glow); a template or none is ignored.
void StopEffect(engine::Object* effect);
}  // namespace weapons
