// The controller's life cycle, the gates of every request, the show walks and the routing of the
// networks' results back to the game. Registry, lists, preloading and banners: ads_helper_lists.cpp.

#include "ads/ads_helper.h"
#include "data/data_hooks.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "data/player/game_res.h"
#include "data/player/sdk_util.h"
#include "engine/core/component_types.h"
#include "engine/core/fields.h"
#include "engine/core/routine.h"
#include "engine/storage/prefs.h"
#include "online/api_manager.h"
#include "platform/adjust_helper.h"
#include "platform/fir_helper.h"
#include "platform/game_helper.h"
#include "platform/sdk_manager.h"

// Keeps one controller registered and decides whether an interstitial or rewarded ad may start. A
// static entry finds the controller, the gates read the stored settings, currConfig and the
// clocks, and a walk over the adapter lists starts the first loaded network that accepts. That
// start spends a unit of the daily allowance and sets the showing flag, which the network's
// closing or failing result clears again. OnCreate must restore the policy before OnStart builds
// the lists from it, and the networks are initialised only after that.
ENGINE_COMPONENT(AdsHelper);

namespace {

// The values are bit positions in currConfig.maskAdsStatus, so renumbering them would change which
// kinds a stored policy switches on.
enum AdKind { kBanner = 0, kInterstitial = 1, kRewarded = 2 };

// Verdicts of the checkShow functions. kNoMatch and kRefused end a request without loading
// anything, kPreloadFirst only loads, and kShow walks the lists.
constexpr int kNoMatch = 0, kRefused = -1, kPreloadFirst = 2, kShow = 1;
constexpr int kGiftStarted = 0, kGiftCapOrSpacing = -1, kGiftNoneReady = -2, kGiftOtherShowing = -3,
              kGiftSwitchedOff = -4;
constexpr int64_t kMsPerMinute = 60000;
constexpr int64_t kMsPerSecond = 1000;
constexpr int kMinutesPerHour = 60;

int64_t Now() { return mygame::sdk::SdkUtil::systemCurrentMiliseconds(); }
int64_t NowMinutes() { return Now() / kMsPerMinute; }
engine::SettingsStore& Store() { return engine::Prefs(); }

// The online time of the last successful fetch: its server minute and the device minute it came in.
int64_t onlineServerMinutes = -1;
int64_t onlineDeviceMinutes = -1;

// Both minutes are taken at the same moment, so the device clock is used only to measure how long
// ago the server time was learned, not as the time itself. Until the first call both stay -1,
// which isRemoveAdsInterval reads as unknown.
void TakeOnlineTime(int64_t serverMs) {
  onlineServerMinutes = serverMs / kMsPerMinute;
  onlineDeviceMinutes = NowMinutes();
}

// The callable is taken by value on purpose: the coroutine frame keeps its own copy across the
// wait, while a reference would dangle once the caller's temporary is gone.
engine::Routine AfterRealSeconds(float seconds, std::function<void()> call) {
  co_await engine::RealSeconds(seconds);
  call();
}

bool Holds(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void AdsHelper::Describe(engine::Fields& fields) {
  fields("adsAdmobMy", adsAdmobMy)("adsAdmobMyLower", adsAdmobMyLower)("adsFb", adsFb)("adsUnity", adsUnity);
  fields("adsIron", adsIron)("adsApplovinMax", adsApplovinMax)("adsApplovinMaxLow", adsApplovinMaxLow);
  fields("adsMopb", adsMopb);
  fields("isFullLoadStart", isFullLoadStart)("isGiftLoadStart", isGiftLoadStart);
  fields("isFullLoadWhenClose", isFullLoadWhenClose)("isGiftLoadWhenClose", isGiftLoadWhenClose);
  fields("OpenAdIdAndroid", OpenAdIdAndroid);
}

// --- Life cycle ------------------------------------------------------------------------------------

void AdsHelper::OnCreate() {
  // A second component leaves the registered one alone. It also does nothing in OnStart, because
  // current_ is not this.
  if (current_) return;
  current_ = this;
  Register();
  cfStatusRemoveAdsInterval = 1;
  countTotalShowAds = Store().GetInt("mem_count_to_show", 0);
  currConfig.loadFromPlayerPrefs();
  adsConfigAllRegion.clear();
  adsConfigAllRegion.insert_or_assign("default", currConfig);
  isAdsShowing = isChangeToStaticAds = isShowFulled = isInitSuc = isWaitShowBanner = false;
  // The first launch writes the time and later launches read it back, so fullTimeStart counts from
  // the first launch and not from the current one. It is stored in seconds because a millisecond
  // time does not fit the 32-bit setting.
  if (Store().HasKey("mem_topen_game")) {
    timeOpenGame = static_cast<int64_t>(Store().GetInt("mem_topen_game", 0)) * kMsPerSecond;
  } else {
    timeOpenGame = Now();
    Store().SetInt("mem_topen_game", static_cast<int32_t>(timeOpenGame / kMsPerSecond));
  }
  // Provisional full allowances; checkTotalShowGiftFull replaces them in OnStart with what is left
  // of the day.
  countFullShowOfDay = currConfig.fullTotalOfday;
  countGiftShowOfDay = currConfig.giftTotalOfday;
  if (isRemoveAds() == 1) GameHelper::setRemoveAds4OpenAds(1);
}

void AdsHelper::OnStart() {
  if (current_ != this) return;
  idxBNShowCircle = idxFullShowCircle = idxGiftShowCircle = 0;
  idxBNLoad = idxFullLoad = idxGiftLoad = 0;
  countBNLoad = countFullLoad = countGiftLoad = 0;
  typeBn = -1;
  checkTotalShowGiftFull();
  initListBN();
  initListFull();
  initListGift();
  initListNative();
  // The tracking-permission question exists only on the other platform; here it never holds the
  // networks back.
  initAds();
  // Banner requests that arrive before this wait ends are remembered through isWaitShowBanner and
  // served here with the last stored position and size.
  StartRoutine(AfterRealSeconds(kStartUpWaitSeconds, [this] {
    isInitSuc = true;
    if (isWaitShowBanner) DoShowBanner(bnLocation, bnOrien, bannerWidth, dxCenter);
  }));
  countTryCheckRemoveInterval = 0;
  checkRemoveAdsInterval();
}

void AdsHelper::OnDestroy() {
  // Only the registered component may clear the slot; the end of a duplicate must not unregister
  // the one in use.
  if (current_ == this) current_ = nullptr;
}

void AdsHelper::initAds() {
  // Initialisation and the start-up preload run once per component, however often this public
  // method is called.
  if (isinitCall) return;
  isinitCall = true;
  for (auto& [id, adapter] : listAds) adapter->InitAds();
  if (isShowOpenAds(true) > 0) GameHelper::loadAppOpenAdFull4First();
  StartRoutine(AfterRealSeconds(kPreloadAfterInitSeconds, [this] {
    loadOpenAd();
    if (isFullLoadStart) loadFull4ThisTurn(false, kStartUpPreloadLevel, false, nullptr);
    if (isGiftLoadStart) loadGift4ThisTurn(kStartUpPreloadLevel, nullptr);
  }));
}

// The counts hold the shows still allowed today, not those already made: with a cap of 10 and 3
// shows started, the stored value is 7. StartFull and StartGift save each decrement, so a restart
// does not refill the allowance; only a new day does.
void AdsHelper::checkTotalShowGiftFull() {
  countFullShowOfDay = Store().GetInt("mem_ads_count_showFull", currConfig.fullTotalOfday);
  countGiftShowOfDay = Store().GetInt("mem_ads_count_showGift", currConfig.giftTotalOfday);
  SDKManager* platform = SDKManager::Instance();
  if (!platform || !platform->flagNewDay) return;
  countFullShowOfDay = currConfig.fullTotalOfday;
  countGiftShowOfDay = currConfig.giftTotalOfday;
  Store().SetInt("mem_ads_count_showFull", countFullShowOfDay);
  Store().SetInt("mem_ads_count_showGift", countGiftShowOfDay);
}

void AdsHelper::configWithRegion() {
  auto found = adsConfigAllRegion.find(GameHelper::Instance().countryCode);
  if (found == adsConfigAllRegion.end()) found = adsConfigAllRegion.find(GameHelper::CountryDefault);
  if (found != adsConfigAllRegion.end()) currConfig = found->second;
  // Saving and rebuilding both work from currConfig, so they must follow the choice of region
  // above.
  currConfig.saveAllConfig();
  initListBN();
  initListFull();
  initListGift();
  initListNative();
  if (currConfig.OpenAdShowat == -1) return;
  GameHelper::configAppOpenAd(currConfig.OpenAdShowtype, currConfig.OpenAdShowat, currConfig.OpenAdIsShowFirstOpen,
                              currConfig.OpenAdDelTimeOpen, Store().GetString("mem_df0_open_id", OpenAdIdAndroid));
  if (isDisableAds(kBanner)) hideBanner(0);
}

// --- Gates -----------------------------------------------------------------------------------------

bool AdsHelper::isDisableAds(int kind) const { return (currConfig.maskAdsStatus & (1 << kind)) == 0; }

// A local pause measured by the device clock alone, unlike the timed removal below. Opened at
// minute 1000, it holds up to and including minute 1240.
bool AdsHelper::isNoAdsTime() const {
  // Never opened is closed, whatever the clock says (a clock near 1970 would otherwise read as
  // inside a window that opened at minute 0).
  if (!Store().HasKey("time_start_noads_fi")) return false;
  return NowMinutes() - Store().GetInt("time_start_noads_fi", 0) <= kNoAdsWindowMinutes;
}

bool AdsHelper::isRemoveAdsInterval() const {
  const int64_t length = Store().GetInt("ads_remove_inval", 0);
  if (length <= 0 || onlineServerMinutes <= 0 || cfStatusRemoveAdsInterval != 1) return false;
  const int64_t now = NowMinutes();
  if (onlineDeviceMinutes >= now) return false;
  // What was left at the moment of the fetch. A removal of 120 minutes begun at server minute 1000
  // and fetched at 1030 leaves 90, so it holds while fewer than 90 device minutes have passed
  // since that fetch.
  const int64_t remaining = length + Store().GetInt("ads_remove_inval_tbegin", 0) - onlineServerMinutes;
  return remaining > 0 && now - onlineDeviceMinutes < remaining;
}

// A splash request is held back only by the five-second spacing; level, time since first launch
// and daily allowance do not apply to it. For the others the order matters: the spacing is tested
// last, so kPreloadFirst is given only to a request that nothing but time holds back.
int AdsHelper::checkShowFull(bool isSplash, int32_t level) const {
  const int64_t now = Now();
  if (isSplash) return now - tFullShow > kSplashSpacingMs ? kShow : kNoMatch;
  if (level < currConfig.fullLevelStart || now - timeOpenGame < currConfig.fullTimeStart) return kNoMatch;
  if (countFullShowOfDay <= 0) return kRefused;
  // tFullShow is set when a show starts and again when it closes or fails, so the spacing runs
  // from the end of the last ad. With fullDeltatime at 30000, a request 12 seconds after the close
  // preloads and one after 30 seconds may show.
  if (now - tFullShow < currConfig.fullDeltatime) return kPreloadFirst;
  return kShow;
}

int AdsHelper::checkShowGift() const {
  if (countGiftShowOfDay <= 0) return kRefused;
  if (Now() - tGiftShow < currConfig.giftDeltatime) return kPreloadFirst;
  return kShow;
}

// Both ends of a range are included and the first matching range wins, so the order of the list
// decides between overlapping ones. If levels 1 to 10 have interval 3, level 10 gets 3, and level
// 11 gets the default unless another range covers it.
int32_t AdsHelper::IntervalFor(int32_t level) const {
  for (const IntervalLevelShowfull& interval : currConfig.listIntervalShow) {
    if (interval.startlevel <= level && level <= interval.endLevel) return interval.deltal4Show;
  }
  return currConfig.fullDefaultNumover;
}

// Affects loading only: an ad this network already has can still be shown. With levelShowAppLovin
// at 10 and the state at 2, levels up to 10 skip the load and level 11 allows it. The last
// condition keeps the network in use when the interstitial lists offer no alternative.
bool AdsHelper::SkipSecondNetwork(const AdsBase* adapter, int32_t level) const {
  const bool others = !listStepShowFullRe.empty() || listStepShowFullCircle.size() > 1;
  return adapter->adsType == kSecondMediationNetwork && currConfig.stateShowAppLlovin == 2 &&
         currConfig.levelShowAppLovin >= level && others;
}

int32_t AdsHelper::isRemoveAds() { return Store().GetInt("key_mem_rm_ads", 0); }

// --- Interstitials ---------------------------------------------------------------------------------

bool AdsHelper::showFull(bool isSplash, int32_t level, bool isShowOnPlaying, bool isExcluse,
                         const std::string& showWhere, bool isShowLoad, bool ischecknumover, const AdCallBack& cb) {
  // Emitted before any gate, so listeners also hear requests that are refused or that find no
  // controller.
  onShowFullRequest.Emit(showWhere);
  AdsHelper* self = Instance();
  return self &&
         self->DoShowFull(isSplash, level, isShowOnPlaying, isExcluse, showWhere, isShowLoad, ischecknumover, cb);
}

bool AdsHelper::DoShowFull(bool isSplash, int32_t level, bool isShowOnPlaying, bool isExcluse,
                           const std::string& showWhere, bool isShowLoad, bool ischecknumover, const AdCallBack& cb) {
  if (isRemoveAds() == 1 || isNoAdsTime() || isRemoveAdsInterval() || isDisableAds(kInterstitial)) return false;
  if (isShowOnPlaying && currConfig.fullShowPlaying != 1) return false;
  // The guard expires 30 seconds after the start of the show, so a network that never reports the
  // close cannot block advertising for the rest of the run.
  if (isAdsShowing) {
    if (Now() - tShowAdsCheckContinue < kShowingGuardMs) return false;
    isAdsShowing = false;
  }
  // Requests stopped by the gates above are not counted. With interval 3 and the counter at 0, the
  // first two requests return false and the third goes on. The counter goes back to 0 only when a
  // show starts, so after a failed attempt the next request does not wait out the interval again.
  if (!isSplash && ischecknumover) {
    ++deltaloverCountFull;
    if (deltaloverCountFull < IntervalFor(level)) return false;
  }
  const int verdict = checkShowFull(isSplash, level);
  if (verdict == kNoMatch || verdict == kRefused) return false;
  if (verdict == kShow) {
    FIRhelper::logEvent("show_ads_full_call");
    if (showWhere == "OpenAds") FIRhelper::logEvent("show_ads_full_open_call");
    fullIsloadWhenErr = true;
    // The callback and level are set before the walk because the adapters' results are sent to
    // _cbFullShow and the walk reads levelCurr4Full. If no network starts, the callback is dropped
    // below.
    _cbFullShow = cb;
    levelCurr4Full = level;
    const std::vector<int32_t>* excluded = isShowOnPlaying || isExcluse ? &currConfig.fullExcluseShowRunning : nullptr;
    if (showFullCircle(isSplash, showWhere, excluded, isShowLoad)) {
      isFullCallMissCB = false;
      deltaloverCountFull = 0;
      CountStartedShow(true);
      return true;
    }
    _cbFullShow = nullptr;
  }
  // Reached when the spacing has not yet passed or when no network started, so that a later
  // request may find an ad loaded.
  loadFull4ThisTurn(isSplash, level, ischecknumover, nullptr);
  return false;
}

bool AdsHelper::showFullCircle(bool isSplash, const std::string& where, const std::vector<int32_t>* excluded,
                               bool isShowLoad) {
  isAdsShowing = false;
  // The step count is fixed up front, which gives an unchanged list one turn per entry even though
  // the index wraps. The size is read again inside the loop, so a list that shrinks meanwhile is
  // not overrun.
  const size_t steps = listStepShowFullCircle.size();
  for (size_t step = 0; step < steps && !listStepShowFullCircle.empty(); ++step) {
    if (idxFullShowCircle >= static_cast<int32_t>(listStepShowFullCircle.size())) idxFullShowCircle = 0;
    AdsBase* entry = listStepShowFullCircle[static_cast<size_t>(idxFullShowCircle)];
    // Advanced before the attempt, so the next request begins after the network tried last,
    // whether or not it showed. With three entries, index 2 is tried and 0 is stored.
    idxFullShowCircle = (idxFullShowCircle + 1) % static_cast<int32_t>(listStepShowFullCircle.size());
    const bool loaded = entry->getFullLoaded(isSplash) > 0;
    // An excluded network is neither shown nor loaded here. The exception is the second mediation
    // network, whose loaded ad is judged by its sub-type: if 6 is excluded but the loaded sub-type
    // is not, the ad may still run.
    if (excluded && Holds(*excluded, entry->adsType) &&
        !(entry->adsType == kSecondMediationNetwork && loaded && !Holds(*excluded, entry->adsFullSubType)))
      continue;
    if (loaded) {
      if (StartFull(entry, isSplash, where, isShowLoad)) return true;
      continue;  // it said loaded but would not show: as good as not loaded
    }
    if (fullIsloadWhenErr && !SkipSecondNetwork(entry, levelCurr4Full)) entry->loadFull(isSplash, nullptr);
  }
  // The walk uses a copy, so a rebuild of the member list during a show call cannot invalidate the
  // iteration.
  for (AdsBase* entry : std::vector<AdsBase*>(listStepShowFullRe)) {
    if (entry->getFullLoaded(isSplash) > 0 && StartFull(entry, isSplash, where, isShowLoad)) return true;
  }
  return false;
}

bool AdsHelper::StartFull(AdsBase* adapter, bool isSplash, const std::string& where, bool) {
  // A network that refuses the show has shown nothing: the day's count, the spacing and the
  // showing guard stay as they were, and the walk goes on to the next network.
  if (!adapter->showFull(isSplash, [ref = engine::Ref<AdsHelper>(this)](AD_State state) {
        if (AdsHelper* self = ref.Get()) self->OnShowResult(true, state);
      }))
    return false;
  // A splash show is not stopped by the daily allowance, so the count may already be 0 here; the
  // test keeps it from going negative.
  if (countFullShowOfDay > 0) Store().SetInt("mem_ads_count_showFull", --countFullShowOfDay);
  isShowFulled = true;
  isAdsShowing = true;
  GameHelper::Instance().setFlagAdShowing();
  // Remembers the kind of the last started show, 0 for interstitial and 1 for rewarded;
  // waitStatusAdsShowErr uses it to choose the callback.
  typeFullGift = 0;
  tFullShow = tShowAdsCheckContinue = Now();
  FIRhelper::logEvent("show_ads_full");
  if (where == "OpenAds") FIRhelper::logEvent("show_ads_full_open");
  FIRhelper::logEvent(fmt::format("show_ads_full_{}", adapter->adsType));
  FIRhelper::logEvent("show_ads_total");
  logCountTotal();
  return true;
}

bool AdsHelper::checkFullWillShow(bool isSplash, int32_t level, bool isShowOnPlaying, bool isExcluse,
                                  bool ischecknumover) {
  if (isRemoveAds() == 1 || isNoAdsTime() || isDisableAds(kInterstitial)) return false;
  if (isShowOnPlaying && currConfig.fullShowPlaying != 1) return false;
  if (isAdsShowing) {
    if (Now() - tShowAdsCheckContinue < kShowingGuardMs) return false;
    isAdsShowing = false;
  }
  // DoShowFull raises the counter before comparing; the added 1 gives the same answer here without
  // changing it.
  if (!isSplash && ischecknumover && deltaloverCountFull + 1 < IntervalFor(level)) return false;
  return checkShowFull(isSplash, level) == kShow && isFull4Show(isSplash, true, isExcluse);
}

bool AdsHelper::isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) {
  auto ready = [&](AdsBase* entry) {
    if (isExcluse && Holds(currConfig.fullExcluseShowRunning, entry->adsType)) return false;
    return entry->getFullLoaded(isOpenAds) > 0;
  };
  // Fallback networks count when the caller asks for all of them or when the rotation is empty.
  if (std::any_of(listStepShowFullCircle.begin(), listStepShowFullCircle.end(), ready)) return true;
  return (isAll || listStepShowFullCircle.empty()) &&
         std::any_of(listStepShowFullRe.begin(), listStepShowFullRe.end(), ready);
}

// --- Rewarded ads ----------------------------------------------------------------------------------

int AdsHelper::showGift(int32_t lv, const std::string& showWhere, const AdCallBack& cb) {
  onShowGiftRequest.Emit(showWhere);
  AdsHelper* self = Instance();
  // Without a controller the caller gets the same answer as when no network is ready, and cb is
  // not called.
  return self ? self->DoShowGift(lv, showWhere, cb) : kGiftNoneReady;
}

int AdsHelper::DoShowGift(int32_t lv, const std::string&, const AdCallBack& cb) {
  // Removing ads does not touch rewarded ads: the player asks for them.
  if (isDisableAds(kRewarded)) return kGiftSwitchedOff;
  if (isAdsShowing) {
    if (Now() - tShowAdsCheckContinue < kShowingGuardMs) return kGiftOtherShowing;
    isAdsShowing = false;
  }
  // Stored before the walk, since showGiftCircle passes it to SkipSecondNetwork.
  levelCurr4Gift = lv;
  const int verdict = checkShowGift();
  if (verdict == kRefused) return kGiftCapOrSpacing;
  if (verdict == kPreloadFirst) {
    loadGift4ThisTurn(lv, nullptr);
    return kGiftCapOrSpacing;
  }
  FIRhelper::logEvent("show_ads_reward_call");
  giftIsloadWhenErr = true;
  _cbGiftShow = cb;
  if (showGiftCircle()) {
    isGiftCallMissCB = false;
    CountStartedShow(false);
    return kGiftStarted;
  }
  _cbGiftShow = nullptr;
  loadGift4ThisTurn(lv, nullptr);
  return kGiftNoneReady;
}

// The same rotation as showFullCircle, but without an exclusion list.
bool AdsHelper::showGiftCircle() {
  isAdsShowing = false;
  const size_t steps = listStepShowGiftCircle.size();
  for (size_t step = 0; step < steps && !listStepShowGiftCircle.empty(); ++step) {
    if (idxGiftShowCircle >= static_cast<int32_t>(listStepShowGiftCircle.size())) idxGiftShowCircle = 0;
    AdsBase* entry = listStepShowGiftCircle[static_cast<size_t>(idxGiftShowCircle)];
    idxGiftShowCircle = (idxGiftShowCircle + 1) % static_cast<int32_t>(listStepShowGiftCircle.size());
    if (entry->getGiftLoaded()) {
      if (StartGift(entry)) return true;
      continue;
    }
    if (giftIsloadWhenErr && !SkipSecondNetwork(entry, levelCurr4Gift)) entry->loadGift(nullptr);
  }
  for (AdsBase* entry : std::vector<AdsBase*>(listStepShowGiftRe)) {
    if (entry->getGiftLoaded() && StartGift(entry)) return true;
  }
  return false;
}

bool AdsHelper::StartGift(AdsBase* adapter) {
  if (!adapter->showGift([ref = engine::Ref<AdsHelper>(this)](AD_State state) {
        if (AdsHelper* self = ref.Get()) self->OnShowResult(false, state);
      }))
    return false;
  if (countGiftShowOfDay > 0) Store().SetInt("mem_ads_count_showGift", --countGiftShowOfDay);
  isAdsShowing = true;
  GameHelper::Instance().setFlagAdShowing();
  typeFullGift = 1;
  tGiftShow = tShowAdsCheckContinue = Now();
  FIRhelper::logEvent("show_ads_reward");
  FIRhelper::logEvent(fmt::format("show_ads_reward_{}", adapter->adsType));
  FIRhelper::logEvent("show_ads_total");
  logCountTotal();
  return true;
}

bool AdsHelper::isGift4Show(bool isAll) {
  if (isDisableAds(kRewarded)) return false;
  auto ready = [](AdsBase* entry) { return entry->getGiftLoaded(); };
  if (std::any_of(listStepShowGiftCircle.begin(), listStepShowGiftCircle.end(), ready)) return true;
  return (isAll || listStepShowGiftCircle.empty()) &&
         std::any_of(listStepShowGiftRe.begin(), listStepShowGiftRe.end(), ready);
}

// --- Results ---------------------------------------------------------------------------------------

void AdsHelper::CountStartedShow(bool full) {
  // These totals are not reset by a new day. They feed the score in checkLogVipAds, so they must
  // be saved before it is called.
  const char* key = full ? "count_full_4_point" : "count_gift_4_point";
  const int32_t shown = Store().GetInt(key, 0) + 1;
  Store().SetInt(key, shown);
  Store().SetInt(full ? "analy_pr_countShowAdsFull" : "analy_pr_countShowAdsGift", shown);
  checkLogVipAds();
  AdjustHelper::LogEvent(full ? AdjustEventName::AdsFull : AdjustEventName::AdsGift, {});
  AdjustHelper::LogEvent(AdjustEventName::AdsTotal, {});
  // A network that has not reported the end of its show by then is reported as silent.
  StartRoutine(AfterRealSeconds(kMissingCallbackSeconds, [this, full] {
    if (full)
      waitCheckCbFullErr();
    else
      waitCheckCbGiftErr();
  }));
}

// Only a failure or a close ends the show; other states, a reward among them, pass through without
// touching the flags. The callback is kept after the close, so a state that arrives later can
// still be delivered.
void AdsHelper::OnShowResult(bool full, AD_State state) {
  if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
    isAdsShowing = false;
    GameHelper::Instance().setFlagAdShowing();
    (full ? isFullCallMissCB : isGiftCallMissCB) = true;
    (full ? statuschekAdsFullErr : statuschekAdsGiftErr) = 0;
    (full ? tFullShow : tGiftShow) = Now();
  }
  Report(full ? _cbFullShow : _cbGiftShow, state);
}

// A true flag means the show has ended or its silence was already reported. This limits
// AD_SHOW_MISS_CB to one per show, whether the timer or waitStatusAdsShowErr comes first.
void AdsHelper::waitCheckCbFullErr() {
  if (isFullCallMissCB) return;
  isFullCallMissCB = true;
  Report(_cbFullShow, AD_State::AD_SHOW_MISS_CB);
}

void AdsHelper::waitCheckCbGiftErr() {
  if (isGiftCallMissCB) return;
  isGiftCallMissCB = true;
  Report(_cbGiftShow, AD_State::AD_SHOW_MISS_CB);
}

void AdsHelper::waitStatusAdsShowErr() {
  const bool full = typeFullGift == 0;
  (full ? statuschekAdsFullErr : statuschekAdsGiftErr) = 0;
  if (full)
    waitCheckCbFullErr();
  else
    waitCheckCbGiftErr();
}

void AdsHelper::waitStatusAdsCloseErr() { waitStatusAdsShowErr(); }

void AdsHelper::logCountTotal() {
  ++countTotalShowAds;
  Store().SetInt("mem_count_to_show", countTotalShowAds);
  FIRhelper::logEvent(fmt::format("show_ads_total_{:03}", countTotalShowAds));
}

void AdsHelper::checkLogVipAds() {
  // A rewarded show scores 3 points and an interstitial 2. Four rewarded and three interstitials
  // make 18, which is above 15 and rounds down to the step 15, logged as SR_015. The stored level
  // keeps the same step from being logged again until the score reaches 20.
  const int32_t points = 3 * Store().GetInt("count_gift_4_point", 0) + 2 * Store().GetInt("count_full_4_point", 0);
  if (points <= LowPoint4LogVipAds) return;
  const int32_t level = points / StepPoint4LogVipAds * StepPoint4LogVipAds;
  if (level == Store().GetInt("point_last_log_vipads", 0)) return;
  Store().SetInt("point_last_log_vipads", level);
  FIRhelper::logEvent(fmt::format("SR_{:03}", level));
}

// --- Removal of ads --------------------------------------------------------------------------------

void AdsHelper::setRemoveAds() {
  // The flag is stored, so the next launch finds it in OnCreate and passes it on to the app-open
  // ads again.
  Store().SetInt("key_mem_rm_ads", 1);
  GameHelper::setRemoveAds4OpenAds(1);
  hideBanner(0);
  hideBanner(1);
}

void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, const std::function<void(bool)>& result) {
  onRemoveAdsRequest.Emit(timeIntervalInHour);
  ApiManager::Instance().getTimeOnline([timeIntervalInHour, result](bool ok, int64_t time) {
    if (ok) {
      // Must come first, as the beginning stored below is taken from onlineServerMinutes. A new
      // removal replaces the old length and beginning instead of adding to them, and a failed
      // fetch leaves both unchanged. Two hours are stored as 120.
      TakeOnlineTime(time);
      Store().SetInt("ads_remove_inval", timeIntervalInHour * kMinutesPerHour);
      Store().SetInt("ads_remove_inval_tbegin", static_cast<int32_t>(onlineServerMinutes));
    }
    if (result) result(ok);
  });
}

void AdsHelper::checkRemoveAdsInterval() {
  // Without a stored removal there is nothing to confirm, so the online time is not requested.
  if (Store().GetInt("ads_remove_inval", 0) <= 0) return;
  ApiManager::Instance().getTimeOnline([ref = engine::Ref<AdsHelper>(this)](bool ok, int64_t time) {
    AdsHelper* self = ref.Get();
    if (!self) return;
    if (ok) {
      TakeOnlineTime(time);
    } else if (self->countTryCheckRemoveInterval++ < kRemoveIntervalAttempts) {
      // The counter passes at 0, 1 and 2, so the first fetch is followed by at most three more,
      // each a minute after the last failure. Until one succeeds, this run does not apply the
      // stored removal.
      self->StartRoutine(AfterRealSeconds(kRemoveIntervalRetrySeconds, [self] { self->checkRemoveAdsInterval(); }));
    }
  });
}

void AdsHelper::setStartTimeNoAds() { Store().SetInt("time_start_noads_fi", static_cast<int32_t>(NowMinutes())); }

void AdsHelper::clearCurrAds() {
  for (auto& [id, adapter] : listAds) {
    adapter->clearCurrFull();
    adapter->clearCurrGift();
  }
}

// Starts the interstitial spacing as if an ad had just been shown, without using up the daily
// allowance.
void AdsHelper::setTimeShowFull() { tFullShow = Now(); }

void AdsHelper::reinit() {
  initListBN();
  initListFull();
  initListGift();
  initListNative();
}

// --- App-open hooks --------------------------------------------------------------------------------

int32_t AdsHelper::isShowOpenAds(bool isShowFirst) {
  // Reads the stored settings and not currConfig; a missing or non-positive threshold means off.
  // With a threshold of 3, two plays still give 0 and the third goes on to the level test.
  const int32_t showAt = Store().GetInt("cf_open_ad_showat", -1);
  if (showAt <= 0 || Store().GetInt("mem_gl_count_play", 0) < showAt) return 0;
  if (mygame::sdk::GameRes::LevelCommon() < Store().GetInt("cf_open_ad_level_show", 3)) return 0;
  // For a first opening the stored rule itself is returned, so callers should test for a value
  // above 0, as initAds does.
  return isShowFirst ? Store().GetInt("cf_open_ad_show_firstopen", 0) : 1;
}

// The house app-open ad is not part of this game yet, so it never loads nor shows.
bool AdsHelper::showOpenAd(const AdCallBack&) { return false; }
void AdsHelper::loadOpenAd() {}

void AdsHelper::onShowMyAdsOpen() {
  isShowMyopenAd = true;
  if (isShowBanner) HideBannersOf(0, false);
}

void AdsHelper::onHideMyAdsOpen() {
  isShowMyopenAd = false;
  // Brings the banner back with its last position, orientation, width and offset, and only if one
  // is still marked as shown.
  if (isShowBanner) DoShowBanner(bnLocation, bnOrien, bannerWidth, dxCenter);
}

namespace {

// The initialiser runs for its side effect during static initialisation, so the hook is filled
// before any controller exists. The constant only gives it a place to run.
const bool kFillsDataHooks = [] {
  DataHooks::Installed().removeAdsWithTimeInterval = [](int hours, std::function<void(bool)> result) {
    AdsHelper::removeAdsWithTimeInterval(hours, result);
  };
  return true;
}();

}  // namespace
