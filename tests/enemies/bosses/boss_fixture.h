#pragma once
// A boss battle in miniature: flat ground, a stand-in for the player's tank, the managers that a
// boss's death and health bar call, and bosses from the test templates. Attacks that only record
// their shots take the place of the real weapons where a test counts shots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../data/tables/game_data_fixture.h"
#include "../../framework/save/temp_data_folder.h"
#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "enemies/bosses/boss_base.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "test_assets.h"
#include "weapons/base_attack.h"

namespace boss_test {

/// Remembers every shot it was asked for.
class RecordingAttack : public BaseAttack {
 public:
  void OnShoot(int _damage, float, bool, engine::LayerMask) override { shots.push_back(_damage); }
  std::vector<int> shots;
};

struct WithDataFolder {
  TempDataFolder folder;
};

class BossTest : private WithDataFolder, public GameDataTest {
 protected:
  static constexpr float kGroundLength = 400.0f;

  BossTest() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    battle = scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
    levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    engine::Object* ground = scene.CreateObject("Ground");
    ground->SetLayer(engine::Layers::NameToLayer("Ground"));
    ground->SetPosition(glm::vec2(0.0f, -0.5f));
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({kGroundLength, 1.0f});
    game->gameState = GameState::PLAYING;
    game->gameMode = GameMode::ADVENTURE;
  }

  /// A box of the player tank's size on the player's layer at x, with 1000 health. Its origin is at
  /// the bottom middle, as a tank's is: bosses aim above it.
  PlayerController* Player(float x) {
    engine::Object* tank = scene.CreateObject("Player");
    tank->SetLayer(engine::Layers::NameToLayer("Player"));
    tank->SetPosition(glm::vec2(x, 0.0f));
    tank->AddComponent<engine::Rigidbody2D>();
    auto* hull = tank->AddComponent<engine::BoxCollider2D>();
    hull->SetSize({2.6f, 2.0f});
    hull->SetOffset({0.0f, 1.0f});
    player = tank->AddComponent<PlayerController>();
    player->maxHealth = 1000;
    player->currentHealth = 1000;
    player->spawnCD = 0.0f;
    game->Player.Reset(player);
    return player;
  }

  /// A boss from a template at x, given its stats as the spawner does, before its first frame.
  template <class T = BossBase>
  T* Spawn(const std::string& path, float x, int hp = 1000, int dmg = 50) {
    engine::Object* made = engine::Instantiate(*engine::Assets::Load<engine::Template>(path));
    made->SetPosition(glm::vec2(x, 0.2f));
    T* boss = made->GetComponent<T>();
    EXPECT_NE(boss, nullptr) << path;
    if (boss) boss->InitializedStarts(hp, dmg);
    return boss;
  }

  /// Replaces a boss's skills with recording attacks: one a clip name, in order.
  std::vector<RecordingAttack*> Record(BaseTank& boss, const std::vector<std::string>& clips, float delay = 1.0f) {
    std::vector<RecordingAttack*> made;
    boss.skillCf.clear();
    for (const std::string& clip : clips) {
      auto* attack = scene.CreateObject("Recording", &boss.Obj())->AddComponent<RecordingAttack>();
      SkillConfig skill;
      skill.attackType = attack;
      skill.animationName = clip;
      skill.delay = delay;
      skill.isAttackByEvent = !clip.empty();
      boss.skillCf.push_back(skill);
      made.push_back(attack);
    }
    return made;
  }

  static size_t Shots(const std::vector<RecordingAttack*>& attacks) {
    size_t count = 0;
    for (const RecordingAttack* a : attacks) count += a->shots.size();
    return count;
  }

  GameplayCtrl* battle = nullptr;
  LevelManager* levels = nullptr;
  PlayerController* player = nullptr;
};

}  // namespace boss_test
