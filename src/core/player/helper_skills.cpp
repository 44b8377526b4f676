/*
 * Runs the repair kit, shield and air strike when a press arrives at PressSkill. The kit and the
 * shield switch their object and effect on, and PressSkill books a named delayed call that
 * switches them off again; the air strike launches a plane and keeps no hold on it. Each of the
 * three stamps its own start time, which GetTimeRemain turns into gauge progress, and
 * isShieldActive is the flag PlayerController::UpdateHealth reads to ignore damage.
 */
#include "core/player/helper_skills.h"

#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/enemy_faces.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/render_system.h"

ENGINE_COMPONENT(HelperSkills);
ENGINE_COMPONENT(PlayerSkill);

namespace {
constexpr const char* kDeActiveRepairKit = "DeActiveRepairKit";
constexpr const char* kDeActiveShield = "DeActiveShield";
/// The bomber starts this far from the top-left corner of the screen, world units.
constexpr glm::vec3 kBomberStartOffset{-10.0f, -4.5f, 0.0f};

void Show(engine::Ref<engine::Object>& object, bool show) {
  if (engine::Object* target = object.Get()) target->SetActive(show);
}
}  // namespace

void HelperSkills::Describe(engine::Fields& fields) {
  fields("repairKit", repairKit);
  fields("fxHealer", fxHealer);
  fields("cdRepairKit", cdRepairKit);
  fields("shield", shield);
  fields("healPercent", healPercent);
  fields("shieldDur", shieldDur);
  fields("FXShield", FXShield);
  fields("cdShield", cdShield);
  fields("airStrike", airStrike);
  fields("planeBomber", planeBomber);
  fields("spawnPlane", spawnPlane);
  fields("cdAirStrike", cdAirStrike);
}

void HelperSkills::OnStart() {
  Show(airStrike, false);
  Show(repairKit, false);
  Show(shield, false);
}

void HelperSkills::PressSkill(SkillHelp skillHelp) {
  switch (skillHelp) {
    case SkillHelp::RepairKit:
      // The pending switch-off is dropped before a new one is booked. Otherwise a kit pressed at
      // 10 s and again at 12 s would be hidden at 13 s by the first call, not at 15 s.
      CancelInvoke(kDeActiveRepairKit);
      RepairKit();
      Invoke(kDeActiveRepairKit, kRepairKitShowSeconds, [this] { DeActiveRepairKit(); });
      break;
    case SkillHelp::Shield:
      // Same order as for the kit: with shieldDur at 3, a second press after 2 s keeps the shield
      // up for 5 s in all.
      CancelInvoke(kDeActiveShield);
      ActiveShield();
      Invoke(kDeActiveShield, shieldDur, [this] { DeActiveShield(); });
      break;
    case SkillHelp::AirStrike: AirStrike(); break;
    default: break;
  }
}

float HelperSkills::GetTimeRemain(SkillHelp skillHelp) const {
  // A shield raised at 30 s with a cool-down of 20 gives 0.25 at 35 s and 1.5 at 60 s. The
  // cool-downs are divisors, so they must stay above zero.
  const float now = GetTime().Now();
  switch (skillHelp) {
    case SkillHelp::RepairKit: return (now - repairKitTime) / cdRepairKit;
    case SkillHelp::Shield: return (now - shieldTime) / cdShield;
    case SkillHelp::AirStrike: return (now - airStrikeTime) / cdAirStrike;
    default: return 0.0f;
  }
}

void HelperSkills::ChangeLayer(int /*layer*/) {}

void HelperSkills::RepairKit() {
  GameManager* game = GameManager::Instance();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  // Without a player nothing is stamped or shown, so the gauge does not restart for a heal that
  // reached nobody.
  if (!player) return;
  repairKitTime = GetTime().Now();
  Show(repairKit, true);
  if (engine::ParticleSystem* fx = fxHealer.Get()) fx->Play();
  player->OnHealing(healPercent);
}

void HelperSkills::DeActiveRepairKit() {
  Show(repairKit, false);
  if (engine::ParticleSystem* fx = fxHealer.Get()) fx->Stop();
}

void HelperSkills::ActiveShield() {
  isShieldActive = true;
  shieldTime = GetTime().Now();
  Show(shield, true);
  if (engine::ParticleSystem* fx = FXShield.Get()) fx->Play();
}

void HelperSkills::DeActiveShield() {
  isShieldActive = false;
  Show(shield, false);
  if (engine::ParticleSystem* fx = FXShield.Get()) fx->Stop();
}

void HelperSkills::AirStrike() {
  airStrikeTime = GetTime().Now();
  const AircraftFace* prototype = planeBomber.Get();
  if (!prototype) return;
  LevelManager* level = LevelManager::Instance();
  LevelData* map = level ? level->currentMap.Get() : nullptr;
  const engine::Object* spawn = spawnPlane.Get();
  const glm::vec3 at = spawn ? spawn->Position() : Obj().Position();
  AircraftFace* plane = engine::Instantiate(*prototype, at, 0.0f, map ? &map->Obj() : nullptr);
  if (!plane) return;
  glm::vec3 start = at;
  if (engine::Camera* camera = engine::Camera::Main(GetScene())) {
    const glm::ivec2 screen = GetScene().System<engine::RenderSystem>().ScreenSize();
    const glm::vec2 corner = camera->ScreenToWorld({0.0f, static_cast<float>(screen.y)}, screen);
    // A top-left corner at (-9, 5) puts the start at (-19, 0.5), left of the view. Without a main
    // camera the plane starts at the spawn point.
    start = glm::vec3(corner, 0.0f) + kBomberStartOffset;
  }
  plane->Initialized(start, true);
}
