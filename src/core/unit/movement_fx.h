#pragma once
// Small effects that ride along with a moving tank: a second moving effect that plays while its
// tank drives (PlaySubMovingFX), the marker of a smoke effect (SmokeSpeed), and the barrel that
// points at the tank's aim point and carries its muzzle (BarrelAim).

#include <string>

#include "engine/core/component.h"

namespace engine {
class Object;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

class BaseTank;

/// Plays its effect while the watched tank drives, and stops it when the tank stands or is dead.
class PlaySubMovingFX : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  engine::Ref<BaseTank> baseTank;
  engine::Ref<engine::ParticleSystem> SubMovingFX;
};

/// Marks a smoke effect; it only takes hold of its own particle effect.
class SmokeSpeed : public engine::Component {
 public:
  void OnStart() override;

  engine::Ref<engine::ParticleSystem> ps;
};

/// Turns the barrel pivot toward the aim point each frame (the skeleton's barrel bone follows the
/// pivot), and keeps the muzzle object on the skin's muzzle point so that shots leave the tip of
/// whichever gun the tank wears.
class BarrelAim : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnLateFrame() override;

  engine::Ref<engine::Object> barrel;  // the pivot turned; a sibling of the aim point
  engine::Ref<engine::Object> target;  // the aim point that the tank moves
  engine::Ref<engine::SkeletonAnimation> skeleton;
  engine::Ref<engine::Object> muzzle;  // placed on the skin's muzzle point
  std::string muzzleSlot = "muzzle";
};
