// The sample store as the driver sees it and scripts it. `store` answers what the store and the
// store front hold; `store mode ...` says how the store answers from now on; `store buy` hands a
// pack over as a screen would, and `store button` buys through a shop store button made for it. A
// player answers the sheet through its own controls (`tap storeBuy`, `tap storeCancel`).

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/hub/data_manager.h"
#include "drive/driver.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "host/desktop_store.h"
#include "host/sample_store_sheet.h"
#include "screens/store/inapp_button.h"
#include "screens/store/inapp_helper.h"

namespace drive {
namespace {

using host::DesktopStore;

// Dispatches the store command on its first word and reports the store's state, both for the bare
// command and for the `store` field of `state`. A purchase answers in two steps: `started` says at
// once whether it began, and its outcome comes through a callback that writes `heard`, which
// StoreState reads back. Only `store buy` passes that callback, so `store button` leaves `heard`
// as it was. Words that fit no form throw the usage text.
constexpr const char* kUsage =
    "usage: store | store mode sheet|approve|cancel|fail|pending|refuse | store buy PACK [WHERE] | "
    "store button PACK gold|gems AMOUNT [x2]";

// What the screens' callbacks heard, for the state: the last outcome of a hand-over of the driver's.
struct Heard {
  std::string pack;
  int status = -1;  // -1: no answer yet
  int answers = 0;
};
// Outlives the command that starts a purchase, because the callback may write here after Buy has
// returned.
Heard heard;

const char* OutcomeName(DesktopStore::Outcome outcome) {
  switch (outcome) {
    case DesktopStore::Outcome::None: return "none";
    case DesktopStore::Outcome::Completed: return "completed";
    case DesktopStore::Outcome::Cancelled: return "cancelled";
    case DesktopStore::Outcome::Failed: return "failed";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new outcome lacks a name.
  return "none";
}

// Read in both directions: Store looks up a mode by its word, StoreState a word by its mode. A new
// mode needs a row here and its word in kUsage; without the row, StoreState would leave "mode" out
// of its answer.
constexpr std::pair<const char*, DesktopStore::Mode> kModes[] = {
    {"sheet", DesktopStore::Mode::Sheet},     {"approve", DesktopStore::Mode::Approve},
    {"cancel", DesktopStore::Mode::Cancel},   {"fail", DesktopStore::Mode::Fail},
    {"pending", DesktopStore::Mode::Pending}, {"refuse", DesktopStore::Mode::Refuse}};

Json StoreState(Driver& driver) {
  DesktopStore& store = driver.Session().SampleStore();
  Json state = Json::object();
  for (const auto& [name, mode] : kModes) {
    if (store.GetMode() == mode) state["mode"] = name;
  }
  state["sheet"] = store.HoldsScreen();
  state["open"] = store.Open() ? Json(store.Open()->packId) : Json(nullptr);
  state["last"] = OutcomeName(store.LastOutcome());
  state["orders"] = DesktopStore::OrderCount();
  Json subs = Json::array();
  for (const DesktopStore::Held& held : store.Subscriptions())
    subs.push_back({{"sku", held.sku}, {"day", held.day}, {"days", held.days}});
  state["subscriptions"] = subs;
  // Without a store front, "country" and "inProgress" are absent, while a null country means that
  // the front exists but has no current list. The VIP fields below are likewise absent without a
  // data hub.
  if (InappHelper* helper = InappHelper::Instance()) {
    state["country"] = helper->listCurr() ? Json(helper->listCurr()->countryCode) : Json(nullptr);
    state["inProgress"] = helper->InProgress();
  }
  state["purchased"] = InappHelper::isPurchase();
  state["heard"] = {{"pack", heard.pack}, {"status", heard.status}, {"answers", heard.answers}};
  if (DataManager* data = DataManager::TryInstance()) {
    state["vip"] = data->Vip();
    state["vipPoints"] = data->PointVip();
  }
  return state;
}

// For commands that cannot work without the store front; StoreState asks for the instance itself,
// since it must also answer before there is one.
InappHelper& Helper() {
  InappHelper* helper = InappHelper::Instance();
  if (!helper) throw CommandError{"the game has no store front (load the main scene first)"};
  return *helper;
}

// The word "buy" is still args[0], so the pack is args[1] and the place args[2], "shop" when left
// out.
void Buy(const std::vector<std::string>& args, Json& answer) {
  if (args.size() < 2 || args.size() > 3) throw CommandError{kUsage};
  const std::string pack = args[1];
  const std::string where = args.size() == 3 ? args[2] : "shop";
  // Cleared before the purchase starts, so that a callback that runs inside the call is not
  // overwritten. The count carries on: if it was 2, a script knows that this purchase was answered
  // when it reads 3.
  heard = {pack, -1, heard.answers};
  // Holds the pack by value, since the arguments may be gone when the answer comes.
  auto done = [pack](const PurchaseCallback& result) {
    heard.pack = pack;
    heard.status = result.status;
    ++heard.answers;
  };
  InappHelper& helper = Helper();
  // Looks for the pack before at(), which throws on a missing key. A pack that is not listed, or
  // any pack while there is no current list, goes to BuyPackage.
  const bool subscription = helper.listCurr() && helper.listCurr()->listWithId.contains(pack) &&
                            helper.listCurr()->listWithId.at(pack).typeInapp == 2;
  answer["started"] = subscription ? helper.BuySubscription(pack, where, done) : helper.BuyPackage(pack, where, done);
}

void Button(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() < 4 || args.size() > 5 || (args[2] != "gold" && args[2] != "gems") ||
      (args.size() == 5 && args[4] != "x2"))
    throw CommandError{kUsage};
  const double amount = ParseNumber(args[3], "amount");
  // The range is tested first, so that a huge number is refused before the cast to int, which
  // could not hold it. The cast then finds fractions: 2.5 becomes 2, differs and is refused.
  if (amount < 0 || amount > 1'000'000 || amount != static_cast<double>(static_cast<int>(amount)))
    throw CommandError{"amount must be a whole number from 0 to 1000000"};
  // Called only for its throw, so that no button object is made when there is no store front.
  Helper();
  engine::Object* object = driver.GetScene().CreateObject("DriverStoreButton");
  auto* button = object->AddComponent<InappButton>();
  button->sku = args[1];
  button->giftAmount = static_cast<int>(amount);
  button->resType = args[2] == "gold" ? InappButton::kGold : InappButton::kGems;
  button->isX2IfFirst = args.size() == 5;
  // Asked before the click, as the purchase itself may change the answer.
  answer["firstBuy"] = button->isFirstBuy();
  // ClickBuy's effect is read from the in-progress flag: `started` is true only when the flag goes
  // from false to true across the click. With a purchase already running it is false.
  const bool busy = Helper().InProgress();
  button->ClickBuy();
  answer["started"] = !busy && Helper().InProgress();
}

void Store(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.empty()) {
    answer["store"] = StoreState(driver);
    return;
  }
  // An unknown mode word matches no row, falls past the tests below and ends in the usage error.
  if (args[0] == "mode" && args.size() == 2) {
    for (const auto& [name, mode] : kModes) {
      if (args[1] != name) continue;
      driver.Session().SampleStore().SetMode(mode);
      answer["mode"] = name;
      return;
    }
  }
  if (args[0] == "buy") return Buy(args, answer);
  if (args[0] == "button") return Button(driver, args, answer);
  throw CommandError{kUsage};
}

// Initialising this constant is what registers the command and the field; nothing else in the file
// refers to it.
const bool registered = [] {
  Driver::AddCommand("store", Store);
  Driver::AddStateField("store", [](Driver& driver, Json& state) { state["store"] = StoreState(driver); });
  return true;
}();

}  // namespace
}  // namespace drive
