// The hub's small saved values, the chests and chips, the current tank and the local texts.
#include <algorithm>
#include <charconv>

#include "data/data_hooks.h"
#include "data/hub/data_manager.h"
#include "data/hub/hub_tables.h"
#include "data/hub/plain_time.h"
#include "data/player/sdk_util.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"
#include "framework/save/json_members.h"

using mygame::sdk::PlayerPrefsBase;

namespace {

// Each value below keeps to one of these two stores for both reading and writing. The chest step,
// the sync status, the time stamps, the booster list and the current tank go through P(), the rest
// through S(). Moving a getter without its setter would make saved values read as unset.
PlayerPrefsBase& S() { return PlayerPrefsBase::Instance(); }
engine::SettingsStore& P() { return engine::Prefs(); }

// Serves both as the value of an unset "CurrentTank" key and as the fallback in GetCurrentTank, so
// the tank table needs a row with this keyData for the fallback to find anything.
constexpr std::string_view kDefaultTank = "Tank_1";

int32_t GetS(std::string_view key, int32_t def) { return S().getInt(key, def); }
void SetS(std::string_view key, int32_t v) { S().setInt(key, v); }
// Flags are stored as the integers 1 and 0, and only exactly 1 reads as true: a stored 2 is false.
// The default passes through the same mapping.
bool GetSBool(std::string_view key, bool def) { return S().getInt(key, def ? 1 : 0) == 1; }
void SetSBool(std::string_view key, bool v) { S().setInt(key, v ? 1 : 0); }
std::string GetSText(std::string_view key, std::string_view def) { return S().getString(key, def); }
void SetSText(std::string_view key, std::string_view v) { S().setString(key, v); }

}  // namespace

// A time stamp kept as decimal text in the clear. Text that is not a number (edited, or cut by a crash
// of an older build) reads as the default instead of failing every read after.
int64_t ReadPlainTime(std::string_view key, int64_t def) {
  if (!P().HasKey(key)) return def;
  std::string text = P().GetString(key, "");
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be one number. "123abc" stops at the "a" and gives the default, and so
  // do empty text, a leading space and a number too large for 64 bits.
  if (error != std::errc() || end != text.data() + text.size()) return def;
  // An edited stamp beyond the clock's range would overflow the calendar's differences.
  return mygame::sdk::SdkUtil::ClampClockMs(value);
}
// The value is written as it comes; the clamp to the clock's range happens on reading.
void WritePlainTime(std::string_view key, int64_t value) { P().SetString(key, std::to_string(value)); }

// Chests and chips (2.104).
int32_t DataManager::GetChestData(RewardType t) {
  // The type's name is part of the saved key, so a changed name would make the stored count read
  // as 0.
  return GetS("player_chest_data_" + std::string(RewardTypeName(t)), 0);
}
void DataManager::AddChestData(RewardType t, int32_t value) {
  // Adds to the stored count, and a type that was never saved starts from 0.
  SetS("player_chest_data_" + std::string(RewardTypeName(t)), GetChestData(t) + value);
}
void DataManager::MinusChestData(RewardType t, int32_t value) {
  int32_t count = GetChestData(t);
  // A count of 0 stays as it is and nothing is written. From a count of 5, taking 2 stores 3.
  if (count == 0) return;
  SetS("player_chest_data_" + std::string(RewardTypeName(t)), count - value);
}
int32_t DataManager::GetChip(ESlotMachineChip c) {
  return GetS("player_chip_smc_" + std::string(SlotMachineChipName(c)), 0);
}
void DataManager::SetChip(ESlotMachineChip c, int32_t v) {
  // Replaces the count, where AddChestData adds to it; a caller that grants chips has to add the
  // old count itself.
  SetS("player_chip_smc_" + std::string(SlotMachineChipName(c)), v);
}
// True as soon as one of the listed chips has a positive count. A new kind of chip has to join
// this list to be seen here.
bool DataManager::HasChipSlotMachine() {
  for (auto chip : {ESlotMachineChip::CHIP_1, ESlotMachineChip::CHIP_2, ESlotMachineChip::CHIP_3}) {
    if (GetChip(chip) > 0) return true;
  }
  return false;
}
int32_t DataManager::stepLevelDropChest() { return P().GetInt("key_step_level_drop_chest", 3); }
void DataManager::SetStepLevelDropChest(int32_t v) { P().SetInt("key_step_level_drop_chest", v); }

// Small saved values (2.105).
int32_t DataManager::TutorialControl() { return GetS("tutorial_control", 0); }
void DataManager::SetTutorialControl(int32_t v) { SetS("tutorial_control", v); }
int32_t DataManager::TutorialUpgrade() { return GetS("tutorial_upgrade", 0); }
void DataManager::SetTutorialUpgrade(int32_t v) { SetS("tutorial_upgrade", v); }
int32_t DataManager::TutorialEvolve() { return GetS("tutorial_evolve", 0); }
void DataManager::SetTutorialEvolve(int32_t v) { SetS("tutorial_evolve", v); }
bool DataManager::TutorialSkin() { return GetSBool("tutorial_skin_tank", false); }
void DataManager::SetTutorialSkin(bool v) { SetSBool("tutorial_skin_tank", v); }
int32_t DataManager::TutorialSpin() { return GetS("tutorial_spin", 0); }
void DataManager::SetTutorialSpin(int32_t v) { SetS("tutorial_spin", v); }
// Starts at 5 when unset, unlike the other integer tutorial values, which start at 0;
// CloseTutorial sets it to 1.
int32_t DataManager::TutorialSpinSMC() { return GetS("tutorial_spin_smc", 5); }
void DataManager::SetTutorialSpinSMC(int32_t v) { SetS("tutorial_spin_smc", v); }
bool DataManager::TutorialCM() { return GetSBool("tutorial_cm", false); }
void DataManager::SetTutorialCM(bool v) { SetSBool("tutorial_cm", v); }
int32_t DataManager::CountX4WinInDay() {
  // Until a first value is saved this follows the table's daily maximum, so a changed table also
  // changes what an unset key reads as.
  return GetS("count_x4_win_in_day", HubTables::Installed().cfMaxCountX4WinInDay());
}
void DataManager::SetCountX4WinInDay(int32_t v) { SetS("count_x4_win_in_day", v); }
int32_t DataManager::CountFreeGemInDay() { return GetS("count_free_gem_in_day", 5); }
void DataManager::SetCountFreeGemInDay(int32_t v) { SetS("count_free_gem_in_day", v); }
int32_t DataManager::CountAdsSpinInDay() { return GetS("count_ads_spin_in_day", 5); }
void DataManager::SetCountAdsSpinInDay(int32_t v) { SetS("count_ads_spin_in_day", v); }
int32_t DataManager::CountAdsWatchTankInDay() { return GetS("count_ads_watch_tank_in_day", 5); }
void DataManager::SetCountAdsWatchTankInDay(int32_t v) { SetS("count_ads_watch_tank_in_day", v); }
int32_t DataManager::CountShowFirstIapInDay() { return GetS("count_show_first_iap_in_day", 0); }
void DataManager::SetCountShowFirstIapInDay(int32_t v) { SetS("count_show_first_iap_in_day", v); }
int32_t DataManager::CountFreeGold() { return GetS("count_free_gold", 0); }
void DataManager::SetCountFreeGold(int32_t v) { SetS("count_free_gold", v); }
bool DataManager::isDailyGiftClaim() { return GetSBool("daily_gift_claim", false); }
void DataManager::SetIsDailyGiftClaim(bool v) { SetSBool("daily_gift_claim", v); }
bool DataManager::isClaimMilitaryInDay() { return GetSBool("daily_military_gift_claim", false); }
void DataManager::SetIsClaimMilitaryInDay(bool v) { SetSBool("daily_military_gift_claim", v); }
// An unset key reads as true, so a new save counts as a first login until SetFirstLogin(false) is
// called. The flash sale flag below works the same way.
bool DataManager::firstLogin() { return GetSBool("first_login", true); }
void DataManager::SetFirstLogin(bool v) { SetSBool("first_login", v); }
bool DataManager::isFirstBuyFlashSell() { return GetSBool("is_first_buy_flash_sell", true); }
void DataManager::SetIsFirstBuyFlashSell(bool v) { SetSBool("is_first_buy_flash_sell", v); }
int32_t DataManager::SurvivalHighScore() { return GetS("survival_high_score", 0); }
void DataManager::SetSurvivalHighScore(int32_t v) { SetS("survival_high_score", v); }
int32_t DataManager::BossModeHighScore() { return GetS("bossmode_high_score", 0); }
void DataManager::SetBossModeHighScore(int32_t v) { SetS("bossmode_high_score", v); }
int32_t DataManager::ExpBossMode() { return GetS("exp_boss_mode", 0); }
void DataManager::SetExpBossMode(int32_t v) { SetS("exp_boss_mode", v); }
std::string DataManager::starLevel() { return GetSText("star_level", ""); }
void DataManager::SetStarLevel(std::string_view v) { SetSText("star_level", v); }
int32_t DataManager::FrameId() { return GetS("frame_id", 0); }
void DataManager::SetFrameId(int32_t v) { SetS("frame_id", v); }
int32_t DataManager::AvatarID() { return GetS("avatar_id", 0); }
void DataManager::SetAvatarID(int32_t v) { SetS("avatar_id", v); }
std::string DataManager::FacebookId() { return GetSText("key_fb_id", ""); }
void DataManager::SetFacebookId(std::string_view v) { SetSText("key_fb_id", v); }
std::string DataManager::GoogleId() { return GetSText("key_google_id", ""); }
void DataManager::SetGoogleId(std::string_view v) { SetSText("key_google_id", v); }
std::string DataManager::GameCenterId() { return GetSText("key_gamecenter_id", ""); }
void DataManager::SetGameCenterId(std::string_view v) { SetSText("key_gamecenter_id", v); }
bool DataManager::CanSynData() { return GetSBool("can_syn_data", false); }
void DataManager::SetCanSynData(bool v) { SetSBool("can_syn_data", v); }
bool DataManager::CanSocialLogin() { return GetSBool("can_social_login", false); }
void DataManager::SetCanSocialLogin(bool v) { SetSBool("can_social_login", v); }
int32_t DataManager::StatusSynData() { return P().GetInt("status_syn_data", 0); }
void DataManager::SetStatusSynData(int32_t v) { P().SetInt("status_syn_data", v); }
// An unset or unreadable stamp reads as the present moment, so the time since the last post then
// comes out as about zero, not as a very long gap.
int64_t DataManager::lastTimePostDataUserInfor() { return ReadPlainTime("last_time_post_data_user_infor", Now()); }
void DataManager::SetLastTimePostDataUserInfor(int64_t v) { WritePlainTime("last_time_post_data_user_infor", v); }
// The default here is 0, the opposite choice: with no stamp saved, the gap in SaveLogin counts as
// long past.
int64_t DataManager::lastTimeSaveLogin() { return ReadPlainTime("last_save_login", 0); }
void DataManager::SetLastTimeSaveLogin(int64_t v) { WritePlainTime("last_save_login", v); }
std::string DataManager::cacheMail() { return GetSText("cache_mail", ""); }
void DataManager::SetCacheMail(std::string_view v) { SetSText("cache_mail", v); }
// An unset list reads as a lone comma, so a test for empty text does not recognise a list without
// entries.
std::string DataManager::listMailDelete() { return GetSText("list_mail_delete", ","); }
void DataManager::SetListMailDelete(std::string_view v) { SetSText("list_mail_delete", v); }
std::string DataManager::listUseBoosterData() { return P().GetString("list_use_booster", ""); }
void DataManager::SetListUseBoosterData(std::string_view v) { P().SetString("list_use_booster", v); }
std::string DataManager::CurrentTank() const { return P().GetString("CurrentTank", kDefaultTank); }
void DataManager::SetCurrentTank(std::string_view keyData) { P().SetString("CurrentTank", keyData); }

// Writes fixed end values over whatever progress was saved, so a second call changes nothing more.
// TutorialSkin is not among them and keeps its value.
void DataManager::CloseTutorial() {
  SetTutorialUpgrade(2);
  SetTutorialEvolve(4);
  SetTutorialControl(1);
  SetTutorialSpin(3);
  SetTutorialSpinSMC(1);
  SetTutorialCM(true);
}

// Judged from the saved ids alone, without asking any service: one non-empty id is enough, and all
// three must be cleared to count as logged out.
bool DataManager::IsLogin() { return !FacebookId().empty() || !GoogleId().empty() || !GameCenterId().empty(); }

void DataManager::SaveLogin() {
  // Limits how often the user data is posted. With a last stamp of 1000 and a span of 500, a call
  // at 1500 still returns and one at 1501 goes on.
  if (lastTimeSaveLogin() + HubTables::Installed().cfTimeSpanSaveLogin() >= Now()) return;
  // The stamp moves only when the hook runs the callback, and takes the time of that moment. If
  // the callback never runs, or no hook is installed, the old stamp stays and the next call may
  // try again.
  if (DataHooks& hooks = DataHooks::Installed(); hooks.postDataUser)
    hooks.postDataUser([] { SetLastTimeSaveLogin(Now()); });
}

// Saves the in-memory list as names joined by commas, in list order and with no comma at the end.
// An empty list is saved as empty text. Changes to listUseBooster reach the store only through a
// call like this one.
void DataManager::SaveListUseBooster() {
  std::string text;
  for (size_t i = 0; i < listUseBooster.size(); ++i) {
    if (i > 0) text += ',';
    text += BoosterTypeName(listUseBooster[i]);
  }
  SetListUseBoosterData(text);
}

// Turns the saved key into a loaded model and remembers it in curTankTemplate together with its
// path in curTankDir. GetCurrentDrone relies on that path, so this has to run after a change of
// tank before the drones are asked for.
std::shared_ptr<engine::Template> DataManager::GetCurrentTank() {
  std::vector<HubTank> tanks = HubTables::Installed().Tanks();
  std::string current = CurrentTank();
  // A stored key that names no model (an edited or foreign save) falls back to the first-owned tank
  // rather than leaving the battle without one.
  if (std::none_of(tanks.begin(), tanks.end(), [&](const HubTank& t) { return t.keyData == current; }))
    current = kDefaultTank;
  for (const HubTank& tank : tanks) {
    if (tank.keyData != current) continue;
    // Both conditions are needed: a tank evolved to level 2 with a second form loads its directory
    // name plus "_v2", while one at level 1, or without a second form, loads the plain directory.
    const bool secondForm = tank.evolveLevel > 1 && tank.hasSecondForm;
    std::string path = secondForm ? tank.prefabTankDir + "_v2" : tank.prefabTankDir;
    // The path is the cache key, so evolving into the second form misses the cache and loads anew.
    // Testing the template as well lets an earlier load that gave nothing be tried again.
    if (curTankDir == path && curTankTemplate) return curTankTemplate;
    curTankTemplate = engine::Assets::Load<engine::Template>(path);
    curTankDir = path;
    return curTankTemplate;
  }
  // Reached when the table lacks even the default tank. Both members are cleared together, so
  // GetCurrentDrone does not go on answering for the previous tank.
  curTankTemplate.reset();
  curTankDir.clear();
  return nullptr;
}

std::string DataManager::GetTankAva(RewardType tankType, int levelEvo) const {
  for (const HubTank& tank : HubTables::Installed().Tanks()) {
    if (tank.rewardType != tankType) continue;
    // Has to come before the clamp, whose upper bound would otherwise be 0, below its lower bound
    // of 1, which std::clamp does not allow.
    if (tank.avatars.empty()) return {};
    // The evolution level may come from another player's record: bound it to the avatars there are.
    int number = std::clamp(levelEvo, 1, static_cast<int>(tank.avatars.size()));
    // Levels count from 1 and the avatars from 0. With three avatars, level 0 gives index 0, level
    // 2 gives index 1 and level 5 gives index 2.
    return tank.avatars[static_cast<size_t>(number - 1)];
  }
  return {};
}

// Answers for the tank that GetCurrentTank resolved last, not for the saved key. Before that call,
// or after it found no tank, the list is empty.
std::vector<int> DataManager::GetCurrentDrone() const {
  std::vector<int> drones;
  if (curTankDir.empty()) return drones;
  for (const HubTank& tank : HubTables::Installed().Tanks()) {
    // curTankDir may hold either form of the tank, so both spellings of the path are compared.
    if (curTankDir != tank.prefabTankDir && curTankDir != tank.prefabTankDir + "_v2") continue;
    // A negative id means no drone on that side, while 0 is a real id. The left one goes first,
    // but a lone right drone also lands at index 0, so the position does not tell the side.
    if (tank.leftDrone >= 0) drones.push_back(tank.leftDrone);
    if (tank.rightDrone >= 0) drones.push_back(tank.rightDrone);
    return drones;
  }
  return drones;
}

std::string DataManager::GetFrameCard(int rality) {
  // The card frames of the interface kit, in rarity order D, C, B, A, S, SSS; grey is also the frame
  // of anything unknown.
  static constexpr std::string_view kFrames[] = {"ui_kit/tile_grey",   "ui_kit/tile_green", "ui_kit/tile_blue",
                                                 "ui_kit/tile_violet", "ui_kit/tile_gold",  "ui_kit/tile_red"};
  // Guards the index: -1 and 6 both give the grey frame, and 5 is the last valid rarity.
  if (rality < 0 || rality >= static_cast<int>(std::size(kFrames))) return std::string(kFrames[0]);
  return std::string(kFrames[rality]);
}

namespace {

// The code "en" reads texts/LangsLocal/en.json. A missing file and an empty one give the same
// result, so callers need a single test for both.
std::optional<std::string> LocalTexts(std::string_view code) {
  auto text = engine::Assets::ReadText("texts/LangsLocal/" + std::string(code) + ".json");
  if (!text || text->empty()) return std::nullopt;
  return text;
}

void AddPairs(std::map<std::string, std::string>& dictionary, std::string_view text, bool overwrite,
              std::string_view code) {
  // Parsing comes before any change, so text that is not an object leaves the dictionary as it
  // was.
  auto object = Master::SaveLoad::ParseJsonObject(text);
  if (!object) {
    engine::Log::Warn("local texts {}: not a JSON object of texts", code);
    return;
  }
  for (const auto& [key, value] : object->items()) {
    // Skips just this entry, so one number or nested object does not cost the file its other
    // texts.
    if (!value.is_string()) continue;
    // Overwriting serves the main language; otherwise emplace keeps a text that is already there
    // and only fills gaps.
    if (overwrite)
      dictionary[key] = value.get<std::string>();
    else
      dictionary.emplace(key, value.get<std::string>());
  }
}

}  // namespace

// Loads the requested language, then fills its missing keys from the default one. If the first
// brings a = "x" and the default has a = "y" and b = "z", a fresh dictionary ends with a = "x" and
// b = "z".
void DataManager::SetupLocalLang(std::string_view languageCode4mutil, std::string_view langDefault) {
  std::optional<std::string> text = LocalTexts(languageCode4mutil);
  // Records whether the text in hand is the default language's. That picks the right code for the
  // warning and avoids reading the same file twice, also when both codes are equal. If neither
  // file can be read, the dictionary stays unchanged.
  bool defaultLoaded = false;
  if (!text) {
    text = LocalTexts(langDefault);
    defaultLoaded = true;
  } else {
    defaultLoaded = languageCode4mutil == langDefault;
  }
  // A second set-up replaces the texts of the keys it brings and keeps the others.
  if (text) AddPairs(m_dicLocalLang, *text, true, defaultLoaded ? langDefault : languageCode4mutil);
  if (!defaultLoaded) {
    if (auto fallback = LocalTexts(langDefault)) AddPairs(m_dicLocalLang, *fallback, false, langDefault);
  }
}
