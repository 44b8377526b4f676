/*
 * Runs a tank in battle, driven either by the player's commands or by an Autopilot child. One
 * Initialized overload sets up the player's own tank from the roster, the other a unit with a
 * given side, level and facing; both load the stats first, since weapons, health and look are
 * derived from them. OnFrame then handles tracks, barrel, reload and automatic fire, while OnStep
 * moves the body or hands the step to the autopilot. Shots leave directly or on a clip's "Shoot"
 * event, and damage passes the spawn, heal and shield gates before it reaches BaseTank.
 */
#include "core/player/player_controller.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/autopilot.h"
#include "core/player/flame_gun_attack.h"
#include "core/player/helper_skills.h"
#include "core/player/spine_anim_ctl.h"
#include "core/player/thunder_attack.h"
#include "core/unit/attack_face.h"
#include "core/unit/player_death.h"
#include "data/config/config_stats.h"
#include "data/roster/player_tank.h"
#include "data/roster/tank.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio.h"
#include "engine/base/numbers.h"
#include "engine/core/assets.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"

ENGINE_COMPONENT(PlayerController);

using layertag::LayerTagCtrl;

namespace {

constexpr float kRecoilOutSeconds = 0.15f;
constexpr float kRecoilBackSeconds = 0.85f;
constexpr float kSpecialTrackFadeSeconds = 0.25f;
constexpr const char* kOnIdle = "OnIdle";

GameManager* Game() { return GameManager::Instance(); }

// No GameManager counts as not playing, so a caller that got true may use Game() without a null
// check, as OnFrame does.
bool IsPlaying() {
  GameManager* game = Game();
  return game && game->gameState == GameState::PLAYING;
}

/// Dresses a battle skeleton in a model's look.
class WorldSkeletonLook : public SkeletonTarget {
 public:
  explicit WorldSkeletonLook(engine::SkeletonAnimation& skeleton) : skeleton_(skeleton) {}

  // Ends with one of three results: the rig rebuilt from the look's skeleton, the present rig
  // rebuilt, or the present rig kept. Skin and idle clip are applied afterwards, because they
  // belong to whichever rig is then in place.
  void ShowLook(const TankLook& look) override {
    // A look names its skeleton by the roster's path; the template's own rig serves when the
    // roster's is not among the assets.
    if (!look.skeleton.empty() && skeleton_.skeleton.path != look.skeleton &&
        engine::Assets::Exists<engine::SkeletonAsset>(look.skeleton)) {
      skeleton_.skeleton.path = look.skeleton;
      // The template's skin belongs to its own rig: the new one starts from the look's, or its own.
      skeleton_.skin = look.skinIndex ? std::string() : look.skin;
      skeleton_.Initialize();
      reinitialised = true;
    } else if (look.initialise || !skeleton_.Valid()) {
      skeleton_.Initialize();
      reinitialised = true;
    }
    engine::Skeleton* body = skeleton_.GetSkeleton();
    if (!body) return;
    if (look.skinIndex) {
      const auto& skins = body->Data().skins;
      // An index takes precedence over a skin name. With three skins 0 to 2 are accepted; -1 or 3
      // leaves the skin as it is.
      if (*look.skinIndex >= 0 && *look.skinIndex < static_cast<int>(skins.size()))
        skeleton_.SetSkin(skins[static_cast<size_t>(*look.skinIndex)].name);
    } else if (!look.skin.empty()) {
      skeleton_.SetSkin(look.skin);
    }
    if (look.playIdle) skeleton_.SetAnimation(0, "Idle", true);
  }

  bool reinitialised = false;  // the rig was built afresh, without its listeners

 private:
  engine::SkeletonAnimation& skeleton_;
};

}  // namespace

void PlayerController::Describe(engine::Fields& fields) {
  BaseTank::Describe(fields);
  fields("hasAnimation", hasAnimation);
  fields("autoAttackBound", autoAttackBound);
  fields("offsetAutoAttack", offsetAutoAttack);
  fields("layerAttack", layerAttack);
  fields("inGameHideSlot", inGameHideSlot);
  fields("offsetUp", offsetUp);
  fields("FXStun", FXStun);
  fields("m_offsetPivot", m_offsetPivot);
  fields("m_boundDetect", m_boundDetect);
  fields("tmpLevelTank", tmpLevelTank);
  fields("OtherLrs", OtherLrs);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void PlayerController::Initialized() {
  // The player's own tank gets no spawn protection and faces right.
  spawnCD = 0.0f;
  m_dicMove = 1;
  hasAnimation = true;
  isLockHealthBar = false;
  // Covers the case where InitStats finds no roster tank and returns early: the template's
  // maxHealth then still gives a full tank.
  currentHealth = maxHealth;
  InitStats();
  InitOtherLrs(1);
  // Has to follow InitStats, because the flame's damage per frame is worked out from `damage` at
  // this moment and not again when `damage` changes later.
  SetupPowerWeapons();
  helperSkills = Obj().GetComponentInChildren<HelperSkills>(true);
  if (GameManager* game = Game()) game->subState = SubState::NONE;
  BaseTank::Initialized();
  DressRig();
}

// Sets up a unit for either side. The order matters: InitStats gives the damage that
// SetupPowerWeapons uses, and the layer, layerTarget, m_dicMove and helperSkills must be in place
// before InitAttack and changeLayerChild pass them on. FlameGunAttack::Init, for one, reads
// layerTarget back from this tank.
void PlayerController::Initialized(int teamId_, const DataTankInfor& tankInfor_, const std::string& layerName,
                                   engine::LayerMask cLayer, engine::LayerMask targetLayer, int dicMove_, bool useAI,
                                   float spawnCD_) {
  InitStats(tankInfor_);
  helperSkills = Obj().GetComponentInChildren<HelperSkills>(true);
  SetupPowerWeapons();
  spawnCD = spawnCD_;
  Obj().SetLayer(LayerTagCtrl::NameToLayer(layerName));
  layerTarget = cLayer;
  layerAttack = targetLayer;
  m_dicMove = dicMove_;
  teamId = teamId_;
  tankInfor = tankInfor_;
  glm::vec3 scale = Obj().LocalScale();
  // The facing is multiplied into the scale, not assigned, so the template's size is kept: 0.8
  // with -1 becomes -0.8. A second call with -1 on the same tank would turn it back.
  scale.x *= static_cast<float>(dicMove_);
  Obj().SetLocalScale(scale);
  InitAttack(layerName);
  InitCBAttack();
  changeLayerChild(layerName);
  SetTextLevel();
  if (engine::Object* body = MainBody.Get()) body->SetActive(true);
  if (engine::Object* bar = healthBar.Get()) bar->SetActive(true);
  isLockHealthBar = false;
  currentHealth = maxHealth;
  ResetHealthBar();
  InitOtherLrs(dicMove_);
  if (GameManager* game = Game()) game->subState = SubState::NONE;
  BaseTank::Initialized();
  DressRig();
  // Comes last, so the autopilot is handed a tank whose stats, layers and weapons are already set.
  initAI(useAI);
}

// Applies the roster model's skin and hides the slots not wanted in battle. It needs m_tankData
// and tankInfor.evolveLevel, so both set-ups call it at their end. Without roster data the
// template's own look stays, but the slots are still hidden and the idle clip still starts.
void PlayerController::DressRig() {
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
    if (m_tankData) {
      WorldSkeletonLook look(*skeleton);
      PlayerTank::SetSkinTank(look, m_tankData->rewardType, tankInfor.evolveLevel, false);
      // A model with a second skeleton is dressed by re-initialising the rig, which drops its
      // listeners: the gun that fires on the clip's "Shoot" event must hear it again.
      if (look.reinitialised) ListenToAnimationEvents();
    }
    // The skeleton is fetched only now because dressing may have built a new one; a pointer taken
    // earlier could belong to the old rig.
    if (engine::Skeleton* body = skeleton->GetSkeleton()) {
      for (const std::string& slot : inGameHideSlot) body->SetAttachment(slot, "");
    }
  }
  PlayAnimation("Idle", true, 1.0f, 0, false);
}

void PlayerController::InitStats() {
  m_tankData = PlayerTank::GetCurrentTank();
  if (!m_tankData) return;  // the roster logged why; the template's numbers stay
  tankInfor = DataTankInfor{};
  tankInfor.tankType = m_tankData->rewardType;
  tankInfor.levelTank = m_tankData->level();
  tankInfor.evolveLevel = m_tankData->evolveLevel();
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeAudioMove(engine::SoundClip(m_tankData->AudioMove));
  damage = m_tankData->GetDamage();
  maxHealth = currentHealth = m_tankData->GetHp();
  ResetHealthBar();
}

// Takes level and evolution from `info`, not from the player's own progress. tankInfor and the
// health bar are left to the caller, which sets them once the side is known.
void PlayerController::InitStats(const DataTankInfor& info) {
  m_tankData = PlayerTank::GetTank(info.tankType);
  if (!m_tankData) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeAudioMove(engine::SoundClip(m_tankData->AudioMove));
  damage = m_tankData->GetDamage(info.levelTank, info.evolveLevel);
  moveSpeed = m_tankData->GetSpeed(moveSpeed);
  maxHealth = currentHealth = m_tankData->GetHp(info.levelTank, info.evolveLevel);
}

// Gives both power weapons the player's budget and rates. The lightning's rate depends on the fire
// scheme, with attack type 0 being automatic fire.
void PlayerController::SetupPowerWeapons() {
  if (ThunderAttack* lightning = thunder.Get()) {
    lightning->power = kPlayerWeaponPower;
    lightning->dameRate = ConfigStats::cfTypeAttack() == 0 ? kThunderRateAutoFire : kThunderRateFireButton;
    lightning->SetPowerAttack(lightning->power);
  }
  if (FlameGunAttack* flame = flameGun.Get()) {
    flame->power = kPlayerWeaponPower;
    flame->dameRate = kFlameRate;
    // Initialized multiplies by dameRate, so the rate must be written first. A rate of 0.09 with a
    // damage of 120 gives 10.8, truncated to 10 per frame.
    flame->Initialized(damage);
  }
}

// Keeps one facing value per extra track line. Clearing first stops a repeated set-up from growing
// the list past OtherLrs.
void PlayerController::InitOtherLrs(int dicMove_) {
  otherMats.clear();
  for (size_t i = 0; i < OtherLrs.size(); ++i) otherMats.push_back(static_cast<float>(dicMove_));
}

// Picks the bullet layer from the side and hands it to the attacks of the four skill lists, the
// flame, the lightning and the helpers. Any layer name other than L_Player counts as the enemy
// side.
void PlayerController::InitAttack(const std::string& layerName) {
  const std::string& bulletLayerName =
      layerName == LayerTagCtrl::L_Player ? LayerTagCtrl::L_Bullet_Allies : LayerTagCtrl::L_Bullet_Enemy;
  const int bulletLayer = LayerTagCtrl::NameToLayer(bulletLayerName);
  for (auto* list : {&skillCf, &subSkillCf, &specialSkillConfig, &autoSkillCf}) {
    for (SkillConfig& skill : *list) {
      if (AttackFace* attack = skill.attackType.Get()) attack->Init(m_dicMove, bulletLayer, layerTarget);
    }
  }
  if (FlameGunAttack* flame = flameGun.Get()) flame->Init(m_dicMove, bulletLayer);
  if (ThunderAttack* lightning = thunder.Get()) lightning->Init(m_dicMove, bulletLayer);
  if (HelperSkills* helpers = helperSkills.Get()) helpers->ChangeLayer(bulletLayer);
}

// The wheels are bodies of their own behind joints, so the root's layer does not reach them and
// each connected body is moved to its side's wheel layer. MainBody copies the root's layer, which
// therefore has to be set before this call.
void PlayerController::changeLayerChild(const std::string& layerName) {
  const bool ownSide = layerName == LayerTagCtrl::L_Player;
  const int wheelLayer =
      LayerTagCtrl::NameToLayer(ownSide ? LayerTagCtrl::L_Wheel_Player : LayerTagCtrl::L_Wheel_Enemy);
  for (const auto& wheel : wheels) {
    if (engine::WheelJoint2D* joint = wheel.Get()) {
      if (engine::Rigidbody2D* connected = joint->ConnectedBody()) connected->Obj().SetLayer(wheelLayer);
    }
  }
  if (engine::Object* body = MainBody.Get()) body->SetLayer(Obj().Layer());
}

void PlayerController::SetTextLevel() {
  engine::WorldText* label = tmpLevelTank.Get();
  if (!label) return;
  glm::vec3 scale = label->Obj().LocalScale();
  // Undoes the mirroring of the tank for a label that hangs under it: -1 on the root times -1 here
  // is 1, so the text reads left to right on both sides.
  scale.x *= static_cast<float>(m_dicMove);
  label->Obj().SetLocalScale(scale);
  label->Obj().SetActive(true);
  label->SetText("Lv." + std::to_string(tankInfor.levelTank));
}

// Replaces the autopilot: the old holder object is destroyed and the reference emptied before
// anything new is made, so the tank does not answer to two of them. If the component cannot be
// created, m_aiCharacter stays empty and the tank runs on the player's path in OnFrame and OnStep.
void PlayerController::initAI(bool useAI) {
  if (Autopilot* old = m_aiCharacter.Get()) GetScene().Destroy(&old->Obj());
  m_aiCharacter.Reset();
  if (!useAI) return;
  engine::Object* holder = GetScene().CreateObject("AI Player", &Obj());
  auto* ai = dynamic_cast<Autopilot*>(holder->AddComponentByName(Autopilot::kComponentName));
  if (!ai) return;
  m_aiCharacter.Reset(ai);
  ai->InitAI(*this);
}

// ---------------------------------------------------------------------------------------------
// Frame and physics step

void PlayerController::OnFrame() {
  // A tank with an autopilot leaves here and is run from OnStep instead. IsPlaying also vouches
  // for the Game() pointer used below.
  if (isDeath || isStun || !IsPlaying() || m_aiCharacter) return;
  // During the boss's entrance the commands are cancelled every frame, so a control still held
  // cannot move the tank or barrel.
  if (Game()->subState == SubState::INTROBOSS) {
    StopMove();
    BarrelStop();
    return;
  }
  MovingTrack();
  MotorMovement();
  Balance();
  ReloadBullet();
  PlayFXDirt();
  ChangeAngleBarrel();
  FindBossAttack();
}

void PlayerController::OnStep() {
  if (isDeath || isStun) return;
  if (Autopilot* ai = m_aiCharacter.Get()) {
    // Spawn protection is counted down only in this branch, and the autopilot waits until it is
    // over. With a step of 0.02 s, a spawnCD of 0.5 holds the unit for about 25 steps; a stun
    // pauses the count.
    if (spawnCD > 0.0f)
      spawnCD -= GetTime().fixedDeltaTime;
    else
      ai->ActionAIFixupdate();
    return;
  }
  GameManager* game = Game();
  if (!game) return;
  if (game->gameState == GameState::GAMEOVER) {
    // The tank keeps a forward command after the end; nothing moves it without PLAYING.
    horizontalMove = 1.0f;
  } else if (horizontalMove == 0.0f) {
    if (game->gameState == GameState::PLAYING) RbMovement();
    return;
  }
  if (LevelManager* level = LevelManager::Instance()) level->OnPlayerMove(Obj().Position());
  // Despite the name this adds up seconds of full forward command: 5 s of driving adds 5 whatever
  // the speed. Reversing adds nothing.
  if (horizontalMove == 1.0f) distanceMove += GetTime().fixedDeltaTime;
  if (game->gameState == GameState::PLAYING) RbMovement();
}

// Passes on how far the tank really moved since the last call: from x 12.0 to 12.25 gives 0.25,
// and reversing gives a negative value. lastPointX is updated even when there is no map, so a map
// that appears later does not receive one large jump.
void PlayerController::RbMovement() {
  BaseTank::RbMovement();
  const float x = Obj().Position().x;
  const float dx = x - lastPointX;
  lastPointX = x;
  if (LevelManager* level = LevelManager::Instance()) {
    if (LevelData* map = level->currentMap.Get()) map->AdMixPosChange(dx);
  }
}

void PlayerController::MovingTrack() {
  const float x = Obj().Position().x;
  // The offset follows from the position itself and is not accumulated, so the tracks stand still
  // with the tank and cannot drift. With speedTrack at 0.5, x = 4 gives 2, or -2 for a mirrored
  // tank.
  const float offset = (Obj().LocalScale().x < 0.0f ? -x : x) * speedTrack;
  for (const auto& line : OtherLrs) {
    if (engine::LineRenderer* track = line.Get()) track->textureOffset = offset;
  }
}

// Fires automatically when something of layerAttack is inside the search box and attack type 0 is
// chosen. In the other schemes it only refills the power weapons, and only while fire is not held.
void PlayerController::FindBossAttack() {
  const glm::vec2 center = glm::vec2(Obj().Position()) + glm::vec2(offsetAutoAttack);
  engine::Collider* found = nullptr;
  // A box without width or height finds nothing and is not sent to the physics world.
  if (autoAttackBound.x > 0.0f && autoAttackBound.y > 0.0f)
    found = engine::Physics2D::World().OverlapBox(center, glm::vec2(autoAttackBound), kSearchBoxAngle, layerAttack);
  const int typeAttack = ConfigStats::cfTypeAttack();
  if (found && typeAttack == 0) {
    NewAttack(0);
    LaseAttack(offsetAutoAttack, autoAttackBound, static_cast<int>(layerAttack.bits));
    FlameAttack();
  }
  if (typeAttack != 0 && !isHoldShoot) {
    // The gain depends on frame time, so refilling takes equally long at any frame rate. The limit
    // is tested before adding, so the last step may pass it slightly: 1.99 plus 0.02 gives 2.01
    // for a power of 2.
    const float gain = kPowerRecharge * GetTime().deltaTime;
    if (ThunderAttack* lightning = thunder.Get(); lightning && lightning->powerAttack() < lightning->power)
      lightning->SetPowerAttack(lightning->powerAttack() + gain);
    if (FlameGunAttack* flame = flameGun.Get(); flame && flame->powerAttack() < flame->power)
      flame->SetPowerAttack(flame->powerAttack() + gain);
  }
}

engine::Collider* PlayerController::FindEnemy() {
  // The pivot is mirrored with the facing: a tank at x = 20 with a pivot of 3 looks around 23 when
  // facing right and around 17 when facing left.
  const glm::vec2 center{Obj().Position().x + m_offsetPivot.x * static_cast<float>(m_dicMove),
                         Obj().Position().y + m_offsetPivot.y};
  if (m_boundDetect.x <= 0.0f || m_boundDetect.y <= 0.0f) return nullptr;
  return engine::Physics2D::World().OverlapBox(center, glm::vec2(m_boundDetect), kSearchBoxAngle, layerAttack);
}

// ---------------------------------------------------------------------------------------------
// Fire

void PlayerController::OnHoldAttack() {
  NewAttack(0);
  BaseTank::LaseHoldAttack(offsetAutoAttack, autoAttackBound, static_cast<int>(layerAttack.bits));
  FlameHold();
}

// Clearing isHoldShoot lets FindBossAttack refill the budgets. The lightning's object is switched
// off outright, but the flame only loses its flag: its own OnFrame must still run once to stop the
// particles and shrink the zone to nothing.
void PlayerController::OnEndAttack() {
  isHoldShoot = false;
  if (ThunderAttack* lightning = thunder.Get()) lightning->Obj().SetActive(false);
  if (FlameGunAttack* flame = flameGun.Get()) flame->active = false;
}

void PlayerController::OnEndSpecial() { isPressSkill = false; }

// Starts the special skill once the delay of the previous use has passed. The shot then leaves in
// one of three ways: at once without a clip, at once alongside a clip, or later from OnEvent when
// the clip raises "Shoot".
void PlayerController::SpecialSkill() {
  const float now = GetTime().Now();
  if (now - lastTimeSkill < delaySkill || specialSkillConfig.empty()) return;
  BaseTank::SpecialSkill();
  currentSpecialSkill = specialSkillConfig.front();
  const SkillConfig skill = *currentSpecialSkill;
  // A refused requirement returns before the time is stamped, so it costs no cool-down.
  if (!IsAttack(skill.require)) return;
  lastTimeSkill = now;
  // A delay of 10 with a rate of 0.8 makes the next use wait 8 s.
  delaySkill = skill.delay * GetDelayRate();
  if (skill.animationName.empty()) {
    ShootSkill(skill, false);
    return;
  }
  engine::TrackEntry* entry = PlayAnimation(skill.animationName, false, skill.timeScale, skill.trackIndex, false);
  if (!entry) return;
  if (skill.trackIndex != 0) {
    // A clip on a track of its own has to be taken off when it ends. The routine of an earlier use
    // is stopped first, or it would clear the track in the middle of the new clip.
    StopRoutine(clearTrackSpecialRoutine);
    const float scale = entry->timeScale != 0.0f ? entry->timeScale : 1.0f;
    // The clip time left is divided by the playback speed: 2 s of clip at a speed of 2 lasts 1 s.
    clearTrackSpecialRoutine =
        StartRoutine(ClearSpecialTrack(entry->TrackIndex(), (entry->AnimationEnd() - entry->AnimationTime()) / scale));
  }
  entry->mixDuration = skill.mixDuration;
  if (skill.isAttackByEvent) return;  // the clip's "Shoot" event fires it
  ShootSkill(skill, false);
  ScheduleIdle(entry->AnimationEnd() - entry->AnimationTime());
}

float PlayerController::SpecialSKillReloadRate() const {
  if (delaySkill <= 0.0f) return 1.0f;  // never used: ready
  // With a delay of 8 s, 2 s after the shot gives 0.25. The result is held at 1 once ready, unlike
  // HelperSkills::GetTimeRemain, which runs on.
  return std::clamp((GetTime().Now() - lastTimeSkill) / delaySkill, 0.0f, 1.0f);
}

// Blends the track to empty before clearing it, so the pose eases out; clearing alone would leave
// the skeleton in the clip's last pose. The skeleton is looked up again after each wait because it
// may be gone by then.
engine::Routine PlayerController::ClearSpecialTrack(int track, float untilEnd) {
  co_await engine::Seconds(untilEnd);
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (!skeleton) co_return;
  skeleton->SetEmptyAnimation(track, kSpecialTrackFadeSeconds);
  co_await engine::Seconds(kSpecialTrackFadeSeconds);
  if (engine::SkeletonAnimation* still = skeletonAnimation.Get()) still->ClearTrack(track);
}

void PlayerController::ShootSkill(const SkillConfig& skill, bool autoCalculateFireDir) {
  AttackFace* attack = skill.attackType.Get();
  if (!attack) return;
  // The bullet level is set before the shot, so this shot already uses it.
  attack->ChangeLvBullet(tankInfor.evolveLevel);
  attack->OnShoot(damage, speedBullet, autoCalculateFireDir, layerTarget);
}

void PlayerController::ScheduleIdle(float seconds) {
  // At most one return to idle is pending, so a new shot pushes it back and an older one cannot
  // cut the new clip short. A negative time becomes 0.
  CancelInvoke(kOnIdle);
  Invoke(kOnIdle, std::max(seconds, 0.0f), [this] { OnIdle(); });
}

void PlayerController::OnEvent(engine::TrackEntry& trackEntry, const engine::AnimationEvent& e) {
  if (e.name != "Shoot" && e.name != "shoot") return;
  // The clip that raised the event tells whose shot it is: the special skill's own clip fires the
  // special skill, not the ordinary attack chosen last. The special skill's clip may also raise it
  // before any ordinary attack chose a skill.
  const std::string_view clip = trackEntry.AnimationName();
  // If the special and the ordinary skill share a clip name, the event counts as the ordinary one.
  // With no ordinary skill chosen yet, the special skill is taken whatever the clip; if neither is
  // set, nothing is fired but the return to idle is still booked.
  const bool specialClip = currentSpecialSkill && clip == currentSpecialSkill->animationName &&
                           !(currentSkill && clip == currentSkill->animationName);
  const std::optional<SkillConfig>& skill = specialClip || !currentSkill ? currentSpecialSkill : currentSkill;
  if (skill) {
    if (AttackFace* attack = skill->attackType.Get()) {
      // The bullets take the evolution of the player's current model, in commander mode too.
      const GameManager* game = Game();
      const Tank* current = game && game->gameMode == GameMode::COMMANDER ? PlayerTank::GetCurrentTank() : m_tankData;
      attack->ChangeLvBullet(current ? current->evolveLevel() : tankInfor.evolveLevel);
      attack->OnShoot(damage, speedBullet, skill->autoCalculateFireDir, layerTarget);
    }
  }
  ScheduleIdle(trackEntry.AnimationEnd() - trackEntry.AnimationTime());
}

float PlayerController::GetDelayRate() { return m_tankData ? m_tankData->GetRateDelaySkill() : 1.0f; }

// Adds up what TotalRateDame reports for the attacks in the four lists. The tank's own `damage` is
// not multiplied in, and entries without an attack count as nothing.
float PlayerController::TotalDame() const {
  float total = 0.0f;
  for (const auto* list : {&skillCf, &subSkillCf, &specialSkillConfig, &autoSkillCf}) {
    for (const SkillConfig& skill : *list) {
      if (AttackFace* attack = skill.attackType.Get()) total += attack->TotalRateDame();
    }
  }
  return total;
}

void PlayerController::OnCBProjectile(bool rs, glm::vec3 pos) {
  if (Autopilot* ai = m_aiCharacter.Get()) ai->OnCbProjectile(rs, pos);
}

void PlayerController::GunRecoil() {
  BaseTank::GunRecoil();
  // Points up and back: a multiplier of 1 gives about (-0.71, 0.71). The upward part is fixed at
  // 1, so the vector cannot have zero length and normalising it is defined.
  const glm::vec2 direction = glm::normalize(glm::vec2(0.0f, 1.0f) + glm::vec2(-1.0f, 0.0f) * multiplier);
  KnockBack(Gun.Get(), direction, knockBack);
  // An animated tank shows the recoil with its clip; the sliding barrel below is for tanks without
  // one.
  if (hasAnimation) {
    PlayAnim(AnimState::SHOOT, false, 1.0f);
    return;
  }
  engine::Object* barrel = GunBarrel.Get();
  if (!animRecoil || !barrel) return;
  // A new shot ends the slide still running. tw_GunRecoil is reassigned when the return leg
  // starts, so this catches either leg of the one-second movement.
  engine::Tweens::Kill(tw_GunRecoil);
  tw_GunRecoil =
      engine::Tweens::MoveLocalX(barrel, TargetBarelX, kRecoilOutSeconds).Ease(easeRecoil).OnComplete([this] {
        if (engine::Object* slid = GunBarrel.Get())
          tw_GunRecoil = engine::Tweens::MoveLocalX(slid, OriginBarelX, kRecoilBackSeconds);
      });
}

void PlayerController::PlayAnim(AnimState _animState, bool _loop, float _timeScale) {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  // Loop and speed are written before the state is handed to SpineAnimCtl. Without that component
  // these two settings change but no clip is requested here.
  skeleton->loop = _loop;
  skeleton->timeScale = _timeScale;
  if (SpineAnimCtl* keeper = skeleton->Obj().GetComponent<SpineAnimCtl>()) keeper->SetAnimState(_animState);
}

// ---------------------------------------------------------------------------------------------
// Status, damage, healing

void PlayerController::TakeStun() {
  BaseTank::TakeStun();
  if (engine::ParticleSystem* fx = FXStun.Get()) fx->Play();
  isStun = true;
  // Once isStun is set, OnFrame and OnStep return early, so the drive command and the remaining
  // speed are cleared here.
  StopMove();
  if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity({0.0f, 0.0f});
}

void PlayerController::StopStun() {
  isStun = false;
  if (engine::ParticleSystem* fx = FXStun.Get()) fx->Stop();
}

// Borrows the stun effect but does not set isStun here, so hypnosis does not by itself take the
// early returns of OnFrame and OnStep.
void PlayerController::TakeHypnosis() {
  BaseTank::TakeHypnosis();
  if (engine::ParticleSystem* fx = FXStun.Get()) fx->Play();
}

void PlayerController::EndHypnosis() {
  BaseTank::EndHypnosis();
  if (engine::ParticleSystem* fx = FXStun.Get()) fx->Stop();
}

bool PlayerController::CheckCanTakeDamage(int /*fromLayer*/) { return !isDeath && spawnCD <= 0.0f; }

void PlayerController::TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) {
  if (spawnCD > 0.0f) return;
  BaseTank::TakeDamage(_damage, _direc, _knockBack);
}

void PlayerController::TakeDamgeFlame(int _damage) {
  // The protection is tested here as well as in CheckCanTakeDamage, because
  // FlameGunAttack::SendDamage calls this method directly.
  if (spawnCD > 0.0f) return;
  BaseTank::TakeDamgeFlame(_damage);
}

// Drops the damage altogether after the battle's end, during the lock that follows a heal, and
// under the helper shield. Nothing is saved up for later.
void PlayerController::UpdateHealth(int _damage, float _t1, float t2) {
  GameManager* game = Game();
  if (game && game->gameState == GameState::GAMEOVER) return;
  if (isLockHealthBar) return;
  if (HelperSkills* helpers = helperSkills.Get(); helpers && helpers->isShieldActive) return;
  BaseTank::UpdateHealth(_damage, _t1, t2);
}

void PlayerController::OnHealing(int _healPercent) {
  // The heal is truncated: 50 percent of 333 is 166. At 300 of 333 health, the clamp below then
  // stops at 333.
  const int heal = engine::TruncToInt(static_cast<float>(_healPercent) / 100.0f * static_cast<float>(maxHealth));
  currentHealth = std::clamp(currentHealth + heal, 0, maxHealth);
  // A heal is passed as negative damage, and in full, even when the clamp used up only part of it.
  HealthBar(-heal, kHealLockSeconds);
  ShrinkBar(1.0f);
  isLockHealthBar = true;
  // The delayed call is launched through GameManager and may come after this tank is gone, so it
  // holds a reference that it tests first.
  engine::Ref<PlayerController> self(this);
  GameManager::DelayStartLauncher(
      [self] {
        if (PlayerController* tank = self.Get()) tank->isLockHealthBar = false;
      },
      kHealLockSeconds);
}

void PlayerController::Death(bool /*_destroyOndeath*/) {
  // A second deadly hit must not play the explosion or ask for a revive again.
  if (isDeath) return;
  GameManager* game = Game();
  const bool commander = game && game->gameMode == GameMode::COMMANDER;
  // Whether the object is destroyed depends on the mode alone; the caller's argument is ignored. A
  // commander unit goes for good, while the player's tank is kept for OnRevive.
  BaseTank::Death(commander);
  if (commander) {
    DropMana();
    if (Autopilot* ai = m_aiCharacter.Get()) ai->Obj().SetActive(false);
    if (ThunderAttack* lightning = thunder.Get()) lightning->Obj().SetActive(false);
    if (FlameGunAttack* flame = flameGun.Get()) flame->Obj().SetActive(false);
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayDeadFx(true);
  deadHeight = Obj().Position().y;
  if (PlayerDeath* wreck = tankDeath.Get()) wreck->OnExplosion();
  if (commander) return;
  if (GameplayCtrl* gameplay = GameplayCtrl::Instance()) gameplay->OnRevive();
}

void PlayerController::DropMana() {
  // The commander battle screen flies the mana to the side that earned it. That screen comes with
  // commander mode; until then a destroyed unit drops nothing.
}

void PlayerController::OnDestroy() {
  BaseTank::OnDestroy();
  // The pending idle call captures `this`, so it must not outlive the tank.
  CancelInvoke(kOnIdle);
}
