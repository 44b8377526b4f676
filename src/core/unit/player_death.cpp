/*
 * Builds hidden debris pieces once and throws them outward on each blast. OnStart runs Init, which
 * fills two parallel lists, one of sprites and one of colliders. OnExplosion first cancels the
 * previous fade, lets ResetPart scatter and freeze the pieces, then shows them, frees their bodies
 * and pushes them away from the centre. It ends by starting the fade routine, which hides the
 * pieces again, ready for the next blast.
 */
#include "core/unit/player_death.h"

#include <glm/geometric.hpp>

#include "core/flow/layer_tag_ctrl.h"
#include "core/unit/unit_links.h"
#include "engine/core/component_types.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"

ENGINE_COMPONENT(PlayerDeath);

namespace {

constexpr float kUnitsPerPixel = 0.01f;  // the art's scale: 100 SVG pixels are one world unit
constexpr float kScatterX = 0.85f;       // half-width of the box the pieces start in
constexpr float kScatterY = 0.75f;
constexpr float kScatterDegrees = 20.0f;
constexpr float kMinMass = 1.0f;
constexpr float kMaxMass = 5.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 1.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
constexpr float kFadeDelay = 2.0f;    // seconds the debris lies before it fades
constexpr float kFadeSeconds = 1.0f;  // seconds of the fade
constexpr float kNoWay = 1e-4f;       // length under which a push has no direction

}  // namespace

void PlayerDeath::Describe(engine::Fields& fields) {
  fields("PartClone", PartClone);
  fields("Body", Body);
  fields("FX_Death", FX_Death);
  fields("FX_Flame", FX_Flame);
  fields("PointExplosion", PointExplosion);
  fields("explosionForce", explosionForce);
  fields("subAudioExplosion", subAudioExplosion);
}

void PlayerDeath::OnStart() { Init(explosionForce); }

void PlayerDeath::Init(float _explosionForce) {
  explosionForce = _explosionForce;
  // Both lists are emptied together because index i must name the same piece in each; without a
  // template they stay empty and a blast throws no debris.
  colParts.clear();
  sprtParts.clear();
  if (!PartClone) return;
  for (const auto& sprite : Body) {
    engine::SpriteRenderer* piece = engine::Instantiate(*PartClone, ObjPtr());
    piece->sprite = sprite;
    // A box over the sprite's art, about its pivot, stands in for its outline.
    glm::vec2 size(0.5f);
    // With no sprite art the box is half a unit square about the piece: low is (-0.25, -0.25) and
    // high (0.25, 0.25).
    glm::vec2 pivot(0.5f);
    if (const engine::SpriteAsset* art = sprite.Get()) {
      size = art->WorldSize(kUnitsPerPixel);
      pivot = art->entry.pivot;
    }
    // The pivot is a fraction of the size, so art 2 by 1 units with pivot (0.5, 0) gets corners
    // from (-1, 0) to (1, 1).
    const glm::vec2 low = -pivot * size;
    const glm::vec2 high = low + size;
    auto* collider = piece->Obj().AddComponent<engine::PolygonCollider2D>();
    collider->SetPoints({{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}});
    colParts.emplace_back(collider);
    sprtParts.emplace_back(piece);
    piece->Obj().SetActive(false);
  }
}

void PlayerDeath::ResetPart() {
  engine::Random& random = Rng();
  for (size_t i = 0; i < sprtParts.size(); ++i) {
    engine::SpriteRenderer* piece = sprtParts[i].Get();
    // A piece that is gone is skipped but keeps its slot, so the indexes of the others still
    // match.
    if (!piece) continue;
    engine::Object& object = piece->Obj();
    object.SetLocalPosition(glm::vec3(0.0f));
    const float x = random.Range(-kScatterX, kScatterX);
    const float y = random.Range(-kScatterY, kScatterY);
    object.SetLocalPosition(glm::vec3(x, y, 0.0f));
    object.SetLocalRotation(0.0f);
    object.SetLocalRotation(random.Range(-kScatterDegrees, kScatterDegrees));
    // Trigger and static hold the piece inert while it waits; OnExplosion reverses both.
    if (engine::Collider* collider = i < colParts.size() ? colParts[i].Get() : nullptr) collider->SetTrigger(true);
    if (auto* body = object.GetComponent<engine::Rigidbody2D>()) {
      body->SetBodyType(engine::RigidbodyType2D::Static);
      const float mass = random.Range(kMinMass, kMaxMass);
      // Automatic mass goes off first so that the random mass counts. The push is equal for all
      // pieces, so one of mass 1 gains five times the speed of one of mass 5.
      body->SetUseAutoMass(false);
      body->SetMass(mass);
    }
    // Brings back the alpha that an earlier fade took down to 0.
    piece->color = engine::colors::kWhite;
    object.SetActive(false);
  }
}

void PlayerDeath::PlaySubAudio() {
  if (!subAudioExplosion.IsNone()) unit_links::PlaySFX(subAudioExplosion);
}

void PlayerDeath::OnExplosion() {
  // A second blast starts over: the fade of the first must not hide the pieces again.
  StopRoutine(fadeRoutine_);
  // Stopping the routine covers a blast still in its delay; this covers fades already running,
  // which are registered under this component.
  engine::Tweens::KillAll(this);
  PlaySubAudio();
  // Must come before the loop below, which takes each piece's direction from the place it is
  // scattered to here.
  ResetPart();
  unit_links::ShakeCamera(kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
  const glm::vec3 centre = PointExplosion ? PointExplosion->Position() : Obj().Position();
  for (auto* effect : {FX_Death.Get(), FX_Flame.Get()}) {
    if (!effect) continue;
    effect->Obj().SetPosition(centre);
    effect->Play();
  }
  // A negative result means the layer was not found, and the pieces then keep the layer they have.
  const int explode = layertag::LayerTagCtrl::NameToLayer(layertag::LayerTagCtrl::L_Ignore);
  for (size_t i = 0; i < sprtParts.size(); ++i) {
    engine::SpriteRenderer* piece = sprtParts[i].Get();
    if (!piece) continue;
    engine::Object& object = piece->Obj();
    object.SetActive(true);
    const glm::vec2 away = glm::vec2(object.Position()) - glm::vec2(centre);
    // A piece exactly on the centre has no direction, and normalizing a zero vector would give
    // NaN; it gets only the lift.
    const glm::vec2 out = glm::length(away) > 0.0f ? glm::normalize(away) : glm::vec2(0.0f);
    // A piece straight below the centre has its way out and the lift cancel: it goes straight up.
    const glm::vec2 lifted = out + glm::vec2(0.0f, 1.0f);
    // A piece level with the centre on its right has out (1, 0) and lifted (1, 1), so it flies up
    // at 45 degrees.
    const glm::vec2 direction = glm::length(lifted) > kNoWay ? glm::normalize(lifted) : glm::vec2(0.0f, 1.0f);
    if (explode >= 0) object.SetLayer(explode);
    if (engine::Collider* collider = i < colParts.size() ? colParts[i].Get() : nullptr) collider->SetTrigger(false);
    if (auto* body = object.GetComponent<engine::Rigidbody2D>()) {
      // The body turns dynamic before the push, since a static body does not respond to forces.
      body->SetBodyType(engine::RigidbodyType2D::Dynamic);
      body->AddForce(direction * explosionForce);
    }
  }
  fadeRoutine_ = StartRoutine(IE_FadeBodyPart(kFadeDelay));
}

// Waits, then starts one tween per piece and ends without waiting for them. With the delay of 2
// seconds and the fade of 1, a piece is hidden about 3 seconds after the blast.
engine::Routine PlayerDeath::IE_FadeBodyPart(float _delay) {
  co_await engine::Seconds(_delay);
  for (const auto& part : sprtParts) {
    engine::SpriteRenderer* piece = part.Get();
    if (!piece) continue;
    engine::Ref<engine::SpriteRenderer> held(piece);
    // The callbacks outlive this loop, so they capture a reference and test it each time in case
    // the piece is destroyed during the fade.
    engine::Tweens::Float(this, piece->color.a, 0.0f, kFadeSeconds, [held](float alpha) {
      if (held) held->color.a = alpha;
    }).OnComplete([held] {
      if (held) held->Obj().SetActive(false);
    });
  }
}
