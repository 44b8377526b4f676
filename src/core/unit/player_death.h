#pragma once
// PlayerDeath: the wreck explosion of a destroyable unit. When the unit dies its owner calls
// OnExplosion: the hull bursts into debris pieces that fly apart under physics, with a camera shake,
// an explosion, a fire and an optional extra sound, and the debris fades away a little later. The
// pieces are made once when the component starts and reused by every later explosion.

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/drawing/sprite_asset.h"

namespace engine {
class Object;
class Collider;
class SpriteRenderer;
class ParticleSystem;
}  // namespace engine

class PlayerDeath : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  /// Stores the blast force and builds the debris pieces.
  void Init(float _explosionForce);
  void OnExplosion();
  /// Puts the pieces back, hidden, scattered about the centre.
  void ResetPart();
  void PlaySubAudio();
  engine::Routine IE_FadeBodyPart(float _delay);

  engine::Ref<engine::SpriteRenderer> PartClone;  // debris piece template: a sprite with a body
  std::vector<engine::Asset<engine::SpriteAsset>> Body;
  engine::Ref<engine::ParticleSystem> FX_Death;
  engine::Ref<engine::ParticleSystem> FX_Flame;
  engine::Ref<engine::Object> PointExplosion;
  std::vector<engine::Ref<engine::Collider>> colParts;
  std::vector<engine::Ref<engine::SpriteRenderer>> sprtParts;
  float explosionForce = 400.0f;
  engine::SoundClip subAudioExplosion;

 private:
  engine::RoutineHandle fadeRoutine_;
};
