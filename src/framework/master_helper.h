#pragma once
// Swaps, layer-mask tests and the JSON calls of records that are exchanged with the server (the
// cloud-sync record, match records, live events, notices).

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/layers.h"
#include "framework/save/json_record.h"

namespace master::helper {

class MasterHelper {
 public:
  template <class M>
  static void Swap(std::vector<M>& _swapData, int _firstIndex, int _secondIndex) {
    std::swap(_swapData.at(static_cast<size_t>(_firstIndex)), _swapData.at(static_cast<size_t>(_secondIndex)));
  }
  template <class M>
  static void Swap(std::span<M> _swapData, int _firstIndex, int _secondIndex) {
    std::swap(_swapData[static_cast<size_t>(_firstIndex)], _swapData[static_cast<size_t>(_secondIndex)]);
  }

  /// Whether bit (idxLayerCheck mod 32) of the mask is set.
  static bool HasLayerIdx(int idxLayerCheck, int32_t valueAllLayer) {
    return (static_cast<uint32_t>(valueAllLayer) >> (static_cast<uint32_t>(idxLayerCheck) & 31u)) & 1u;
  }
  /// Whether min(a, b) == a AND b, as signed masks: the bits of the smaller lie in the larger.
  static bool HasLayerValue(int32_t valueLayerCheck, int32_t valueAllLayer) {
    return std::min(valueLayerCheck, valueAllLayer) == (valueLayerCheck & valueAllLayer);
  }
  static bool HasLayer(engine::LayerMask layerCheck, engine::LayerMask allLayer) {
    return HasLayerValue(static_cast<int32_t>(layerCheck.bits), static_cast<int32_t>(allLayer.bits));
  }

  template <Master::SaveLoad::JsonRecord T>
  static std::string JsonSerializeObject(const T& t) {
    return t.ToJsonText();
  }
  /// The record read from the text; nullopt for empty text or text that is not the record. Never logs.
  template <Master::SaveLoad::JsonRecord T>
  static std::optional<T> JsonDeserialize(std::string_view ob) {
    if (ob.empty()) return std::nullopt;
    T record;
    if (!record.FromJsonText(ob)) return std::nullopt;
    return record;
  }
};

}  // namespace master::helper
