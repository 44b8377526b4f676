#pragma once
// A player's tank on the battle scene: a root with a body, a barrel's aim point and gun point. The
// tank is set up by hand, as the level map would after placing it, without a model's template.

#include <vector>

#include <gtest/gtest.h>

#include "core/battle_scene_fixture.h"
#include "core/player/helper_skills.h"
#include "core/player/player_controller.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/base_attack.h"

/// An attack that counts what it was asked to fire.
class CountingAttack : public BaseAttack {
 public:
  void OnShoot(int _damage, float, bool autoCalculateFireDir, engine::LayerMask) override {
    shots.push_back(_damage);
    lastAutoDir = autoCalculateFireDir;
  }
  std::vector<int> shots;
  bool lastAutoDir = false;
};

class PlayerTankTest : public battle_test::BattleScene {
 protected:
  static constexpr int kMaxHealth = 999;

  PlayerTankTest() {
    engine::Object* root = scene.CreateObject("Tank_1");
    root->AddComponent<engine::Rigidbody2D>();
    root->AddComponent<engine::BoxCollider2D>();
    player = root->AddComponent<PlayerController>();
    engine::Object* aim = scene.CreateObject("RootBarrel", root);
    engine::Object* gun = scene.CreateObject("GunPoint", root);
    gun->SetLocalPosition(glm::vec2(1.0f, 1.0f));
    aim->SetLocalPosition(glm::vec2(1.5f, 1.0f));
    player->RootBarrel = aim;
    player->GunPoint = gun;
    player->rb = root->GetComponent<engine::Rigidbody2D>();
    player->maxHealth = player->currentHealth = kMaxHealth;
    player->spawnCD = 0.0f;
    game->Player = player;
    scene.Tick();
  }

  HelperSkills* AddHelperSkills() {
    engine::Object* holder = scene.CreateObject("HelperSkills", &player->Obj());
    HelperSkills* helpers = holder->AddComponent<HelperSkills>();
    player->helperSkills = helpers;
    return helpers;
  }

  CountingAttack* AddAttack(const char* name) {
    return scene.CreateObject(name, &player->Obj())->AddComponent<CountingAttack>();
  }

  PlayerController* player = nullptr;
};
