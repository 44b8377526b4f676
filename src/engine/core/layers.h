#pragma once
// Named physics and drawing layers (up to 32), and masks of them. Game data names layers; the
// numbers are only an index into this table.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

class Layers {
 public:
  /// Sets the name of a layer index; index 0 is "Default".
  static void Define(int index, std::string_view name);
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
