#include "screens/battle/gameplay_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/battle/booster_ui.h"

ENGINE_COMPONENT(GameplayUI);

void GameplayUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("hpBoss", hpBoss)("infoLevel", infoLevel)("hpBossFill", hpBossFill)("timeText", timeText);
  fields("inputObj", inputObj)("warning", warning)("txtAllEnemy", txtAllEnemy)("txtEnemyKill", txtEnemyKill);
  fields("txtLevel", txtLevel)("txtChest", txtChest)("chestIcon", chestIcon)("ButtonPause", ButtonPause);
  fields("bossChestIcon", bossChestIcon)("boosterButton", boosterButton)("healthText", healthText);
  fields("rootCollection", rootCollection);
}

void GameplayUI::OnCreate() {}

void GameplayUI::OnFrame() {}

void GameplayUI::Show() { UIBase::Show(); }

void GameplayUI::ActiveHpBoss(bool) {}
void GameplayUI::ActiveInput(bool isActive) {
  if (engine::Object* input = inputObj.Get()) input->SetActive(isActive);
}
void GameplayUI::ActiveWarning(bool isActive) {
  if (engine::Object* sign = warning.Get()) sign->SetActive(isActive);
}
void GameplayUI::ContinueGame() { Obj().SetActive(true); }
void GameplayUI::SetTextCollection(RewardType, int) {}
void GameplayUI::UpdateHpBoss(bool, int, int) {}
void GameplayUI::UpdateBossChest() {}
void GameplayUI::ClickButtonPause() {}
void GameplayUI::initCollectionValue() { dicValueCollection.clear(); }
void GameplayUI::DrawBossBar(int, int) {}

std::string GameplayUI::KillCounterText(bool survival, int kills, int count) {
  return survival ? std::to_string(kills) : fmt::format("{}/{}", kills, count);
}

std::string GameplayUI::ClockText(float seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

int GameplayUI::ChestSpriteIndex(int chestAmount, int spriteCount) {
  if (spriteCount <= 0) return -1;
  return std::clamp(chestAmount / 4, 0, spriteCount - 1);
}
