#include "core/unit/unit_links.h"

#include "engine/audio/audio.h"

namespace unit_links {

// The camera rig and the sound manager come with their own folders; until they are in the scene a
// wreck bursts without a shake or its extra sound.
void ShakeCamera(float /*seconds*/, float /*strength*/, int /*vibrato*/, float /*randomness*/, bool /*snapping*/) {}

void PlaySFX(const engine::SoundClip& /*clip*/) {}

}  // namespace unit_links
