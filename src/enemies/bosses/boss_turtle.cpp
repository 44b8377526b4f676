/*
 * Runs a boss whose state, bossForms, goes from Ball through Changing to Red or Blue and steers
 * nearly every method. Initialized sets up the ball with its shield bar half full; hits in that
 * state go to UpdateBallHealth, which pushes the bar up or down by the side struck. At either end
 * of the bar OnTransform picks the form to open, and InitForms swaps in its body, collider and
 * skeleton. From then on damage goes to BaseTank. OnFrame calls SetIndexSkills before
 * WarmUpAndBehave, so that NewAttack draws from the current form's skills.
 */
#include "enemies/bosses/boss_turtle.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/unit/player_death.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

ENGINE_COMPONENT(BossTurtle);

namespace {

constexpr int kBallShare = 4;            // the shield bar holds a quarter of the health
constexpr float kBallSpinStep = 50.0f;   // degrees the ball turns toward each frame
constexpr float kBallSpeedShare = 0.2f;  // the ball rolls at a fifth of moveSpeed
constexpr float kBallIdleSpeed = 0.5f;   // time scale of the rolling clip
constexpr float kBarDelay = 0.25f;
constexpr const char* kRollClip = "Rotate_Move";

}  // namespace

void BossTurtle::Describe(engine::Fields& fields) {
  BossBase::Describe(fields);
  fields("skeForms", skeForms);
  fields("colForms", colForms);
  fields("ObjForm", ObjForm);
  fields("PointRed", PointRed);
  fields("PointBlue", PointBlue);
  fields("FXBreakRedShield", FXBreakRedShield);
  fields("FXBreakBlueShield", FXBreakBlueShield);
  fields("indexSkillSplit1", indexSkillSplit1);
  fields("indexSkillSplit2", indexSkillSplit2);
  fields("SpeedRot", SpeedRot);
  fields("ObjHealthBallBar", ObjHealthBallBar);
  fields("sprBallHealth", sprBallHealth);
}

// No intro of its own: the ball rolls in.
void BossTurtle::FirstRun() { Initialized(); }

void BossTurtle::Initialized() {
  BossBase::Initialized();
  InitCBAttack();  // its own shots tell which side of the shell a hit counts for
  bossForms = BossForms::Ball;
  InitForms(BossForms::Ball);
  ResumePlaying();
  // The shield starts in the middle. With maxHealth 1000, ballHealth is 250 and currentBallHealth
  // 125, so the turtle opens once one side has taken 125 more damage than the other.
  ballHealth = static_cast<float>(maxHealth / kBallShare);
  currentBallHealth = ballHealth * 0.5f;
  ResetHealthBarBall();
}

int BossTurtle::IndexOf(BossForms form) {
  switch (form) {
    case BossForms::Red: return kRedIndex;
    case BossForms::Blue: return kBlueIndex;
    default: return kBallIndex;
  }
}

// Switches on the entry at the form's index in each list and switches the others off. Lists may be
// short or hold empty entries, hence the checks; without a skeleton for the form, the previous one
// stays in use. Changing has no body, so it goes straight to AttackInitialized.
void BossTurtle::InitForms(BossForms form) {
  if (form != BossForms::Changing) {
    const int shown = IndexOf(form);
    if (static_cast<size_t>(shown) < skeForms.size() && skeForms[static_cast<size_t>(shown)])
      skeletonAnimation = skeForms[static_cast<size_t>(shown)];
    for (size_t i = 0; i < colForms.size(); ++i)
      if (colForms[i]) colForms[i]->SetEnabled(static_cast<int>(i) == shown);
    for (size_t i = 0; i < ObjForm.size(); ++i)
      if (ObjForm[i]) ObjForm[i]->SetActive(static_cast<int>(i) == shown);
    if (static_cast<size_t>(shown) < ObjForm.size() && ObjForm[static_cast<size_t>(shown)]) {
      MainBody = ObjForm[static_cast<size_t>(shown)];  // what falls apart on death
      if (form != BossForms::Ball) ObjForm[static_cast<size_t>(shown)]->SetRotation(0.0f);
    }
    if (form != BossForms::Ball) {
      Obj().SetRotation(0.0f);
      if (rb) rb->SetVelocity(glm::vec2(0.0f));
      // A stun taken as a ball must not outlast it: OnFrame returns early while isStun is set, so
      // the opened form would stand idle until StunDone.
      isStun = false;
    }
  }
  AttackInitialized();
}

// Splits skillCf into three consecutive ranges. With 8 skills and splits at 2 and 5, the ball uses
// 0 to 1, red 2 to 4 and blue 5 to 7. Changing keeps the last range, as NewAttack refuses to fire
// then.
void BossTurtle::SetIndexSkills() {
  const int count = static_cast<int>(skillCf.size());
  switch (bossForms) {
    case BossForms::Ball:
      currentIndexStart = 0;
      currentIndexEnd = indexSkillSplit1;
      break;
    case BossForms::Red:
      currentIndexStart = indexSkillSplit1;
      currentIndexEnd = indexSkillSplit2;
      break;
    case BossForms::Blue:
      currentIndexStart = indexSkillSplit2;
      currentIndexEnd = count;
      break;
    case BossForms::Changing: break;
  }
}

void BossTurtle::OnFrame() {
  if (isDeath) return;
  if (isStun) {
    if (bossForms == BossForms::Ball) BallStopRotation();
    return;
  }
  if (bossForms == BossForms::Changing) return;
  SetIndexSkills();
  if (bossForms == BossForms::Ball) {
    // The root is held upright, since the spin goes on the ball's own body in BallRotation.
    Obj().SetRotation(0.0f);
    BallRotation();
  }
  ChangeAngle();
  if (bossForms != BossForms::Ball) {
    MotorMovement();
    MovingTrack();
    PlayFXDirt();
  }
  WarmUpAndBehave();
}

void BossTurtle::BallRotation() {
  // The ball turns about its own centre: the ball form's object, or its skeleton's where the
  // skeleton is the form.
  engine::Object* form = ObjForm.empty() ? nullptr : ObjForm[kBallIndex].Get();
  if (!form && skeletonAnimation) form = skeletonAnimation->ObjPtr();
  if (!form) return;
  engine::Object& ball = *form;
  // SpeedRot 5 gives a share of 0.5, or 25 degrees a frame; from 10 upward it stays at the full
  // 50. The step is not scaled by frame time.
  const float share = std::min(1.0f, SpeedRot * 0.1f);
  ball.SetLocalRotation(ball.LocalRotation() + kBallSpinStep * share);
}

void BossTurtle::BallStopRotation() {
  if (skeletonAnimation) skeletonAnimation->ClearTrack(0);
}

void BossTurtle::RbMovement() {
  if (bossForms != BossForms::Ball) {
    BossBase::RbMovement();
    return;
  }
  if (!rb) return;
  // Sets the horizontal speed outright and keeps the fall. With moveSpeed 10 and horizontalMove 1
  // the ball rolls at 2 units a second.
  rb->SetVelocity({horizontalMove * moveSpeed * kBallSpeedShare, rb->Velocity().y});
}

void BossTurtle::TakeStun() {
  isStun = true;
  StopMove();
  if (rb) rb->SetVelocity(glm::vec2(0.0f));
}

void BossTurtle::StunDone() { isStun = false; }

void BossTurtle::OnIdle() {
  switch (bossForms) {
    case BossForms::Ball:
      // A ball rig without a rolling clip of its own idles as it stands: the turn shows the roll.
      if (HasClip(kRollClip))
        PlayAnimation(kRollClip, true, kBallIdleSpeed, 0, false);
      else
        PlayAnimation(kIdleClip, true, 1.0f, 0, false);
      break;
    case BossForms::Red:
    case BossForms::Blue: PlayAnimation(kIdleClip, true, 1.0f, 0, false); break;
    case BossForms::Changing: break;
  }
}

void BossTurtle::NewAttack(int /*_evLevel*/) {
  if (bossForms == BossForms::Changing || isStun) return;
  PickAndFire(currentIndexStart, currentIndexEnd);
}

// ---- damage ----

void BossTurtle::TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) {
  // Direction and knock-back have no effect on the shell, whose struck side is read from hitPoint.
  // Damage during Changing is dropped.
  if (bossForms == BossForms::Ball)
    UpdateBallHealth(_damage, 0.0f, 0.0f);
  else if (bossForms != BossForms::Changing)
    BaseTank::TakeDamage(_damage, _direc, _knockBack);
}

void BossTurtle::TakeDamgeFlame(int _damage) {
  if (bossForms == BossForms::Ball)
    UpdateBallHealth(_damage, 0.0f, 0.0f);
  else if (bossForms != BossForms::Changing)
    BaseTank::TakeDamgeFlame(_damage);
}

void BossTurtle::TakeDamageOnBall(int _damage, glm::vec2 /*_direc*/, float /*_knockBack*/) {
  UpdateBallHealth(_damage, 0.0f, 0.0f);
}

void BossTurtle::OnRedForm() {
  bossForms = BossForms::Red;
  InitForms(BossForms::Red);
}

void BossTurtle::OnBlueForm() {
  bossForms = BossForms::Blue;
  InitForms(BossForms::Blue);
}

// Changes just the state that the other methods branch on; body, collider and skeleton stay as
// InitForms last left them.
engine::Routine BossTurtle::IE_ChangeForms(BossForms form, float seconds) {
  co_await engine::Seconds(seconds);
  bossForms = form;
}

bool BossTurtle::IsRedShield(glm::vec3 hit) const {
  const engine::Object* red = PointRed.Get();
  const engine::Object* blue = PointBlue.Get();
  // Without both markers every hit counts as red, so the bar can only fall.
  if (!red || !blue) return true;
  return glm::length(hit - red->Position()) <= glm::length(hit - blue->Position());
}

void BossTurtle::UpdateBallHealth(int damage, float t1, float /*t2*/) {
  const float amount = static_cast<float>(damage);
  // Red hits pull the value down and blue hits push it up, so they cancel out. From 125 of 250, a
  // red hit of 30 gives 95 and a blue hit of 30 then returns it to 125.
  currentBallHealth += IsRedShield(hitPoint) ? -amount : amount;
  currentBallHealth = std::clamp(currentBallHealth, 0.0f, ballHealth);
  // The clamp makes overshooting hits land exactly on an end. If ballHealth is 0, both ends meet
  // and the first hit opens the blue form.
  if (currentBallHealth <= 0.0f || currentBallHealth >= ballHealth) {
    OnTransform();
    return;
  }
  HealthBarBall(damage, t1);
}

void BossTurtle::SetBallBarWidth(float width) {
  engine::SpriteRenderer* bar = sprBallHealth.Get();
  if (!bar) return;
  engine::Object& object = bar->Obj();
  // The resting x must be read before the first shift, or later calls would measure from a bar
  // that has already moved.
  if (!ballBarRestX_) ballBarRestX_ = object.LocalPosition().x;
  bar->size = {width, 1.0f};
  // Drawn about its middle: keep the left end where the full bar's is.
  glm::vec3 at = object.LocalPosition();
  // At width 100 of 200 and scale 1, the centre moves 50 to the left, so the left end stays put
  // while the right end comes in by 100.
  at.x = *ballBarRestX_ - 0.5f * (kBallBarWidth - width) * object.LocalScale().x;
  object.SetLocalPosition(at);
}

void BossTurtle::HealthBarBall(int /*damage*/, float duration) {
  const float width =
      ballHealth > 0.0f ? std::clamp(kBallBarWidth * currentBallHealth / ballHealth, 0.0f, kBallBarWidth) : 0.0f;
  // A tween still running would go on writing its own widths over the new one.
  engine::Tweens::Kill(tw_BallHealth);
  const auto apply = [this](float w) {
    SetBallBarWidth(w);
    // The flame follows the drawn width, not currentBallHealth, so during a tween it changes as
    // the bar passes the ratio.
    if (w / kBallBarWidth < kLowHealthRatio)
      ActiveFlame();
    else
      DeactiveFlame();
  };
  if (duration == 0.0f) {
    apply(width);
    return;
  }
  const float from = sprBallHealth ? sprBallHealth->size.x : width;
  tw_BallHealth = engine::Tweens::Float(this, from, width, duration, apply).Delay(kBarDelay);
}

void BossTurtle::ResetHealthBarBall() {
  // Half width matches the half-full shield that Initialized sets.
  SetBallBarWidth(0.5f * kBallBarWidth);
  if (ObjHealthBallBar) ObjHealthBallBar->SetActive(true);
}

void BossTurtle::OnTransform() {
  bossForms = BossForms::Changing;
  Obj().SetRotation(0.0f);
  StopMove();
  // Red is the outcome for a full bar. The else branch below guards just the explosion, so the red
  // form opens even when FXBreakBlueShield is not set.
  BossForms opened = BossForms::Red;
  if (currentBallHealth <= 0.0f) {
    // The red side gave way.
    if (FXBreakRedShield) FXBreakRedShield->OnExplosion();
    opened = BossForms::Blue;
  } else if (FXBreakBlueShield) {
    FXBreakBlueShield->OnExplosion();
  }
  bossForms = opened;
  InitForms(opened);
  if (healthBar) healthBar->SetActive(true);
  if (ObjHealthBallBar) ObjHealthBallBar->SetActive(false);
  if (TrackMain) TrackMain->SetActive(true);
}

void BossTurtle::Death(bool destroyOndeath) {
  if (isDeath) return;
  CountDefeat(destroyOndeath);
  // In a boss fight the defeat is counted and the turtle revived, without the explosion, Fall or
  // CountKill.
  if (InBossFight()) {
    Revive();
    return;
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->bossExplosion);
  Fall(destroyOndeath);
  // The effect left over from the opening: the red form opened with the blue break, so it dies
  // with the red one, and the blue form the other way round.
  PlayerDeath* shield = bossForms == BossForms::Red ? FXBreakRedShield.Get() : FXBreakBlueShield.Get();
  if (shield) shield->OnExplosion();
  CountKill();
}
