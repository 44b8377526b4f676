#pragma once
// SDKManager: the root of the platform layer, a scene singleton. When created it counts the
// launch, records the version first installed, reads the stored install source and decides whether
// this launch is the first on a new calendar day; when it starts it loads the other-games list,
// logs the retention event once per new day, writes the session's login line to the game's own log
// (2 s in), asks that log to upload what waits (5 s later) and hands the device the local reminders
// once per new version of their table (10 s in).
//
// It also brings up the first app-open ad of a launch. Whether it may be waited for is decided at the
// start; the splash's end makes one attempt, and only a policy whose first-open setting is 2 keeps
// asking every half second until cf_open_ad_wait_first seconds after the start. An ad of the game's
// own holds the game's time still while it shows; a freeze that nothing ends is let go by a touch
// after 200 frozen frames.
//
// It also answers for the rate-the-game prompt as the result screens see it. The prompt is due at
// the configured levels; showing it asks the store's review flow, which a desktop does not have, so
// offline a request goes only to the listeners of onShowRate (tools and tests).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/per_scene.h"
#include "engine/core/signal.h"

/// One other game of the maker, from remote configuration's more-games list.
struct MoreGameOb {
  std::string gameName;
  std::string icon;
  std::string gameId;
  int32_t playOnClient = 0;
  int32_t isStatic = 0;
  std::string playAbleAds;
  std::string linkStore;

  std::string ToString() const;
  /// Reads an entry written by ToString; false for a text that cannot be one.
  bool fromString(std::string_view text);
};

class SDKManager : public engine::Component {
 public:
  /// The registered root: the first one created; null while there is none.
  static SDKManager* Instance() { return instance_; }
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  /// The end of the splash: from the splash bar, or at once when there is none.
  void onSplashFinishLoding();
  /// One attempt at the first app-open ad; true when an ad of the game's own shows and holds the
  /// game still. With isSetAllowShowFirst, polling is allowed or not by isAllow first.
  bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
  /// The device's own app-open ad opened at the first open: nothing more is waited for.
  void onFirstAdShow();
  /// An ad of the game's own holds the game's time still until it ends.
  void FreezeForAd();
  /// The ad that held the game ended: the overlay goes and time runs again; listeners of
  /// CBPauseGame hear it when told.
  void ReleaseAdFreeze(bool tellListeners);

  /// Called with true when an app-open ad freezes the game, with false when it lets go.
  std::function<void(bool)> CBPauseGame;
  /// Seconds waited for the first app-open ad; kStopWaiting ends the wait.
  float tcheckFirstShow = 0.0f;
  /// The first app-open ad of the launch may still be attempted.
  bool isAdsShowFirsted = true;
  /// tcheckFirstShow at the last poll.
  float tpreCheck = -1.0f;
  /// 0 while the game runs; from 1 up, the frames that an app-open ad has held its time still.
  int flagTimeScale = 0;
  /// 1 while the second of overlay before a start-up interstitial runs.
  int stateShowFirstAds = 0;
  /// Real seconds of that overlay so far.
  float timeCount4ShowFirstAds = 0.0f;
  static constexpr float kStopWaiting = 10000.0f;
  static constexpr float kPollSeconds = 0.5f;
  /// From this second of the wait, type 2 also takes an interstitial that is ready.
  static constexpr float kInterstitialFromSeconds = 12.0f;
  static constexpr float kOverlaySeconds = 1.0f;
  /// Frozen frames after which a touch lets the game go.
  static constexpr int kFreezeGuardFrames = 200;
  /// Whether the splash has not finished yet: from creation until its end.
  bool SplashShowing() const { return !splashDone_; }
  /// Raised when the splash finishes.
  static inline engine::Signal<> CBFinishloadDing;
  /// The splash's template, placed over the interface canvas.
  static constexpr const char* kSplashTemplate = "Popup/PopupSplashLoading";
  /// Seconds the splash bar runs; it never waits for remote configuration.
  static constexpr float kSplashSeconds = 3.0f;
  static constexpr float kSplashMinimumSeconds = 2.0f;

  /// The version number of this build, recorded as the installed one on the first launch.
  static constexpr int32_t kVersion = 35;
  /// The value of mediaType while the install source is unknown.
  static constexpr int32_t kUnknownMedia = 10;

  /// Whether a launch on this local date is the first on a new day, against the stored date; stores
  /// the date when it is. A date earlier than the stored one is not a new day.
  static bool IsNewDay(int year, int month, int day);
  /// Adds every entry of my_more_game_data_mem that reads as one to listMoreGame.
  static void loadMoreGame();
  /// Hands the device the reminders of the shipped table when its version is newer than the one
  /// handed over before; an empty list is only recorded.
  static void setupLocalNotify();

  // The wait overlay over everything while an interstitial or a purchase opens: child 0 dims the
  // screen, child 1 says that an ad is opening. It is made from its template on first use.
  /// With the ad-opening panel, for 90 frames at most.
  void showWait4ShowFull();
  /// Without the panel and without a countdown; whoever showed it hides it.
  void showWaitCommon();
  /// Ends a running countdown and hides the overlay; a plain overlay stays.
  void closeWaitShowFull();
  /// Whether the overlay shows now.
  bool WaitShowing() const;
  void HideWait();
  static constexpr const char* kWaitTemplate = "Popup/PopupShowFirstAds";
  static constexpr int kWaitShowFullFrames = 90;
  /// Frames left before the overlay hides itself; 0 = no countdown.
  int isShowWaitShowfull = 0;
  engine::Ref<engine::Object> PopupShowFirstAds;

  /// Whether the splash bar is shown at all.
  bool isShowSplashLoading = true;
  /// Whether the first app-open ad may be polled for; the splash holds it false while it runs.
  bool isAllowShowFirstOpen = true;
  /// This launch is the first on a new calendar day.
  bool flagNewDay = false;
  int32_t mediaType = kUnknownMedia;
  std::string mediaCampain;
  /// The retention event was logged in this process.
  static inline bool isLogRetenrion = false;

  /// Plain setting of the levels at which the prompt is due, as ",6,10,30,".
  static constexpr const char* kRateLevelsKey = "mem_lv_showrate";
  static constexpr const char* kDefaultRateLevels = ",6,10,30,35,40,";
  /// Plain setting set once the player has rated.
  static constexpr const char* kRatedKey = "mem_is_rated";

  /// Whether the prompt is due at this level: it is in the list and the player has not rated.
  static bool isShowRate(int32_t level);
  /// Shows the prompt unless the player already rated.
  static void showRate();
  static inline engine::Signal<> onShowRate;

  /// Offers the update to version `verup`; status 2 is an update that cannot be declined. Until the
  /// update popup is built, a request goes only to the listeners of onShowUpdate.
  static void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                         const std::string& title, const std::string& des);
  static inline engine::Signal<int, int> onShowUpdate;

  /// The other games to promote, from remote configuration.
  static inline std::vector<MoreGameOb> listMoreGame;
  /// Writes listMoreGame to the plain setting my_more_game_data_mem, the entries joined by ";".
  static void saveMoreGame();

 private:
  /// The overlay, made under the interface canvas when first wanted; null without a canvas.
  engine::Object* WaitOverlay();
  void ShowWait(bool adOpening);
  /// The per-frame poll for the first app-open ad; false when the frame's work ends here.
  bool PollFirstAd(float frameTime);

  // Registered in the scene that holds it, so that another scene starts without one.
  static inline engine::PerScene<SDKManager*> instance_{nullptr};
  bool splashDone_ = false;
};
