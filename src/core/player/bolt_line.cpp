/*
 * Keeps a lightning line's look changing: Restyle sets a random first texture and restarts the
 * clock, then Flicker, meant to run once a frame, counts m_Timer down and swaps the texture.
 */
#include "core/player/bolt_line.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"

namespace {
constexpr const char* kSortingLayer = "Effects";
constexpr int kOrder = 5;
}  // namespace

void BoltLine::Describe(engine::Fields& fields) {
  fields("m_StartObject", m_StartObject);
  fields("m_EndObject", m_EndObject);
  fields("m_LineObject", m_LineObject);
  fields("m_LineRenderer", m_LineRenderer);
  fields("m_SpriteList", m_SpriteList);
}

void BoltLine::SetOrderLayer(const std::string& layerName, int order) {
  if (engine::LineRenderer* line = m_LineRenderer.Get()) {
    line->sortingLayer = engine::SortingLayer(layerName);
    line->order = order;
  }
}

void BoltLine::PickTexture() {
  engine::LineRenderer* line = m_LineRenderer.Get();
  // An index past the end of a short m_SpriteList leaves the line with the sprite it already had.
  if (!line || currentIndex < 0 || currentIndex >= static_cast<int>(m_SpriteList.size())) return;
  line->sprite = m_SpriteList[static_cast<size_t>(currentIndex)];
}

void BoltLine::Restyle() {
  m_Timer = kFlickerSeconds;
  currentIndex = FxRng().Range(0, kTextures);
  PickTexture();
  SetOrderLayer(kSortingLayer, kOrder);
}

bool BoltLine::Flicker() {
  m_Timer -= GetTime().deltaTime;
  if (m_Timer > 0.0f) return false;
  // Set afresh rather than added to, so a long frame brings one change, not several.
  m_Timer = kFlickerSeconds;
  // A step of 1 or 2 always lands on another of the three textures.
  currentIndex += FxRng().Range(1, 3);
  // From index 2 a step of 2 gives 4, which wraps to 1.
  if (currentIndex > kTextures - 1) currentIndex -= kTextures;
  PickTexture();
  return true;
}
