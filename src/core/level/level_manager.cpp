/*
 * Turns a level number and the current game mode into a running battle. InitLevel seeds the random
 * generator before anything is drawn, builds the level plan and has getLevelData load either the
 * level's own map or the mode's empty one, which GenerateModule fills with terrain modules joined
 * end to end. As the tank moves, OnPlayerMove adds a module at one end and drops one at the other.
 * groundIndex ties background, ground look and props to one theme. Enemy templates are found
 * through tables that OnCreate builds, and boss and plane templates are loaded on first request
 * and cached.
 */
#include "core/level/level_manager.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/drops/item_manager.h"
#include "core/game_manager.h"
#include "core/level/base_enemy.h"
#include "core/level/level_data.h"
#include "core/level/replay_source.h"
#include "core/level/spawn_enemy_ctl.h"
#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "data/config/config_stats.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/scene.h"
#include "engine/drawing/spline_renderer.h"
#include "engine/physics/spline_shape.h"

ENGINE_COMPONENT(Module);
ENGINE_COMPONENT(GroundGenerate);
ENGINE_COMPONENT(LevelManager);

namespace {

constexpr const char* kModuleFolder = "Level/Module";
constexpr const char* kContentPath = "Level/LevelContent";
constexpr float kStartModuleDrop = 1.25f;  // the start module's joint lies this far below the spawn point
constexpr float kForwardReach = 300.0f;    // the terrain grows once its right end is this close to the tank
constexpr float kBackwardReach = 150.0f;   // the same for its left end
constexpr float kExtendGate = 3.0f;        // game seconds between two extensions
constexpr float kBossFightSeconds = 90.0f;
constexpr int32_t kBossCycle = 25;  // bosses past the table come round again in this cycle
const glm::vec3 kBackgroundPosition{0.0f, 3.0f, 0.0f};
const glm::vec3 kCommanderBackgroundScale{12.0f, 12.0f, 1.0f};
const glm::vec3 kCommanderBackgroundPosition{3.0f, 3.0f, 1.0f};

/// FNV-1a over the bytes of a 128-bit identifier.
uint32_t HashIdentifier(const uint32_t (&words)[4]) {
  uint32_t hash = 2166136261u;
  for (uint32_t word : words) {
    // Bytes go in from the lowest up, so the word 0x04030201 is fed as 1, 2, 3, 4. Another order
    // would give another seed for the same identifier.
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (word >> shift) & 0xFFu;
      hash *= 16777619u;
    }
  }
  return hash;
}

/// The kind number before the first '-' of a template row; -1 when it is not a number.
int32_t KindOfRow(const std::string& row) {
  const size_t dash = row.find('-');
  const std::string number = row.substr(0, dash);
  char* end = nullptr;
  const long kind = std::strtol(number.c_str(), &end, 10);
  // strtol stops at the first character it can't use, so "3x-Path" is refused because end isn't at
  // the terminator. The empty test is needed as well: "-Path" leaves an empty number, which strtol
  // would pass as 0. A row without a dash is read whole, so "7" gives 7.
  return (number.empty() || *end != '\0') ? -1 : static_cast<int32_t>(kind);
}

// Only the first dash separates, so the path may hold more of them: "2-Enemy/T-1" gives
// "Enemy/T-1". A row without a dash has an empty path.
std::string PathOfRow(const std::string& row) {
  const size_t dash = row.find('-');
  return dash == std::string::npos ? std::string() : row.substr(dash + 1);
}

// Looks through the object's components in order and returns the first that is a BaseEnemy, or
// null.
BaseEnemy* FindEnemyInterface(const engine::Object& object) {
  for (const auto& component : object.Components()) {
    if (auto* enemy = engine::ComponentAs<BaseEnemy>(component.get())) return enemy;
  }
  return nullptr;
}

}  // namespace

void Module::Describe(engine::Fields& fields) { fields("startPoint", startPoint); }

// Must run before topLeft or topRight is read, as modules are placed and chained by these two
// joints. When the spline is missing or too short, both stay as they were.
void Module::Initialized() {
  auto* shape = Obj().GetComponentInChildren<engine::SplineShape>(true);
  if (!shape || shape->PointCount() < 3) {
    engine::Log::Error("{}: a terrain module needs a spline of at least three points", Obj().Path());
    return;
  }
  // The joints in the module's own space, wherever the spline object sits inside it.
  const auto toModule = [&](int index) {
    const glm::vec2 world = shape->Obj().TransformPoint(shape->GetPosition(index));
    return glm::vec3(Obj().InverseTransformPoint(world), 0.0f);
  };
  topLeft = toModule(startPoint);
  // The right joint is the last point but one. A spline of 10 points with startPoint 1 joins at
  // points 1 and 8.
  topRight = toModule(shape->PointCount() - 2);
}

LevelManager::LevelManager() {
  // These paths end in a space because the level number is appended directly: adventure level 12
  // is looked up as "Level/Adventure/Level_A 12". Removing the space would make every such lookup
  // miss.
  m_dicPathGameMode = {{GameMode::ADVENTURE, "Level/Adventure/Level_A "},
                       {GameMode::SURVIVAL, "Level/Survival/Level_S "},
                       {GameMode::BOSSFIGHT, "Level/BossFight/Level_B "},
                       {GameMode::COMMANDER, "Level/CommanderMode/Level/Level "}};
  m_dicPathGameModeDf = {{GameMode::ADVENTURE, "Level/Adventure/Level_Empty"},
                         {GameMode::SURVIVAL, "Level/Survival/Level_Empty"},
                         {GameMode::BOSSFIGHT, "Level/BossFight/Level_Empty"},
                         {GameMode::COMMANDER, "Level/CommanderMode/Level_Empty"}};
}

// Battle state such as currentMap, activeModule and level isn't carried over, nor are the template
// caches and kind tables, which OnCreate sets up for each instance.
LevelManager::LevelManager(const LevelManager& other) : Singleton<LevelManager>(other) {
  levelDiffCtrl = other.levelDiffCtrl;
  listEnemy = other.listEnemy;
  listBossDir = other.listBossDir;
  listEnemyDir = other.listEnemyDir;
  listPlaneEnemyDir = other.listPlaneEnemyDir;
  backGround = other.backGround;
  ground = other.ground;
  groundCf = other.groundCf;
  m_numOfLevelCommander = other.m_numOfLevelCommander;
  m_dicPathGameMode = other.m_dicPathGameMode;
  m_dicPathGameModeDf = other.m_dicPathGameModeDf;
}

void LevelManager::Describe(engine::Fields& fields) {
  fields("levelDiffCtrl", levelDiffCtrl)("listEnemy", listEnemy)("listMinion", listMinion)("listBossDir", listBossDir);
  fields("listEnemyDir", listEnemyDir)("listPlaneEnemyDir", listPlaneEnemyDir)("backGround", backGround);
  fields("ground", ground)("groundCf", groundCf)("m_numOfLevelCommander", m_numOfLevelCommander);
}

void LevelManager::OnCreate() {
  Singleton::OnCreate();
  levelDiffCtrl.Setup();
  // Lists already filled in on the component win; the content template is read only when all three
  // are empty. This has to come before the caches and tables below, which are sized and built from
  // the lists it replaces.
  if (listEnemy.empty() && backGround.empty() && ground.empty()) UseContent(kContentPath);
  listCacheBoss.assign(listBossDir.size(), nullptr);
  listCachePlaneEnemy.assign(listPlaneEnemyDir.size(), nullptr);
  // Module 0 is the start piece and the rest are drawn at random for the terrain, hence the
  // minimum of two.
  allModule = engine::LoadTemplateFolder(kModuleFolder);
  if (allModule.size() < 2) engine::Log::Error("{}: endless terrain needs at least two modules", kModuleFolder);

  dicEnemyTank.clear();
  GroupEnemyTemplates();

  dicEnemy.clear();
  const auto addRows = [this](const std::vector<std::string>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const int32_t kind = KindOfRow(rows[i]);
      if (kind < 0) {
        engine::Log::Error("LevelManager: template row \"{}\" has no kind", rows[i]);
        continue;
      }
      // Stores the row's place in its own list, so an index means something only together with the
      // list it came from. A refused row leaves a gap rather than shifting the later ones.
      dicEnemy[static_cast<TypeEnemy>(kind)].push_back(static_cast<int32_t>(i));
    }
  };
  addRows(listEnemyDir);
  addRows(listBossDir);
  std::vector<int32_t>& planes = dicEnemy[TypeEnemy::PLANE];
  // Plane rows are all filed under PLANE; their kind number isn't parsed here.
  for (size_t i = 0; i < listPlaneEnemyDir.size(); ++i) planes.push_back(static_cast<int32_t>(i));
}

void LevelManager::InitLevel(int32_t lvl) {
  switch (GameManager::Instance()->gameMode) {
    case GameMode::ADVENTURE:
      if (!currentLeveDiff) {
        // The level screens choose a difficulty before every start; a start without one plays easy.
        engine::Log::Warn("LevelManager: adventure level {} started without a difficulty; playing EASY", lvl);
        ChooseDiffLevel(GameMode::ADVENTURE, ELevelDiff::EASY);
      }
      // The plan is passed as a function, not as a finished Level, so that InitBattle can seed the
      // generator before it is built.
      InitBattle(lvl, [this, lvl] {
        return ConfigStats::currentLevel(lvl, currentLeveDiff ? currentLeveDiff->dataType : ELevelDiff::EASY);
      });
      break;
    // The survival plan doesn't depend on lvl, but lvl still selects the map and takes part in the
    // choice of theme.
    case GameMode::SURVIVAL: InitBattle(lvl, [] { return ConfigStats::survivalLevel(); }); break;
    case GameMode::BOSSFIGHT: InitBattle(lvl, [lvl] { return ConfigStats::bossLevel(lvl); }); break;
    case GameMode::COMMANDER: InitModeCommander(); break;
  }
}

// Draws an identifier from the generator as it stands, hashes it and reseeds with the result, so
// that what is drawn afterwards follows from the returned number alone. The cast to a signed value
// loses nothing: 4000000000 is kept as -294967296 and casts back to the same seed.
int32_t LevelManager::SeedBattle() {
  engine::Random& random = Rng();
  // A braced list is evaluated from left to right, so the four draws have a fixed order.
  const uint32_t identifier[4] = {random.NextUint(), random.NextUint(), random.NextUint(), random.NextUint()};
  const uint32_t seed = HashIdentifier(identifier);
  random.Seed(seed);
  return static_cast<int32_t>(seed);
}

// The steps depend on each other. The seed comes before the plan; level and levelIndex are set
// before getLevelData, which gives the plan to the spawner and picks the theme by levelIndex; and
// the map gets its seed before its own InitLevel. Without a map the method stops there, leaving
// the boss-mode counters and the drops untouched.
void LevelManager::InitBattle(int32_t lvl, const std::function<Level()>& buildPlan) {
  const int32_t seed = SeedBattle();
  level = std::make_shared<Level>(buildPlan());
  levelIndex = lvl;
  LevelData* map = getLevelData(lvl);
  if (!map) return;
  map->seed = seed;
  map->InitLevel();
  damageBossMode = 0;
  chestAmount = 0;
  timePlayBoss = kBossFightSeconds;
  SetBattleDrops();
}

void LevelManager::InitModeCommander() {
  // Commander battles have no level plan, so anything that gets level.get() from here on receives
  // null.
  level.reset();
  int32_t seed = 0;
  const ReplaySource* replay = GetScene().FindComponent<ReplaySource>(true);
  if (const std::optional<int32_t> replaySeed = replay ? replay->ReplaySeed() : std::nullopt) {
    // A replay repeats its battle from the record's seed.
    seed = *replaySeed;
    Rng().Seed(static_cast<uint32_t>(seed));
  } else {
    seed = SeedBattle();
  }
  // Level and theme are drawn in this order right after seeding. Another draw in between, or a
  // swap, would make a replay's seed lead to a different battle.
  levelIndex = Rng().Range(0, m_numOfLevelCommander);
  // Commander battles never use the first and the third theme.
  groundIndex = Rng().Range(0, static_cast<int>(backGround.size()));
  // The two excluded themes pass their share on to their neighbours: with five themes, draws 0 and
  // 1 both give 1, draws 2 and 3 both give 3, and 4 stays 4.
  if (groundIndex == 0) groundIndex = 1;
  if (groundIndex == 2) groundIndex = 3;
  LevelData* map = getLevelData(levelIndex);
  if (!map) return;
  map->seed = seed;
  map->InitLevel();
  // Called directly so that curGround exists for the lines below. GenerateBackGround sets the
  // ordinary position, so the commander scale and position have to be applied after it.
  GenerateBackGround();
  if (engine::Object* bg = curGround.Get()) {
    bg->SetLocalScale(kCommanderBackgroundScale);
    bg->SetLocalPosition(kCommanderBackgroundPosition);
  }
}

void LevelManager::UseContent(const std::string& path) {
  auto content = engine::Assets::Load<engine::Template>(path);
  const LevelManager* from = content && content->Root() ? content->Root()->GetComponent<LevelManager>() : nullptr;
  if (!from) {
    engine::Log::Error("{}: no level content", path);
    return;
  }
  // The copied lists refer to objects inside this template, so it is held here to keep them
  // loaded.
  keptTemplates.push_back(content);
  listEnemy = from->listEnemy;
  listMinion = from->listMinion;
  listBossDir = from->listBossDir;
  listEnemyDir = from->listEnemyDir;
  listPlaneEnemyDir = from->listPlaneEnemyDir;
  backGround = from->backGround;
  ground = from->ground;
  groundCf = from->groundCf;
}

LevelData* LevelManager::getLevelData(int32_t currLvGame) {
  const GameMode mode = GameManager::Instance()->gameMode;
  const std::string path = m_dicPathGameMode[mode] + std::to_string(currLvGame);
  // Having no map of its own is normal for a level, so existence is tested first and a miss falls
  // through to the empty map without an error.
  if (engine::Assets::Exists<engine::Template>(path)) {
    auto map = engine::Assets::Load<engine::Template>(path);
    engine::Object* made = map ? engine::Instantiate(*map) : nullptr;
    LevelData* data = made ? made->GetComponent<LevelData>() : nullptr;
    if (!data) {
      engine::Log::Error("{}: a level map needs a LevelData on its root", path);
      return nullptr;
    }
    currentMap.Reset(data);
    activeModule.clear();
    // Modules that come with the map get their joints and look here. OnPlayerMove takes the front
    // of activeModule as the left end, so they need to be found in order from left to right. No
    // theme is drawn on this path; the groundIndex already set applies.
    for (Module* module : made->GetComponentsInChildren<Module>(true)) {
      module->Initialized();
      SetGroundSpriteShape(module->Obj());
      activeModule.emplace_back(module);
    }
    return data;
  }

  // The theme has to be settled before GenerateModule, which dresses each module by groundIndex as
  // it is placed.
  GenIdBackGround();
  const std::string& emptyPath = m_dicPathGameModeDf[mode];
  auto empty = engine::Assets::Load<engine::Template>(emptyPath);
  engine::Object* made = empty ? engine::Instantiate(*empty) : nullptr;
  LevelData* data = made ? made->GetComponent<LevelData>() : nullptr;
  if (!data) {
    engine::Log::Error("{}: the mode's empty map is missing or has no LevelData", emptyPath);
    return nullptr;
  }
  // Set before GenerateModule, which takes the spawn point and the modules' parent from
  // currentMap.
  currentMap.Reset(data);
  // The spawner gets a plain pointer to the plan; this manager's level keeps the plan alive.
  if (SpawnEnemyCtl* spawner = data->spawnEnemy.Get()) spawner->Initialized(level.get(), currLvGame);
  GenerateModule();
  return data;
}

// A mode without a difficulty group leaves currentLeveDiff null. InitLevel then builds an EASY
// adventure plan, and PassLevelDiff records nothing.
void LevelManager::ChooseDiffLevel(GameMode mode, ELevelDiff diff) {
  LevelDiffGroup* group = levelDiffCtrl.GetDataGroup(mode);
  currentLeveDiff = group ? group->GetData(diff) : nullptr;
}

// Returns true only when the pass beats the record. With 1 recorded for the level, a win at value
// 2 is stored and gives true; a later win at 1 or 2 gives false.
bool LevelManager::PassLevelDiff() {
  if (!currentLeveDiff) return false;
  LevelDiffGroup* group = levelDiffCtrl.GetDataGroup(GameManager::Instance()->gameMode);
  if (!group) return false;
  if (group->DiffPassedLevel(levelIndex) >= static_cast<int32_t>(currentLeveDiff->dataType)) return false;
  group->PassLevelDiff(levelIndex, currentLeveDiff->dataType);
  return true;
}

// Leaves out index 0, the start module: with five modules the result is 1 to 4. Callers check
// first that there are at least two, as the range would be empty otherwise.
int32_t LevelManager::RandomModuleIndex() { return Rng().Range(1, static_cast<int>(allModule.size())); }

// dir 1 puts the new module's left joint on point, so it extends to the right; another value puts
// its right joint there. The caller still has to enter the module in activeModule and give it its
// look.
Module* LevelManager::SpawnModule(int32_t idx, glm::vec3 point, int32_t dir) {
  LevelData* map = currentMap.Get();
  if (!map || idx < 0 || static_cast<size_t>(idx) >= allModule.size() || !allModule[static_cast<size_t>(idx)])
    return nullptr;
  engine::Object* made = engine::Instantiate(*allModule[static_cast<size_t>(idx)], map->ObjPtr());
  Module* module = made ? made->GetComponent<Module>() : nullptr;
  if (!module) {
    engine::Log::Error("{}: a terrain module needs a Module on its root", allModule[static_cast<size_t>(idx)]->Path());
    return nullptr;
  }
  module->Initialized();
  const glm::vec3 joint = dir == 1 ? module->topLeft : module->topRight;
  // For point (100, 2) and a left joint at (-20, 5) the module goes to (120, -3). Adding a joint
  // to a position, here and in the chaining code, is right only for modules without rotation or
  // scale of their own.
  made->SetPosition(point - joint);
  return module;
}

void LevelManager::GenerateModule() {
  activeModule.clear();
  leftWall.Reset();
  // Every battle's clock starts again at the same head start, so a stamp of the last battle may lie
  // ahead of it: the new terrain may grow at once.
  lastMoveCheck = GetTime().Now() - kExtendGate;
  if (allModule.size() < 2) return;
  LevelData* map = currentMap.Get();
  engine::Object* spawn = map ? map->PointSpawn.Get() : nullptr;
  const glm::vec3 spawnPoint = spawn ? spawn->Position() : glm::vec3(0.0f);

  // The upper bound is excluded, so this picks module 0. Its left joint lands 1.25 below the spawn
  // point: a spawn at y 4 puts it at y 2.75.
  Module* start = SpawnModule(Rng().Range(0, 1), spawnPoint + glm::vec3(0.0f, -kStartModuleDrop, 0.0f), 1);
  if (!start) return;
  SetGroundSpriteShape(start->Obj());
  // The start module's second child is the wall that closes the left end, so the order of children
  // in that template matters.
  engine::Object* wall = start->Obj().Child(1);
  if (ConfigStats::cfUnlimitBackward()) {
    if (wall) wall->SetActive(false);
    const glm::vec3 startPos = start->Obj().Position();
    // The left neighbour is entered before the start module, which keeps activeModule in order
    // from left to right.
    if (Module* left = SpawnModule(RandomModuleIndex(), startPos + start->topLeft, -1)) {
      SetGroundSpriteShape(left->Obj());
      activeModule.emplace_back(left);
    }
  } else if (wall) {
    leftWall.Reset(wall);
    // The wall's distance from the joint, not its position, is kept, so that it can be set against
    // any later first module. A wall at local x -18 with the joint at x -20 gives 2.
    leftWallOffset = wall->LocalPosition() - start->topLeft;
  }
  activeModule.emplace_back(start);
  for (int32_t i = 0; i < LengthFistSpawn; ++i) {
    Module* previous = activeModule.back().Get();
    // Each module hangs its left joint on the right joint of the one before. If one can't be made,
    // the row ends there and the battle starts with shorter terrain.
    Module* next = SpawnModule(RandomModuleIndex(), previous->Obj().Position() + previous->topRight, 1);
    if (!next) return;
    SetGroundSpriteShape(next->Obj());
    activeModule.emplace_back(next);
  }
}

// Does nothing when driving back is unlimited, because leftWall is then empty. Otherwise it has to
// run after activeModule has changed, since it reads the front entry as the new left end.
void LevelManager::KeepLeftWall() {
  engine::Object* wall = leftWall.Get();
  LevelData* map = currentMap.Get();
  if (!wall || !map || activeModule.empty()) return;
  Module* first = activeModule.front().Get();
  if (!first) return;
  // The wall leaves the start module before it goes, and closes the left end from then on.
  if (wall->Parent() != map->ObjPtr()) wall->SetParent(map->ObjPtr());
  wall->SetPosition(first->Obj().Position() + first->topLeft + leftWallOffset);
}

void LevelManager::OnPlayerMove(glm::vec3 position) {
  const float now = GetTime().Now();
  // At most one call in three game seconds gets past this gate, which spreads the cost of making
  // modules even while the tank stays near an end.
  if (now - lastMoveCheck < kExtendGate || activeModule.empty() || allModule.size() < 2) return;

  Module* last = activeModule.back().Get();
  // A last module at x 500 with its right joint at 60 ends at x 560; a tank at x 300 is 260 away,
  // within 300, so the terrain grows.
  if (last && std::abs(last->Obj().Position().x + last->topRight.x - position.x) < kForwardReach) {
    lastMoveCheck = now;
    if (Module* added = SpawnModule(RandomModuleIndex(), last->Obj().Position() + last->topRight, 1)) {
      activeModule.emplace_back(added);
      if (Module* first = activeModule.front().Get()) {
        if (engine::Object* wall = leftWall.Get(); wall && wall->Parent() == first->ObjPtr()) {
          // Take the wall out before its module goes.
          wall->SetParent(currentMap.Get() ? currentMap->ObjPtr() : nullptr);
        }
        // One module goes for each one added, so the number in play stays constant. Destroying a
        // module takes its children along, which is why the wall was moved out just before.
        GetScene().Destroy(first->ObjPtr());
      }
      activeModule.erase(activeModule.begin());
      KeepLeftWall();
      SetGroundSpriteShape(added->Obj());
    }
  }

  // The left end grows only when driving back is unlimited; otherwise the wall stands there.
  if (!ConfigStats::cfUnlimitBackward()) return;
  Module* first = activeModule.front().Get();
  if (first && std::abs(position.x - (first->Obj().Position().x + first->topLeft.x)) < kBackwardReach) {
    lastMoveCheck = now;
    if (Module* added = SpawnModule(RandomModuleIndex(), first->Obj().Position() + first->topLeft, -1)) {
      // The mirror image of the right side: the new module goes to the front and the rightmost is
      // dropped, which keeps both the order and the count.
      activeModule.insert(activeModule.begin(), engine::Ref<Module>(added));
      if (Module* end = activeModule.back().Get()) GetScene().Destroy(end->ObjPtr());
      activeModule.pop_back();
      SetGroundSpriteShape(added->Obj());
    }
  }
}

// Draws a random theme, then lets the first row whose range holds levelIndex override it: row
// "2,10,19" gives theme 2 for levels 10 to 19, both ends included. The draw is made even if a row
// decides, so the rows don't change how many numbers the battle uses.
void LevelManager::GenIdBackGround() {
  groundIndex = Rng().Range(0, static_cast<int>(backGround.size()));
  for (const std::string& row : groundCf) {
    int values[3] = {0, 0, 0};
    size_t from = 0;
    bool ok = true;
    for (int& value : values) {
      const size_t comma = row.find(',', from);
      const std::string part = row.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      char* end = nullptr;
      value = static_cast<int>(std::strtol(part.c_str(), &end, 10));
      ok = ok && !part.empty() && *end == '\0';
      // When the commas run out, from moves to the end of the row, where substr is still valid and
      // returns an empty part. That is how "2,10" is refused. A fourth field would be ignored.
      from = comma == std::string::npos ? row.size() : comma + 1;
    }
    if (!ok) {
      engine::Log::Error("LevelManager: theme row \"{}\" is not \"theme,lowest,highest\"", row);
      continue;
    }
    if (values[1] <= levelIndex && levelIndex <= values[2]) {
      groundIndex = values[0];
      break;
    }
  }
}

// May be called again in the same battle, as the old background is destroyed first. An index
// outside the list or an empty entry leaves the battle with none.
void LevelManager::GenerateBackGround() {
  if (engine::Object* old = curGround.Get()) GetScene().Destroy(old);
  curGround.Reset();
  LevelData* map = currentMap.Get();
  if (!map || groundIndex < 0 || static_cast<size_t>(groundIndex) >= backGround.size()) return;
  engine::Object* bgTemplate = backGround[static_cast<size_t>(groundIndex)].Get();
  if (!bgTemplate) return;
  engine::Object* bg = engine::Instantiate(*bgTemplate, map->ObjPtr());
  if (!bg) return;
  bg->SetPosition(kBackgroundPosition);
  curGround.Reset(bg);
}

void LevelManager::SetGroundSpriteShape(engine::Object& module) {
  // A groundIndex without a look keeps the module's own fill and edge, but the colliders are still
  // rebuilt and the props still get the index.
  if (groundIndex >= 0 && static_cast<size_t>(groundIndex) < ground.size()) {
    const GroundLook& look = ground[static_cast<size_t>(groundIndex)];
    for (auto* renderer : module.GetComponentsInChildren<engine::SplineRenderer>(true)) {
      renderer->fill = look.fill;
      renderer->edge = look.edge;
    }
  }
  for (auto* shape : module.GetComponentsInChildren<engine::SplineShape>(true)) shape->RebuildCollider();
  for (auto* prop : module.GetComponentsInChildren<ThemeProp>(true)) prop->ApplyTheme(groundIndex);
}

BaseEnemy* LevelManager::TemplateOfRow(const std::vector<std::string>& rows, std::vector<engine::Ref<BaseEnemy>>& cache,
                                       int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
    engine::Log::Error("LevelManager: no template row {}", row);
    return nullptr;
  }
  // The cache runs parallel to rows, one entry per row, so it has to be at least as long before it
  // is indexed.
  if (cache.size() < rows.size()) cache.resize(rows.size());
  if (BaseEnemy* cached = cache[static_cast<size_t>(row)].Get()) return cached;
  const std::string path = PathOfRow(rows[static_cast<size_t>(row)]);
  auto loaded = engine::Assets::Load<engine::Template>(path);
  BaseEnemy* enemy = loaded && loaded->Root() ? FindEnemyInterface(*loaded->Root()) : nullptr;
  if (!enemy) {
    engine::Log::Error("LevelManager: \"{}\" loads no enemy template", path);
    return nullptr;
  }
  // The cache only refers to a component inside the template; holding the template here keeps that
  // entry valid for later requests.
  keptTemplates.push_back(loaded);
  cache[static_cast<size_t>(row)].Reset(enemy);
  return enemy;
}

// An idEnemy of -1 asks for a random template. Any other value is a row of the boss or plane list
// for those two kinds, but a place within the kind's own group for ground enemies.
BaseEnemy* LevelManager::GetRandomEnemy(TypeEnemy enemyType, int32_t idEnemy) {
  if (enemyType == TypeEnemy::BOSS || enemyType == TypeEnemy::PLANE) {
    const std::vector<int32_t>& rows = dicEnemy[enemyType];
    if (idEnemy == -1) {
      if (rows.empty()) {
        engine::Log::Error("LevelManager: no template rows of kind {}", static_cast<int>(enemyType));
        return nullptr;
      }
      idEnemy = rows[static_cast<size_t>(Rng().Range(0, static_cast<int>(rows.size())))];
    }
    return enemyType == TypeEnemy::BOSS ? TemplateOfRow(listBossDir, listCacheBoss, idEnemy)
                                        : TemplateOfRow(listPlaneEnemyDir, listCachePlaneEnemy, idEnemy);
  }
  // Uses find rather than the bracket operator, so asking for an unknown kind doesn't leave an
  // empty group behind.
  auto found = dicEnemyTank.find(enemyType);
  if (found == dicEnemyTank.end() || found->second.empty()) {
    engine::Log::Error("LevelManager: no ground enemy templates of kind {}", static_cast<int>(enemyType));
    return nullptr;
  }
  const int n = static_cast<int>(found->second.size());
  // Nested draw: the first template is the common one and the last never comes.
  const int index = idEnemy == -1 ? Rng().Range(0, Rng().Range(0, n)) : idEnemy;
  if (index < 0 || index >= n) {
    engine::Log::Error("LevelManager: no ground enemy template {} of kind {}", index, static_cast<int>(enemyType));
    return nullptr;
  }
  return EnemyOfTemplate(found->second[static_cast<size_t>(index)]);
}

BaseEnemy* LevelManager::GetBoss(int32_t lvl) {
  const std::vector<int32_t>& rows = dicEnemy[TypeEnemy::BOSS];
  int32_t i = lvl - 1;
  // Boss levels count from 1. With 30 rows, level 30 uses index 29 directly, while level 31 has
  // index 30, which wraps to 5.
  if (i >= static_cast<int32_t>(rows.size())) i %= kBossCycle;
  // Catches level 0, whose index is -1, and a remainder that still lies past a table shorter than
  // the cycle.
  if (i < 0 || i >= static_cast<int32_t>(rows.size())) {
    engine::Log::Error("LevelManager: no boss for boss level {}", lvl);
    return nullptr;
  }
  return TemplateOfRow(listBossDir, listCacheBoss, rows[static_cast<size_t>(i)]);
}

int32_t LevelManager::GetWaveCount() const {
  const LevelData* map = currentMap.Get();
  // Both the map and its spawner may be absent, for instance before the first battle; the count is
  // then 0.
  const SpawnEnemyCtl* spawner = map ? map->spawnEnemy.Get() : nullptr;
  return spawner ? spawner->nextWave : 0;
}

glm::vec3 LevelManager::GetSpawnPoint() {
  LevelData* map = currentMap.Get();
  SpawnEnemyCtl* spawner = map ? map->spawnEnemy.Get() : nullptr;
  return spawner ? spawner->spawnPoint() : glm::vec3(0.0f);
}

// Appends without clearing, so OnCreate empties dicEnemyTank first. Each group keeps the order of
// listEnemy, and that order sets the odds: GetRandomEnemy favours the templates that come first.
void LevelManager::GroupEnemyTemplates() {
  for (const engine::Ref<BaseTank>& tank : listEnemy) {
    const auto* enemy = dynamic_cast<const WaveTankFace*>(tank.Get());
    if (!enemy) {
      engine::Log::Error("LevelManager: a ground enemy template is missing or not a SingleEnemy");
      continue;
    }
    dicEnemyTank[enemy->WaveKind()].push_back(tank);
  }
}

// Casts across from the tank class to the enemy interface. An empty reference also ends in the
// error and a null result.
BaseEnemy* LevelManager::EnemyOfTemplate(const engine::Ref<BaseTank>& tank) const {
  auto* enemy = dynamic_cast<BaseEnemy*>(tank.Get());
  if (!enemy) engine::Log::Error("LevelManager: a ground enemy template is not an enemy");
  return enemy;
}

// Without an item manager or a plan the drop list is left as it is.
void LevelManager::SetBattleDrops() {
  if (ItemManager* drops = ItemManager::Instance(); drops && level) drops->SetListDropItem(*level);
}
