#pragma once
// The few calls that units make into the battle's managers (camera, sound, layer names), in one
// place, so that unit code states what it wants and not where it lives.

namespace engine {
class SoundClip;
}

namespace unit_links {

void ShakeCamera(float seconds, float strength, int vibrato, float randomness, bool snapping);
/// A one-shot sound on the effect channel.
void PlaySFX(const engine::SoundClip& clip);

}  // namespace unit_links
