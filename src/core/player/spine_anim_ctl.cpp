/*
 * Turns the shot state and the drive command into animation calls, once per frame. A shot written
 * into animState holds the frame step in its shoot branch until the routine started there puts the
 * state back to idle. The remembered clip names keep the per-frame calls from restarting a clip.
 */
#include "core/player/spine_anim_ctl.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/drawing/skeleton_animation.h"

ENGINE_COMPONENT(SpineAnimCtl);

namespace {
constexpr float kMovingDrive = 0.05f;    // drive command magnitude that counts as moving
constexpr float kShootOverlay = 0.233f;  // seconds that "Shoot" plays over the base track
constexpr int kBaseTrack = 0;
constexpr int kOverlayTrack = 1;
}  // namespace

void SpineAnimCtl::Describe(engine::Fields& fields) { fields("skeletonAnimation", skeletonAnimation); }

void SpineAnimCtl::OnStart() { animState = AnimState::IDLE; }

void SpineAnimCtl::OnFrame() {
  GameManager* game = GameManager::Instance();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  if (!player) return;
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (animState == AnimState::SHOOT) {
    // isShoot lets one routine run per overlay; a shot arriving meanwhile neither restarts nor
    // prolongs it.
    if (!isShoot) {
      // Re-arms ClearTrack2, which would otherwise return early and leave the overlay on.
      isClear = false;
      isShoot = true;
      PlayAnim2("Shoot", kOverlayTrack);
      StartRoutine(IE_Shoot(kShootOverlay));
    }
    if (skeleton) skeleton->loop = false;
    return;
  }
  if (skeleton) skeleton->loop = true;
  // Either direction counts: -0.3 gives MOVE, 0.04 gives IDLE.
  if (std::fabs(player->horizontalMove) >= kMovingDrive) {
    // The base track keeps what it plays; only the label changes.
    animState = AnimState::MOVE;
  } else {
    animState = AnimState::IDLE;
    PlayAnim("Idle", kBaseTrack);
  }
}

void SpineAnimCtl::PlayAnim(const std::string& curAnim, int track) {
  if (curAnim == curAnimName) return;
  curAnimName = curAnim;
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) skeleton->SetAnimation(track, curAnim, true);
}

void SpineAnimCtl::PlayAnim2(const std::string& curAnim, int track) {
  if (curAnim == curAnimName2) return;
  curAnimName2 = curAnim;
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) skeleton->SetAnimation(track, curAnim, true);
}

void SpineAnimCtl::ClearTrack2() {
  if (isClear) return;
  isClear = true;
  // Without forgetting the name, PlayAnim2 would take the next "Shoot" for a repeat and skip it.
  curAnimName2.clear();
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) skeleton->ClearTrack(kOverlayTrack);
}

engine::Routine SpineAnimCtl::IE_Shoot(float wating) {
  co_await engine::Seconds(wating);
  // State and guard reset together; were SHOOT left standing, the next frame would start another
  // overlay.
  animState = AnimState::IDLE;
  isShoot = false;
  ClearTrack2();
}
