#include "core/game_manager.h"

#include "engine/core/component_types.h"

ENGINE_COMPONENT(GameManager);

void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  gameMode = GameMode::ADVENTURE;
  gameState = GameState::MENU;
}

void GameManager::Describe(engine::Fields& fields) { fields("IsCacheLoad", IsCacheLoad); }
