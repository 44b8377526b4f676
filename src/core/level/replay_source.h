#pragma once
// What the level asks of commander mode above it before a commander battle: the seed of the battle
// that a replay repeats, none when the coming battle is played anew. DataMG_ModeCommander answers;
// the level finds it in the scene as a component of this kind.

#include <cstdint>
#include <optional>

class ReplaySource {
 public:
  virtual ~ReplaySource() = default;
  virtual std::optional<int32_t> ReplaySeed() const = 0;
};
