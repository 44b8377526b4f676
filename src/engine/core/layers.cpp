/*
 * Maps layer names to indices and builds bit masks from names. Definitions and lookups both pick
 * their table through Names(): the current scene's own, or the shared defaults while there is no
 * scene. The same name can therefore give different indices in different scenes.
 */
#include "engine/core/layers.h"

#include "engine/core/scene.h"

namespace engine {
namespace {

std::array<std::string, kLayerCount>& DefaultNames() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[0] = "Default";
    return n;
  }();
  return names;
}

std::array<std::string, kLayerCount>& Names() {
  Scene* scene = Scene::Current();
  return scene ? scene->LayerNames() : DefaultNames();
}

}  // namespace

const std::array<std::string, kLayerCount>& Layers::Defaults() { return DefaultNames(); }

void Layers::Define(int index, std::string_view name) {
  if (index >= 0 && index < kLayerCount) Names()[index] = std::string(name);
}

int Layers::NameToLayer(std::string_view name) {
  // Undefined slots hold empty names, so an empty query would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

const std::string& Layers::LayerToName(int index) {
  static const std::string none;
  return index >= 0 && index < kLayerCount ? Names()[index] : none;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    int layer = Layers::NameToLayer(name);
    // An unknown name gives -1 and adds nothing, since a shift by -1 is undefined. Layers 0 and 3
    // give bits 9.
    if (layer >= 0) mask.bits |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
