/*
 * Copies the chosen model's state into plain fields for drawing and carries out its evolution
 * step. Initialized picks the model; OnClickEvolve then reads level and card counts afresh, checks
 * them, pays, starts the timed result show and saves the new level. OnClickEvoComplete goes by
 * that saved level when it decides which garage request to make.
 */
#include "data/roster/tank_evolution.h"

#include <fmt/format.h>

#include "data/catalogue/item_data.h"
#include "data/config/config_stats.h"
#include "data/data_hooks.h"
#include "data/hub/data_manager.h"
#include "data/hub/hub_screen_requests.h"
#include "data/lang/mutil_language.h"
#include "data/player/game_res.h"
#include "data/quests/table_screen_requests.h"
#include "data/roster/player_tank.h"
#include "engine/core/component_types.h"

ENGINE_COMPONENT(TankEvolution);

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

constexpr const char* kSpendTag = "evolve";
constexpr int kEvolveTutorialDone = 4;
// Below this many stars a row shows full stars only; from it on the first n mod 5 are upgraded.
constexpr int kStarsBeforeUpgrade = 5;

int GenericCards() { return GameRes::getRes(RES_type::EVOLUTION_CARD_TANK, 0); }

}  // namespace

Tank* TankEvolution::Shown() const {
  std::vector<Tank>& roster = PlayerTank::Hub().playerTank;
  return tankId >= 0 && tankId < static_cast<int>(roster.size()) ? &roster[static_cast<size_t>(tankId)] : nullptr;
}

// For n 7, 7 mod 5 is 2: two upgraded stars, five full, three empty. Hiding comes last and
// overrides the other states: with the config flag on, rality 2 and four steps, positions 6 to 9
// are hidden.
std::array<int, TankEvolution::kStarCount> TankEvolution::StarRow(int n, int rality, int stepCount) {
  const bool limitToModel = ConfigStats::isClaimTankStar();
  std::array<int, kStarCount> row{};
  for (int d = 0; d < kStarCount; ++d) {
    if (d >= n)
      row[static_cast<size_t>(d)] = kStarEmpty;
    else if (n > kStarsBeforeUpgrade && d < n % kStarsBeforeUpgrade)
      row[static_cast<size_t>(d)] = kStarUpgraded;
    else
      row[static_cast<size_t>(d)] = kStarFull;
    if (limitToModel && d >= rality + stepCount) row[static_cast<size_t>(d)] = kStarHidden;
  }
  return row;
}

// tankId changes even for an id outside the roster, while the other fields then keep their
// contents.
void TankEvolution::Initialized(int id) {
  tankId = id;
  Tank* tank = Shown();
  if (!tank) return;
  lockObShown = !tank->isUnlock();
  noLockObShown = tank->isUnlock();

  const int e = tank->evolveLevel();
  const int steps = tank->EvolutionLevels();
  const int own = PlayerTank::GetEvoCard(id);
  if (e < steps) {
    // The slots stand in for skeletons: a look sent to them is stored in curTank or nextTank.
    LookSlot current(curTank), next(nextTank);
    PlayerTank::SetTankGraphicPreview(current, id, -1);
    PlayerTank::SetTankGraphicPreview(next, id, e + 1);
    damage[0] = std::to_string(tank->GetDamage());
    hp[0] = std::to_string(tank->GetHp());
    speed[0] = fmt::format("{:.1f}", tank->stats.tankAtkSpeed);
    // The second number is the raw base stat. DamageAt adds it before the percentages, so with VIP
    // or hub bonuses the real gain can be larger.
    damage[1] = fmt::format("{} + {}", tank->GetDamage(), tank->stats.tankDmg);
    hp[1] = fmt::format("{} + {}", tank->GetHp(), tank->stats.tankHp);
    speed[1] = fmt::format("{:.1f}", tank->stats.tankAtkSpeed);
    const int rality = static_cast<int>(tank->rality);
    curStarImages = StarRow(rality + e, rality, steps);
    nextStarImages = StarRow(rality + e + 1, rality, steps);
    // Own 3, generic 10 and cost 8 read "13/8"; the sum is widened so that it cannot overflow int.
    priceEvolve = fmt::format("{}/{}", static_cast<int64_t>(own) + GenericCards(), tank->EvolveCost(e));
  }
  priceEvolveCard = std::to_string(GenericCards());
  priceTankEvolveCard = std::to_string(own);
  iconTankEvoCard = ItemData::Hub().GetIcon(tank->evoCardType);
  evoPanelShown = false;
}

void TankEvolution::OnClickEvolve() {
  Tank* tank = Shown();
  if (!tank || !tank->isUnlock()) return;
  const int e = tank->evolveLevel();
  // A saved level at or past the model's last one (a damaged or foreign record) has no step.
  if (e < 1 || e >= tank->EvolutionLevels()) return;

  const bool firstStepOfFirstTank = tank->rewardType == RewardType::TANK_1 && e == 1;
  const int levelNeeded = kLevelsPerStep * e;
  if (!firstStepOfFirstTank && tank->level() < levelNeeded) {
    NotificationRequests::Show(
        MutilLanguage::getStringWithKeyNormal("noti_warning", "noti_warning"),
        MutilLanguage::getStringWithKey("noti_content_evolve", mygame::sdk::StateCapText::None,
                                        mygame::sdk::FormatText::F_Int, levelNeeded, "noti_content_evolve"),
        [] { GarageRequests::Evolution(); });
    Initialized(tankId);
    return;
  }

  // Both balances are read before paying, because the counters below animate from the old values.
  // With too few cards the click ends with nothing spent.
  const int cost = tank->EvolveCost(e);
  const int own = PlayerTank::GetEvoCard(tankId);
  const int generic = GenericCards();
  if (static_cast<int64_t>(own) + generic < cost) return;

  if (own >= cost) {
    PlayerTank::AddEvoCard(tankId, -cost, kSpendTag);
    TopUICards::SetEvoTankCardText(own, own - cost, 0.0f, true);
  } else {
    // With cost 30, own 12 and generic 50, rest is 18: own cards go to 0 and generic ones to 32.
    const int rest = cost - own;
    PlayerTank::AddEvoCard(tankId, -own, kSpendTag);
    if (DataManager* hub = DataManager::Instance())
      hub->AddRes(-rest, RES_type::EVOLUTION_CARD_TANK, 0.0f, kSpendTag, true);
    TopUICards::SetEvoTankCardText(own, 0, 0.0f, true);
    TopUICards::SetEvoCardText(generic, generic - rest, 0.0f, true);
  }

  // The routine takes e by value, so raising the saved level next does not change the looks it
  // shows. Saving now means that a show cut short does not lose the paid step.
  evolution_ = StartRoutine(Evolution(e));
  tank->SetEvolveLevel(e + 1);

  evolveTutorialShown = false;
  DataManager::SetTutorialEvolve(kEvolveTutorialDone);
  if (const DataHooks& hooks = DataHooks::Installed(); hooks.logEvent) hooks.logEvent("evolve_tank_success");
  GarageRequests::ReleaseUpgradeLock();
  GarageRequests::AbleSwip(true);
}

// The click has already raised the level, so this asks whether another step remains: with four
// levels, the step from 3 to 4 leads to the else branch, as does a missing model.
void TankEvolution::OnClickEvoComplete() {
  const Tank* tank = Shown();
  if (tank && tank->evolveLevel() < tank->EvolutionLevels())
    GarageRequests::OnClickEvoTab();
  else
    GarageRequests::Evolution();
  evoPanelShown = false;
}

// The complete button stays hidden until the new look is in place. Both looks are worked out from
// the argument, the level before the step, since the saved level is raised before the wait ends.
engine::Routine TankEvolution::Evolution(int evolveLevel) {
  evolveCompleteBtnShown = false;
  evoPanelShown = true;
  evoFxPlaying = true;
  SoundRequests::Play(SoundRequests::Sound::Evolution);
  LookSlot preview(evoTankPreview);
  PlayerTank::SetTankGraphicPreview(preview, tankId, evolveLevel);
  co_await engine::Seconds(kResultSeconds);
  LookSlot after(evoTankPreview);
  PlayerTank::SetTankGraphicPreview(after, tankId, evolveLevel + 1);
  evolveCompleteBtnShown = true;
}
