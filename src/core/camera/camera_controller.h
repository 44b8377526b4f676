#pragma once
// CameraController is the battle camera rig. The rig object carries the battle camera as a child
// and knows the interface camera. It follows the player's tank with a smoothed offset, plays the
// boss intro (freeze the tank, swing to the boss, zoom, swing back), shakes the battle camera on
// hits and explosions, zooms both cameras out on tablets, and gives commander mode its intro
// swings and drag limits. ScaleInIpad shrinks single objects on tablets.
//
// The battle is framed for one screen shape, the interface's reference shape. On
// other shapes the battle camera adapts: a narrower screen never sees less width than the design
// shape (the camera zooms out instead of cutting off the tank), and the battle camera moves inside
// the rig so that the followed tank keeps the place it has on the design screen, measured in the
// interface's units from the bottom-left corner, where the left-hand controls are anchored: on
// every shape the tank stands as far from those controls as it does on the design screen, and a
// wider screen shows the extra width ahead of it. Only the look changes: the rig itself follows
// the tank exactly as on the design screen.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

#include "engine/core/fields.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "framework/singleton.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

ENGINE_ENUM(ECameraType, int32_t, MAIN = 0, UI = 1)

class CameraController : public Singleton<CameraController> {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;

  /// The battle camera for MAIN, the interface camera for UI.
  engine::Camera* getCam(ECameraType type) const;

  /// Back to the battle default: normal zoom, the standard offset, at the target at once.
  void ResetPosition();
  /// Swings to the boss and back while the player's tank waits. orthoSize is the zoom on the boss
  /// (before the tablet factor), duration the length of each swing, introDuration the boss's own
  /// entrance, all in seconds.
  void IntroBoss(engine::Object* bossTarget, float orthoSize, float duration, float introDuration);
  /// Shakes the battle camera: seconds, world units, shakes a second, degrees of randomness. A
  /// shake asked for while one runs is dropped.
  void ShakeCamera(float dur, float stre, int32_t vib, int32_t randness, bool smooth);
  /// Whether world x dx lies outside the visible width widened by the two offsets (world units;
  /// negative widens to the left). Never true in commander mode.
  static bool IsOutOfScreen(float dx, float offsetLeft, float offsetRight);
  /// Suspends (true) or resumes the follow.
  void IsIntro(bool intro);

  // Commander mode.
  void SetMinMaxCamMove(glm::vec3 posLeft, glm::vec3 posRight, float offsetX);
  void IntroModeCommander(engine::Object* introTarget, float orthoSize, float duration);
  void EndIntroModeCommander(ECameraType type, glm::vec3 newPos, float orthoDefault_, float smoothTime_,
                             glm::vec3 offset_, float duration, std::function<void()> cb, float offsetX);
  /// Drag to scroll along x within the commander limits; run once a frame by whoever binds it.
  void actionCamModCommander();
  void moveTranformX(float dx);

  // Set-up calls.
  void ResetCamera(ECameraType type, engine::Object* newTarget, float orthoDefault_, float smoothTime_,
                   glm::vec3 offset_);
  void SetTargetFollow(engine::Object* newTarget);

  /// Fits the battle camera's zoom and its place inside the rig to the screen's shape. Runs when the
  /// rig starts and again whenever the screen's size changes.
  void FrameForScreen();
  /// The battle camera's place inside the rig for this screen's shape (zero on the design shape).
  glm::vec3 Framing() const { return framing; }

  /// True while a boss intro's routine runs (controls off).
  bool IntroRunning() const { return introRunning; }
  /// The intro's closing steps: the tank free, the follow back on the tank, the boss bar shown and,
  /// a moment later, the controls on. Also run when the intro is cut short (cutShort), when the
  /// tank that carries its routine is revived or destroyed.
  void FinishIntro(bool cutShort);

  engine::Ref<engine::Camera> cameraMain;
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::Object> target;
  glm::vec3 offsetDefault{5.5f, 3.0f, 0.0f};
  glm::vec3 offsetTarget{5.5f, 3.0f, 0.0f};
  glm::vec3 offset{5.5f, 3.0f, 0.0f};
  float ipadScaleRate = 1.15f;  // tablets see this much more around the tank
  float orthographicSizeNormal = 5.0f;
  float orthoDefault = 5.0f;
  glm::vec3 velocity{0.0f};
  float smoothTime = 0.1f;  // seconds
  bool isIntro = false;
  engine::TweenHandle TW_Shaking;
  glm::vec3 reset{0.0f};
  float dragSpeed = 2.0f;
  float m_maxX = 30.0f;
  float m_minX = -5.0f;

 private:
  engine::Routine IntroRoutine(float orthoSize, float duration, float introDuration);
  float HalfVisibleWidth() const;
  float WorldUnitsPerPixel() const;
  void SetOrtho(engine::Camera* camera, float size);
  engine::TweenHandle TweenOrtho(float to, float duration, float delay);

  engine::RoutineHandle introRoutine;
  engine::TweenHandle orthoTween;
  engine::TweenHandle moveTween;
  engine::Ref<engine::Object> introBoss;
  glm::vec3 framing{0.0f};    // the battle camera's local position when it is not shaking
  glm::ivec2 framedFor{0};    // the screen size, in pixels, that framing was made for
  float baseOrtho = 0.0f;     // the battle camera's ortho size as placed, before any adapting
  glm::vec3 shakeHome{0.0f};  // the camera's local position when the running shake began
  bool introRunning = false;
  bool introClosed = true;
  bool afterSwing = false;  // the closing steps ran; only the controls are still to come
  bool controlsPending = false;
  float controlsAt = 0.0f;
  // Commander drag.
  bool dragging = false;
  float lastPointerX = 0.0f;
  float dragMotion = 0.0f;
  float dragEaseLeft = 0.0f;
};

/// Shrinks its object on tablets.
class ScaleInIpad : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  float scaleRate = 0.9f;
};
