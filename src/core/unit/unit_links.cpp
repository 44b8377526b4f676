#include "core/unit/unit_links.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"

namespace unit_links {

// A unit on its own (a tool, a test) has no camera rig or sound manager, and its wreck then bursts
// without them.

void ShakeCamera(float seconds, float strength, int vibrato, float randomness, bool snapping) {
  if (CameraController* camera = CameraController::TryInstance())
    camera->ShakeCamera(seconds, strength, vibrato, static_cast<int32_t>(randomness), snapping);
}

void PlaySFX(const engine::SoundClip& clip) {
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlaySFX(clip);
}

}  // namespace unit_links
