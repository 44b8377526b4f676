// Building the profile record from the local save, and applying a received one to it.
#include <algorithm>
#include <set>

#include "data/catalogue/adventure_map_ui.h"
#include "data/data_hooks.h"
#include "data/hub/data_manager.h"
#include "data/hub/hub_tables.h"
#include "data/sync/data_user_infor.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "framework/enum_loop.h"

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;
using mygame::sdk::RES_type;

namespace {

// Used for both building and applying, so a record built here lists chapters 0 to 79 in order, and
// the list position is the chapter number.
constexpr int kChapters = 80;
constexpr std::string_view kNoCountry = "default";
constexpr std::string_view kSyncTag = "syn_data";

// Reads the current amount of one kind from wherever it is kept: slot machine chips and chests
// come from DataManager, the rest from GameRes. GetDataResources depends on this to treat the
// kinds alike.
int32_t ResourceAmount(RewardType kind) {
  switch (kind) {
    case RewardType::GOLD: return GameRes::getRes(RES_type::GOLD, 0);
    case RewardType::GEM: return GameRes::getRes(RES_type::CRYSTAL, 0);
    case RewardType::SpinTicket: return GameRes::getRes(RES_type::SPINTICKET, 0);
    case RewardType::CHIP_SLOTMACHINE_1: return DataManager::GetChip(ESlotMachineChip::CHIP_1);
    case RewardType::CHIP_SLOTMACHINE_2: return DataManager::GetChip(ESlotMachineChip::CHIP_2);
    case RewardType::CHIP_SLOTMACHINE_3: return DataManager::GetChip(ESlotMachineChip::CHIP_3);
    default: break;
  }
  // Chests are recognised by the prefix of their declared name, so a new CHEST_ kind is read as a
  // chest without a case here. CHEST_DROP is the exception and is read through GameRes.
  if (RewardTypeHasPrefix(kind, "CHEST_") && kind != RewardType::CHEST_DROP) return DataManager::GetChestData(kind);
  return GameRes::getRes(kind, 0);
}

}  // namespace

// The first roster row of the tank's kind decides the prefab. Evolve level 1 loads the plain one;
// level 2 loads the "_v2" one, but only if the row has a second form. A kind missing from the
// roster gives nullptr, so callers must check.
std::shared_ptr<engine::Template> DataManager::GetTank(const DataTankInfor& tankInfor) const {
  for (const HubTank& tank : HubTables::Installed().Tanks()) {
    if (tank.rewardType != tankInfor.tankType) continue;
    bool secondForm = tankInfor.evolveLevel > 1 && tank.hasSecondForm;
    return engine::Assets::Load<engine::Template>(secondForm ? tank.prefabTankDir + "_v2" : tank.prefabTankDir);
  }
  return nullptr;
}

DataUserInfor DataManager::GetDataUserInfor() const {
  DataUserInfor record;
  record.userId = GameRes::PlayerId();
  const DataHooks& hooks = DataHooks::Installed();
  // The hook is optional. With no hook or an empty answer the record carries kNoCountry, so its
  // country is never blank.
  const std::string country = hooks.countryCode ? hooks.countryCode() : std::string();
  record.country = country.empty() ? std::string(kNoCountry) : country;
  record.level = GameRes::GetLevel(Level_type::Normal);
  record.name = GameRes::PlayerName();
  record.avaId = AvatarID();
  record.frameId = FrameId();
  record.fbId = FacebookId();
  record.gameCenterId = GameCenterId();
  record.googleId = GoogleId();
  record.sumStar = HubTables::Installed().AdventureStarTotal();
  record.eloCommander = eloRankCommander();

  // The deck holds reward kinds as plain integers, hence the cast in the search below.
  std::vector<int32_t> deck = GetCurrentListCardTank();
  std::vector<DataTankInfor> tanks;
  for (const HubTank& tank : HubTables::Installed().Tanks()) {
    // Locked tanks are left out, and that absence carries meaning: SynData resets a roster tank
    // that has no entry.
    if (!tank.isUnlock) continue;
    bool inDeck = std::find(deck.begin(), deck.end(), static_cast<int32_t>(tank.rewardType)) != deck.end();
    tanks.push_back({tank.rewardType, tank.level, tank.evolveLevel, inDeck});
  }
  std::vector<DataDroneInfor> drones;
  for (const HubDrone& drone : HubTables::Installed().Drones()) {
    if (drone.isUnlock) drones.push_back({drone.droneType, drone.level, drone.equipInTank});
  }
  record.SetData(tanks, drones);
  record.Init();
  return record;
}

DataUserResources DataManager::GetDataResources() const {
  DataUserResources resources;
  for (RewardType kind : Master::Enum::S_LoopU<RewardType>::Ordered()) {
    // Only positive amounts are written. Nothing is lost for a kind at 0, because applying the
    // list sets every kind without an entry to 0.
    int32_t amount = ResourceAmount(kind);
    if (amount > 0) resources.resource.emplace_back("", kind, amount);
  }
  return resources;
}

DataPlayerPrefs DataManager::GetDataPlayerPrefs() const {
  DataPlayerPrefs prefs;
  prefs.vip = Vip();
  prefs.vipPoint = PointVip();
  std::vector<int32_t> received, chapters;
  // VIP levels count from 1, so at vip 0 the list stays empty; at vip 3, levels 1 to 3 are
  // checked.
  for (int level = 1; level <= prefs.vip; ++level) {
    if (IsReceiveFirstUnlockVip(level)) received.push_back(level);
  }
  for (int chapter = 0; chapter < kChapters; ++chapter) chapters.push_back(AdventureMapUI::ChapterChestClaim(chapter));
  prefs.SetData(received, chapters);

  const DataHooks& hooks = DataHooks::Installed();
  if (hooks.packEventCollections) hooks.packEventCollections(prefs);

  prefs.lastTechActive = HubTables::Installed().LastActiveTech();
  prefs.lastSpinTime = lastSpinTime();
  prefs.isClaimMilitaryInDay = isClaimMilitaryInDay();
  prefs.totalDayLogin = totalDayLogin();
  prefs.isDailyGiftClaim = isDailyGiftClaim();
  prefs.CountTurnFreeAttackCMInDay = CountTurnFreeAttackCMInDay();
  prefs.CountAdsWatchAttackCMInDay = CountAdsWatchAttackCMInDay();
  prefs.CountTurnAttackByGemInDay = CountTurnAttackByGemInDay();
  prefs.Init();
  return prefs;
}

void DataManager::DataSynchronization(DataUserInfor& newData) { newData.SynData(); }

// Overwrites the local progress with this record's values. VIP levels up to vip are unlocked, with
// their first gift marked received or not; higher ones are reset. With vip 2, five levels and
// VipReceiveFirst {1}, level 1 is received, level 2 is open but not received, and 3 to 5 go back
// to default.
void DataPlayerPrefs::SynData() const {
  DataManager::CloseTutorial();
  DataManager::SetVip(vip);
  DataManager::SetPointVip(vipPoint);
  // Without a hub instance the number of VIP levels is unknown, so the per-level states are
  // skipped while everything else is still applied.
  if (DataManager* hub = DataManager::Instance()) {
    int levels = static_cast<int>(hub->dataVipSO().dataVip.size());
    for (int n = 1; n <= levels; ++n) {
      if (n > vip) {
        DataManager::DefaultVip(n);
        continue;
      }
      DataManager::UnclockVip(n);
      if (std::find(VipReceiveFirst.begin(), VipReceiveFirst.end(), n) != VipReceiveFirst.end())
        DataManager::ReceiveFirstVip(n);
      else
        DataManager::NonReceiveFirstVip(n);
    }
  }
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    // A list shorter than kChapters is accepted: with 60 entries, chapters 60 to 79 are set to 0
    // rather than keeping their local state.
    AdventureMapUI::SetChapter(chapter, chapter < static_cast<int>(ChapterClaimd.size()) ? ChapterClaimd[chapter] : 0);
  }
  HubTables::Installed().SetLastActiveTech(lastTechActive);
  // The three parts are optional and are dereferenced together, so the hook runs only when all of
  // them are present.
  if (collectionValues && collectionType && idEvent) {
    if (const DataHooks& hooks = DataHooks::Installed(); hooks.unpackEventCollections)
      hooks.unpackEventCollections(*collectionValues, *collectionType, *idEvent);
  }
  DataManager::SetLastSpinTime(lastSpinTime);
  DataManager::SetIsClaimMilitaryInDay(isClaimMilitaryInDay);
  DataManager::SetTotalDayLogin(totalDayLogin);
  DataManager::SetIsDailyGiftClaim(isDailyGiftClaim);
  DataManager::SetCountTurnFreeAttackCMInDay(CountTurnFreeAttackCMInDay);
  DataManager::SetCountAdsWatchAttackCMInDay(CountAdsWatchAttackCMInDay);
  DataManager::SetCountTurnAttackByGemInDay(CountTurnAttackByGemInDay);
}

// Applies a received record over the local save. An absent optional part leaves its local data
// alone, whereas a part that is present replaces it completely, including resetting what it does
// not list. Level, picture ids and commander rating are not optional and are written each time.
void DataUserInfor::SynData() {
  if (userId) GameRes::SetPlayerId(*userId);
  if (const DataHooks& hooks = DataHooks::Installed(); country && hooks.setCountryCode) hooks.setCountryCode(*country);
  GameRes::SetLevel(Level_type::Normal, level);
  // An empty name counts as no name, so it cannot wipe the local one; the account ids below follow
  // the same rule.
  if (name && !name->empty()) GameRes::SetPlayerName(*name);
  // The ids index the picture lists: one the lists do not hold (an older or a damaged record)
  // falls back to the first picture.
  const HubTables& pictures = HubTables::Installed();
  DataManager::SetAvatarID(avaId >= 0 && avaId < pictures.AvatarCount() ? avaId : 0);
  DataManager::SetFrameId(frameId >= 0 && frameId < pictures.FrameCount() ? frameId : 0);
  if (fbId && !fbId->empty()) DataManager::SetFacebookId(*fbId);
  if (gameCenterId && !gameCenterId->empty()) DataManager::SetGameCenterId(*gameCenterId);
  if (googleId && !googleId->empty()) DataManager::SetGoogleId(*googleId);
  DataManager::SetEloRankCommander(eloCommander);

  if (UserPlayerPrefs) UserPlayerPrefs->SynData();

  HubTables& tables = HubTables::Installed();
  if (UserTanks) {
    std::vector<RewardType> deck;
    // The loop follows the roster, not the record, because the table setters take roster
    // positions. Record entries whose kind is not in the roster are therefore ignored.
    std::vector<HubTank> roster = tables.Tanks();
    for (size_t i = 0; i < roster.size(); ++i) {
      auto entry = std::find_if(UserTanks->begin(), UserTanks->end(),
                                [&](const DataTankInfor& t) { return t.tankType == roster[i].rewardType; });
      if (entry == UserTanks->end()) {
        tables.DefaultTank(static_cast<int>(i));
        continue;
      }
      tables.UnLockTank(static_cast<int>(i));
      tables.SetTankLevel(static_cast<int>(i), entry->levelTank, entry->evolveLevel);
      // The deck is gathered in roster order, so the order the player had chosen is not kept.
      if (entry->usedModeCommander) deck.push_back(entry->tankType);
    }
    // Runs even when no entry was marked, which replaces the local deck with an empty one.
    DataManager::SetCurrentListCardTank(deck);
  }
  if (UserDrones) {
    std::vector<HubDrone> roster = tables.Drones();
    for (size_t i = 0; i < roster.size(); ++i) {
      auto entry = std::find_if(UserDrones->begin(), UserDrones->end(),
                                [&](const DataDroneInfor& d) { return d.droneType == roster[i].droneType; });
      // A listed drone needs no separate unlock call, since GameTables::SetDrone unlocks it as
      // well. When the entry has no equip text, "," is stored.
      if (entry == UserDrones->end())
        tables.DefaultDrone(static_cast<int>(i));
      else
        tables.SetDrone(static_cast<int>(i), entry->level, entry->equipInTank.value_or(","));
    }
  }
  if (UserResources) {
    // Walks the kinds instead of the list so that a missing kind is set to 0. If a kind is listed
    // twice the first entry wins: gold 100 then gold 50 gives 100, not 150.
    for (RewardType kind : Master::Enum::S_LoopU<RewardType>::Ordered()) {
      int32_t amount = 0;
      for (const GiftData& gift : UserResources->resource) {
        if (gift.rewardType == kind) {
          amount = gift.amount;
          break;
        }
      }
      DataManager::SetResource(kind, amount, kSyncTag);
    }
  }
}
