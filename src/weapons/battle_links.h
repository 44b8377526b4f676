#pragma once
// What weapons ask of the battle around them: the level map that bullets live under, the mode,
// the camera and the sound. One place, so that the weapon classes read as their rules and a test
// can run a weapon without a whole battle (each call is quiet when its manager is absent).

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/scene.h"

namespace engine {
class Component;
class Object;
class SoundClip;
}  // namespace engine

class CanTakeDamage;
class PlayerController;

namespace weapons {

/// The current level map's object, or null when no map is loaded.
engine::Object* CurrentMapObject();
bool IsCommanderMode();
bool IsPlaying();
/// Whether x lies outside the camera's view; never in commander battles.
bool IsOutOfScreen(float x);
/// The same with the view widened by `left` (negative: outward) and `right` world units.
bool IsOutOfScreen(float x, float left, float right);
/// The player's tank of the battle, or null.
PlayerController* Player();
/// An area hit falls off as damage ÷ distance, rounded to the nearest whole number with halves to
/// even, with no floor and no cap; a target at the very centre takes the plain damage.
int DamageByDistance(int damage, float distance);
/// The projectiles' camera shake (vibrato 10, randomness 90, smoothed).
void ShakeCamera(float duration, float strength);

bool SoundEnabled();
void PlayShootFx(int index);
/// An impact sound picked from the list, or the default one for an empty list.
void PlayImpact(const std::vector<int>& choices);
void PlayImpactRifleLand();
void PlayImpactRifleMetal();
void PlaySFX(const engine::SoundClip& clip);

/// A damage interface kept over frames: it reads as null once the component that carries it is gone.
class HeldTarget {
 public:
  void Reset(CanTakeDamage* target);
  CanTakeDamage* Get() const;

 private:
  engine::Ref<engine::Component> holder;
  CanTakeDamage* target = nullptr;
};

}  // namespace weapons
