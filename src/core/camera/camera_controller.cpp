#include "core/camera/camera_controller.h"

#include "engine/core/component_types.h"
#include "engine/drawing/camera.h"

ENGINE_COMPONENT(CameraController);
ENGINE_COMPONENT(ScaleInIpad);

void CameraController::Describe(engine::Fields& fields) {
  fields("cameraMain", cameraMain);
  fields("uiCamera", uiCamera);
  fields("ipadScaleRate", ipadScaleRate);
  fields("smoothTime", smoothTime);
  fields("dragSpeed", dragSpeed);
}

void CameraController::OnStart() {}
void CameraController::OnStep() {}
void CameraController::OnFrame() {}

engine::Camera* CameraController::getCam(ECameraType type) const {
  return type == ECameraType::MAIN ? cameraMain.Get() : uiCamera.Get();
}

void CameraController::ResetPosition() {}
void CameraController::IntroBoss(engine::Object*, float, float, float) {}
void CameraController::ShakeCamera(float, float, int32_t, int32_t, bool) {}
bool CameraController::IsOutOfScreen(float, float, float) { return false; }
void CameraController::IsIntro(bool intro) { isIntro = intro; }
void CameraController::SetMinMaxCamMove(glm::vec3, glm::vec3, float) {}
void CameraController::IntroModeCommander(engine::Object*, float, float) {}
void CameraController::EndIntroModeCommander(ECameraType, glm::vec3, float, float, glm::vec3, float,
                                             std::function<void()>, float) {}
void CameraController::actionCamModCommander() {}
void CameraController::moveTranformX(float) {}
void CameraController::ResetCamera(ECameraType, engine::Object*, float, float, glm::vec3) {}
void CameraController::SetTargetFollow(engine::Object* newTarget) { target.Reset(newTarget); }

void ScaleInIpad::Describe(engine::Fields& fields) { fields("scaleRate", scaleRate); }
void ScaleInIpad::OnStart() {}
