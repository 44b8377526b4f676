// The game's driver commands: choosing tanks and drones, starting battles as the screens do, and
// what `state` reports of the game (its state and the analytics events since the last `state`).

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/hub/data_manager.h"
#include "data/level/level_diff.h"
#include "data/quests/quest_manager.h"
#include "data/roster/player_drone.h"
#include "data/roster/player_tank.h"
#include "drive/driver.h"
#include "engine/core/fields.h"
#include "platform/fir_helper.h"
#include "screens/ui_manager.h"

namespace drive {
namespace {

int WholeNumber(const std::string& text, const char* what, int min, int max) {
  const double value = ParseNumber(text, what);
  if (value != static_cast<double>(static_cast<int>(value)) || value < min || value > max)
    throw CommandError{fmt::format("{} must be a whole number from {} to {}, not \"{}\"", what, min, max, text)};
  return static_cast<int>(value);
}

template <class E>
std::string EnumName(E value) {
  const std::string* name = DescribeEnum(value).NameOf(static_cast<int64_t>(value));
  return name ? *name : std::to_string(static_cast<int64_t>(value));
}

GameManager& Manager() {
  GameManager* manager = GameManager::Instance();
  if (!manager) throw CommandError{"the game has no game manager (is the main scene loaded?)"};
  return *manager;
}

void ChooseDifficulty(GameMode mode, ELevelDiff diff) {
  LevelManager* levels = LevelManager::Instance();
  if (!levels) throw CommandError{"the game has no level manager"};
  levels->ChooseDiffLevel(mode, diff);
}

// --- tank NUMBER LEVEL EVOLUTION, drone NUMBER SLOT -----------------------------------------------

void ChooseTank(Driver&, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 3) throw CommandError{"usage: tank NUMBER LEVEL EVOLUTION"};
  auto& roster = PlayerTank::Hub().playerTank;
  const int number = WholeNumber(args[0], "the tank", 1, static_cast<int>(roster.size()));
  Tank& tank = roster[static_cast<size_t>(number - 1)];
  const int level = WholeNumber(args[1], "the level", 1, 1000);
  const int evolution = WholeNumber(args[2], "the evolution", 1, std::max(1, tank.EvolutionLevels()));
  DataManager* hub = DataManager::Instance();
  if (!hub) throw CommandError{"the game has no data manager"};
  tank.SetIsUnlock(true);
  tank.SetLevel(level);
  tank.SetEvolveLevel(evolution);
  hub->SetCurrentTank(tank.keyData);
  answer["tank"] = tank.keyData;
}

void EquipDrone(Driver&, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 2) throw CommandError{"usage: drone NUMBER SLOT (slot 0 left, 1 right)"};
  auto& roster = PlayerDrone::Hub().playerDrone;
  const int number = WholeNumber(args[0], "the drone", 1, static_cast<int>(roster.size()));
  const int slot = WholeNumber(args[1], "the slot", 0, 1);
  Tank* tank = PlayerTank::GetCurrentTank();
  if (!tank) throw CommandError{"no current tank"};
  Drone& drone = roster[static_cast<size_t>(number - 1)];
  drone.SetIsUnlock(true);
  drone.EquipOn(*tank, slot);
  answer["drone"] = drone.keyData;
  answer["tank"] = tank->keyData;
}

// --- battle adventure|survival|boss LEVEL [easy|normal|hard] --------------------------------------

void Battle(Driver&, const std::vector<std::string>& args, Json& answer) {
  constexpr const char* kUsage = "usage: battle adventure|survival|boss LEVEL [easy|normal|hard]";
  if (args.size() < 2 || args.size() > 3) throw CommandError{kUsage};
  GameMode mode;
  if (args[0] == "adventure")
    mode = GameMode::ADVENTURE;
  else if (args[0] == "survival")
    mode = GameMode::SURVIVAL;
  else if (args[0] == "boss")
    mode = GameMode::BOSSFIGHT;
  else
    throw CommandError{kUsage};
  const int level = WholeNumber(args[1], "the level", 1, 100000);
  ELevelDiff diff = ELevelDiff::EASY;
  if (args.size() == 3) {
    if (args[2] == "easy")
      diff = ELevelDiff::EASY;
    else if (args[2] == "normal")
      diff = ELevelDiff::NORMAL;
    else if (args[2] == "hard")
      diff = ELevelDiff::HARD;
    else
      throw CommandError{kUsage};
  }
  // As the level popup, the boss screen and the mode screen start one: mode, difficulty, PlayGame,
  // the mode's weekly quest, then the home screen goes.
  GameManager& manager = Manager();
  manager.gameMode = mode;
  ChooseDifficulty(mode, diff);
  manager.PlayGame(level, mode == GameMode::SURVIVAL);
  if (mode == GameMode::SURVIVAL) QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::PLAYSURVIVAL, 1);
  if (mode == GameMode::BOSSFIGHT) QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::PLAYBOSSMODE, 1);
  if (UIManager* ui = UIManager::Instance()) {
    for (UIName screen : {UIName::MODE_SLT, UIName::MAIN}) {
      if (UIBase* shown = ui->GetUI(screen); shown && shown->IsActiveAndEnabled()) shown->Hide(false);
    }
  }
  answer["mode"] = EnumName(mode);
  answer["level"] = level;
  answer["difficulty"] = EnumName(diff);
}

// --- state: gameState and events ------------------------------------------------------------------

// Analytics events as they are sent, kept by the scene they were sent in, so that a driver reports
// only its own game's and they go with the scene.
struct SentEvents {
  std::vector<std::string> names;
};

void EventsField(Driver& driver, Json& state) {
  Json list = Json::array();
  for (std::string& name : std::exchange(driver.GetScene().Own<SentEvents>().names, {})) list.push_back(name);
  state["events"] = list;
}

// Looked up without the managers' own search, which logs when a scene has none (a bare test scene).
void GameStateField(Driver& driver, Json& state) {
  GameManager* manager = driver.GetScene().FindComponent<GameManager>();
  if (!manager) {
    state["gameState"] = nullptr;
    return;
  }
  Json game = Json::object();
  game["state"] = EnumName(manager->gameState);
  game["mode"] = EnumName(manager->gameMode);
  game["subState"] = EnumName(manager->subState);
  game["stepTutorial"] = manager->stepTutorial;
  // The battle's clock (game seconds, which stand still at time scale 0) and the scale itself.
  game["clock"] = driver.GetScene().GetTime().time;
  game["timeScale"] = driver.GetScene().GetTime().timeScale;
  if (GameplayCtrl* gameplay = driver.GetScene().FindComponent<GameplayCtrl>()) {
    game["enemyKill"] = gameplay->enemyKill;
    game["enemyCount"] = gameplay->enemyCount;
    game["isRevive"] = gameplay->isRevive;
  }
  if (LevelManager* levels = driver.GetScene().FindComponent<LevelManager>()) {
    game["level"] = levels->levelIndex;
  }
  state["gameState"] = game;
}

const bool registered = [] {
  FIRhelper::onEvent.Connect(nullptr, [](const std::string& name) {
    if (engine::Scene* scene = engine::Scene::Current()) scene->Own<SentEvents>().names.push_back(name);
  });
  Driver::AddCommand("tank", ChooseTank);
  Driver::AddCommand("drone", EquipDrone);
  Driver::AddCommand("battle", Battle);
  Driver::AddStateField("gameState", GameStateField);
  Driver::AddStateField("events", EventsField);
  return true;
}();

}  // namespace
}  // namespace drive
