#pragma once
// GameManager holds the game mode and state that every battle component polls. Only the part that
// the player data reads stands here so far: the mode, the state and the template cache switch.

#include "core/framework/singleton.h"
#include "core/game_mode.h"

class GameManager : public Singleton<GameManager> {
 public:
  void OnCreate() override;
  void Describe(engine::Fields& fields) override;

  GameMode gameMode = GameMode::ADVENTURE;
  GameState gameState = GameState::MENU;
  SubState subState = SubState::NONE;
  /// When true, tank and drone models keep the templates they load and reuse them; nothing in the
  /// game sets it, so it is off unless the scene sets it.
  bool IsCacheLoad = false;
};
