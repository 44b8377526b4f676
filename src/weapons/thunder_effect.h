#pragma once
// ThunderEffect: a flickering lightning line kept between two placed objects, set up on a template
// (a boss's shield arc, a fence between two pylons). With isCreateBox it carries a trigger box along
// the line on the enemies' layer, so that the player's bullets stop at it.

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/drawing/sprite_asset.h"

namespace engine {
class BoxCollider2D;
class LineRenderer;
}  // namespace engine

class ThunderEffect : public engine::Component {
 public:
  static constexpr float kFlickerSeconds = 0.05f;
  static constexpr int kTextures = 3;

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  /// Places the sprites of a bolt from a to b and restyles it.
  void Setup(glm::vec3 a, glm::vec3 b);
  void ShowStartPoint(bool on);
  void ShowEndPoint(bool on);
  void SetOrderLayer(const std::string& layerName, int order);
  /// Lays the trigger box over the line from a to b.
  void AddColliderToLine(engine::LineRenderer& line, glm::vec3 a, glm::vec3 b);

  bool isCreateBox = false;
  engine::Ref<engine::Object> m_StartObject;
  engine::Ref<engine::Object> m_EndObject;
  engine::Ref<engine::Object> m_LineObject;
  engine::Ref<engine::LineRenderer> m_LineRenderer;
  std::vector<engine::Asset<engine::SpriteAsset>> m_SpriteList;
  float m_Timer = 0.0f;
  int currentIndex = 0;
  engine::Ref<engine::BoxCollider2D> lineCollider;
  glm::vec3 rotCollider{0.0f};
  glm::vec3 saveRotCollider{0.0f};

 private:
  void PickTexture();
  void Restyle();
};
