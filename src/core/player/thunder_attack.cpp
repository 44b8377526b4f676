#include "core/player/thunder_attack.h"

#include <glm/geometric.hpp>

#include "core/audio/audio_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"

ENGINE_COMPONENT(ThunderAttack);

namespace {
// Bolts draw among the battle's effects, in front of the units and the ground.
constexpr const char* kBoltSortingLayer = "Effects";
constexpr int kBoltOrder = 5;
}  // namespace

void ThunderAttack::Describe(engine::Fields& fields) {
  fields("SfxThunder", SfxThunder);
  fields("dameRate", dameRate);
  fields("delayTakeDame", delayTakeDame);
  fields("delayAttack", delayAttack);
  fields("power", power);
  fields("m_StartObject", m_StartObject);
  fields("m_EndObject", m_EndObject);
  fields("m_LineObject", m_LineObject);
  fields("m_LineRenderer", m_LineRenderer);
  fields("m_SpriteList", m_SpriteList);
}

void ThunderAttack::Init(int /*dicMove*/, int layerBullet) { m_bulletLayer = layerBullet; }

void ThunderAttack::invokeCbResult1(bool hit, glm::vec3 point) {
  if (!cbResult1) return;
  HitCallback callback = std::move(cbResult1);
  cbResult1 = nullptr;
  callback(hit, point);
}

void ThunderAttack::OnDisable() { invokeCbResult1(false, Obj().Position()); }

void ThunderAttack::PickTexture() {
  engine::LineRenderer* line = m_LineRenderer.Get();
  if (!line || currentIndex < 0 || currentIndex >= static_cast<int>(m_SpriteList.size())) return;
  line->sprite = m_SpriteList[static_cast<size_t>(currentIndex)];
}

void ThunderAttack::Restyle() {
  m_Timer = kFlickerSeconds;
  currentIndex = FxRng().Range(0, kTextures);
  PickTexture();
  if (engine::LineRenderer* line = m_LineRenderer.Get()) {
    line->sortingLayer = engine::SortingLayer(kBoltSortingLayer);
    line->order = kBoltOrder;
  }
}

void ThunderAttack::Setup(glm::vec3 start) {
  if (engine::Object* startObject = m_StartObject.Get()) startObject->SetPosition(start);
  if (engine::LineRenderer* line = m_LineRenderer.Get()) {
    line->useWorldSpace = true;
    if (line->positions.empty()) line->positions.resize(1);
    line->positions[0] = glm::vec2(start);
  }
  Restyle();
}

int ThunderAttack::PointCount() const {
  const engine::LineRenderer* line = m_LineRenderer.Get();
  return line ? static_cast<int>(line->positions.size()) : 0;
}

void ThunderAttack::SetPoint(int index, glm::vec3 point) {
  engine::LineRenderer* line = m_LineRenderer.Get();
  if (!line || index < 0) return;
  if (line->positions.empty()) line->positions.resize(1);
  if (index == 1) {
    if (engine::Object* middle = m_LineObject.Get()) {
      const float length = glm::length(glm::vec2(point) - line->positions[0]);
      middle->SetLocalScale({length / kLineSpriteLength, 1.0f, 1.0f});
    }
  }
  const int count = PointCount();
  if (count == index + 1) {
    if (engine::Object* end = m_EndObject.Get()) end->SetPosition(point);
  } else if (index >= count) {
    line->positions.resize(static_cast<size_t>(index) + 1, glm::vec2(point));
  }
  line->positions[static_cast<size_t>(index)] = glm::vec2(point);
  Restyle();
}

void ThunderAttack::SetPointCount(int count) {
  engine::LineRenderer* line = m_LineRenderer.Get();
  if (!line || count < 0) return;
  const glm::vec2 last = line->positions.empty() ? glm::vec2(Obj().Position()) : line->positions.back();
  line->positions.resize(static_cast<size_t>(count), last);
}

void ThunderAttack::SetOrderLayer(const std::string& layerName, int order) {
  if (engine::LineRenderer* line = m_LineRenderer.Get()) {
    line->sortingLayer = engine::SortingLayer(layerName);
    line->order = order;
  }
}

void ThunderAttack::OnFrame() {
  m_Timer -= GetTime().deltaTime;
  if (m_Timer > 0.0f) return;
  m_Timer = kFlickerSeconds;
  // A step of 1 or 2 always lands on another of the three textures.
  const int step = FxRng().Range(1, 3);
  currentIndex += step;
  if (currentIndex > kTextures - 1) currentIndex -= kTextures;
  if (engine::Object* sound = SfxThunder.Get()) sound->SetActive(AudioManager::soundEnable());
  PickTexture();
}
