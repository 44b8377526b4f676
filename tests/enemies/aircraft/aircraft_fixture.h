#pragma once
// A battle without a map for aircraft tests: the managers a death reports to, a camera at the
// origin (a view 17.8 wide and 10 high on the 1280×720 screen), the player's tank and aircraft
// built in code or taken from the shipped templates.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../data/tables/game_data_fixture.h"
#include "core/audio/audio_manager.h"
#include "core/drops/item_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "enemies/aircraft/base_plane.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/drawing/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "test_assets.h"
#include "weapons/base_attack.h"

/// An attack that counts its shots.
class PlaneShotCounter : public BaseAttack {
 public:
  void OnShoot(int, float, bool, engine::LayerMask) override { ++shots; }
  int shots = 0;
};

class AircraftTest : public GameDataTest {
 protected:
  AircraftTest() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    battle = scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
    scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    drops = scene.CreateObject("ItemManager")->AddComponent<ItemManager>();
    scene.CreateObject("Camera")->AddComponent<engine::Camera>();
    game->gameState = GameState::PLAYING;
  }

  /// The player's tank as aircraft see it: a box on the player's layer.
  PlayerController* PlayerAt(glm::vec2 at) {
    engine::Object* tank = scene.CreateObject("Player");
    tank->SetLayer(engine::Layers::NameToLayer("Player"));
    tank->SetPosition(at);
    tank->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 1.0f});
    auto* player = tank->AddComponent<PlayerController>();
    game->Player.Reset(player);
    return player;
  }

  /// An aircraft of a kind with a kinematic body and a collider, at a place; no rig.
  template <class Kind>
  Kind* Plane(glm::vec2 at) {
    engine::Object* object = scene.CreateObject("Plane");
    object->SetPosition(at);
    object->SetLayer(engine::Layers::NameToLayer("Enemy"));
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    auto* plane = object->AddComponent<Kind>();
    plane->rbPlane.Reset(body);
    plane->ColBody.Reset(box);
    return plane;
  }

  /// Gives an aircraft one more attack slot, with an attack that counts its shots.
  PlaneShotCounter* Slot(BasePlane* plane, float delay, RequireAttack require = RequireAttack::NONE) {
    auto* attack = scene.CreateObject("Slot", &plane->Obj())->AddComponent<PlaneShotCounter>();
    SkillConfig slot;
    slot.delay = delay;
    slot.attackType.Reset(attack);
    slot.require = require;
    plane->skillCf.push_back(slot);
    return attack;
  }

  /// A copy of a shipped template, placed.
  template <class Kind>
  Kind* Shipped(const std::string& path, glm::vec2 at) {
    auto made = engine::Assets::Load<engine::Template>(path);
    EXPECT_TRUE(made && made->Root()) << path;
    if (!made || !made->Root()) return nullptr;
    kept.push_back(made);
    engine::Object* object = engine::Instantiate(*made->Root(), glm::vec3(at, 0.0f), 0.0f, nullptr);
    return object->GetComponent<Kind>();
  }

  /// Queued battle drops left to release.
  void QueueDrops(int count) {
    for (int i = 0; i < count; ++i) drops->listDropItem.emplace_back(RewardType::GOLD, 10);
  }

  GameplayCtrl* battle = nullptr;
  ItemManager* drops = nullptr;
  std::vector<std::shared_ptr<engine::Template>> kept;
};
