/*
 * Reads and writes one model's saved progress and turns its table stats into battle numbers. No
 * saved value is held in the object: each getter goes to the settings store under keyData plus a
 * suffix, so a setter's change shows at the next read. DamageAt and GetHp() add VIP and tech
 * bonuses for the player's figures, while the (lv, lvEvo) overloads use only table stats and the
 * commander rates.
 */
#include "data/roster/tank.h"

#include "data/data_hooks.h"
#include "data/hub/data_manager.h"
#include "data/hub/ui_vip.h"
#include "data/numbers.h"
#include "data/roster/drone.h"
#include "data/roster/player_drone.h"
#include "data/store/player_prefs_base.h"
#include "data/tables/gift_fields.h"
#include "data/tech/tech_data.h"
#include "engine/core/template.h"

namespace {

using data::AsFloat;
using data::TruncToInt;
using mygame::sdk::PlayerPrefsBase;

// Evolution levels above the first add this share of the base damage to a commander unit.
constexpr float kCommanderEvolveShare = 0.2f;

bool InCommanderMode() {
  const DataHooks& hooks = DataHooks::Installed();
  return hooks.playedMode && hooks.playedMode() == GameMode::COMMANDER;
}

bool KeepsLoadedTemplates() {
  const DataHooks& hooks = DataHooks::Installed();
  return hooks.keepsLoadedTemplates && hooks.keepsLoadedTemplates();
}

}  // namespace

int Tank::level() const { return PlayerPrefsBase::Instance().getInt(keyData + "_Level", 1); }
void Tank::SetLevel(int value) { PlayerPrefsBase::Instance().setInt(keyData + "_Level", value); }
int Tank::evolveLevel() const { return PlayerPrefsBase::Instance().getInt(keyData + "_Evolve_Level", 1); }
void Tank::SetEvolveLevel(int value) { PlayerPrefsBase::Instance().setInt(keyData + "_Evolve_Level", value); }
bool Tank::isUnlock() const {
  return PlayerPrefsBase::Instance().getInt(keyData + "_Unlock", 0) == 1 || unlockType == UnlockType::NONE;
}
void Tank::SetIsUnlock(bool unlocked) { PlayerPrefsBase::Instance().setInt(keyData + "_Unlock", unlocked ? 1 : 0); }
int Tank::skinSelected() const { return PlayerPrefsBase::Instance().getInt(keyData + "_Skin_Selected", -1); }
void Tank::SetSkinSelected(int skin) { PlayerPrefsBase::Instance().setInt(keyData + "_Skin_Selected", skin); }
int Tank::NumberOfAdsView() const { return PlayerPrefsBase::Instance().getInt(keyData + "_count_ads_views", 0); }

void Tank::AddViews() { PlayerPrefsBase::Instance().setInt(keyData + "_count_ads_views", NumberOfAdsView() + 1); }
bool Tank::CheckAdsView() const { return NumberOfAdsView() >= price; }
void Tank::Upgrade() { SetLevel(level() + 1); }
void Tank::UnLock() { SetIsUnlock(true); }

// Skin choice and ad views are left as they are, and a model with unlockType NONE still reads as
// unlocked afterwards.
void Tank::DefaultValue() {
  SetIsUnlock(false);
  SetLevel(1);
  SetEvolveLevel(1);
}

// With four levels, 0 gives 1 and 9 gives 4. An empty list needs its own case, since the plain
// minimum would give 0.
int Tank::BoundedEvolveLevel(int evolution) const {
  if (evolution < 1) return 1;
  return evolveResource.empty() ? 1 : std::min(evolution, EvolutionLevels());
}

int Tank::EvolveCost(int e) const {
  if (e < 1 || e > EvolutionLevels()) return 0;
  return evolveResource[static_cast<size_t>(e - 1)];
}

// cache is one of the two template members, passed by reference so that this const method can fill
// it. A missing template leaves it null, so the next call looks again. With keeping off, it is
// neither read nor written.
std::shared_ptr<engine::Template> Tank::LoadTemplate(const std::string& path,
                                                     std::shared_ptr<engine::Template>& cache) const {
  const bool keep = KeepsLoadedTemplates();
  if (keep && cache) return cache;
  std::shared_ptr<engine::Template> loaded =
      engine::Assets::Exists<engine::Template>(path) ? engine::Assets::Load<engine::Template>(path) : nullptr;
  if (keep) cache = loaded;
  return loaded;
}

std::shared_ptr<engine::Template> Tank::prefabTank() { return LoadTemplate(prefabTankDir, cachePrefabTank); }
std::shared_ptr<engine::Template> Tank::prefabTankV2() {
  return LoadTemplate(prefabTankDir + "_v2", cachePrefabTankV2);
}

// EquipPosition() is read as comma-separated fields: the first must equal keyData, the second the
// side. In "Tank_3,1" there is no second comma, and substr cuts the huge count down to the rest,
// "1". The first match wins; the pointer refers into the playerDrone vector and is good only while
// that is not resized.
Drone* Tank::GetDrone(int dir) const {
  const std::string side = std::to_string(dir);
  for (Drone& drone : PlayerDrone::Hub().playerDrone) {
    const std::string equip = drone.EquipPosition();
    const size_t comma = equip.find(',');
    if (comma == std::string::npos) continue;
    if (equip.substr(0, comma) == keyData && equip.substr(comma + 1, equip.find(',', comma + 1) - comma - 1) == side)
      return &drone;
  }
  return nullptr;
}

// Evolution adds tankDmg once per level above the first, before the percentages. The hub rate
// raises that sum, the VIP percent raises the result, and the tech sum is added flat. With c 1000,
// v 0.5, p 0.25 and t 50, that is 1500 + 375 + 50 = 1925.
int Tank::DamageAt(int atLevel, int evolution) const {
  const int64_t c = static_cast<int64_t>(stats.CalculatorDmg(atLevel + levelStart, rality)) +
                    static_cast<int64_t>(stats.tankDmg) * (evolution - 1);
  const DataManager* hub = DataManager::Instance();
  const float v = hub ? hub->GetRateBuffDame() : 0.0f;
  const float p = UIVip::GetDamagePercent();
  const int t = TechData::Hub().SumDame();
  const float withVip = v * AsFloat(c) + AsFloat(c);
  return TruncToInt(withVip + p * withVip + AsFloat(t));
}

int Tank::GetDamage() const { return DamageAt(level(), evolveLevel()); }

int Tank::GetDamageTank(int atLevel, int evolution) const { return DamageAt(atLevel, evolution); }

// Unlike damage, the VIP part is truncated alone and added in integers: 1001 at 0.5 gains 500. The
// sum stays 64-bit until SaturateToInt.
int Tank::GetHp() const {
  const int64_t a = static_cast<int64_t>(stats.CalculatorHp(level() + levelStart, rality)) +
                    static_cast<int64_t>(stats.tankHp) * (evolveLevel() - 1);
  const int64_t withVip = a + TruncToInt(AsFloat(a) * UIVip::GetHealthPercent());
  return data::SaturateToInt(withVip + TechData::Hub().SumHp());
}

// Evolution counts for a fifth of its weight in DamageAt: tankDmg 1000 at lvEvo 3 adds 400, not
// 2000. That share applies in every mode; only rateDamage depends on commander mode.
int Tank::GetDamage(int lv, int lvEvo) const {
  float x = AsFloat(stats.CalculatorDmg(lv, rality)) +
            AsFloat(static_cast<int64_t>(stats.tankDmg) * (lvEvo - 1)) * kCommanderEvolveShare;
  if (InCommanderMode()) x = x * statsCM.rateDamage;
  return TruncToInt(x);
}

int Tank::GetHp(int lv, int lvEvo) const {
  float x = AsFloat(stats.CalculatorHp(lv, rality)) +
            AsFloat(static_cast<int64_t>(stats.tankHp) * (lvEvo - 1)) * kCommanderEvolveShare;
  if (InCommanderMode()) x = x * statsCM.rateHp;
  return TruncToInt(x);
}

float Tank::GetSpeed(float dfSpeed) const { return InCommanderMode() ? dfSpeed * statsCM.rateSpeed : dfSpeed; }

float Tank::GetRateDelaySkill() const { return InCommanderMode() ? statsCM.ratedelayAttack : 1.0f; }

// Only members listed here pass through fields; special and the template caches are not among
// them.
void Tank::Describe(engine::Fields& fields) {
  fields("name", name)("keyData", keyData)("skeletonData", skeletonData)("skeletonDataVer2", skeletonDataVer2);
  fields("avatars", avatars)("unlockType", unlockType)("rality", rality)("price", price)("levelStart", levelStart);
  fields("stats", stats)("statsCM", statsCM)("prefabTankDir", prefabTankDir)("evolveResource", evolveResource);
  fields("AudioMove", AudioMove)("rewardType", rewardType)("evoCardType", evoCardType)("avatarsSkins", avatarsSkins);
}
