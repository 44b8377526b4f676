#include "core/unit/player_death.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"

ENGINE_COMPONENT(PlayerDeath);

void PlayerDeath::Describe(engine::Fields& fields) {
  fields("PartClone", PartClone);
  fields("Body", Body);
  fields("FX_Death", FX_Death);
  fields("FX_Flame", FX_Flame);
  fields("PointExplosion", PointExplosion);
  fields("explosionForce", explosionForce);
  fields("subAudioExplosion", subAudioExplosion);
}

void PlayerDeath::OnStart() { Init(explosionForce); }

void PlayerDeath::Init(float _explosionForce) { explosionForce = _explosionForce; }

void PlayerDeath::OnExplosion() {}

void PlayerDeath::ResetPart() {}

void PlayerDeath::PlaySubAudio() {}

engine::Routine PlayerDeath::IE_FadeBodyPart(float /*_delay*/) { co_return; }
