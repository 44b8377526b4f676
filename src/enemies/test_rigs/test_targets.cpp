/*
 * Two damageable components with opposite answers: one accepts hits and turns them into a push,
 * the other refuses them.
 */
#include "enemies/test_rigs/test_targets.h"

#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"

ENGINE_COMPONENT(Test_Dummy);
ENGINE_COMPONENT(Test_Player);

bool Test_Dummy::CheckCanTakeDamage(int) { return true; }

void Test_Dummy::TakeDamage(int, glm::vec2 _direc, float _knockBack) {
  engine::Log::Info("aaaaaaaaaaaaaa");
  // Without a Rigidbody2D nothing moves; direction (1, 0) with knock back 5 adds force (5, 0).
  if (engine::Rigidbody2D* body = Obj().GetComponent<engine::Rigidbody2D>()) body->AddForce(_direc * _knockBack);
}

void Test_Dummy::TakeDamgeFlame(int) {}

bool Test_Player::CheckCanTakeDamage(int) { return false; }

void Test_Player::TakeDamage(int, glm::vec2, float) {}

void Test_Player::TakeDamgeFlame(int) {}
