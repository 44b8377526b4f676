// The controller's mediation core: the registry of adapters by network id, the rotating and
// fallback lists of each ad kind built from the policy in force, the preload walks over those
// lists, and the banner with its walk and its periodic reload.

#include <algorithm>
#include <utility>

#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "data/player/sdk_util.h"
#include "engine/core/routine.h"
#include "engine/storage/prefs.h"
#include "platform/fir_helper.h"

namespace {

constexpr int32_t kInHouse = 0, kInHouseLow = 10, kSecondMediationLow = 11;
constexpr size_t kMinLowUnitId = 4;  // ids of at least this length are real units
constexpr size_t kMinStaticUnitId = 6;
constexpr size_t kMinHouseBanner = 6;

int64_t Now() { return mygame::sdk::SdkUtil::systemCurrentMiliseconds(); }

bool Contains(const std::vector<AdsBase*>& list, const AdsBase* adapter) {
  return std::find(list.begin(), list.end(), adapter) != list.end();
}

// An index out of range restarts at 0 instead of being taken modulo the size: 3 in a list of 2
// becomes 0, not 1. An empty list also gives 0, so a caller still has to test for emptiness before
// it indexes.
void Wrap(int32_t& index, size_t size) {
  if (index < 0 || static_cast<size_t>(index) >= size) index = 0;
}

}  // namespace

// Empty slots are left out. The slot order matters, because BuildList falls back on enabled
// adapters in this order.
void AdsHelper::Register() {
  listAds.clear();
  for (engine::Ref<AdsBase>* slot :
       {&adsAdmobMy, &adsAdmobMyLower, &adsFb, &adsUnity, &adsIron, &adsApplovinMax, &adsApplovinMaxLow, &adsMopb}) {
    if (AdsBase* adapter = slot->Get()) listAds.emplace_back(adapter->adsType, adapter);
  }
}

AdsBase* AdsHelper::Adapter(int32_t adsType) const {
  for (const auto& [id, adapter] : listAds)
    if (id == adsType) return adapter;
  return nullptr;
}

// Turns the policy's ids into adapters, keeping their order and repeats. Say the ids are 3, 5, 3
// and 8, where 3 is enabled, 5 is disabled and 8 is not registered: the list becomes 3, 3, so that
// network takes two turns. The rotation index survives a rebuild if it still fits the new circle.
void AdsHelper::BuildList(const std::vector<int32_t>& circleIds, const std::vector<int32_t>& fallbackIds,
                          std::vector<AdsBase*>& circle, std::vector<AdsBase*>& fallback, int32_t& rotation) {
  // While any network is enabled only enabled ones count; with none enabled every registered id does.
  const bool anyEnabled = std::any_of(listAds.begin(), listAds.end(), [](const auto& e) { return e.second->isEnable; });
  auto take = [&](const std::vector<int32_t>& ids, std::vector<AdsBase*>& list) {
    list.clear();
    for (int32_t id : ids) {
      AdsBase* adapter = Adapter(id);
      if (adapter && (!anyEnabled || adapter->isEnable)) list.push_back(adapter);
    }
  };
  take(circleIds, circle);
  // If the policy leaves no usable network, all enabled adapters rotate instead; with none enabled
  // the circle stays empty. The fallback list has no such substitute.
  if (circle.empty()) {
    for (const auto& [id, adapter] : listAds)
      if (adapter->isEnable) circle.push_back(adapter);
  }
  take(fallbackIds, fallback);
  Wrap(rotation, circle.size());
}

void AdsHelper::initListBN() {
  BuildList(currConfig.bnStepShowCircle, currConfig.bnStepShowRe, listStepShowBNCircle, listStepShowBNRe,
            idxBNShowCircle);
  initMyBanner();
}

void AdsHelper::initListGift() {
  BuildList(currConfig.giftStepShowCircle, currConfig.giftStepShowRe, listStepShowGiftCircle, listStepShowGiftRe,
            idxGiftShowCircle);
}

void AdsHelper::initListFull() {
  BuildList(currConfig.fullStepShowCircle, currConfig.fullStepShowRe, listStepShowFullCircle, listStepShowFullRe,
            idxFullShowCircle);
  AdsBase* inHouse = Adapter(kInHouse);
  if (isChangeToStaticAds && inHouse && inHouse->isEnable) {
    // The static mode shows the in-house network's static unit first; the policy's first other
    // network leads the fallback list.
    AdsBase* firstOther = nullptr;
    for (AdsBase* adapter : listStepShowFullCircle)
      if (adapter != inHouse && !firstOther) firstOther = adapter;
    // This discards the old circle, so firstOther has to be picked before it. A circle of A,
    // in-house, B with a fallback of B ends as a circle of in-house alone and a fallback of A, B.
    listStepShowFullCircle = {inHouse};
    if (firstOther && !Contains(listStepShowFullRe, firstOther))
      listStepShowFullRe.insert(listStepShowFullRe.begin(), firstOther);
    Wrap(idxFullShowCircle, listStepShowFullCircle.size());
  }
}

void AdsHelper::initListNative() {
  listStepShowNative.clear();
  if (AdsBase* inHouse = Adapter(kInHouse)) listStepShowNative.push_back(inHouse);
}

// Splits the stored text at semicolons and drops empty pieces: pic;;shop gives pic as the image
// and shop as the action, and further pieces are ignored. A text that is too short or has fewer
// than two pieces leaves both fields unchanged.
void AdsHelper::initMyBanner() {
  const std::string value = engine::Prefs().GetString("key_my_banner", "");
  if (value.size() < kMinHouseBanner) return;
  std::vector<std::string> parts;
  size_t begin = 0;
  while (begin <= value.size()) {
    const size_t end = std::min(value.find(';', begin), value.size());
    if (end > begin) parts.push_back(value.substr(begin, end - begin));
    begin = end + 1;
  }
  if (parts.size() < 2) return;
  imgBanner = parts[0];
  actionBanner = parts[1];
}

// Static mode holds up to and including level cfLvStaticAds: with 5, level 5 can switch it on and
// level 6 switches it off. The full lists are rebuilt at each switch because initListFull reads
// isChangeToStaticAds.
void AdsHelper::checkStaticAdsFull(int32_t lv) {
  if (isChangeToStaticAds) {
    if (currConfig.cfLvStaticAds < lv) {
      isChangeToStaticAds = false;
      initListFull();
    }
    return;
  }
  AdsBase* inHouse = Adapter(kInHouse);
  if (inHouse && inHouse->isEnable && currConfig.fullLoadAdsMobStatic == 1 && currConfig.cfLvStaticAds >= lv &&
      inHouse->getSplashId().size() >= kMinStaticUnitId) {
    isChangeToStaticAds = true;
    initListFull();
  }
}

// --- Preloading ------------------------------------------------------------------------------------

void AdsHelper::StartLoadWalk(std::vector<AdsBase*>& circle, std::vector<AdsBase*>& fallback, int32_t rotation,
                              int32_t& idx, int32_t& step, int32_t& count) {
  // The walk covers the circle once, starting at the show rotation, and NextInWalk then moves it
  // to the fallback list. With three entries and a rotation of 2 the order is 2, 0, 1. The
  // rotation is passed by value, so loading does not change the show order.
  if (!circle.empty()) {
    idx = rotation;
    step = 0;
    count = static_cast<int32_t>(circle.size());
  } else {
    idx = 0;
    step = 1;
    count = static_cast<int32_t>(fallback.size());
  }
}

void AdsHelper::loadFull4ThisTurn(bool isSplash, int32_t level, bool ischecknumover, AdCallBack cb) {
  // One callback is held at a time: a new request drops the earlier one even when it is itself
  // refused below. Refusals answer cb directly.
  _cbFullLoad = nullptr;
  if (isRemoveAds() == 1 || isNoAdsTime() || isDisableAds(1)) return Report(cb, AD_State::AD_LOAD_FAIL);
  // Has to come before the lists are read, since it may rebuild them and change the circle's size.
  checkStaticAdsFull(level);
  // With an interval of 3, a deltaloverCountFull of 0 or 1 is refused and 2 passes.
  if (ischecknumover && !isSplash && deltaloverCountFull + 1 < IntervalFor(level))
    return Report(cb, AD_State::AD_LOAD_FAIL);
  // Preloading begins at half the configured start time, so an ad is ready when the time comes.
  const bool due =
      isSplash || (level >= currConfig.fullLevelStart && 2 * (Now() - timeOpenGame) >= currConfig.fullTimeStart);
  // A fullTimeStart of 60000 lets loads begin 30000 ms after timeOpenGame. A splash load skips the
  // level and time conditions but still needs some of the day's allowance.
  if (!due || countFullShowOfDay <= 0) return Report(cb, AD_State::AD_LOAD_FAIL);
  _cbFullLoad = std::move(cb);
  if (listStepShowFullCircle.empty() && listStepShowFullRe.empty()) initListFull();
  Wrap(idxFullShowCircle, listStepShowFullCircle.size());
  StartLoadWalk(listStepShowFullCircle, listStepShowFullRe, idxFullShowCircle, idxFullLoad, stepFullLoad,
                countFullLoad);
  auto listed = [this](const AdsBase* a) {
    return Contains(listStepShowFullCircle, a) || Contains(listStepShowFullRe, a);
  };
  // These side loads pass a null callback and use none of the walk's attempts, so the caller's
  // answer comes from the walk alone.
  if (AdsBase* inHouse = Adapter(kInHouse); inHouse && listed(inHouse)) inHouse->loadFull(isSplash, nullptr);
  if (AdsBase* low = Adapter(kInHouseLow); low && isSplash) low->loadFull(true, nullptr);
  if (AdsBase* maxLow = Adapter(kSecondMediationLow);
      maxLow && listed(maxLow) && maxLow->getFullId().size() >= kMinLowUnitId && currConfig.isLoadMaxLow == 1)
    maxLow->loadFull(isSplash, nullptr);
  loadFullCircle(isSplash, level);
}

void AdsHelper::loadGift4ThisTurn(int32_t lv, AdCallBack cb) {
  // Removing ads leaves rewarded ads, and so their preloading, alone.
  if (isDisableAds(2) || countGiftShowOfDay <= 0) return;
  _cbGiftLoad = std::move(cb);
  if (listStepShowGiftCircle.empty() && listStepShowGiftRe.empty()) initListGift();
  Wrap(idxGiftShowCircle, listStepShowGiftCircle.size());
  StartLoadWalk(listStepShowGiftCircle, listStepShowGiftRe, idxGiftShowCircle, idxGiftLoad, stepGiftLoad,
                countGiftLoad);
  auto listed = [this](const AdsBase* a) {
    return Contains(listStepShowGiftCircle, a) || Contains(listStepShowGiftRe, a);
  };
  if (AdsBase* inHouse = Adapter(kInHouse); inHouse && listed(inHouse)) inHouse->loadGift(nullptr);
  if (AdsBase* maxLow = Adapter(kSecondMediationLow);
      maxLow && listed(maxLow) && maxLow->getGiftId().size() >= kMinLowUnitId && currConfig.isLoadMaxLow == 1)
    maxLow->loadGift(nullptr);
  loadGiftCircle(lv);
}

namespace {

// One step of a load walk: the entry to try, or null when the walk has run out. Advances the
// position, uses an attempt and moves from the rotating list to the fallback list when due.
AdsBase* NextInWalk(std::vector<AdsBase*>& circle, std::vector<AdsBase*>& fallback, int32_t& idx, int32_t& step,
                    int32_t& count) {
  if (count <= 0) return nullptr;
  // Bound before step changes below, so the last attempt on the circle still reads the circle.
  // With a circle of 2 and a fallback of 1, three calls return two circle entries and one fallback
  // entry, and the fourth returns null.
  std::vector<AdsBase*>& list = step == 0 ? circle : fallback;
  const int32_t p = idx;
  idx = p + 1 >= static_cast<int32_t>(list.size()) ? 0 : p + 1;
  --count;
  if (step == 0 && count <= 0) {
    step = 1;
    idx = 0;
    count = static_cast<int32_t>(fallback.size());
  }
  // The walk continues from network answers, and the lists can be rebuilt between two of them. A
  // position beyond a shortened list ends the walk instead of reading past the end.
  if (p < 0 || p >= static_cast<int32_t>(list.size())) return nullptr;
  return list[static_cast<size_t>(p)];
}

}  // namespace

// Tries one entry per call and is called again after a failure, until a load succeeds or
// NextInWalk returns null. The position is kept in members, so these calls share one walk.
void AdsHelper::loadFullCircle(bool isSplash, int32_t lv) {
  level4ApplovinFull = lv;
  AdsBase* entry = NextInWalk(listStepShowFullCircle, listStepShowFullRe, idxFullLoad, stepFullLoad, countFullLoad);
  // The exchange empties the field before the callback runs, so the callback is answered once and
  // may start a new request whose own callback is not wiped afterwards.
  if (!entry) return Report(std::exchange(_cbFullLoad, nullptr), AD_State::AD_LOAD_FAIL);
  auto self = engine::Ref<AdsHelper>(this);
  // A skipped entry has already used its attempt. The next step goes through the queue, so it runs
  // after this call has returned instead of nesting inside it.
  if (SkipSecondNetwork(entry, lv)) {
    AdsProcessCB::Enqueue([self, isSplash, lv] {
      if (AdsHelper* helper = self.Get()) helper->loadFullCircle(isSplash, lv);
    });
    return;
  }
  entry->loadFull(isSplash, [self, isSplash, lv](AD_State state) {
    AdsHelper* helper = self.Get();
    if (!helper) return;
    if (state != AD_State::AD_LOAD_OK)
      helper->loadFullCircle(isSplash, lv);
    else
      Report(std::exchange(helper->_cbFullLoad, nullptr), AD_State::AD_LOAD_OK);
  });
}

void AdsHelper::loadGiftCircle(int32_t lv) {
  level4ApplovinGift = lv;
  AdsBase* entry = NextInWalk(listStepShowGiftCircle, listStepShowGiftRe, idxGiftLoad, stepGiftLoad, countGiftLoad);
  if (!entry) return Report(std::exchange(_cbGiftLoad, nullptr), AD_State::AD_LOAD_FAIL);
  auto self = engine::Ref<AdsHelper>(this);
  if (SkipSecondNetwork(entry, lv)) {
    AdsProcessCB::Enqueue([self, lv] {
      if (AdsHelper* helper = self.Get()) helper->loadGiftCircle(lv);
    });
    return;
  }
  // The rewarded walk moves on for the two states tested below and takes any other as loaded,
  // whereas the interstitial walk accepts AD_LOAD_OK alone.
  entry->loadGift([self, lv](AD_State state) {
    AdsHelper* helper = self.Get();
    if (!helper) return;
    // A rewarded ad that is loaded but not ready to show is no use yet.
    if (state == AD_State::AD_LOAD_FAIL || state == AD_State::AD_LOAD_OK_WAIT)
      helper->loadGiftCircle(lv);
    else
      Report(std::exchange(helper->_cbGiftLoad, nullptr), AD_State::AD_LOAD_OK);
  });
}

// --- Banner ----------------------------------------------------------------------------------------

void AdsHelper::showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int32_t width, float offset) {
  if (AdsHelper* self = Instance()) self->DoShowBanner(location, orien, width, offset);
}

void AdsHelper::hideBanner(int32_t type) {
  if (AdsHelper* self = Instance()) self->HideBannersOf(type, false);
}

void AdsHelper::destroyBanner(int32_t type) {
  if (AdsHelper* self = Instance()) self->HideBannersOf(type, true);
}

void AdsHelper::HideBannersOf(int32_t type, bool destroy) {
  // Cleared before the adapters are called: a banner load that fails from now on finds
  // isShowBanner false and does not try the next network.
  isShowBanner = false;
  isWaitShowBanner = false;
  for (auto& [id, adapter] : listAds) {
    adapter->hideBanner(type);
    if (destroy) adapter->destroyBanner(type);
  }
}

void AdsHelper::DoShowBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int32_t width, float offset) {
  if (isRemoveAds() == 1 || isNoAdsTime() || isDisableAds(0)) return;
  if (mygame::sdk::SdkUtil::getAndroidBuildVersion() < engine::Prefs().GetInt("android_build_ver_show_bn", 0)) return;
  typeBn = 0;
  bnLocation = location;
  bnOrien = orien;
  bannerWidth = width;
  dxCenter = offset;
  isShowBanner = true;
  if (listStepShowBNCircle.empty() && listStepShowBNRe.empty()) initListBN();
  Wrap(idxBNShowCircle, listStepShowBNCircle.size());
  idxBNLoad = 0;
  if (!listStepShowBNCircle.empty()) {
    stepBNLoad = 0;
    countBNLoad = static_cast<int32_t>(listStepShowBNCircle.size());
  } else {
    stepBNLoad = 1;
    countBNLoad = static_cast<int32_t>(listStepShowBNRe.size());
  }
  // The walk is set up but no adapter is called yet; isWaitShowBanner records that the request is
  // outstanding.
  if (!isInitSuc || isShowMyopenAd) {
    isWaitShowBanner = true;
    return;
  }
  isWaitShowBanner = false;
  showBNCircle(typeBn);
}

void AdsHelper::showBNCircle(int32_t type) {
  if (!isCallReloadBanner) {
    isCallReloadBanner = true;
    tbnLoadFail = tbnLoadOk = Now();
    InvokeRepeating("ReloadBanner", kBannerReloadSeconds, kBannerReloadSeconds, [this] { ReloadBannerTick(); });
  }
  AdsBase* entry = nullptr;
  if (countBNLoad > 0) {
    if (stepBNLoad == 0 && !listStepShowBNCircle.empty()) {
      Wrap(idxBNShowCircle, listStepShowBNCircle.size());
      entry = listStepShowBNCircle[static_cast<size_t>(idxBNShowCircle)];
      // Each attempt moves the show rotation itself, so the next request starts with the network
      // after the last one tried. From index 1 of three the order is 1, 2, 0, and then the
      // fallback list starts at 0.
      idxBNShowCircle = (idxBNShowCircle + 1) % static_cast<int32_t>(listStepShowBNCircle.size());
      if (--countBNLoad <= 0) {
        stepBNLoad = 1;
        idxBNLoad = 0;
        countBNLoad = static_cast<int32_t>(listStepShowBNRe.size());
      }
    } else if (stepBNLoad == 1 && !listStepShowBNRe.empty()) {
      Wrap(idxBNLoad, listStepShowBNRe.size());
      entry = listStepShowBNRe[static_cast<size_t>(idxBNLoad)];
      idxBNLoad = (idxBNLoad + 1) % static_cast<int32_t>(listStepShowBNRe.size());
      --countBNLoad;
    }
  }
  if (!entry) {
    FIRhelper::logEvent("ErrShowBanner");
    return;
  }
  entry->showBanner(
      type, static_cast<int32_t>(bnLocation), bannerWidth,
      [self = engine::Ref<AdsHelper>(this), type](AD_State state) {
        AdsHelper* helper = self.Get();
        if (!helper) return;
        if (state == AD_State::AD_LOAD_FAIL && helper->isShowBanner)
          helper->showBNCircle(type);
        else if (state == AD_State::AD_LOAD_OK || state == AD_State::AD_SHOW)
          helper->stateMybanner = -1;
      },
      dxCenter);
}

void AdsHelper::ReloadBannerTick() {
  if (isRemoveAds() == 1) {
    CancelInvoke("ReloadBanner");
    return;
  }
  const int64_t now = Now();
  if (statusLoadBanner == 1 && now - tbnLoadOk > kBannerFreshMs) {
    statusLoadBanner = 0;
    tbnLoadOk = tbnLoadFail = now;
  } else if (statusLoadBanner == -1 && now - tbnLoadFail > kBannerRetryMs && !isLoadBannerok) {
    statusLoadBanner = 0;
    tbnLoadFail = now;
    if (isShowBanner) {
      // HideBannersOf clears isShowBanner, and DoShowBanner sets it again only once its own checks
      // pass. Restoring it here keeps the request alive when those checks refuse.
      const bool wanted = isShowBanner;
      HideBannersOf(0, true);
      isShowBanner = wanted;
      DoShowBanner(bnLocation, bnOrien, bannerWidth, dxCenter);
    }
  }
}

void AdsHelper::onBannerLoadOk(int32_t) {
  tbnLoadOk = tbnLoadFail = Now();
  statusLoadBanner = 1;
  isLoadBannerok = true;
}

void AdsHelper::onBannerLoadFail(int32_t) {
  // Further failures do not move tbnLoadFail, so the retry wait runs from the first: after
  // failures at 0 s and 10 s it is measured from 0 s. ReloadBannerTick puts the status back to 0,
  // which lets the next failure set a new time.
  if (statusLoadBanner == -1) return;
  tbnLoadFail = Now();
  statusLoadBanner = -1;
}
