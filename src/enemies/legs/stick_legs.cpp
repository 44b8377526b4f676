#include "enemies/legs/stick_legs.h"

#include <glm/geometric.hpp>

#include "engine/core/component_types.h"
#include "engine/core/object.h"

ENGINE_COMPONENT(StickLegs);

namespace {

constexpr float kSetUpSeconds = 1.0f;
// How far above the aim point the probes start: well above any step a walker makes.
constexpr float kProbeLift = 50.0f;
// How strongly the velocity (units a physics step) leans the probes.
constexpr float kProbeLean = 10.0f;
// A normal shorter than this (squared) is a probe that found nothing.
constexpr float kMissedNormal = 1.0e-10f;

}  // namespace

void StickLegs::OnStart() { Initialized(); }

void StickLegs::Initialized() {
  if (initFirst || settingUp) return;
  settingUp = true;
  StartRoutine(SetUp());
}

engine::Routine StickLegs::SetUp() {
  co_await engine::Seconds(kSetUpSeconds);
  SetupLegs();
  initFirst = true;
  BeginStepping();
}

void StickLegs::SetupLegs() {
  for (engine::Ref<engine::Object>& target : legTargets) {
    if (engine::Object* leg = target.Get()) leg->SetPosition(Hit(leg->Position() + glm::vec3(0.0f, 1.0f, 0.0f)));
  }
}

void StickLegs::OnStep() {
  if (initFirst) StepLegs();
}

glm::vec2 StickLegs::FindFoothold(glm::vec3) {
  const glm::vec2 parentUp = Obj().Parent() ? Obj().Parent()->Up() : glm::vec2(0.0f, 1.0f);
  const glm::vec2 base(rayPoint);
  const glm::vec2 up1 = glm::normalize(parentUp - velocity * kProbeLean);
  const auto hit1 = MatchToSurfaceFromAbove(base + up1 * (raycastRange * 0.5f) + up1 * kProbeLift, up1);
  const float range2 = raycastRange * (1.0f + glm::length(velocity));
  const glm::vec2 up2 = glm::normalize(parentUp + velocity * kProbeLean);
  const auto hit2 = MatchToSurfaceFromAbove(base + up2 * (range2 * 0.5f) + up2 * kProbeLift, up2);
  return glm::dot(hit1[1], hit1[1]) < kMissedNormal ? hit2[0] : hit1[0];
}
