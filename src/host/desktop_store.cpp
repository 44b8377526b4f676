/*
 * Runs a sample store in which an order goes from Purchase to a sheet, then to Answered and
 * finally to End, each step queued in `later_` for a later frame. `open_` holds the one order
 * under way, and `orderSerial_` lets a queued step notice that its order has ended or been
 * replaced. End writes a completed order to the ledger in the settings before it tells the
 * listener. Update delivers due steps and then lets PayDays announce the current day of each
 * subscription held.
 */
#include "host/desktop_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "data/hub/hub_screen_requests.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "host/sample_store_sheet.h"

namespace host {
namespace {

constexpr int kSheetSorting = 1100;  // over the game and over the sample ads
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

// The ledger, in the settings.
constexpr const char* kOrdersKey = "sample_store_orders";
constexpr const char* kSubscriptionsKey = "sample_store_subs";  // product ids, ',' between
std::string PaidKey(const std::string& sku) { return "sample_store_paid_" + sku; }
std::string SubKey(const std::string& sku, const char* what) {
  return fmt::format("sample_store_sub_{}_{}", sku, what);
}

std::vector<std::string> SubscriptionSkus() {
  std::vector<std::string> skus;
  const std::string list = engine::Prefs().GetString(kSubscriptionsKey, "");
  size_t start = 0;
  while (start < list.size()) {
    // With no further comma `find` gives npos, which is cut to the list's length so that the last
    // id is taken too. Empty parts are skipped: "a,,b" gives a and b. An id must not contain a
    // comma itself.
    const size_t end = std::min(list.find(',', start), list.size());
    if (end > start) skus.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return skus;
}

// "gem_pack_1" reads "Gem Pack 1" on the sheet: the store's listing name of the product.
std::string ListingName(const std::string& packId) {
  std::string name;
  bool wordStart = true;
  for (char c : packId) {
    if (c == '_' || c == '.') {
      name += ' ';
      wordStart = true;
      continue;
    }
    // The cast to unsigned char matters, since toupper is undefined for a negative char.
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

template <class F>
void InScene(engine::Scene& scene, F&& call) {
  engine::Scene* game = engine::Scene::Current();
  scene.MakeCurrent();
  call();
  if (game && game != &scene) game->MakeCurrent();
}

}  // namespace

DesktopStore::DesktopStore(engine::Scene& overlay)
    : overlay_(overlay), clock_(std::make_shared<engine::SystemClock>()) {
  InScene(overlay_, [this] {
    canvas_ = overlay_.CreateObject("StoreCanvas");
    canvas_->AddComponent<engine::Canvas>()->sortingOrder = kSheetSorting;
  });
}

DesktopStore::~DesktopStore() {
  if (store::StoreFace::Installed() == this) store::StoreFace::Install(nullptr);
}

int64_t DesktopStore::Today() const {
  const int64_t ms = clock_->NowUtcMs();
  // Rounds down for times before zero as well, where plain division rounds towards zero: -1 ms
  // gives day -1, not day 0. Days turn at midnight UTC.
  return ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs;
}

int DesktopStore::PaidCount(const std::string& sku) { return engine::Prefs().GetInt(PaidKey(sku), 0); }
int DesktopStore::OrderCount() { return engine::Prefs().GetInt(kOrdersKey, 0); }

const SampleStoreSheet* DesktopStore::Sheet() const {
  return sheet_ ? sheet_->GetComponent<SampleStoreSheet>() : nullptr;
}

bool DesktopStore::HoldsSubscription(const std::string& sku) const {
  engine::SettingsStore& prefs = engine::Prefs();
  if (!prefs.HasKey(SubKey(sku, "day"))) return false;
  const int64_t start = prefs.GetInt(SubKey(sku, "day"), 0);
  // The end is exclusive: bought on day 100 for 7 days, it is held through day 106 and gone on day
  // 107.
  return Today() < start + prefs.GetInt(SubKey(sku, "days"), 0);
}

std::vector<DesktopStore::Held> DesktopStore::Subscriptions() const {
  std::vector<Held> held;
  for (const std::string& sku : SubscriptionSkus()) {
    // Expired products stay in the stored list and are filtered out here.
    if (!HoldsSubscription(sku)) continue;
    const int64_t start = engine::Prefs().GetInt(SubKey(sku, "day"), 0);
    // The first day counts as 1: with a start on day 100, day 106 gives 7.
    held.push_back({sku, static_cast<int>(Today() - start + 1), engine::Prefs().GetInt(SubKey(sku, "days"), 0)});
  }
  return held;
}

bool DesktopStore::Purchase(const store::StoreOrder& order) {
  // A refusal comes before anything is touched: an order already open stays open, and the listener
  // hears nothing.
  if (mode_ == Mode::Refuse) return false;
  // One sheet at a time: an order that was left open is dropped unpaid.
  if (open_) End(Outcome::Cancelled);
  open_ = order;
  // A new number for each order makes steps still queued for an earlier one do nothing.
  const uint64_t serial = ++orderSerial_;
  later_.Add([this, serial] {
    if (!open_ || serial != orderSerial_) return;
    ShowSheet();
    // The mode is read when the sheet goes up, not when Purchase was called. If ShowSheet failed,
    // End has already moved the serial on, and the steps queued below do nothing.
    switch (mode_) {
      case Mode::Approve:
        later_.Add([this, serial] {
          // Takes the same way as the sheet's own answer, including the wait of kAnswerFrames.
          if (serial == orderSerial_) Answered(true);
        });
        break;
      case Mode::Cancel:
        later_.Add([this, serial] {
          if (serial == orderSerial_) Answered(false);
        });
        break;
      case Mode::Fail:
        later_.Add([this, serial] {
          if (serial == orderSerial_ && open_) End(Outcome::Failed);
        });
        break;
      case Mode::Sheet:
      case Mode::Pending:
      case Mode::Refuse: break;
    }
  });
  return true;
}

void DesktopStore::ShowSheet() {
  if (sheet_) return;
  InScene(overlay_, [this] {
    if (auto prototype = engine::Assets::Load<engine::Template>(kSheetTemplate))
      sheet_ = engine::Instantiate(*prototype, canvas_);
  });
  SampleStoreSheet* sheet = sheet_ ? sheet_->GetComponent<SampleStoreSheet>() : nullptr;
  if (!sheet) {
    engine::Log::Warn("the sample store's sheet is missing; the purchase fails");
    return End(Outcome::Failed);
  }
  // `open_` must hold an order here; Purchase's queued step checks that first. Only type 2 passes
  // a period, the others pass 0.
  sheet->Fill(ListingName(open_->packId), open_->price, open_->typeInapp == 2 ? open_->periodSub : 0);
  sheet->onAnswer = [this](bool buy) { Answered(buy); };
}

void DesktopStore::CloseSheet() {
  // The member is cleared before the object is destroyed, so HoldsScreen is false from here on and
  // a second call does nothing.
  if (engine::Object* gone = std::exchange(sheet_, nullptr)) InScene(overlay_, [&] { overlay_.Destroy(gone); });
}

void DesktopStore::Answered(bool buy) {
  CloseSheet();
  if (!open_) return;
  // A pending payment never ends by itself; the game keeps waiting, as it would for a slow bank.
  if (buy && mode_ == Mode::Pending) return;
  // The sheet is already gone during this wait, so a new Purchase can replace the order; the
  // serial then keeps this answer from ending the new one.
  const uint64_t serial = orderSerial_;
  later_.Add(
      [this, serial, buy] {
        if (serial == orderSerial_ && open_) End(buy ? Outcome::Completed : Outcome::Cancelled);
      },
      kAnswerFrames);
}

void DesktopStore::End(Outcome outcome) {
  CloseSheet();
  if (!open_) return;
  // The order is moved out and `open_` emptied before the listener is called, so a Purchase made
  // from inside that call starts cleanly and is not wiped here.
  const store::StoreOrder order = std::move(*open_);
  open_.reset();
  ++orderSerial_;
  last_ = outcome;
  // With nobody to grant it (no store front), nothing is charged either.
  const bool completed = outcome == Outcome::Completed && listener_ != nullptr;
  if (outcome == Outcome::Completed && !completed) last_ = Outcome::Failed;
  std::string transaction;
  if (completed) {
    // The ledger and the game's grant are written in this same frame.
    engine::SettingsStore& prefs = engine::Prefs();
    // Numbers start at 1, so the first completed order is "sample-1"; other outcomes report an
    // empty transaction.
    const int number = prefs.GetInt(kOrdersKey, 0) + 1;
    prefs.SetInt(kOrdersKey, number);
    prefs.SetInt(PaidKey(order.sku), prefs.GetInt(PaidKey(order.sku), 0) + 1);
    transaction = fmt::format("sample-{}", number);
    if (order.typeInapp == 2) {
      // Buying again while it is held starts the period anew from today; days left over are not
      // added.
      prefs.SetInt(SubKey(order.sku, "day"), static_cast<int32_t>(Today()));
      prefs.SetInt(SubKey(order.sku, "days"), order.periodSub);
      // Day 1 is announced through SubCallback below, so PayDays starts with day 2.
      prefs.SetInt(SubKey(order.sku, "last"), 1);
      std::vector<std::string> skus = SubscriptionSkus();
      // A renewed product must stay in the list once, or Subscriptions would return it twice.
      if (std::find(skus.begin(), skus.end(), order.sku) == skus.end()) {
        skus.push_back(order.sku);
        std::string list;
        for (const std::string& sku : skus) list += (list.empty() ? "" : ",") + sku;
        prefs.SetString(kSubscriptionsKey, list);
      }
    }
  }
  if (listener_) listener_->OnPurchaseEnded(order.sku, completed, transaction);
  if (completed && order.typeInapp == 2) InappRequests::SubCallback.Emit(order.sku, 1);
}

void DesktopStore::Update() {
  later_.RunDue();
  PayDays();
}

void DesktopStore::PayDays() {
  // Nobody listening yet (the game is still starting): the day waits for a later frame.
  if (InappRequests::FakeSubDailyCallback.ListenerCount() == 0) return;
  engine::SettingsStore& prefs = engine::Prefs();
  // Subscriptions returns a list of its own, so a handler may change the ledger during the loop.
  for (const Held& held : Subscriptions()) {
    // Each day is announced at most once, and missed days are not made up: with 1 as the last and
    // the next play on day 4, only 4 is sent. A clock set back gives a smaller day and sends
    // nothing.
    if (held.day <= prefs.GetInt(SubKey(held.sku, "last"), 0)) continue;
    prefs.SetInt(SubKey(held.sku, "last"), held.day);
    InappRequests::FakeSubDailyCallback.Emit(held.sku, held.day);
  }
}

}  // namespace host
