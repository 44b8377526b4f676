/*
 * Runs the launch sequence of the platform layer and drives the wait for a first app-open ad.
 * Creation claims the scene's single slot and records the launch; the start puts up the splash, or
 * ends it at once, and schedules the delayed jobs. From then on a frame goes through PollFirstAd,
 * which reaches doShowFirst directly or after a second of overlay, and doShowFirst either freezes
 * the game or lets it go. tcheckFirstShow, stateShowFirstAds and flagTimeScale carry that progress
 * between frames, while launch counts, dates and the more-games list are kept in stored settings.
 */
#include "platform/sdk_manager.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "data/lang/mutil_language.h"
#include "data/player/game_res.h"
#include "data/player/sdk_util.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "platform/adjust_helper.h"
#include "platform/ads_face.h"
#include "platform/game_helper.h"
#include "platform/platform_hooks.h"
#include "platform/splash_loading_ctr.h"

ENGINE_COMPONENT(SDKManager);

namespace {

constexpr int64_t kMsPerSecond = 1000;
// After the start: the session's login line, then the upload of the queued log lines, then the
// local reminders, in game seconds.
constexpr float kLoginLineSeconds = 0.05f + 2.0f;
constexpr float kLogUploadSeconds = kLoginLineSeconds + 5.0f;
constexpr float kRemindersSeconds = 10.0f;
constexpr const char* kRemindersAsset = "tables/local_notify.json";
constexpr const char* kRemindersVersionKey = "mem_ver_data_noti";
constexpr const char* kMainEntry = "treadline";
constexpr const char* kReminderIcon = "app_icon";
constexpr size_t kShortestMoreGame = 10;
constexpr size_t kFewestMoreGameParts = 5;
// Below this time scale the game counts as stopped, and its frames in real time.
constexpr float kStoppedTimeScale = 0.00001f;
constexpr int32_t kPollingFirstOpen = 2;
constexpr int32_t kDeviceAdThenInterstitial = 2;
constexpr int32_t kInterstitialThenDevice = 3;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

/// The month (1..12) and day of the month of a day of the year (1..366).
void MonthAndDay(int year, int dayOfYear, int& month, int& day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  month = 1;
  day = dayOfYear;
  // Takes off whole months until the rest fits: day 60 leaves 29 after January, which is 29
  // February in a leap year and 1 March in any other.
  for (int m = 0; m < 12; ++m) {
    const int length = kDays[m] + (m == 1 && IsLeap(year) ? 1 : 0);
    if (day <= length) return;
    day -= length;
    ++month;
  }
}

// True only when the whole text is a number; a text that does not start with one leaves value as
// it was, so a field keeps its default.
bool ReadInt(std::string_view text, int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void SDKManager::OnCreate() {
  if (instance_) {
    if (engine::Scene* scene = engine::Scene::Current()) scene->Destroy(&Obj());
    return;
  }
  instance_ = this;
  // The device facade is no scene object of its own: it is made with the platform root and starts
  // with it, so that its start, like every start, comes after every manager of the scene was made.
  GameHelper::Instance().Create();
  engine::SettingsStore& prefs = engine::Prefs();
  // The count is read before it is raised, so 0 marks the very first launch, the only one that
  // records the installed version.
  const int32_t launches = prefs.GetInt("mem_gl_count_play", 0);
  prefs.SetInt("mem_gl_count_play", launches + 1);
  if (launches == 0) prefs.SetInt("mem_ver_app_ins", kVersion);
  auto& store = mygame::sdk::PlayerPrefsBase::Instance();
  mediaType = store.getInt("mem_mediatype", kUnknownMedia);
  mediaCampain = store.getString("mem_mediacampain", "");
  mygame::sdk::GameRes::transLevelOld2New();
  const auto now =
      mygame::sdk::SdkUtil::DateTimeFromTimeStamp(mygame::sdk::SdkUtil::systemCurrentMiliseconds() / kMsPerSecond);
  int month = 0;
  int day = 0;
  MonthAndDay(now.Year(), now.DayOfYear(), month, day);
  // IsNewDay stores the date as it answers, so a second call on the same day would say no; the
  // answer is kept for OnStart.
  flagNewDay = IsNewDay(now.Year(), month, day);
}

void SDKManager::Describe(engine::Fields& fields) { fields("isShowSplashLoading", isShowSplashLoading); }

void SDKManager::OnStart() {
  // A duplicate that OnCreate turned away must not start the device facade or schedule the jobs a
  // second time.
  if (instance_ != this) return;
  GameHelper::Instance().Start();
  // The start-up ad is waited for only when the policy asks for it at the first open with polling.
  AdsFace* ads = AdsFace::Current();
  // kStopWaiting lies beyond the polling window, so PollFirstAd returns at its first comparison
  // with it from then on.
  if (!ads || ads->AdsRemoved() || ads->isShowOpenAds(true) < kPollingFirstOpen) tcheckFirstShow = kStopWaiting;
  engine::Scene* scene = Obj().GetScene();
  engine::Canvas* canvas = scene ? scene->FindComponent<engine::Canvas>() : nullptr;
  auto splash = isShowSplashLoading && canvas ? engine::Assets::Load<engine::Template>(kSplashTemplate) : nullptr;
  SplashLoadingCtr* bar = nullptr;
  if (splash) {
    engine::Object* made = engine::Instantiate(*splash, &canvas->Obj());
    bar = made ? made->GetComponent<SplashLoadingCtr>() : nullptr;
  }
  if (bar) {
    bar->showLoading(kSplashSeconds, 0, kSplashMinimumSeconds);
  } else {
    // With the splash switched off, or without a canvas or template, its end is run here, so
    // listeners and the first ad attempt do not depend on a bar.
    onSplashFinishLoding();
  }
  loadMoreGame();
  // The flag is static and outlives this object: a root created later in the same process, say
  // after midnight, does not log the event again.
  if (flagNewDay && !isLogRetenrion) {
    isLogRetenrion = true;
    AdjustHelper::LogEvent(AdjustEventName::Retention, {});
  }
  // The hook is looked up when the delay ends, not now, so one filled in the meantime is still
  // called.
  Invoke("logLogin", kLoginLineSeconds, [] {
    if (PlatformHooks::Installed().logLogin) PlatformHooks::Installed().logLogin();
  });
  Invoke("pushMemLog", kLogUploadSeconds, [] {
    if (PlatformHooks::Installed().pushMemLog) PlatformHooks::Installed().pushMemLog();
  });
  Invoke("setupLocalNotify", kRemindersSeconds, [] { setupLocalNotify(); });
}

void SDKManager::setupLocalNotify() {
  engine::SettingsStore& prefs = engine::Prefs();
  const int32_t handedOver = prefs.GetInt(kRemindersVersionKey, 0);
  GameHelper::setupEnviromentNotify(kMainEntry, kReminderIcon);
  const auto asset = engine::Assets::Load<engine::TextAsset>(kRemindersAsset);
  if (!asset) return;
  const auto data = nlohmann::json::parse(asset->text, nullptr, false);
  // Parsing is set not to throw: broken JSON gives a value that is no object and ends here too.
  // That test comes first because value() throws on anything else. A missing version is refused, a
  // missing list counts as empty.
  if (!data.is_object() || !data.value("version", nlohmann::json()).is_number_integer() ||
      !data.value("list", nlohmann::json::array()).is_array()) {
    engine::Log::Error("{}: expected {{\"version\": N, \"list\": [...]}}", kRemindersAsset);
    return;
  }
  const int32_t version = data["version"].get<int32_t>();
  if (version <= handedOver) return;
  // Recorded before the list is looked at, so an empty list of version 4 sends nothing, yet the
  // next table must be numbered 5 or higher.
  prefs.SetInt(kRemindersVersionKey, version);
  const nlohmann::json list = data.value("list", nlohmann::json::array());
  if (list.empty()) return;
  // The reminders' texts are keys, handed over in the player's language.
  nlohmann::json reminders = nlohmann::json::array();
  for (const auto& entry : list) {
    if (!entry.is_object()) {
      engine::Log::Error("{}: a reminder is not an object", kRemindersAsset);
      return;
    }
    // Starting from a copy hands on the entry's other members unchanged; only the two texts are
    // replaced.
    nlohmann::json reminder = entry;
    for (const char* text : {"titleNoti", "msgNoti"}) {
      const std::string key = entry.value(text, std::string());
      reminder[text] = MutilLanguage::getStringWithKeyNormal(key, key);
    }
    reminders.push_back(std::move(reminder));
  }
  GameHelper::setupLocalNotifyNotify(reminders.dump());
}

engine::Object* SDKManager::WaitOverlay() {
  if (engine::Object* made = PopupShowFirstAds.Get()) return made;
  engine::Scene* scene = Obj().GetScene();
  engine::Canvas* canvas = scene ? scene->FindComponent<engine::Canvas>() : nullptr;
  auto overlay = canvas ? engine::Assets::Load<engine::Template>(kWaitTemplate) : nullptr;
  if (!overlay) return nullptr;
  engine::Object* made = engine::Instantiate(*overlay, &canvas->Obj());
  PopupShowFirstAds.Reset(made);
  return made;
}

void SDKManager::ShowWait(bool adOpening) {
  engine::Object* overlay = WaitOverlay();
  if (!overlay) return;
  overlay->SetActive(true);
  // Popups added to the canvas since the overlay was made come after it, so it is moved to the end
  // at each showing.
  overlay->SetAsLastSibling();
  const auto& parts = overlay->Children();
  if (parts.size() > 1) parts[1]->SetActive(adOpening);
}

void SDKManager::HideWait() {
  if (engine::Object* overlay = PopupShowFirstAds.Get()) overlay->SetActive(false);
}

bool SDKManager::WaitShowing() const {
  const engine::Object* overlay = PopupShowFirstAds.Get();
  return overlay && overlay->ActiveInHierarchy();
}

void SDKManager::showWait4ShowFull() {
  ShowWait(true);
  // A further call starts the 90 frames anew; at 60 frames a second they last 1.5 seconds.
  isShowWaitShowfull = kWaitShowFullFrames;
}

void SDKManager::showWaitCommon() { ShowWait(false); }

void SDKManager::closeWaitShowFull() {
  // The countdown tells the two uses apart: at 0 the overlay, if it shows, came from
  // showWaitCommon and is not ours to hide.
  if (isShowWaitShowfull < 1) return;
  isShowWaitShowfull = 0;
  HideWait();
}

void SDKManager::OnFrame() {
  const engine::Time& time = Obj().GetScene()->GetTime();
  // Scaled frame time is 0 while the game is frozen, so real time keeps the play duration and the
  // ad wait moving.
  const float frameTime = time.timeScale <= kStoppedTimeScale ? time.unscaledDeltaTime : time.deltaTime;
  if (mygame::sdk::GameRes::timeStartGame > 0) mygame::sdk::GameRes::duarationPlayLv += frameTime;
  // False comes in the frame that puts up the overlay before an interstitial, so its second is
  // counted from the next frame.
  if (!PollFirstAd(frameTime)) return;
  if (stateShowFirstAds == 1) {
    timeCount4ShowFirstAds += time.unscaledDeltaTime;
    if (timeCount4ShowFirstAds >= kOverlaySeconds) {
      stateShowFirstAds = 0;
      doShowFirst(false, false);
    }
  }
  // FreezeForAd sets the counter to 1 and each frozen frame adds one, so it first exceeds 200 on
  // the 200th such frame, about 3.3 seconds at 60 frames a second. A pause that is not an ad's
  // leaves it at 0 and is never ended here.
  if (flagTimeScale > 0 && time.timeScale == 0.0f) {
    ++flagTimeScale;
    const engine::InputState& input = engine::Input();
    const bool touched = input.MouseHeld(engine::MouseButton::Left) || !input.Fingers().empty();
    if (touched && flagTimeScale > kFreezeGuardFrames) {
      // An ad that never reported its end must not hold the game for good.
      flagTimeScale = 0;
      Obj().GetScene()->SetTimeScale(1.0f);
      HideWait();
    }
  }
  if (isShowWaitShowfull < 1) return;
  if (--isShowWaitShowfull == 0) HideWait();
}

bool SDKManager::PollFirstAd(float frameTime) {
  AdsFace* ads = AdsFace::Current();
  if (!ads) return true;
  const float window = static_cast<float>(ads->OpenAdWaitFirstSeconds());
  if (tcheckFirstShow >= window) return true;
  tcheckFirstShow += frameTime;
  if (ads->InterstitialShown()) {
    tcheckFirstShow = kStopWaiting;
    return true;
  }
  // True in one frame at most, the one that crosses the window, because the next call returns
  // before reaching this line. It forces a last poll whatever the half-second pace says.
  const bool over = tcheckFirstShow >= window;
  // tpreCheck starts at -1, so the first frame already polls: 0.016 - (-1) is over 0.5. The next
  // poll comes half a second later.
  if (tcheckFirstShow - tpreCheck < kPollSeconds && !over) return true;
  tpreCheck = tcheckFirstShow;
  if (!isAllowShowFirstOpen) return true;
  const int32_t type = ads->OpenAdShowType();
  if (GameHelper::IsDeviceOpenAdType(type)) {
    if (GameHelper::isOpenAdLoaded()) {
      tcheckFirstShow = kStopWaiting;
      doShowFirst(false, false);
    } else if (!over) {
      // Before 12 seconds only the device ad is accepted; after that a ready interstitial ends the
      // wait too. A window of 12 seconds or less never gets here with it.
      if (type == kDeviceAdThenInterstitial && tcheckFirstShow >= kInterstitialFromSeconds &&
          ads->isFull4Show(true, true, true)) {
        tcheckFirstShow = kStopWaiting;
        doShowFirst(false, false);
      }
    } else if (type == kDeviceAdThenInterstitial && !ads->InterstitialShown()) {
      stateShowFirstAds = 0;
      doShowFirst(false, false);
    }
    return true;
  }
  if (ads->isFull4Show(true, true, true)) {
    // A second of "an ad is opening" first, so the interstitial does not cut in unannounced.
    tcheckFirstShow = kStopWaiting;
    stateShowFirstAds = 1;
    ShowWait(true);
    return false;
  }
  // For type 3 the interstitial had the whole window to become ready; only in its last frame is
  // the app-open ad tried instead.
  if (over && type == kInterstitialThenDevice) {
    tcheckFirstShow = kStopWaiting;
    doShowFirst(false, false);
  }
  return true;
}

bool SDKManager::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
  const AdsFace* ads = AdsFace::Current();
  // Once onFirstAdShow has cleared this flag, each later attempt ends here and leaves a running
  // freeze and the overlay alone.
  if (!isAdsShowFirsted) return false;
  if (!ads || ads->InterstitialShown()) {
    ReleaseAdFreeze(false);
    return false;
  }
  // Reached only past both guards: a refused attempt leaves the polling permission as it was.
  if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
  if (GameHelper::Instance().showAppOpenAdFirst()) {
    tcheckFirstShow = kStopWaiting;
    FreezeForAd();
    return true;
  }
  // Nothing opened, so the overlay that may have announced the ad is taken down again. Listeners
  // are not told, since this attempt announced no freeze to them.
  ReleaseAdFreeze(false);
  return false;
}

void SDKManager::onFirstAdShow() {
  tcheckFirstShow = kStopWaiting;
  isAdsShowFirsted = false;
}

void SDKManager::FreezeForAd() {
  flagTimeScale = 1;
  Obj().GetScene()->SetTimeScale(0.0f);
  if (CBPauseGame) CBPauseGame(true);
}

void SDKManager::ReleaseAdFreeze(bool tellListeners) {
  HideWait();
  // Only a freeze of ours is let go: a paused battle stays paused.
  if (flagTimeScale > 0) Obj().GetScene()->SetTimeScale(1.0f);
  flagTimeScale = 0;
  if (tellListeners && CBPauseGame) CBPauseGame(false);
}

// Runs on leaving and on returning alike, so a countdown overlay does not survive a switch of
// application.
void SDKManager::OnApplicationPause(bool) { closeWaitShowFull(); }

void SDKManager::onSplashFinishLoding() {
  // Set before the signal, so that a listener asking SplashShowing already gets false.
  splashDone_ = true;
  CBFinishloadDing.Emit();
  doShowFirst(false, false);
  // Only a policy that polls at the first open goes on asking after the splash.
  if (const AdsFace* ads = AdsFace::Current(); ads && ads->OpenAdFirstOpenRule() != kPollingFirstOpen)
    isAllowShowFirstOpen = false;
}

void SDKManager::OnDestroy() {
  // A duplicate on its way out must not unregister the root that is in use.
  if (instance_ == this) instance_ = nullptr;
}

bool SDKManager::IsNewDay(int year, int month, int day) {
  engine::SettingsStore& prefs = engine::Prefs();
  const int storedYear = prefs.GetInt("mem_year_4new", -1);
  const int storedMonth = prefs.GetInt("mem_month_4new", -1);
  const int storedDay = prefs.GetInt("mem_day_4new", -1);
  // The first differing part decides, year before month before day: 1 January 2025 is later than
  // 31 December 2024 although its month and day are smaller. With nothing stored the parts are -1
  // and any date is new.
  const bool later = year != storedYear     ? year > storedYear
                     : month != storedMonth ? month > storedMonth
                                            : day > storedDay;
  if (!later) return false;
  prefs.SetInt("mem_day_4new", day);
  prefs.SetInt("mem_month_4new", month);
  prefs.SetInt("mem_year_4new", year);
  return true;
}

void SDKManager::loadMoreGame() {
  const std::string data = engine::Prefs().GetString("my_more_game_data_mem", "");
  size_t begin = 0;
  // The last piece ends at the text's size, which moves begin one past it and stops the loop. For
  // "a;b", begin goes 0, 2, 4. An empty setting gives one empty piece, which fromString refuses.
  while (begin <= data.size()) {
    const size_t end = std::min(data.find(';', begin), data.size());
    MoreGameOb game;
    if (game.fromString(std::string_view(data).substr(begin, end - begin))) listMoreGame.push_back(std::move(game));
    begin = end + 1;
  }
}

// The parts may come in any order; an unknown one is passed over, and a missing one leaves its
// field as it was.
bool MoreGameOb::fromString(std::string_view text) {
  if (text.size() <= kShortestMoreGame) return false;
  std::vector<std::string_view> parts;
  for (size_t begin = 0; begin <= text.size();) {
    const size_t end = std::min(text.find(',', begin), text.size());
    parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  if (parts.size() < kFewestMoreGameParts) return false;
  for (std::string_view part : parts) {
    if (part.starts_with("name:"))
      gameName = part.substr(5);
    else if (part.starts_with("icon:"))
      icon = part.substr(5);
    else if (part.starts_with("gid:"))
      gameId = part.substr(4);
    else if (part.starts_with("play:"))
      ReadInt(part.substr(5), playOnClient);
    else if (part.starts_with("stic:"))
      ReadInt(part.substr(5), isStatic);
    else if (part.starts_with("ads:"))
      playAbleAds = part.substr(4);
    else if (part.starts_with("link:"))
      linkStore = part.substr(5);
  }
  return true;
}

bool SDKManager::isShowRate(int32_t level) {
  if (engine::Prefs().GetInt(kRatedKey, 0) == 1) return false;
  const std::string levels = engine::Prefs().GetString(kRateLevelsKey, kDefaultRateLevels);
  // The commas around the number keep level 3 from matching inside ",30,", so the stored list must
  // begin and end with a comma.
  return levels.find("," + std::to_string(level) + ",") != std::string::npos;
}

void SDKManager::showRate() {
  if (engine::Prefs().GetInt(kRatedKey, 0) == 1) return;
  onShowRate.Emit();
}

void SDKManager::showUpdate(int verup, int status, const std::string&, const std::string&, const std::string&,
                            const std::string&) {
  // Only the version and the status reach the listeners; the four texts are dropped.
  onShowUpdate.Emit(verup, status);
}

std::string MoreGameOb::ToString() const {
  // Six parts are written even when their values are empty, which keeps an entry above the five
  // that fromString demands. Values must hold no comma or semicolon, as these separate parts and
  // entries.
  std::string text = "name:" + gameName + ",icon:" + icon + ",gid:" + gameId + ",play:" + std::to_string(playOnClient) +
                     ",stic:" + std::to_string(isStatic) + ",ads:" + playAbleAds;
  if (!linkStore.empty()) text += ",link:" + linkStore;
  return text;
}

void SDKManager::saveMoreGame() {
  std::string data;
  for (size_t i = 0; i < listMoreGame.size(); ++i) {
    // Joined without a trailing separator; an empty list stores an empty text, which loads as no
    // games.
    if (i > 0) data += ';';
    data += listMoreGame[i].ToString();
  }
  engine::Prefs().SetString("my_more_game_data_mem", data);
}
