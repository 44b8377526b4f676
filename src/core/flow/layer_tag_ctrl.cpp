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

void LayerTagCtrl::SetUpCollisions(engine::PhysicsWorld& world) {
  DefineLayers();
  // Pairs that never touch. Everything else collides, as the engine starts.
  struct Pair {
    const std::string* a;
    const std::string* b;
  };
  const Pair kApart[] = {
      // The player's bullets (on the wheel layer) pass the player's own tank, and each other.
      {&L_Wheel_Player, &L_Player},
      {&L_Wheel_Player, &L_Wheel_Player},
      // Enemy bullets pass the enemies and each other, and the player's bullets.
      {&L_Bullet_Enemy, &L_Enemy},
      {&L_Bullet_Enemy, &L_Wheel_Enemy},
      {&L_Bullet_Enemy, &L_Bullet_Enemy},
      {&L_Bullet_Enemy, &L_Wheel_Player},
      // Enemies queue behind one another by their hulls; wheels would lock into each other.
      {&L_Wheel_Enemy, &L_Wheel_Enemy},
      {&L_Wheel_Enemy, &L_Enemy},
      // Drops fall to the ground and are picked up by the player alone.
      {&L_BOOSTER, &L_Enemy},
      {&L_BOOSTER, &L_Wheel_Enemy},
      {&L_BOOSTER, &L_Bullet_Enemy},
      {&L_BOOSTER, &L_BOOSTER},
      {&L_BOOSTER, &L_Ignore},
      {&L_BOOSTER, &BOOSTER_SHIELD},
      {&L_BOOSTER, &L_CounterSink_Allies},
      {&L_BOOSTER, &L_CounterSink_Enemy},
  };
  for (const Pair& pair : kApart) world.IgnoreLayerCollision(NameToLayer(*pair.a), NameToLayer(*pair.b));
  // Wrecks and spent shots only meet the ground.
  const int ignore = NameToLayer(L_Ignore);
  const int shield = NameToLayer(BOOSTER_SHIELD);
  const int ui = NameToLayer(L_UI);
  const int ground = NameToLayer(L_Ground);
  for (int layer = 0; layer < engine::kLayerCount; ++layer) {
    if (layer != ground && layer != 0) world.IgnoreLayerCollision(ignore, layer);
    // The shield stops enemy shots and nothing else.
    if (layer != NameToLayer(L_Bullet_Enemy)) world.IgnoreLayerCollision(shield, layer);
    world.IgnoreLayerCollision(ui, layer);
  }
}

bool LayerTagCtrl::IsLayer(const engine::Object& object, std::string_view name) {
  return engine::Layers::LayerToName(object.Layer()) == name;
}

}  // namespace layertag
