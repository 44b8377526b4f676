#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace {

class Marker : public engine::Component {};

// Systems sort components by creation id, so it must follow creation across objects and copies.
TEST(ComponentCreationId, FollowsCreationAcrossObjectsAndCopies) {
  engine::Scene scene;
  engine::Object* first = scene.CreateObject("first");
  engine::Object* second = scene.CreateObject("second");
  auto* b = second->AddComponent<Marker>();
  auto* a = first->AddComponent<Marker>();
  EXPECT_LT(b->CreationId(), a->CreationId());
  EXPECT_GT(b->CreationId(), second->CreationId());
  engine::Object* copy = engine::Instantiate(*first);
  auto* c = copy->GetComponent<Marker>();
  EXPECT_GT(c->CreationId(), a->CreationId());
}

}  // namespace
