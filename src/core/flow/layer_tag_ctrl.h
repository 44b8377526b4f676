#pragma once
// The names of the physics and sorting layers that the game looks up by name, in one place, and
// the layer set with its collision matrix. Code turns a name into a layer number, builds masks
// from names, compares an object's layer with one of them, or sets a canvas's sorting layer.

#include <string>
#include <string_view>

#include "engine/core/layers.h"

namespace engine {
class PhysicsWorld;
class Object;
}  // namespace engine

namespace layertag {

class LayerTagCtrl {
 public:
  static inline const std::string L_BOOSTER = "Booster";
  static inline const std::string L_Player = "Player";
  static inline const std::string L_Enemy = "Enemy";
  /// The same name as L_Wheel_Player: the allies' bullets have no layer of their own.
  static inline const std::string L_Bullet_Allies = "AlliesWheel";
  static inline const std::string L_Bullet_Enemy = "EnemiesProjectile";
  static inline const std::string L_Wheel_Player = "AlliesWheel";
  static inline const std::string L_Wheel_Enemy = "EnemiesWheel";
  static inline const std::string L_CounterSink_Allies = "AlliesCounterSink";
  static inline const std::string L_CounterSink_Enemy = "EnemiesCounterSink";
  static inline const std::string L_Ignore = "Explode";
  static inline const std::string L_UI = "UI";
  static inline const std::string BOOSTER_SHIELD = "Shield";
  /// The terrain: every unit's and leg's ground ray tests only it.
  static inline const std::string L_Ground = "Ground";

  /// Names the engine's layers (runs before any template loads; safe to call again).
  static void DefineLayers();
  /// The collision matrix of the battle's world.
  static void SetUpCollisions(engine::PhysicsWorld& world);

  static int NameToLayer(std::string_view name) { return engine::Layers::NameToLayer(name); }
  static engine::LayerMask Mask(std::initializer_list<std::string_view> names) { return engine::LayerMask::Of(names); }
  /// Whether the object's layer is the named one.
  static bool IsLayer(const engine::Object& object, std::string_view name);
};

}  // namespace layertag
