/*
 * Makes, shows and stops copies of effect templates. AttachEffect keeps a single copy for its
 * object and toggles it, while the functions in weapons keep no state and tell a template from a
 * live effect by whether it has a scene.
 */
#include "weapons/attach_effect.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/drawing/particle_system.h"

ENGINE_COMPONENT(AttachEffect);

void AttachEffect::Describe(engine::Fields& fields) {
  fields("effect", effect);
  fields("rotation", rotation);
}

void AttachEffect::OnEnable() {
  // Later enables only show the first copy again, which undoes Hide; a second one is not made.
  if (attached) {
    if (engine::Object* copy = made.Get()) copy->SetActive(true);
    return;
  }
  // attached stays false here, so an effect assigned later is picked up at the next enable.
  if (!effect.Get()) return;
  attached = true;
  engine::Object* copy = engine::Instantiate(*effect.Get(), &Obj());
  copy->SetLocalPosition(glm::vec3(0.0f));
  copy->SetLocalRotation(rotation);
  made.Reset(copy);
}

void AttachEffect::Hide() {
  if (engine::Object* copy = made.Get()) copy->SetActive(false);
}

namespace weapons {

engine::Object* SpawnEffect(const engine::Object* effectTemplate, glm::vec3 position, float rotation,
                            engine::Object* parent) {
  if (!effectTemplate) return nullptr;
  engine::Object* made = engine::Instantiate(*effectTemplate, position, rotation, parent);
  for (engine::ParticleSystem* particles : made->GetComponentsInChildren<engine::ParticleSystem>()) {
    particles->Play();
  }
  return made;
}

engine::Object* PlayEffect(engine::Object* effect, glm::vec3 position, float rotation, engine::Object* parent) {
  if (!effect) return nullptr;
  // Template prototypes belong to no scene and never run; copies of them do.
  if (!effect->GetScene()) return SpawnEffect(effect, position, rotation, parent);
  for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
    particles->Play();
  }
  return effect;
}

void StopEffect(engine::Object* effect) {
  if (!effect || !effect->GetScene()) return;
  for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
    particles->Stop();
  }
}

}  // namespace weapons
