/*
 * Following, intros and drags move the rig, while framing and shakes move the camera inside it, so
 * the two kinds of motion add up without overwriting each other. OnStep follows the target unless
 * isIntro hands the rig to a tween. Zooms made by TweenOrtho share one handle, so a new one
 * replaces the last. The boss intro is a routine on the player's tank that closes through
 * FinishIntro, whether it completes or is cut short; in the second case OnFrame turns the controls
 * back on, as the routine is gone by then.
 */
#include "core/camera/camera_controller.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/flow/battle_hud.h"
#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "data/player/sdk_util.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/render_system.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"

ENGINE_COMPONENT(CameraController);
ENGINE_COMPONENT(ScaleInIpad);

namespace {

const glm::vec3 kFollowOffset{5.5f, 3.0f, 0.0f};
const glm::vec3 kBossOffset{0.0f, 2.0f, 0.0f};
const glm::vec3 kCommanderIntroLift{0.0f, 4.0f, -10.0f};
constexpr float kFollowSmoothTime = 0.1f;   // seconds
constexpr float kOffsetSettle = 0.1f;       // share of the way from the default offset to the target
constexpr float kWreckDrop = 1.0f;          // world units the camera may sink below a wreck's height
constexpr float kCeiling = 99.0f;           // world units
constexpr float kWarningSeconds = 1.5f;     // the warning sign before the swing
constexpr float kBossHoldExtra = 0.25f;     // seconds on the boss after the swing
constexpr float kBossIntroExtra = 0.75f;    // seconds added to the boss's own entrance
constexpr float kBossSmoothDivisor = 2.1f;  // the swing's smoothing is the duration over this
constexpr float kControlsDelay = 0.1f;      // seconds between the boss bar and the controls
constexpr float kDragEaseSeconds = 2.0f;
constexpr float kCutShortZoomSeconds = 0.3f;
constexpr float kFramingSnap = 1e-4f;  // world units
// The interface's layout shape when the scene has no canvas (interface units).
const glm::vec2 kInterfaceReference{1280.0f, 720.0f};
constexpr float kInterfaceMatch = 0.5f;

// Null when there is no game manager or it has no player, so callers test the result.
PlayerController* PlayerTank() {
  GameManager* game = GameManager::TryInstance();
  return game ? game->Player.Get() : nullptr;
}

// Directions turn along the shorter arc and lengths change evenly.
glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t) {
  float fromLength = glm::length(from);
  float toLength = glm::length(to);
  // A vector of almost no length has no direction to turn, so the two are blended in a straight
  // line instead.
  if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
  glm::vec3 a = from / fromLength;
  glm::vec3 b = to / toLength;
  // Rounding can push the dot product just past 1, where acos would return NaN.
  float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
  float angle = std::acos(cosine) * t;
  // The part of b at right angles to a spans the plane of the turn. It vanishes when the two are
  // parallel or opposite, and then a's direction is kept. From (2, 0, 0) to (0, 4, 0) at t = 0.5
  // the result points at 45 degrees with length 3.
  glm::vec3 side = b - a * cosine;
  float sideLength = glm::length(side);
  glm::vec3 direction = sideLength < 1e-6f ? a : a * std::cos(angle) + (side / sideLength) * std::sin(angle);
  return direction * (fromLength + (toLength - fromLength) * t);
}

// A critically damped spring towards the goal that never overshoots it.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 goal, glm::vec3& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  // With smoothTime 0.1 and dt 0.02, omega is 20, x is 0.4 and decay about 0.67. From rest, one
  // unit short of the goal, the first step leaves about 0.94 of the gap and a velocity of about
  // 5.4, which the caller must hand back on the next step.
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  glm::vec3 change = current - goal;
  glm::vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 output = goal + (change + temp) * decay;
  // Both vectors point the same way just when the output has passed the goal; it is then put on
  // the goal and stopped.
  if (glm::dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    velocity = glm::vec3(0.0f);
  }
  return output;
}

}  // namespace

void CameraController::Describe(engine::Fields& fields) {
  fields("cameraMain", cameraMain);
  fields("uiCamera", uiCamera);
  fields("target", target);
  fields("offsetDefault", offsetDefault);
  fields("ipadScaleRate", ipadScaleRate);
  fields("smoothTime", smoothTime);
  fields("dragSpeed", dragSpeed);
  fields("m_maxX", m_maxX);
  fields("m_minX", m_minX);
}

void CameraController::OnStart() {
  engine::Camera* main = cameraMain.Get();
  if (main) reset = main->Obj().Position();
  offset = offsetTarget = offsetDefault;
  if (mygame::sdk::SdkUtil::isiPad())
    if (engine::Camera* ui = uiCamera.Get()) ui->orthographicSize *= ipadScaleRate;
  if (main) {
    // Read before any scaling, because FrameForScreen works out each new size from this value;
    // starting from an already adapted size would compound the factors on every resize.
    baseOrtho = main->orthographicSize;
    orthographicSizeNormal = orthoDefault = baseOrtho * (mygame::sdk::SdkUtil::isiPad() ? ipadScaleRate : 1.0f);
    main->orthographicSize = orthographicSizeNormal;
  }
  FrameForScreen();
}

void CameraController::FrameForScreen() {
  engine::Camera* main = cameraMain.Get();
  auto* render = GetScene().FindSystem<engine::RenderSystem>();
  // These early returns leave framedFor as it was, so OnFrame tries again once the screen has a
  // size that differs from it.
  if (!main || !render || baseOrtho <= 0.0f) return;
  const glm::ivec2 screen = render->ScreenSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  framedFor = screen;

  // The interface's reference shape is the shape the battle is framed for.
  glm::vec2 reference = kInterfaceReference;
  float match = kInterfaceMatch;
  if (const engine::Canvas* canvas = GetScene().FindComponent<engine::Canvas>(true)) {
    reference = canvas->referenceResolution;
    match = canvas->matchWidthOrHeight;
  }
  const glm::vec2 pixels(static_cast<float>(screen.x), static_cast<float>(screen.y));
  const float designAspect = reference.x / reference.y;
  const float aspect = pixels.x / pixels.y;

  // A screen narrower than the design shape sees no less width: the camera zooms out.
  float size = baseOrtho * (mygame::sdk::SdkUtil::isiPad() ? ipadScaleRate : 1.0f);
  // With baseOrtho 5 and a 16:9 design, a 4:3 screen gets 5 * 1.778 / 1.333 = 6.67. Half its width
  // is then 6.67 * 1.333 = 8.89, the same as 5 * 1.778 on the design shape. The max keeps the
  // tablet zoom where that is larger.
  if (aspect < designAspect) size = std::max(size, baseOrtho * designAspect / aspect);
  // Tested before the sizes change: a resize during a zoom or a boss intro updates the normal
  // sizes but leaves the camera's current size to whatever is driving it.
  const bool atNormal = !orthoTween.IsActive() && !introRunning;
  orthographicSizeNormal = orthoDefault = size;
  if (atNormal) main->orthographicSize = size;

  // Where the standard follow puts the tank on the design screen, in interface units from the
  // bottom-left corner.
  const float designUnits = reference.y / (2.0f * baseOrtho);  // interface units per world unit
  // The view's centre stands 5.5 to the right of the tank and 3 above it, so the tank is half the
  // width less 5.5 from the left edge. With baseOrtho 5 and a 1280 by 720 reference this gives
  // (8.89 - 5.5) * 72 = 244 units across and (5 - 3) * 72 = 144 units up.
  const glm::vec2 designPlace((baseOrtho * designAspect - kFollowOffset.x) * designUnits,
                              (baseOrtho - kFollowOffset.y) * designUnits);
  // The same place here: exactly as far from the left edge, and no nearer the bottom than there.
  const glm::vec2 units = pixels / engine::Canvas::ScaleFor(pixels, reference, match);
  const float worldPerUnit = 2.0f * size / units.y;
  const float fromLeft = designPlace.x * worldPerUnit;
  // The second bound is the tank's height in the view with the camera left on the rig, so
  // framing.y comes out zero or negative: the camera may be lowered inside the rig but not raised.
  const float fromBottom = std::max(designPlace.y * worldPerUnit, size - kFollowOffset.y);
  // The camera's needed distance from the tank less the follow offset, which the rig already
  // supplies.
  framing = glm::vec3(size * aspect - fromLeft - kFollowOffset.x, size - fromBottom - kFollowOffset.y, 0.0f);
  // The design shape itself keeps the camera on the rig, not a rounding error away from it.
  if (std::abs(framing.x) < kFramingSnap) framing.x = 0.0f;
  if (std::abs(framing.y) < kFramingSnap) framing.y = 0.0f;
  // A running shake owns the local position, and writing it here would disturb the tween.
  if (!TW_Shaking.IsActive()) main->Obj().SetLocalPosition(framing);
}

void CameraController::OnStep() {
  engine::Object* followed = target.Get();
  if (!followed || isIntro) return;
  // Worked out afresh from the two ends on each step, not from the last offset, so fixed ends give
  // a fixed offset; when both ends are equal the result is that offset itself.
  offset = Slerp(offsetDefault, offsetTarget, kOffsetSettle);
  glm::vec3 goal = followed->Position() + offset;
  if (PlayerController* player = PlayerTank(); player && player->isDeath)
    goal.y = std::clamp(goal.y, player->deadHeight - kWreckDrop, kCeiling);
  glm::vec3 position = Obj().Position();
  glm::vec3 next = SmoothDamp(position, goal, velocity, smoothTime, GetTime().fixedDeltaTime);
  // The rig's own z is kept, because the goal carries the z of the followed object.
  Obj().SetPosition(glm::vec3(next.x, next.y, position.z));
}

void CameraController::OnFrame() {
  // A window that changes size is framed anew, once no shake is using the camera's place.
  if (auto* render = GetScene().FindSystem<engine::RenderSystem>();
      render && render->ScreenSize() != framedFor && !TW_Shaking.IsActive())
    FrameForScreen();
  // Serves the cut-short intro, whose routine can no longer wait for the delay itself.
  if (controlsPending && GetTime().Now() >= controlsAt) {
    controlsPending = false;
    if (BattleHud* hud = BattleHud::Of(GetScene())) hud->ActiveInput(true);
  }
}

engine::Camera* CameraController::getCam(ECameraType type) const {
  return type == ECameraType::MAIN ? cameraMain.Get() : uiCamera.Get();
}

void CameraController::SetOrtho(engine::Camera* camera, float size) {
  if (camera) camera->orthographicSize = size;
}

engine::TweenHandle CameraController::TweenOrtho(float to, float duration, float delay) {
  // Two running tweens would both write the size each frame, so the older one goes first.
  engine::Tweens::Kill(orthoTween);
  engine::Camera* main = cameraMain.Get();
  if (!main) return {};
  engine::Ref<engine::Camera> camera(main);
  float from = main->orthographicSize;
  orthoTween = engine::Tweens::Float(this, from, to, duration,
                                     [camera](float size) {
                                       if (engine::Camera* c = camera.Get()) c->orthographicSize = size;
                                     })
                   .Delay(delay)
                   .Ease(engine::EaseKind::OutQuad);
  return orthoTween;
}

void CameraController::ResetPosition() {
  // The tween has to stop before the size is set, or its next update would overwrite the normal
  // zoom.
  engine::Tweens::Kill(orthoTween);
  SetOrtho(cameraMain.Get(), orthographicSizeNormal);
  if (GameManager* game = GameManager::TryInstance()) game->subState = SubState::NONE;
  offsetDefault = offsetTarget = offset = kFollowOffset;
  smoothTime = kFollowSmoothTime;
  // Speed left from the earlier follow would carry the rig off the place it is about to be put on.
  velocity = glm::vec3(0.0f);
  if (engine::Object* followed = target.Get()) {
    glm::vec3 goal = followed->Position() + offset;
    Obj().SetPosition(glm::vec3(goal.x, goal.y, Obj().Position().z));
  }
  isIntro = false;
}

void CameraController::IntroBoss(engine::Object* bossTarget, float orthoSize, float duration, float introDuration) {
  if (GameManager* game = GameManager::TryInstance()) game->subState = SubState::INTROBOSS;
  if (BattleHud* hud = BattleHud::Of(GetScene())) hud->ActiveInput(false);
  // Drops a switch-on still due from an earlier intro that was cut short; it would otherwise free
  // the controls in the middle of this one.
  controlsPending = false;
  if (AudioManager* sound = AudioManager::TryInstance()) sound->PlaySFX(sound->BossWarning);
  PlayerController* player = PlayerTank();
  if (!player || !player->Obj().ActiveInHierarchy()) return;
  // Kept as a member because the routine reads it only after the warning has been shown.
  introBoss.Reset(bossTarget);
  introRoutine = player->StartRoutine(IntroRoutine(orthoSize * ipadScaleRate, duration, introDuration));
}

namespace {

// Runs the intro's closing steps when its routine ends before them: the routine lives on the
// player's tank, so a revive or a destruction of the tank ends it at any wait.
struct IntroCloser {
  engine::Ref<CameraController> camera;
  bool* done;
  // A completed run has already set the flag, so the closing steps are not repeated here.
  ~IntroCloser() {
    if (*done) return;
    if (CameraController* rig = camera.Get()) rig->FinishIntro(true);
  }
};

}  // namespace

engine::Routine CameraController::IntroRoutine(float orthoSize, float duration, float introDuration) {
  engine::Ref<CameraController> self(this);
  introRunning = true;
  introClosed = false;
  afterSwing = false;
  // Declared ahead of the first wait, so that an end at any of them passes through its destructor.
  IntroCloser closer{self, &introClosed};

  if (PlayerController* player = PlayerTank()) player->FreezeMove();
  // The rig's place before the swing, to which the return leads.
  glm::vec3 home = Obj().Position();
  if (BattleHud* hud = BattleHud::Of(GetScene())) hud->ActiveWarning(true);
  co_await engine::Seconds(kWarningSeconds);
  if (!self) co_return;

  // The zoom waits for half the swing and fills the other half, so it ends as the swing's nominal
  // time is up.
  TweenOrtho(orthoSize, duration / 2.0f, duration / 2.0f);
  if (BattleHud* hud = BattleHud::Of(GetScene())) hud->ActiveWarning(false);
  // Setting both ends keeps OnStep from mixing the old follow offset into the view of the boss.
  offsetTarget = offsetDefault = kBossOffset;
  // The follow itself makes the swing: retargeting to the boss with slower smoothing carries the
  // rig over. A duration of 2.1 gives a smoothing time of 1 second.
  smoothTime = duration / kBossSmoothDivisor;
  target = introBoss;
  co_await engine::Seconds(duration + kBossHoldExtra);
  if (!self) co_return;

  smoothTime = kFollowSmoothTime;
  co_await engine::Seconds(introDuration + kBossIntroExtra);
  if (!self) co_return;

  // The target is still the boss, so the follow must be off or it would pull the rig back against
  // the return tween.
  isIntro = true;
  engine::Tweens::Kill(moveTween);
  moveTween = engine::Tweens::Move(&Obj(), glm::vec3(home.x, home.y, Obj().Position().z), duration)
                  .Ease(engine::EaseKind::InOutQuad);
  TweenOrtho(orthoDefault, duration, 0.0f);
  if (GameManager* game = GameManager::TryInstance()) game->subState = SubState::NONE;
  co_await engine::Seconds(duration);
  if (!self) co_return;

  // Sets afterSwing, so that if the routine ends during the last short wait, the closer schedules
  // the controls and does nothing more.
  FinishIntro(false);
  co_await engine::Seconds(kControlsDelay);
  if (!self) co_return;
  if (BattleHud* hud = BattleHud::Of(GetScene())) hud->ActiveInput(true);
  introRunning = false;
  introClosed = true;
  afterSwing = false;
}

// Handles three cases. At the normal end it hands the rig back to the tank. Cut short before that,
// it first undoes the zoom, the return move, the sub-state and the warning, then does the same.
// Cut short after it, only the controls remain to be scheduled.
void CameraController::FinishIntro(bool cutShort) {
  if (cutShort) {
    introClosed = true;
    introRunning = false;
    if (!afterSwing) {
      engine::Tweens::Kill(moveTween);
      TweenOrtho(orthoDefault, kCutShortZoomSeconds, 0.0f);
      // Only the intro's own sub-state is cleared; one set by something else in the meantime
      // stays.
      if (GameManager* game = GameManager::TryInstance())
        if (game->subState == SubState::INTROBOSS) game->subState = SubState::NONE;
      if (BattleHud* hud = BattleHud::Of(GetScene())) hud->ActiveWarning(false);
    }
    // The controls come back a moment after the boss bar, as at the intro's own end.
    controlsPending = true;
    controlsAt = GetTime().Now() + kControlsDelay;
    if (afterSwing) {
      afterSwing = false;
      return;
    }
  }
  // True only on the normal path, where the routine still has the controls to turn on.
  afterSwing = !cutShort;
  offsetDefault = kFollowOffset;
  offsetTarget = offset;
  smoothTime = kFollowSmoothTime;
  PlayerController* player = PlayerTank();
  // Without a tank the target is emptied and OnStep leaves the rig where it is.
  target.Reset(player ? &player->Obj() : nullptr);
  if (player) player->UnFreezeMove();
  if (BattleHud* hud = BattleHud::Of(GetScene())) hud->ActiveHpBoss(true);
  isIntro = false;
}

void CameraController::ShakeCamera(float dur, float stre, int32_t vib, int32_t randness, bool smooth) {
  if (TW_Shaking.IsActive()) return;
  engine::Camera* main = cameraMain.Get();
  if (!main) return;
  engine::Ref<engine::Object> shaken(&main->Obj());
  // IsOutOfScreen measures how far the shake has thrown the camera from this place.
  shakeHome = main->Obj().LocalPosition();
  (void)smooth;  // positions are never snapped to whole units here
  // The camera comes back to its place for this screen's shape.
  TW_Shaking = engine::Tweens::ShakePosition(&main->Obj(), dur, stre, vib, static_cast<float>(randness))
                   .OnComplete([shaken, home = framing] {
                     if (engine::Object* object = shaken.Get()) object->SetLocalPosition(home);
                   });
}

// With a visible range of 0 to 20 and offsets of -2 and 2, x = -1 counts as inside and x = -3 as
// outside. Without a scene or a camera nothing counts as outside.
bool CameraController::IsOutOfScreen(float dx, float offsetLeft, float offsetRight) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return false;
  if (GameManager* game = GameManager::TryInstance(); game && game->gameMode == GameMode::COMMANDER) return false;
  CameraController* rig = CameraController::TryInstance();
  engine::Camera* main = rig ? rig->cameraMain.Get() : engine::Camera::Main(*scene);
  if (!main) return false;
  glm::ivec2 screen = scene->System<engine::RenderSystem>().ScreenSize();
  float left = main->ScreenToWorld(glm::vec2(0.0f, 0.0f), screen).x;
  float right = main->ScreenToWorld(glm::vec2(static_cast<float>(screen.x), 0.0f), screen).x;
  // Hits count by where the camera stands, not by where a shake has thrown it: the shake is a look.
  if (rig && rig->TW_Shaking.IsActive()) {
    // A camera thrown 0.5 to the right reads both edges 0.5 too far right, so the same amount is
    // taken off each.
    float thrown = main->Obj().LocalPosition().x - rig->shakeHome.x;
    left -= thrown;
    right -= thrown;
  }
  return dx < left + offsetLeft || dx > right + offsetRight;
}

void CameraController::IsIntro(bool intro) { isIntro = intro; }

float CameraController::HalfVisibleWidth() const {
  engine::Camera* main = cameraMain.Get();
  if (!main) return 0.0f;
  engine::WorldRect seen = main->VisibleRect(GetScene().System<engine::RenderSystem>().ScreenSize());
  return (seen.max.x - seen.min.x) / 2.0f;
}

// The limits are for the centre of the view, hence the half width. Ends at 0 and 40, an offset of
// 2 and a half width of 9 give a range of 7 to 33. The width is read at the current zoom, so the
// limits need setting again after the zoom changes.
void CameraController::SetMinMaxCamMove(glm::vec3 posLeft, glm::vec3 posRight, float offsetX) {
  float w = HalfVisibleWidth();
  m_maxX = posRight.x + offsetX - w;
  m_minX = posLeft.x - offsetX + w;
}

// The move takes the first half of the duration and the zoom the second. While a target is
// followed, isIntro has to be true for the move, since OnStep writes the rig's position too;
// EndIntroModeCommander clears it when its own move ends.
void CameraController::IntroModeCommander(engine::Object* introTarget, float orthoSize, float duration) {
  float d = duration / 2.0f;
  TweenOrtho(orthoSize, d, d);
  if (!introTarget) return;
  engine::Tweens::Kill(moveTween);
  moveTween = engine::Tweens::Move(&Obj(), introTarget->Position() + kCommanderIntroLift, d);
}

void CameraController::EndIntroModeCommander(ECameraType type, glm::vec3 newPos, float orthoDefault_, float smoothTime_,
                                             glm::vec3 offset_, float duration, std::function<void()> cb,
                                             float /*offsetX*/) {
  float size = orthoDefault_ * (mygame::sdk::SdkUtil::isiPad() ? ipadScaleRate : 1.0f);
  if (engine::Camera* camera = getCam(type)) {
    engine::Ref<engine::Camera> tweened(camera);
    engine::Tweens::Float(this, camera->orthographicSize, size, duration, [tweened](float value) {
      if (engine::Camera* c = tweened.Get()) c->orthographicSize = value;
    });
  }
  offsetTarget = offset = offset_;
  smoothTime = smoothTime_;
  engine::Tweens::Kill(moveTween);
  moveTween = engine::Tweens::Move(&Obj(), newPos + offset_, duration).OnComplete([this, cb = std::move(cb)] {
    // Cleared before the callback runs, so the callback finds the follow resumed and may suspend
    // it again.
    isIntro = false;
    if (cb) cb();
  });
}

void CameraController::actionCamModCommander() {
  const engine::InputState& input = engine::Input();
  float dt = GetTime().deltaTime;
  if (input.MouseDown(engine::MouseButton::Left)) {
    dragging = true;
    lastPointerX = input.MousePosition().x;
    dragMotion = 0.0f;
  }
  if (dragging && input.MouseHeld(engine::MouseButton::Left)) {
    float x = input.MousePosition().x;
    dragMotion = x - lastPointerX;
    lastPointerX = x;
    // The sign is reversed so the scene moves with the pointer. At an orthographic size of 5 on a
    // screen 720 pixels high, a pixel is 10 / 720 world units; with dragSpeed 2, a drag of 36
    // pixels to the right moves the rig 1 unit to the left.
    moveTranformX(-dragMotion * dragSpeed * WorldUnitsPerPixel());
    // Refilled on every held frame, so the glide has its full time at the moment of release.
    dragEaseLeft = kDragEaseSeconds;
    return;
  }
  dragging = false;
  if (dragEaseLeft > 0.0f && dt > 0.0f) {
    dragEaseLeft = std::max(0.0f, dragEaseLeft - dt);
    // The last frame's motion fades evenly: one second after release, half of it is still applied.
    float share = dragEaseLeft / kDragEaseSeconds;
    moveTranformX(-dragMotion * share * dragSpeed * WorldUnitsPerPixel());
  }
}

float CameraController::WorldUnitsPerPixel() const {
  engine::Camera* main = cameraMain.Get();
  glm::ivec2 screen = GetScene().System<engine::RenderSystem>().ScreenSize();
  if (!main || screen.y <= 0) return 0.0f;
  return 2.0f * main->orthographicSize / static_cast<float>(screen.y);
}

void CameraController::moveTranformX(float dx) {
  glm::vec3 position = Obj().Position();
  float x = position.x + dx;
  // Only the limit in the direction of travel is tested, so a rig that stands beyond one limit can
  // still move back towards the range without a jump.
  if (dx > 0.0f && x > m_maxX) x = m_maxX;
  if (dx < 0.0f && x < m_minX) x = m_minX;
  Obj().SetPosition(glm::vec3(x, position.y, position.z));
}

void CameraController::ResetCamera(ECameraType type, engine::Object* newTarget, float orthoDefault_, float smoothTime_,
                                   glm::vec3 offset_) {
  engine::Camera* camera = getCam(type);
  if (camera) {
    camera->orthographicSize = orthoDefault_ * (mygame::sdk::SdkUtil::isiPad() ? ipadScaleRate : 1.0f);
    orthoDefault = camera->orthographicSize;
  }
  target.Reset(newTarget);
  smoothTime = smoothTime_;
  offset = offsetTarget = offset_;
  // Without a target the offset is taken from the world's origin.
  glm::vec3 base = newTarget ? newTarget->Position() : glm::vec3(0.0f);
  glm::vec3 goal = base + offset_;
  Obj().SetPosition(glm::vec3(goal.x, goal.y, Obj().Position().z));
  isIntro = false;
}

void CameraController::SetTargetFollow(engine::Object* newTarget) { target.Reset(newTarget); }

void ScaleInIpad::Describe(engine::Fields& fields) { fields("scaleRate", scaleRate); }

void ScaleInIpad::OnStart() {
  // Multiplies the scale the object was placed with: 2 becomes 1.8 at the default rate.
  if (mygame::sdk::SdkUtil::isiPad()) Obj().SetLocalScale(Obj().LocalScale() * scaleRate);
}
