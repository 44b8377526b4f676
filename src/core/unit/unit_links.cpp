#include "core/unit/unit_links.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"

namespace unit_links {

namespace {
/// The scene's manager of this kind, or none; a unit on its own (a tool, a test) has no camera rig
/// or sound manager, and its wreck then bursts without them.
template <class Manager>
Manager* Present() {
  engine::Scene* scene = engine::Scene::Current();
  return scene && scene->FindComponent<Manager>() ? Manager::Instance() : nullptr;
}
}  // namespace

void ShakeCamera(float seconds, float strength, int vibrato, float randomness, bool snapping) {
  if (CameraController* camera = Present<CameraController>())
    camera->ShakeCamera(seconds, strength, vibrato, static_cast<int32_t>(randomness), snapping);
}

void PlaySFX(const engine::SoundClip& clip) {
  if (AudioManager* audio = Present<AudioManager>()) audio->PlaySFX(clip);
}

}  // namespace unit_links
