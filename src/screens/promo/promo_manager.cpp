/*
 * Decides which promotions are on offer, keeps their buttons up to date and opens their popups.
 * Game events reach ShowPromo, which picks a kind from the offer table or from fixed rules and
 * passes it to ActivePromo; that stamps the start of the kind's window and opens the popup.
 * IsActive judges a kind from the stored start, the bought mark and the entry's showTime.
 * Initialized turns those verdicts into visible buttons, and OnFrame calls it again as windows run
 * down.
 */
#include "screens/promo/promo_manager.h"

#include <fmt/format.h>

#include <charconv>

#include "core/game_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/promo/base_promo.h"
#include "screens/store/inapp_helper.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(PromoManager);

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;
using mygame::sdk::PlayerPrefsBase;

namespace {

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60 * kSecondMs;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;

// The name becomes part of the saved keys, so renaming a kind cuts it off from its stored window
// and bought mark.
std::string KindName(PromoType type) {
  const std::string* name = DescribeEnum(type).NameOf(static_cast<int64_t>(type));
  return name ? *name : std::to_string(static_cast<int>(type));
}

// The two keys live in different stores: the window in engine::Prefs, the bought mark in
// PlayerPrefsBase.
std::string WindowKey(PromoType type) { return KindName(type) + "_time"; }
std::string EverBoughtKey(PromoType type) { return "is_ever_bought_" + KindName(type); }

/// The roster index of the tank that a kind offers as its prize, or -1.
int PrizeTank(PromoType type) {
  // These are positions in PlayerTank's roster, so reordering the roster changes which tank
  // withholds an offer.
  switch (type) {
    case PromoType::PromotionPack1: return 3;
    case PromoType::PromotionPack2: return 4;
    case PromoType::SpyPack: return 5;
    case PromoType::PromotionPack3: return 6;
    case PromoType::FinalBossPack: return 9;
    default: return -1;
  }
}

// A kind without a prize tank, or whose index lies past the end of the roster, counts as not owned
// and can be offered.
bool PrizeOwned(PromoType type) {
  const int index = PrizeTank(type);
  if (index < 0) return false;
  const auto& roster = PlayerTank::Hub().playerTank;
  return static_cast<size_t>(index) < roster.size() && roster[index].isUnlock();
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->Obj().SetActive(shown);
}

}  // namespace

void PromoManager::PromoData::Describe(engine::Fields& fields) {
  fields("type", type)("position", position)("priority", priority)("isActiveIfFistHome", isActiveIfFistHome);
  fields("showButton", showButton)("timeText", timeText)("prefabDir", prefabDir)("showTime", showTime);
}

void PromoManager::Describe(engine::Fields& fields) { fields("allPromoData", allPromoData)("dataConfig", dataConfig); }

void PromoManager::OnStart() {
  Initialized();
  RefreshTable();
  for (PromoData& entry : allPromoData) {
    if (engine::Button* button = entry.showButton.Get()) {
      // The handler keeps the kind and looks its entry up on the tap, instead of holding a
      // reference into the list.
      const PromoType type = entry.type;
      button->onClick.AddListener(*this, [this, type] {
        if (const PromoData* tapped = Entry(type)) ShowPopupPromo(*tapped);
      });
    }
  }
}

// Runs before every ShowPromo, so a newly fetched table takes effect without a restart. An
// unchanged text returns early.
void PromoManager::RefreshTable() {
  const std::string text = ConfigStats::promoData();
  if (text.empty() || text == tableText_) return;
  // Remembered before parsing, so a text that fails is tried and logged once and not on every
  // trigger. The rows in use then stay.
  tableText_ = text;
  auto parsed = data::promo::ParseOfferTable(text);
  if (!parsed) {
    engine::Log::Warn("PromoManager: the cached offer table does not parse; the built-in one stays");
    return;
  }
  // Built aside and swapped in whole. If no row names a known kind, the table ends up empty and
  // ShowPromo falls back on its own rules.
  std::vector<DataConfig> table;
  for (const DataConfig& row : *parsed) {
    if (Entry(row.promoType)) {
      table.push_back(row);
      continue;
    }
    engine::Log::Warn("PromoManager: the offer table names {}, which has no pack here; the row is left out",
                      KindName(row.promoType));
  }
  dataConfig = std::move(table);
}

// The order of the tests settles days that fit several: 20 gives GemTicket although 5 divides it
// too, and 15 gives FinalBossPack, not StarsPack. Of the days left over, odd ones such as 7 give
// SubPack and even ones such as 14 DestroyerPack.
std::optional<PromoType> PromoManager::DailyRule(int day) {
  if (day < kDailyFromDay) return std::nullopt;
  if (day % 4 == 0) return PromoType::GemTicket;
  if (day % 5 == 0) return PromoType::FinalBossPack;
  if (day % 3 == 0) return PromoType::StarsPack;
  if (day % 2 == 1) return PromoType::SubPack;
  return PromoType::DestroyerPack;
}

// A table row takes precedence over the built-in choice. Losses have no built-in choice, so
// without a row nothing is offered. For the daily step, level carries the day that DailyRule
// expects.
void PromoManager::ShowPromo(int level, int typeCf) {
  RefreshTable();
  const DataConfig* row = data::promo::FindRow(dataConfig, level, typeCf);
  switch (typeCf) {
    case data::promo::kTriggerWin: {
      if (row) {
        ActivePromo(row->promoType, true, false);
        return;
      }
      const int newest = GameRes::GetLevel(Level_type::Normal);
      // Picks evenly spaced levels: a first level of 5 and a spacing of 3 would give 5, 8, 11 and
      // so on. It tests the player's newest level, not the level passed in.
      const bool starterLevel = newest >= kStarterFromLevel && (newest - kStarterFromLevel) % kStarterEveryLevels == 0;
      if (!InappHelper::isPurchase() && starterLevel && DataManager::CountShowFirstIapInDay() < kStarterShowsPerDay) {
        ActivePromo(PromoType::StarterPack, true, false);
        DataManager::SetCountShowFirstIapInDay(DataManager::CountShowFirstIapInDay() + 1);
      }
      return;
    }
    case data::promo::kTriggerLosses:
      if (row) ActivePromo(row->promoType, true, false);
      return;
    case data::promo::kTriggerDailyStep:
      if (row) {
        ActivePromo(row->promoType, true, false);
      } else if (auto kind = DailyRule(level)) {
        ActivePromo(*kind, true, false);
      }
      return;
    default: return;
  }
}

// Returns false, with nothing stored, when the prize tank is already owned or the kind has no
// entry. Offering a kind again restarts its window from now.
bool PromoManager::ActivePromo(PromoType promoType, bool isShowPopup, bool activeIfHome) {
  if (PrizeOwned(promoType)) return false;
  PromoData* entry = Entry(promoType);
  if (!entry) {
    engine::Log::Warn("PromoManager: {} has no pack here and is not offered", KindName(promoType));
    return false;
  }
  // Must come before the popup and Initialized, since both measure the window from this stamp.
  engine::Prefs().SetString(WindowKey(promoType), std::to_string(GameManager::GetCurrentUtcTime()));
  entry->isActiveIfFistHome = activeIfHome;
  if (isShowPopup) ShowPopupPromo(*entry);
  Initialized();
  return true;
}

// Two kinds ignore the clock: SubPack stays on, and StarterPack lasts until the player's first
// purchase. The others need an entry, no bought mark and an open window; a kind never offered has
// a start of 0, so its window is long past.
bool PromoManager::IsActive(PromoType type) const {
  if (type == PromoType::SubPack) return true;
  if (type == PromoType::StarterPack) return !InappHelper::isPurchase();
  if (IsEverBought(type)) return false;
  const PromoData* entry = Entry(type);
  if (!entry) return false;
  return GameManager::GetCurrentUtcTime() < GetTimeRemain(type) + entry->showTime * kSecondMs;
}

void PromoManager::Initialized() {
  allActivePromoData.clear();
  // Forgets the last readings, so the next frame records new ones without asking for another
  // recheck.
  lastRemaining_.fill(kUnseen);
  for (PromoData& p : allPromoData) {
    // A listed countdown is written on the next frame; until then its pill stays hidden.
    if (!IsActive(p.type)) BasePromo::SetCountdown(p.timeText.Get(), "");
    const bool active = IsActive(p.type);
    int higher = 0;
    // Counts the active rivals on the same side that outrank this entry. With two slots and
    // priorities 5, 4 and 3, the third finds two above it and is hidden.
    for (const PromoData& q : allPromoData)
      if (q.position == p.position && q.priority > p.priority && IsActive(q.type)) ++higher;
    const int limit = p.position == PositionPack::LEFT ? kLeftSlots : kRightSlots;
    const bool shown = active && higher < limit && p.showButton.Get();
    SetShown(p.showButton, shown);
    // These pointers lead into allPromoData, so that list must not grow or shrink while they are
    // in use.
    if (shown) allActivePromoData.push_back(&p);
  }
}

std::string PromoManager::ButtonCountdownText(int64_t remainingMs) {
  // The starter and subscription buttons outlive their windows: they read zero, never below.
  const int64_t remaining = std::max<int64_t>(remainingMs, 0);
  // Padded to two digits, unlike BasePromo::CountdownText: 15,600,000 ms is 4 hours and 1,200,000
  // ms over, shown as "04h:20m".
  if (remaining >= kDayMs) return fmt::format("{:02}d:{:02}h", remaining / kDayMs, remaining % kDayMs / kHourMs);
  if (remaining >= kHourMs) return fmt::format("{:02}h:{:02}m", remaining / kHourMs, remaining % kHourMs / kMinuteMs);
  return fmt::format("{:02}:{:02}", remaining / kMinuteMs, remaining % kMinuteMs / kSecondMs);
}

void PromoManager::OnFrame() {
  bool recheck = false;
  const int64_t now = GameManager::GetCurrentUtcTime();
  for (const PromoData* entry : allActivePromoData) {
    const int64_t remaining = GetTimeRemain(entry->type) + entry->showTime * kSecondMs - now;
    // The starter and subscription buttons outlive their windows; their label then goes blank.
    BasePromo::SetCountdown(entry->timeText.Get(), remaining > 0 ? ButtonCountdownText(remaining) : std::string());
    // The buttons are looked at again as each minute turns and once as a window ends, not on every
    // frame after it.
    int64_t& last = lastRemaining_[static_cast<size_t>(entry->type)];
    // Going from 120,000 to 119,984 ms moves from minute 2 to minute 1 and asks for a recheck. A
    // reading already at or below zero asks for none.
    if (last != kUnseen && last > 0 && (remaining <= 0 || remaining / kMinuteMs != last / kMinuteMs)) recheck = true;
    last = remaining;
  }
  // Left until the loop is over, because Initialized clears and refills the list being walked.
  if (recheck) Initialized();
}

// Opens at most one popup per call. Other flagged entries keep their flag and wait for a later
// call.
void PromoManager::CheckActiveIfHome() {
  PromoData* chosen = nullptr;
  for (PromoData& entry : allPromoData)
    if (entry.isActiveIfFistHome && (!chosen || entry.priority > chosen->priority)) chosen = &entry;
  if (!chosen) return;
  // Of two flagged entries of the same priority, the first in the list opens.
  chosen->isActiveIfFistHome = false;
  ShowPopupPromo(*chosen);
}

void PromoManager::ShowPopupPromo(const PromoData& entry) {
  UIManager* ui = UIManager::TryInstance();
  engine::Object* root = ui ? ui->rootOb.Get() : nullptr;
  if (!root || !engine::Assets::Exists<engine::Template>(entry.prefabDir)) {
    engine::Log::Warn("PromoManager: no pack popup \"{}\"", entry.prefabDir);
    return;
  }
  auto prefab = engine::Assets::Load<engine::Template>(entry.prefabDir);
  engine::Object* copy = engine::Instantiate(*prefab, root);
  BasePromo* pack = copy ? copy->GetComponent<BasePromo>() : nullptr;
  if (!pack) {
    engine::Log::Error("PromoManager: \"{}\" holds no pack", entry.prefabDir);
    // The copy is already in the scene by now, so it has to be removed when it holds no pack.
    if (copy) GetScene().Destroy(copy);
    return;
  }
  // A button that outlives its window (the starter and subscription packs) opens a popup without a
  // countdown, rather than one that runs out the moment it shows.
  const bool running = GameManager::GetCurrentUtcTime() < GetTimeRemain(entry.type) + entry.showTime * kSecondMs;
  // The entry's duration replaces the template's, so the popup and its button count down to the
  // same moment.
  pack->showTime = running ? entry.showTime : 0;
  pack->Show();
}

PromoManager::PromoData* PromoManager::Entry(PromoType type) {
  for (PromoData& entry : allPromoData)
    if (entry.type == type) return &entry;
  return nullptr;
}

const PromoManager::PromoData* PromoManager::Entry(PromoType type) const {
  // Shares the lookup above. The cast is harmless because that overload changes nothing and the
  // result is const again.
  return const_cast<PromoManager*>(this)->Entry(type);
}

bool PromoManager::IsEverBought(PromoType type) {
  return PlayerPrefsBase::Instance().getInt(EverBoughtKey(type), 0) == 1;
}

void PromoManager::SetEverBought(PromoType type) { PlayerPrefsBase::Instance().setInt(EverBoughtKey(type), 1); }

// Resets the window's start without touching the bought mark. SubPack and StarterPack are
// unaffected, as IsActive does not read their windows.
void PromoManager::RemovePack(PromoType type) { engine::Prefs().SetString(WindowKey(type), "0"); }

// Despite the name, this is the moment the window began, in milliseconds; callers add showTime and
// compare with the clock. A missing, unreadable or overflowing value gives 0.
int64_t PromoManager::GetTimeRemain(PromoType type) {
  const std::string text = engine::Prefs().GetString(WindowKey(type), "0");
  int64_t start = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), start);
  return parsed.ec == std::errc() ? start : 0;
}
