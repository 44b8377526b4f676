/*
 * Loads the pack catalogue, answers the screens' questions from it and runs one purchase at a time
 * from request to callback. LoadCatalogue fills listAll_ and points listCurr_ into it; questions
 * by pack id go through Find, while store results are looked up by product id in listWithSku.
 * BuyPackage parks the request in pending_ and sends an order to the store; OnPurchaseEnded
 * matches the answer by product id, applies the catalogue's effects and then calls the screen
 * back. OnCreate has to run first, as it registers the instance and loads the catalogue.
 */
#include "screens/store/inapp_helper.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "ads/ads_helper.h"
#include "data/hub/data_manager.h"
#include "data/hub/ui_vip.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/component_types.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/save/json_members.h"
#include "framework/save/persistent_data.h"
#include "framework/singleton.h"
#include "online/log_event_api.h"
#include "platform/country_code_util.h"
#include "platform/game_helper.h"

[[maybe_unused]] static const engine::ComponentType& kInappHelperType =
    engine::ComponentTypes::Register<InappHelper>("InappHelper");

using Master::SaveLoad::PersistentData;
using mygame::sdk::PlayerPrefsBase;

namespace {

constexpr const char* kIsPurchaseKey = "iap_isPurchase";
constexpr size_t kShortestCatalogue = 10;  // a text of 9 characters or fewer is no catalogue
constexpr size_t kShortNameLength = 15;

// UTC milliseconds from the scene's clock, or 0 when no scene is current. The purchase lock and
// the purchase day both use it.
int64_t NowMs() {
  engine::Scene* scene = engine::Scene::Current();
  return scene ? scene->Clock().NowUtcMs() : 0;
}

// Day of the year (1-based) of a UTC moment, plus its year × 365.
int PurchaseDay(int64_t utcMs) {
  using namespace std::chrono;
  // Rounds down to midnight UTC. For 1 February 2024 the day of the year is 31 + 1 = 32, and the
  // result is 32 + 2024 × 365 = 738792.
  const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(utcMs)));
  const year_month_day date{day};
  const sys_days newYear{date.year() / January / 1};
  const int dayOfYear = static_cast<int>((day - newYear).count()) + 1;
  return dayOfYear + static_cast<int>(date.year()) * 365;
}

}  // namespace

InappHelper* InappHelper::Instance() { return Master::SingletonPattern::Registered<InappHelper>(); }

void InappHelper::Describe(engine::Fields& fields) { fields("policyUrl", policyUrl)("termsUrl", termsUrl); }

// Registration comes before loading, so a second store front created later sees an instance and
// returns without touching the catalogue or the store listener.
void InappHelper::OnCreate() {
  if (Instance()) return;  // the first store front serves; later ones stay idle
  Master::SingletonPattern::Register(GetScene(), this);
  LoadCatalogue();
  if (store::StoreFace* face = store::StoreFace::Installed()) face->SetListener(this);
  // The lambda captures nothing and asks for the instance at call time, so it holds no pointer to
  // a destroyed store front. It accepts a product id first and a pack id second; an id that
  // matches neither gives 0.
  InappRequests::periodOf = [](const std::string& sku) {
    InappHelper* self = Instance();
    if (!self || !self->listCurr_) return 0;
    const auto found = self->listCurr_->listWithSku.find(sku);
    if (found != self->listCurr_->listWithSku.end()) return found->second->periodSub;
    const PkgObject* byId = self->Find(sku);
    return byId ? byId->periodSub : 0;
  };
}

void InappHelper::OnDestroy() {
  // Only the serving instance undoes the registration. An idle one that did so would cut the live
  // store front off from the store and from its callers.
  if (Instance() != this) return;
  Master::SingletonPattern::Register<InappHelper>(GetScene(), nullptr);
  InappRequests::periodOf = nullptr;
  if (store::StoreFace* face = store::StoreFace::Installed()) face->SetListener(nullptr);
}

// --- The catalogue ---------------------------------------------------------------------------------

void InappHelper::LoadCatalogue() {
  // listCurr_ points into listAll_, which the parser clears first, so it is reset before anything
  // is read.
  listCurr_ = nullptr;
  std::string error;
  const auto builtIn = engine::Assets::ReadText(kBuiltInCatalogue);
  std::optional<std::string> override;
  if (!PersistentData::Folder().empty()) override = engine::ReadFile(PersistentData::File(kOverrideFile));
  const std::string storedCode = engine::Prefs().GetString("mem_countryCode", "");
  // A shorter override file is passed over without a warning. A longer one has to parse and also
  // yield a country; if either step fails, the built-in text is parsed into the same listAll_,
  // replacing what the override left there.
  if (override && override->size() >= kShortestCatalogue) {
    if (InappUtil::parserDataSkus(*override, listAll_, &error) && SelectCountry(storedCode)) return;
    // An empty error here means that the text parsed but SelectCountry found neither the player's
    // country nor "default".
    engine::Log::Warn("the downloaded pack catalogue is not used ({}); the built-in one serves",
                      error.empty() ? "it has no \"default\"" : error);
    // Cleared so that the last warning does not repeat the override's reason for the built-in
    // catalogue.
    error.clear();
  }
  if (builtIn && InappUtil::parserDataSkus(*builtIn, listAll_, &error) && SelectCountry(storedCode)) return;
  engine::Log::Warn("the built-in pack catalogue cannot be read ({}); no pack can be bought",
                    error.empty() ? (builtIn ? "it has no \"default\"" : "it is missing") : error);
  listAll_.clear();
  listCurr_ = nullptr;
}

bool InappHelper::SelectCountry(const std::string& storedCode) {
  const std::string code = CountryCodeUtil::convertToCountryCode(storedCode);
  // An empty code skips the lookup and goes straight to "default", as does a code the catalogue
  // has no entry for.
  auto found = code.empty() ? listAll_.end() : listAll_.find(code);
  if (found == listAll_.end()) found = listAll_.find("default");
  listCurr_ = found == listAll_.end() ? nullptr : found->second.get();
  return listCurr_ != nullptr;
}

// The common lookup by pack id. Without a current country each id counts as unknown, so the
// callers need no check of their own. The pointer is valid until the catalogue is loaded again.
const PkgObject* InappHelper::Find(const std::string& id) const {
  if (!listCurr_) return nullptr;
  const auto found = listCurr_->listWithId.find(id);
  return found == listCurr_->listWithId.end() ? nullptr : &found->second;
}

// --- Questions of the screens ----------------------------------------------------------------------

std::string InappHelper::getPrice(const std::string& id) const {
  const PkgObject* pack = Find(id);
  if (!pack) return {};
  // The store knows a pack by its product id, so pack->sku is asked for and not the pack id. A
  // store that is not ready, or has no text for the product, leaves the catalogue's price.
  if (const store::StoreFace* face = store::StoreFace::Installed(); face && face->Ready()) {
    std::string local = face->LocalPrice(pack->sku);
    if (!local.empty()) return local;
  }
  return pack->price;
}

int InappHelper::getVipPoint(const std::string& id) const {
  const PkgObject* pack = Find(id);
  return pack ? pack->vip : 0;
}

int InappHelper::getDayReward(const std::string& id) const {
  const PkgObject* pack = Find(id);
  return pack ? pack->periodSub : 0;
}

InappRcvObject* InappHelper::getReceiver(const std::string& id) {
  const PkgObject* pack = Find(id);
  // The cast drops only the const that Find adds; the pack itself lives in a mutable map. Callers
  // need a mutable record because its getters fill their parsed maps on first use.
  return pack ? const_cast<InappRcvObject*>(&pack->rcv) : nullptr;
}

int InappHelper::getMoneyRcv(const std::string& id, const std::string& key) {
  InappRcvObject* rcv = getReceiver(id);
  return rcv ? rcv->getMoney(key) : 0;
}

int InappHelper::getItemRcv(const std::string& id, const std::string& key) {
  InappRcvObject* rcv = getReceiver(id);
  return rcv ? rcv->getItem(key) : 0;
}

const InappRcvItemsObject* InappHelper::getEquipmentRcv(const std::string& id, const std::string& key) {
  InappRcvObject* rcv = getReceiver(id);
  return rcv ? rcv->getEquipment(key) : nullptr;
}

int InappHelper::GetPurchaseDate(const std::string& id) const {
  // A pack that is not catalogued is simply not buyable: it was never bought.
  const PkgObject* pack = Find(id);
  return pack ? pack->dayPurchased : 0;
}

bool InappHelper::isPurchase() { return engine::Prefs().GetInt(kIsPurchaseKey, 0) != 0; }

std::string InappHelper::parIdItem(const std::string& storeProductId) {
  const size_t dot = storeProductId.rfind('.');
  // "com.game.gems1" gives "gems1". A name ending in '.' has nothing after it and falls through to
  // the length rule: "abc." is returned whole, and an 18-character name without a dot loses its
  // first 3.
  if (dot != std::string::npos && dot + 1 < storeProductId.size()) return storeProductId.substr(dot + 1);
  if (storeProductId.size() <= kShortNameLength) return storeProductId;
  return storeProductId.substr(storeProductId.size() - kShortNameLength);
}

void InappHelper::onclickPolicy() const {
  if (!policyUrl.empty()) GameHelper::Instance().gotoLink(policyUrl);
}

void InappHelper::onclickTermsofuse() const {
  if (!termsUrl.empty()) GameHelper::Instance().gotoLink(termsUrl);
}

// --- The price display cache -----------------------------------------------------------------------

void InappHelper::savePrice() const {
  if (!listCurr_ || PersistentData::Folder().empty()) return;
  // Builds one flat JSON object from product id to price; `first` keeps the comma away from the
  // first entry. getMemPrice reads the same shape back.
  std::string text = "{";
  bool first = true;
  for (const auto& [sku, pack] : listCurr_->listWithSku) {
    text += fmt::format("{}\"{}\":\"{}\"", first ? "" : ",", sku, pack->price);
    first = false;
  }
  text += "}";
  const auto path = PersistentData::File(kPriceCacheFile);
  std::error_code ignored;
  // The error is dropped because a folder that could not be made shows up as a failed write just
  // below.
  std::filesystem::create_directories(path.parent_path(), ignored);
  if (!engine::WriteFileAtomic(path, text)) engine::Log::Warn("the price cache could not be written");
}

void InappHelper::getMemPrice() {
  if (!listCurr_ || PersistentData::Folder().empty()) return;
  const auto text = engine::ReadFile(PersistentData::File(kPriceCacheFile));
  if (!text) return;
  const auto cached = Master::SaveLoad::ParseJsonObject(*text);
  if (!cached) return engine::Log::Warn("the price cache is not a JSON object; it is not used");
  for (const auto& [sku, price] : cached->items()) {
    // Only products of the selected country take a cached price; unknown ids and values that are
    // not strings are skipped. The price changes in memory only, and getPrice still prefers the
    // store's own.
    const auto found = listCurr_->listWithSku.find(sku);
    if (found != listCurr_->listWithSku.end() && price.is_string()) found->second->price = price.get<std::string>();
  }
}

// --- The hand-over ---------------------------------------------------------------------------------

bool InappHelper::BuyPackage(const std::string& id, const std::string& where, Done done) {
  const PkgObject* pack = Find(id);
  if (!pack) return false;
  const int64_t now = NowMs();
  // The lock is 1200 × 1000 = 1,200,000 ms. A request 10 minutes after an unanswered one is
  // refused; one after 20 minutes gets past this check.
  if (pending_ && now - pending_->startedMs < static_cast<int64_t>(kLockSeconds) * 1000) return false;
  store::StoreFace* face = store::StoreFace::Installed();
  if (!face || !face->Ready() || !face->Offers(pack->sku)) return false;
  // A purchase left hanging past the lock is given up: its screen hears that it failed.
  if (pending_) {
    // Moved out and reset before the call, so the old callback runs with no purchase pending.
    // Status 0 tells its screen to grant nothing.
    Pending stale = std::move(*pending_);
    pending_.reset();
    if (stale.done) stale.done(PurchaseCallback(0, stale.sku));
  }
  store::StoreOrder order{pack->sku, pack->id, getPrice(id), pack->typeInapp, pack->periodSub};
  // Stored before Purchase is called, so that the store's answer finds a request to match.
  pending_ = Pending{pack->id, pack->sku, where, std::move(done), now};
  // Set again here because the store face may have been installed after OnCreate, when there was
  // none to register with.
  face->SetListener(this);
  if (face->Purchase(order)) return true;
  // On a refusal the request is dropped without calling `done`; the caller learns of it from the
  // return value alone.
  pending_.reset();
  return false;
}

bool InappHelper::BuySubscription(const std::string& id, const std::string& where, Done done) {
  const PkgObject* pack = Find(id);
  const store::StoreFace* face = store::StoreFace::Installed();
  // An unknown pack or an absent store is not decided here; BuyPackage refuses both.
  if (pack && face && face->HoldsSubscription(pack->sku)) return false;
  return BuyPackage(id, where, std::move(done));
}

void InappHelper::PayVip(const std::string& id) {
  InappHelper* self = Instance();
  DataManager* data = DataManager::TryInstance();
  if (!self || !data) return;
  // The points come from the pack's own vip value, not from the vipPoint of its reward record.
  data->AddPointVip(static_cast<float>(self->getVipPoint(id)));
  UIVip::UpdateVipPoint();
}

void InappHelper::OnPurchaseEnded(const std::string& sku, bool completed, const std::string& transactionId) {
  // Only the product being waited for is accepted. As pending_ is emptied below, a second report
  // of the same purchase stops here, and its reward and callback do not run twice.
  if (!pending_ || pending_->sku != sku) {
    engine::Log::Warn("the store ended a purchase of {} that nobody waits for", sku);
    return;
  }
  // Taken out before the callback, which may start another purchase; BuyPackage would refuse it
  // while pending_ was still set.
  Pending ended = std::move(*pending_);
  pending_.reset();
  // The flag, the catalogue's effects and the log entry come before the callback, so the screen
  // refreshes itself with ad removal already applied.
  if (completed) {
    engine::Prefs().SetInt(kIsPurchaseKey, 1);
    getRewardInapp(sku);
    LogEventApi::logInApp(sku, transactionId, getPrice(ended.id), ended.where);
  }
  // The callback is optional; calling an empty std::function would throw.
  if (ended.done) ended.done(PurchaseCallback(completed ? 1 : 0, sku));
}

void InappHelper::getRewardInapp(const std::string& sku) {
  if (!listCurr_) return;
  const auto found = listCurr_->listWithSku.find(sku);
  if (found == listCurr_->listWithSku.end()) {
    engine::Log::Warn("a purchase of {}, which the catalogue does not hold", sku);
    return;
  }
  PkgObject& pack = *found->second;
  const auto removeAds = [] {
    if (AdsHelper* ads = AdsHelper::Instance()) ads->setRemoveAds();
  };
  // A subscription gets only its ad removal here; the daily-reward bookkeeping below is for the
  // other types.
  if (pack.typeInapp == 2) {
    if (pack.rcv.removeads == 1) removeAds();
    return;
  }
  // The parser leaves periodSub at 0 for non-consumables, so only consumables with a period get
  // here. The values go to the pack in memory for this session and to the stored keys for the next
  // load; the key names must match those ReadPack reads.
  if (pack.periodSub > 0) {
    pack.countRcvDaily = 1;
    pack.dayPurchased = PurchaseDay(NowMs());
    PlayerPrefsBase& store = PlayerPrefsBase::Instance();
    store.setInt("iap_" + pack.id + "_dayrcv", pack.countRcvDaily);
    store.setInt("iap_" + pack.id + "_daypur", pack.dayPurchased);
    store.setInt("iap_" + pack.id + "_dayrcvpur", pack.dayRcvFakeSub);
    engine::Log::Info("pack {} bought on day {}", pack.id, pack.dayPurchased);
  }
  if (pack.rcv.removeads == 1) removeAds();
}
