#include "core/flow/layer_tag_ctrl.h"

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"

namespace layertag {
namespace {

// The game's layer set; index 0 is the engine's "Default". Numbers are only table positions.
struct LayerName {
  int index;
  const std::string* name;
};

const LayerName kLayers[] = {
    {8, &LayerTagCtrl::L_Ground},
    {9, &LayerTagCtrl::L_Player},
    {10, &LayerTagCtrl::L_Enemy},
    {11, &LayerTagCtrl::L_Wheel_Player},
    {12, &LayerTagCtrl::L_Wheel_Enemy},
    {13, &LayerTagCtrl::L_Bullet_Enemy},
    {14, &LayerTagCtrl::L_CounterSink_Allies},
    {15, &LayerTagCtrl::L_CounterSink_Enemy},
    {16, &LayerTagCtrl::L_Ignore},
    {17, &LayerTagCtrl::L_BOOSTER},
    {18, &LayerTagCtrl::BOOSTER_SHIELD},
    {19, &LayerTagCtrl::L_UI},
};

// Templates name layers as they load, so the names are there before any template.
const bool defined = [] {
  LayerTagCtrl::DefineLayers();
  return true;
}();

}  // namespace

void LayerTagCtrl::DefineLayers() {
  for (const LayerName& layer : kLayers) engine::Layers::Define(layer.index, *layer.name);
}

void LayerTagCtrl::SetUpCollisions(engine::PhysicsWorld& world) { (void)world; }

bool LayerTagCtrl::IsLayer(const engine::Object& object, std::string_view name) {
  return engine::Layers::LayerToName(object.Layer()) == name;
}

}  // namespace layertag
