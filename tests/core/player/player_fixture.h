#pragma once
// A player's tank in a scene with the managers it calls: a root with a body, a barrel's aim point
// and gun point, and the battle state set to playing. The managers are registered but do not
// start (no start-up, no level, no sound), and the tank is set up by hand, as the level map would
// after placing it, without a model's template.

#include <vector>

#include <gtest/gtest.h>
#include "core/game_manager.h"
#include "core/player/helper_skills.h"
#include "core/player/player_controller.h"

#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/level/level_manager.h"
#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/storage/prefs.h"
#include "test_assets.h"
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

class PlayerTankTest : public ::testing::Test {
 protected:
  static constexpr int kMaxHealth = 999;

  PlayerTankTest() {
    engine::Prefs().DeleteAll();
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.MakeCurrent();
    game = Manager<GameManager>("GameManager");
    Manager<GameplayCtrl>("GameplayCtrl");
    Manager<LevelManager>("LevelManager");
    Manager<AudioManager>("AudioManager");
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
    game->gameState = GameState::PLAYING;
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

  ~PlayerTankTest() override {
    engine::Assets::SetRoots({});
    engine::Assets::ClearCache();
    engine::Prefs().DeleteAll();
  }

  template <class T>
  T* Manager(const char* name) {
    T* manager = scene.CreateObject(name)->AddComponent<T>();
    manager->SetEnabled(false);
    return manager;
  }

  /// Runs game time forward in ticks of 1/60 s.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) scene.Tick();
  }

  engine::Scene scene;
  GameManager* game = nullptr;
  PlayerController* player = nullptr;
};
