#pragma once
// ObjectAdsCf: the advertising rules of one country (or of "default"): which ad kinds are on, the
// order in which networks are tried, daily caps, spacing, the level rules of interstitials, the
// app-open ad settings and the price-floor unit lists. Remote configuration builds one record per
// country; the controller keeps the player's record as the stored copy in plain settings, so the
// next launch starts with it before remote configuration arrives.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Levels startlevel..endLevel (both included) show one interstitial per deltal4Show requests.
struct IntervalLevelShowfull {
  int32_t startlevel = 0;
  int32_t endLevel = 0;
  int32_t deltal4Show = -1;  // -1: the entry did not parse
};

class ObjectAdsCf {
 public:
  explicit ObjectAdsCf(std::string code);

  /// Fills the record from the stored copy and parses its strings.
  void loadFromPlayerPrefs();
  /// Writes the stored copy.
  void saveAllConfig() const;
  /// Takes every field but the country code from `other` and parses the strings again.
  void coppyFromOther(const ObjectAdsCf& other);

  // Step strings as "cir:0,3#re:10": the rotating list, then the fallback list.
  void parSerStepBN(std::string_view step);
  void parSerStepFull(std::string_view step);
  void parSerStepGift(std::string_view step);
  void parSerStepNative(std::string_view ids);
  void parSerExcluseFull(std::string_view ids);
  /// Intervals as "1,10,3;11,50,2".
  void parserIntervalnumoverfull(std::string_view intervals);
  /// Whether small-memory devices get the in-house banner only.
  bool changeTypeBanner() const;

  /// The step string that every kind falls back to when both its lists are empty.
  static constexpr const char* kDefaultStep = "cir:3";
  /// Devices with at most this much memory count as small for the banner rule.
  static constexpr int kSmallMemoryMb = 1499;

  std::string countrycode;
  int32_t OpenAdShowtype = 4;
  int32_t OpenAdShowat = 2;
  int32_t OpenAdIsShowFirstOpen = 0;
  int32_t OpenAdDelTimeOpen = 30;
  int32_t OpenadLvshow = 3;
  int32_t OpenAdTimeWaitShowFirst = 60;
  int32_t cfLvStaticAds = 0;
  int32_t typeMyopenAd = 0;
  int32_t isChangeBNStatic = 0;
  int32_t verShowBanner = 0;
  std::string stepShowBanner = kDefaultStep;
  std::string stepFloorECPMBanner;
  std::vector<int32_t> bnStepShowCircle;
  std::vector<int32_t> bnStepShowRe;
  std::vector<int32_t> nativeStepShow;
  int32_t fullTotalOfday = 200;
  int32_t fullLevelStart = 1;
  int64_t fullTimeStart = 0;      // ms
  int64_t fullDeltatime = 30000;  // ms
  int32_t fullShowPlaying = 0;
  int32_t fullLoadAdsMobStatic = 0;
  int32_t fullDefaultNumover = 2;
  std::string stepShowFull = kDefaultStep;
  std::string intervalnumoverfull;
  std::string stepFloorECPMFull;
  std::string stepFloorECPMGift;
  std::string excluseFullrunning;
  std::vector<IntervalLevelShowfull> listIntervalShow;
  std::vector<int32_t> fullStepShowCircle;
  std::vector<int32_t> fullStepShowRe;
  std::vector<int32_t> fullExcluseShowRunning;
  int32_t isLoadMaxLow = 0;
  int32_t maskAdsStatus = 15;
  int32_t giftTotalOfday = 200;
  int64_t giftDeltatime = 5000;  // ms
  std::string stepShowGift = kDefaultStep;
  int32_t stateShowAppLlovin = 0;
  int32_t levelShowAppLovin = 10;
  int32_t tryloadApplovin = 1;
  int32_t loadOtherWhenLoadedApplovinButNotReady = 0;
  std::vector<int32_t> giftStepShowCircle;
  std::vector<int32_t> giftStepShowRe;
  int32_t typeLoadStart = 1;

 private:
  /// Parses every string field into its lists, falling back to kDefaultStep for an empty kind.
  void ParseAll(std::string_view nativeIds);
};
