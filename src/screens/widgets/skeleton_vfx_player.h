#pragma once
// Plays particle effects on the named events of a skeleton shown in a screen: every entry whose
// event name matches plays, in list order.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class ParticleSystem;
}
class SkeletonGraphic;

struct VfxPlayer {
  void Describe(engine::Fields& fields);

  std::string eventName;
  engine::Ref<engine::ParticleSystem> particlesSystem;
};

class SkeletonVfxPlayer : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

  std::vector<VfxPlayer> vfxPlayers;
  engine::Ref<SkeletonGraphic> skeletonGraphic;

 private:
  bool subscribed_ = false;
};
