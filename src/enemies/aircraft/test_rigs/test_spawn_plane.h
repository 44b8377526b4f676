#pragma once
// Test_SpawnPlane: brings aircraft, bosses or tanks onto a test map from its lists, one every four
// seconds, when the test map calls it by name ("SpawnPlane", "SpawnBoss", "SpawnEnemy"). The
// aircraft come in where the waves' aircraft do and are set up without stats; bosses and tanks
// drop at PointSpawn2. Starting it puts the battle into play.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

class BasePlane;
class BaseTank;

class Test_SpawnPlane : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  void SpawnPlane();
  void SpawnBoss();
  void SpawnEnemy();

  std::vector<engine::Ref<BasePlane>> PrefPlane;
  engine::Ref<engine::Object> PointSpawn;
  std::vector<engine::Ref<BaseTank>> Boss;  // boss templates
  engine::Ref<engine::Object> PointSpawn2;
  std::vector<engine::Ref<BaseTank>> baseTank;

 private:
  engine::Routine PlaneAfter(float seconds, size_t index);
  engine::Routine TankAfter(float seconds, const std::vector<engine::Ref<BaseTank>>& list, size_t index);
};
