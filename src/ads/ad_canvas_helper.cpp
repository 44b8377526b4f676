/*
 * Answers every billboard request with nothing: GenAd returns null and the other calls do nothing.
 */
#include "ads/ad_canvas_helper.h"

void AdCanvasHelper::OnChangeCamera(engine::Camera*) {}

void AdCanvasHelper::InitClick(bool, float, const std::string&) {}

engine::Object* AdCanvasHelper::GenAd(AdCanvasSize, glm::vec3, glm::vec3, engine::Object*, int32_t, bool) {
  return nullptr;
}

void AdCanvasHelper::FreeAll() {}
