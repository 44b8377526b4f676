#include "platform/game_helper.h"

GameHelper& GameHelper::Instance() {
  static GameHelper helper;
  return helper;
}
