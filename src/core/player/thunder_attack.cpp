/*
 * Draws a lightning bolt as a line whose ends are matched by a start and an end object, and holds
 * the owner's hit callback. Setup fixes point 0, then SetPoint moves or adds points, and both
 * finish with Restyle so that the look follows the new shape. In OnFrame, Flicker decides whether
 * the rest of the frame runs. When the component is disabled, a last miss report goes out if a
 * callback is still held.
 */
#include "core/player/thunder_attack.h"

#include <glm/geometric.hpp>

#include "core/audio/audio_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"

ENGINE_COMPONENT(ThunderAttack);

void ThunderAttack::Describe(engine::Fields& fields) {
  BoltLine::Describe(fields);
  fields("SfxThunder", SfxThunder);
  fields("dameRate", dameRate);
  fields("delayTakeDame", delayTakeDame);
  fields("delayAttack", delayAttack);
  fields("power", power);
}

void ThunderAttack::Init(int /*dicMove*/, int layerBullet) { m_bulletLayer = layerBullet; }

void ThunderAttack::invokeCbResult1(bool hit, glm::vec3 point) {
  if (!cbResult1) return;
  // The member is emptied before the call, so a callback that calls InitCB keeps its new callback,
  // and one that leads back here finds nothing to run.
  HitCallback callback = std::move(cbResult1);
  cbResult1 = nullptr;
  callback(hit, point);
}

void ThunderAttack::OnDisable() { invokeCbResult1(false, Obj().Position()); }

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
    // Growing fills the gap with the new point: with 2 points and index 3 the line gets 4, and
    // points 2 and 3 both lie on it.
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

void ThunderAttack::OnFrame() {
  if (!Flicker()) return;
  if (engine::Object* sound = SfxThunder.Get()) sound->SetActive(AudioManager::soundEnable());
}
