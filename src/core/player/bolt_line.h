#pragma once
// BoltLine: what every lightning line of the battle shares, the tank's chain bolt and the arcs
// that templates place alike. It is a textured line with a start, an end and a middle sprite,
// drawn among the battle's effects in front of the units and the ground, whose texture flickers
// to another of its three every 0.05 s. The kinds say where its points go.

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/drawing/sprite_asset.h"

namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

class BoltLine : public engine::Component {
 public:
  static constexpr float kFlickerSeconds = 0.05f;
  static constexpr int kTextures = 3;
  /// The middle sprite is 350 art pixels long at 100 pixels a unit.
  static constexpr float kLineSpriteLength = 3.5f;

  void Describe(engine::Fields& fields) override;
  void SetOrderLayer(const std::string& layerName, int order);

  engine::Ref<engine::Object> m_StartObject;
  engine::Ref<engine::Object> m_EndObject;
  engine::Ref<engine::Object> m_LineObject;
  engine::Ref<engine::LineRenderer> m_LineRenderer;
  std::vector<engine::Asset<engine::SpriteAsset>> m_SpriteList;
  float m_Timer = 0.0f;
  int currentIndex = 0;

 protected:
  /// A fresh look for a bolt just laid: any of the textures, the flicker clock restarted.
  void Restyle();
  /// Runs the flicker clock; when it runs out the line takes another texture. True when it did.
  bool Flicker();

 private:
  void PickTexture();
};
