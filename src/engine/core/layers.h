#pragma once
// Named physics and drawing layers (up to 32), and masks of them. Game data names layers; the
// numbers are only an index into this table. Each scene has a table of its own, which starts as
// the process's defaults: what is defined before any scene exists (the game's own layers, at
// start-up) is in every scene, and what a scene defines later stays in that scene.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

class Layers {
 public:
  /// Sets the name of a layer index in the current scene, or in the defaults when there is no
  /// scene; index 0 is "Default".
  static void Define(int index, std::string_view name);
  /// The names that a new scene starts with.
  static const std::array<std::string, kLayerCount>& Defaults();
  /// The index of a named layer, or -1.
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int index);
};

struct LayerMask {
  uint32_t bits = 0;

  static LayerMask Of(std::initializer_list<std::string_view> names);
  static LayerMask Everything() { return {0xFFFFFFFFu}; }
  bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (bits >> layer) & 1u; }
  LayerMask With(int layer) const { return {bits | (1u << layer)}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
