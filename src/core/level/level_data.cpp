/*
 * Prepares one battle's map and answers questions about it for other systems. InitLevel starts the
 * SetUp coroutine, which places the tank, has the LevelManager build the background and passes the
 * enemy count on, then after a short wait puts up the billboards and preloads the boss. While the
 * game is playing, OnFrame probes the ground at the tank and refreshes revivePoint, which keeps
 * its last good value when a probe fails. Wave state belongs to the spawner behind spawnEnemy; the
 * small getters near the end forward to it and give zero or false when there is none.
 */
#include "core/level/level_data.h"

#include "ads/ad_canvas_helper.h"
#include "core/camera/camera_controller.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/level/spawn_enemy_ctl.h"
#include "core/level/supply_faces.h"
#include "core/player/player_controller.h"
#include "core/unit/enemy_faces.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/tables/game_tables.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/camera.h"
#include "engine/physics/physics_world.h"

ENGINE_COMPONENT(LevelData);

namespace {

constexpr const char* kSpawnBoostItem = "SpawnBoostItem";
constexpr float kBossFightSpawnWait = 0.001f;  // seconds; the boss-fight start waits for the terrain
constexpr int kBossFightSpawnMin = 66;         // the boss-fight start lies this far right of the spawn point
constexpr int kBossFightSpawnMax = 150;
constexpr float kBossFightProbeHeight = 15.0f;
constexpr float kStartProbe = 100.0f;
constexpr float kStartHeight = 1.5f;    // the tank starts this far above the ground it found
constexpr float kReviveProbe = 200.0f;  // length of the revive ray
constexpr float kReviveHeight = 2.5f;
constexpr float kAdMixDelay = 0.1f;  // seconds before the billboards go up
constexpr float kBillboardProbe = 100.0f;
constexpr float kBillboardHeight = 15.0f;
constexpr float kBillboardAhead = 15.0f;
constexpr float kBillboardClickRay = 100.0f;
constexpr float kBillboardDrift = 6.0f;  // billboards move by a sixth of the tank's motion
constexpr float kPlaneAhead = 30.0f;     // the supply plane comes in this far right of the camera
const float kBillboardOffsets[] = {-10.0f, 20.0f, 80.0f, 100.0f, -40.0f};

// AddToList and RemoveToList both pick their list by this test, so an enemy has to be removed with
// the same kind it was added with; otherwise the search runs through the wrong list.
bool IsAircraft(TypeEnemy kind) { return kind == TypeEnemy::PLANE || kind == TypeEnemy::AIRENEMY; }

}  // namespace

void LevelData::Describe(engine::Fields& fields) {
  fields("spawnEnemy", spawnEnemy)("PointSpawn", PointSpawn)("offsetRevive", offsetRevive);
  fields("layerGround", layerGround)("planeHealer", planeHealer);
}

// Returns before the set-up is finished: SetUp suspends at its waits, so callers can't count on
// the billboards being there yet, nor on the tank in a boss fight.
void LevelData::InitLevel() {
  StartRoutine(SetUp());
  ListEnemy.clear();
  ListPlane.clear();
}

engine::Routine LevelData::SetUp() {
  engine::Object* spawn = PointSpawn.Get();
  glm::vec3 start = spawn ? spawn->Position() : Obj().Position();
  if (GameManager::Instance()->gameMode == GameMode::BOSSFIGHT) {
    // The tank's template is read now, within the tap that starts the battle, as in the other modes:
    // reading it in the tick that places the tank would make that tick the battle's slowest by far.
    DataManager::Instance()->GetCurrentTank();
    co_await engine::Seconds(kBossFightSpawnWait);
    // The upper bound is excluded, so the tank starts 66 to 149 units to the right. With the spawn
    // point at x 10 and a draw of 100, the ray falls from x 110, 15 above the spawn height.
    const int ahead = Rng().Range(kBossFightSpawnMin, kBossFightSpawnMax);
    const glm::vec2 from(start.x + static_cast<float>(ahead), start.y + kBossFightProbeHeight);
    const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(from, {0.0f, -1.0f}, kStartProbe, layerGround);
    // Ground hit at y 2 gives a start at y 3.5. Without a hit the tank starts at the plain spawn
    // point.
    if (hit.collider) start = glm::vec3(hit.point.x, hit.point.y + kStartHeight, 0.0f);
  }
  InitPlayer(start, 1.0f);
  if (LevelManager* levels = LevelManager::Instance()) levels->GenerateBackGround();
  if (GameplayCtrl* gameplay = GameplayCtrl::Instance(); gameplay && spawnEnemy.Get())
    gameplay->enemyCount = spawnEnemy->GetEnemyCount();
  co_await engine::Seconds(kAdMixDelay);
  // Player is read again after the wait instead of being carried across it, because the tank can
  // be replaced or destroyed while the coroutine is suspended.
  if (PlayerController* player = Player.Get()) GenAdMix(player->Obj().Position());
  // The boss is read in this quiet tick, well before its wave, rather than in the tap that starts
  // the battle, which has the level and the tank to make.
  if (SpawnEnemyCtl* spawner = spawnEnemy.Get()) spawner->PreloadBoss();
}

// Order matters here: the old tank goes first, the new one is placed and entered in the map, the
// game, the spawner and the camera, and only then is it initialised. Health and drones come last
// because they read the tank's maxHealth and damage.
void LevelData::InitPlayer(glm::vec3 spawnPoint, float hpRate) {
  GameManager* game = GameManager::Instance();
  if (PlayerController* old = game->Player.Get()) GetScene().Destroy(old->ObjPtr());
  std::shared_ptr<engine::Template> tankTemplate = DataManager::Instance()->GetCurrentTank();
  engine::Object* made = tankTemplate ? engine::Instantiate(*tankTemplate, ObjPtr()) : nullptr;
  PlayerController* player = made ? made->GetComponent<PlayerController>() : nullptr;
  if (!player) {
    engine::Log::Error("LevelData: the current tank's template has no PlayerController");
    return;
  }
  made->SetPosition(spawnPoint);
  Player.Reset(player);
  game->Player.Reset(player);
  if (SpawnEnemyCtl* spawner = spawnEnemy.Get()) spawner->playerController.Reset(player);
  if (CameraController* camera = CameraController::Instance()) {
    camera->target.Reset(made);
    camera->ResetPosition();
  }
  player->Initialized();
  // Health is taken away as damage from a full tank. The part that remains is truncated: a
  // maxHealth of 101 at rate 0.5 keeps 50 and so takes 51 damage, while rate 1 takes none.
  const int damage = player->maxHealth - engine::TruncToInt(static_cast<float>(player->maxHealth) * hpRate);
  player->UpdateHealth(damage, 0.0f, 1.0f);
  InitDrone(*player);
}

PlayerController* LevelData::GetPlayerCtrl(const DataTankInfor&) { return nullptr; }

void LevelData::RemovePlayerCtrl(PlayerController*) {}

void LevelData::InitDrone(PlayerController& player) {
  const std::vector<int> equipped = DataManager::Instance()->GetCurrentDrone();
  auto& roster = data::tables::GameTables::Get().drones.playerDrone;
  for (size_t i = 0; i < equipped.size(); ++i) {
    // Entries are indexes into the roster. A negative one, or one past its end, is skipped without
    // an error.
    if (equipped[i] < 0 || static_cast<size_t>(equipped[i]) >= roster.size()) continue;
    Drone& model = roster[static_cast<size_t>(equipped[i])];
    std::shared_ptr<engine::Template> droneTemplate = model.prefabDrone();
    engine::Object* made = droneTemplate ? engine::Instantiate(*droneTemplate, player.ObjPtr()) : nullptr;
    auto* drone = made ? made->GetComponent<DroneFace>() : nullptr;
    if (!drone) {
      engine::Log::Error("LevelData: drone \"{}\" has no drone unit", model.prefabDroneDir);
      continue;
    }
    // A drone's damage is based on a tenth of the tank's, so the tank needs its final damage value
    // before InitDrone runs.
    const int damage = model.CalculatorDmg(player.damage / 10, model.level(), model.rality);
    // A lone drone gets -1, others their place in the equipped list. Skipped entries still count:
    // with {-1, 4} the one drone made gets 1, not -1.
    drone->Initialized(damage, equipped.size() == 1 ? -1 : static_cast<int>(i));
  }
}

void LevelData::AddToList(BaseEnemy* enemy, TypeEnemy kind) {
  if (IsAircraft(kind))
    ListPlane.emplace_back(dynamic_cast<AircraftFace*>(enemy));
  else
    ListEnemy.emplace_back(dynamic_cast<BaseTank*>(enemy));
}

// Compares by the same cast that AddToList stored, takes out the first match and returns at once,
// since erasing invalidates the iterator. An enemy that isn't listed changes nothing; one of the
// wrong class casts to null and takes out the first empty entry.
void LevelData::RemoveToList(BaseEnemy* enemy, TypeEnemy kind) {
  if (IsAircraft(kind)) {
    auto* plane = dynamic_cast<AircraftFace*>(enemy);
    for (auto it = ListPlane.begin(); it != ListPlane.end(); ++it) {
      if (it->Get() == plane) {
        ListPlane.erase(it);
        return;
      }
    }
  } else {
    auto* tank = dynamic_cast<BaseTank*>(enemy);
    for (auto it = ListEnemy.begin(); it != ListEnemy.end(); ++it) {
      if (it->Get() == tank) {
        ListEnemy.erase(it);
        return;
      }
    }
  }
}

void LevelData::OnFrame() {
  GameManager* game = GameManager::Instance();
  PlayerController* player = Player.Get();
  if (!game || game->gameState != GameState::PLAYING || !player) return;
  // The ray starts above the tank so that it still begins over the ground when the tank sits low.
  // With the default offset a tank at (40, 3) is probed from (40, 13) downwards.
  const glm::vec2 from = glm::vec2(player->Obj().Position()) + glm::vec2(offsetRevive);
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(from, {0.0f, -1.0f}, kReviveProbe, layerGround);
  if (!hit.collider) return;
  engine::Object* spawn = PointSpawn.Get();
  // Where driving back is limited, a point left of the spawn would lie behind the limit, so the
  // spawn point raised by 2.5 is used. With the spawn at x 0 and the tank at x -5, the revive
  // happens at x 0.
  if (spawn && spawn->Position().x > hit.point.x && !ConfigStats::cfUnlimitBackward())
    revivePoint = spawn->Position() + glm::vec3(0.0f, kReviveHeight, 0.0f);
  else
    revivePoint = glm::vec3(hit.point.x, hit.point.y + kReviveHeight, 0.0f);
}

void LevelData::GenAdMix(glm::vec3 sPoint) {
  if (CameraController* camera = CameraController::Instance()) AdCanvasHelper::OnChangeCamera(camera->cameraMain.Get());
  AdCanvasHelper::InitClick(true, kBillboardClickRay, "SafeArea");
  for (float offset : kBillboardOffsets) {
    // For a tank at x 50 the five rays fall at x 55, 85, 145, 165 and 25. A spot without ground
    // below it gets no billboard, so fewer than five may go up.
    const glm::vec2 from(sPoint.x + kBillboardAhead + offset, sPoint.y + kBillboardHeight);
    const engine::RaycastHit2D hit =
        engine::Physics2D::World().Raycast(from, {0.0f, -1.0f}, kBillboardProbe, layerGround);
    if (!hit.collider) continue;
    engine::Object* billboard =
        AdCanvasHelper::GenAd(AdCanvasSize::Size6x5, glm::vec3(hit.point, 0.0f), glm::vec3(0.0f), nullptr, 0, false);
    if (!billboard) continue;
    // Turned half round about the vertical axis, which a side view shows as a mirror.
    billboard->SetLocalScale(billboard->LocalScale() * glm::vec3(-1.0f, 1.0f, 1.0f));
    baseAdCanvasObjects.emplace_back(billboard);
  }
}

// Called with the tank's step, not its position: dx 6 shifts a billboard by 1, which makes it pass
// more slowly than the ground, like something far away. Billboards that no longer exist are
// skipped.
void LevelData::AdMixPosChange(float dx) {
  for (const engine::Ref<engine::Object>& billboard : baseAdCanvasObjects) {
    if (engine::Object* b = billboard.Get())
      b->SetPosition(b->Position() + glm::vec3(dx / kBillboardDrift, 0.0f, 0.0f));
  }
}

void LevelData::SpawnBoostItem() {
  // An inactive plane counts as gone, so a new one may come even if the old object still exists.
  if (engine::Object* last = lastBoostItem.Get(); last && last->ActiveInHierarchy()) return;
  // A crate still waiting on the map is enough.
  if (!Obj().GetComponentsInChildren<SupplyCrateFace>().empty()) return;
  const SupplyPlaneFace* prototype = planeHealer.Get();
  if (!prototype) return;
  SupplyPlaneFace* made = engine::Instantiate(*prototype, ObjPtr());
  if (!made) return;
  lastBoostItem.Reset(made->ObjPtr());
  engine::Camera* camera = engine::Camera::Main(GetScene());
  const glm::vec3 at = camera ? camera->Obj().Position() : glm::vec3(0.0f);
  // With the camera at x 40 the plane starts at x 70, between 5 and 8 above the camera. Without a
  // main camera the offsets count from the origin.
  made->Initialized(at + glm::vec3(kPlaneAhead, Rng().Range(5.0f, 8.0f), 0.0f));
}

// Ends what could outlive the map: the pending call registered under the method's name and the
// billboards held by the ad helper.
void LevelData::OnDestroy() {
  CancelInvoke(kSpawnBoostItem);
  AdCanvasHelper::FreeAll();
  baseAdCanvasObjects.clear();
}

glm::vec3 LevelData::pointSpawnPlane() const {
  const SpawnEnemyCtl* spawner = spawnEnemy.Get();
  return spawner ? spawner->pointSpawnPlane() : glm::vec3(0.0f);
}

glm::vec3 LevelData::pointSpawnWarning() const {
  const SpawnEnemyCtl* spawner = spawnEnemy.Get();
  return spawner ? spawner->pointSpawnWarning() : glm::vec3(0.0f);
}

glm::vec3 LevelData::GetSpawnPoint() {
  SpawnEnemyCtl* spawner = spawnEnemy.Get();
  return spawner ? spawner->spawnPoint() : glm::vec3(0.0f);
}

// The value is the spawner's nextWave counter, not the number of waves in the plan.
int32_t LevelData::GetWaveCount() const {
  const SpawnEnemyCtl* spawner = spawnEnemy.Get();
  return spawner ? spawner->nextWave : 0;
}

bool LevelData::IsWaveBoss() const {
  const SpawnEnemyCtl* spawner = spawnEnemy.Get();
  return spawner && spawner->isBossWave;
}

// Makes the same hand-over that LevelManager::getLevelData makes for a mode's empty map; without a
// spawner it does nothing.
void LevelData::InitSpawn(const Level* plan, int32_t lvl) {
  if (SpawnEnemyCtl* spawner = spawnEnemy.Get()) spawner->Initialized(plan, lvl);
}
