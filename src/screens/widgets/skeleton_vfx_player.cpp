/*
 * Finds the SkeletonGraphic on its own object at creation, then hooks one handler to its animation
 * events when enabled; the handler walks the whole list, so several entries may share an event
 * name.
 */
#include "screens/widgets/skeleton_vfx_player.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/drawing/particle_system.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(SkeletonVfxPlayer);

void VfxPlayer::Describe(engine::Fields& fields) { fields("eventName", eventName)("particlesSystem", particlesSystem); }

void SkeletonVfxPlayer::Describe(engine::Fields& fields) { fields("vfxPlayers", vfxPlayers); }

void SkeletonVfxPlayer::OnCreate() { skeletonGraphic.Reset(Obj().GetComponent<SkeletonGraphic>()); }

void SkeletonVfxPlayer::OnEnable() {
  SkeletonGraphic* graphic = skeletonGraphic.Get();
  // Nothing here clears subscribed_, so enabling again adds no second handler that would run the
  // list twice per event.
  if (subscribed_ || !graphic) return;
  subscribed_ = true;
  graphic->Events().Connect(this, [this](const engine::AnimationEvent& event) {
    for (const VfxPlayer& player : vfxPlayers)
      if (player.eventName == event.name)
        if (engine::ParticleSystem* particles = player.particlesSystem.Get()) particles->Play();
  });
}
