#include "app/game_session.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <unistd.h>

#include "ads/game_ads_bridge.h"
#include "ads/mediation_network.h"
#include "data/lang/mutil_language.h"
#include "data/player/sdk_util.h"
#include "data/tables/game_tables.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "engine/frame/frame.h"
#include "engine/platform/input.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_key.h"
#include "framework/save/persistent_data.h"
#include "host/desktop_analytics.h"
#include "host/desktop_device.h"
#include "host/desktop_mediation_network.h"
#include "host/desktop_remote_config.h"
#include "host/desktop_store.h"
#include "platform/device_service.h"
#include "platform/game_helper.h"
#include "platform/outside_services.h"

namespace app {
namespace {

// How long the last save at exit may keep trying, against a lock held elsewhere for a moment.
constexpr auto kExitSaveTime = std::chrono::seconds(2);
constexpr auto kExitSaveRetry = std::chrono::milliseconds(50);

// The data folder's files that the session opens itself; the store and the folder see to theirs.
constexpr const char* kLogFile = "treadline.log";
constexpr const char* kAnalyticsFile = "analytics.jsonl";

std::string DescribeStart(const engine::SettingsStore::OpenResult& opened, const engine::DataFolder& folder) {
  using Recovery = engine::SettingsStore::Recovery;
  switch (opened.recovery) {
    case Recovery::FromLastGood:
      return fmt::format(
          "The saved settings were damaged ({}); they were set aside as {} and the game goes on "
          "from the copy kept at the last good start.",
          opened.damage, opened.damagedCopy.filename().string());
    case Recovery::StartedEmpty:
      return fmt::format(
          "The saved settings were damaged ({}) and no good copy was left; they were set aside as {} "
          "and the game starts afresh.",
          opened.damage, opened.damagedCopy.filename().string());
    case Recovery::None: break;
  }
  if (!opened.ok) {
    return fmt::format(
        "The saved settings cannot be opened now ({}); the game runs, keeps this run's progress in memory "
        "and saves it once it can.",
        opened.error);
  }
  if (!folder.WriteProblem().empty()) {
    return fmt::format("The game {}; it keeps this run's progress in memory and saves it once it can.",
                       folder.WriteProblem());
  }
  return {};
}

int SystemMemoryMb() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<int>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

std::unique_ptr<GameSession> GameSession::Start(const SessionOptions& options, std::string& error) {
  auto session = std::unique_ptr<GameSession>(new GameSession());
  // A file that passes the size limit fails its write instead of ending the game, like a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  if (!session->folder_.Claim(options.dataDir.value_or(std::filesystem::path{}))) {
    error = session->folder_.Error();
    return nullptr;
  }
  // A FIFO here would hang the start, a link would send the writes elsewhere: such files go aside.
  for (const char* name : {kLogFile, kAnalyticsFile, host::DesktopDevice::kDeviceIdFile}) {
    engine::SetAsideUnlessPlain(session->folder_.File(name));
  }
  engine::Log::SetFile(session->folder_.File(kLogFile));
  Master::SaveLoad::PersistentData::SetFolder(session->folder_.Path());
  // The store warns once itself, naming the files, whatever it found; also when the folder cannot be
  // written (read-only, a full disk), which only the saves need.
  const auto opened = session->store_.Open(session->folder_.File("settings.db"));
  session->notice_ = DescribeStart(opened, session->folder_);
  engine::InstallPrefs(&session->store_);
  engine::InstallInput(&session->input_);

  // The outside services of a desktop: remote configuration from a file or an address the player
  // gave, analytics into a file of the data folder.
  const bool ownFile = options.remoteConfig.empty();
  session->remoteConfig_ = std::make_unique<host::DesktopRemoteConfig>(
      ownFile ? session->folder_.File(kRemoteConfigFile).string() : options.remoteConfig, ownFile);
  session->analytics_ = std::make_unique<host::DesktopAnalytics>(session->folder_.File(kAnalyticsFile));
  platform::OutsideServices services;
  services.remoteConfig = session->remoteConfig_.get();
  services.analytics = session->analytics_.get();
  services.attribution = session->analytics_.get();
  platform::OutsideServices::Install(services);
  session->device_ = std::make_unique<host::DesktopDevice>(options.locale, session->folder_.Path());
  platform::DeviceService::Install(session->device_.get());

  engine::Assets::SetRoots(options.assetRoots);
  // Interface texts by key come from the current language's table.
  engine::Texts::SetLookup(&MutilLanguage::TextOfKey);
  // Templates check their text keys as they load, so the language's table comes first.
  MutilLanguage::Reset();
  MutilLanguage::Instance()->initRes();
  // The content tables are read once, before any manager starts and asks the data hub for them.
  data::tables::GameTables::Get();
  std::vector<std::string> soundRoots;
  for (const auto& root : options.assetRoots) soundRoots.push_back(root.string());
  engine::Audio::SetRoots(std::move(soundRoots));
  if (options.sound) engine::Audio::Open();

  // The ads' own scene comes before the game's, so that the game's is the current one.
  session->adNetwork_ = std::make_unique<host::DesktopMediationNetwork>();
  ads::MediationNetwork::Install(session->adNetwork_.get());
  session->sampleStore_ = std::make_unique<host::DesktopStore>(session->adNetwork_->Overlay());
  store::StoreFace::Install(session->sampleStore_.get());
  session->scene_ = std::make_unique<engine::Scene>();
  if (options.clockUtcMs) {
    session->clockStart_ = *options.clockUtcMs;
    session->manualClock_ = std::make_shared<engine::ManualClock>(*options.clockUtcMs);
    session->scene_->SetClock(session->manualClock_);
    session->adNetwork_->SetClock(session->manualClock_);
    session->sampleStore_->SetClock(session->manualClock_);
  }
  session->scene_->Rng().Seed(options.seed.value_or(std::random_device{}()));
  session->memoryMb_ = SystemMemoryMb();
  session->SetScreen({0, 0}, 0.0f);
  return session;
}

// Everything that Start installed for the process goes with the session, so that the next one in
// the same process (a test, a second game) starts as the first did.
GameSession::~GameSession() {
  if (scene_) scene_.reset();
  sampleStore_.reset();
  adNetwork_.reset();
  platform::OutsideServices::Install({});
  platform::DeviceService::Install(nullptr);
  data::tables::GameTables::Use(nullptr);
  MutilLanguage::Reset();
  engine::Texts::SetLookup({});
  SaveAtExit();
  engine::Assets::SetRoots({});
  mygame::sdk::SdkUtil::SetDeviceFacts({});
  Master::SaveLoad::PersistentData::SetFolder({});
  engine::InstallPrefs(nullptr);
  engine::InstallInput(nullptr);
  engine::Audio::Close();
  engine::Audio::SetRoots({});
  engine::Log::SetFile({});
}

std::string GameSession::SaveAtExit() {
  const auto until = std::chrono::steady_clock::now() + kExitSaveTime;
  while (!store_.CommitNow() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(kExitSaveRetry);
  if (!store_.HasPendingChanges()) return {};
  std::string message = fmt::format("the progress of this run could not be saved ({})", store_.SaveProblem());
  if (message != exitWarning_) engine::Log::Warn("{}", message);
  exitWarning_ = message;
  return message;
}

bool GameSession::LoadMainScene() {
  auto main = engine::Assets::Load<engine::Template>(kMainScene);
  if (!main) return false;
  engine::Instantiate(*main);
  // Again, now that the data hub is there to take its local texts.
  MutilLanguage::Instance()->initRes();
  return true;
}

void GameSession::Tick() {
  adNetwork_->Update();
  adHolds_ = adNetwork_->HoldsScreen();
  HoldSound(Suspended());
  if (!Suspended()) {
    // The services' answers reach the game at the start of a frame, also at time scale 0.
    platform::OutsideServices::Update();
    device_->Update();
    // The store's answers come at the start of a frame too; what they grant is saved with it.
    sampleStore_->Update();
    scene_->Tick();
  }
  ++ticks_;
  // The driver's clock moves with the ticks, 1/60 s each, without drifting.
  if (manualClock_) manualClock_->Set(clockStart_ + ticks_ * 1000 / 60);
  store_.Commit();
  engine::Audio::Update();
}

void GameSession::SetScreen(glm::ivec2 pixels, float dpi) {
  mygame::sdk::DeviceFacts facts;
  facts.systemMemoryMb = memoryMb_;
  facts.screenWidth = pixels.x;
  facts.screenHeight = pixels.y;
  facts.dpi = dpi;
  mygame::sdk::SdkUtil::SetDeviceFacts(facts);
}

void GameSession::SetSuspended(bool suspended) {
  suspended_ = suspended;
  HoldSound(Suspended());
}

void GameSession::HoldSound(bool hold) {
  if (hold == soundHeld_) return;
  soundHeld_ = hold;
  if (hold)
    engine::Audio::Pause();
  else if (!paused_)
    engine::Audio::Resume();
}

bool GameSession::OverlayHolds() const { return adNetwork_->HoldsScreen() || sampleStore_->HoldsScreen(); }

engine::Scene& GameSession::InputScene() { return OverlayHolds() ? adNetwork_->Overlay() : *scene_; }

void GameSession::FeedInput(const std::vector<engine::InputEvent>& events, glm::vec2 drawableSize) {
  // A full-screen ad or the store's sheet takes every touch and key; the game sees none of them meanwhile.
  const bool toAd = OverlayHolds();
  static const std::vector<engine::InputEvent> kNone;
  engine::FeedInterface(*scene_, toAd ? kNone : events, drawableSize);
  engine::FeedInterface(adNetwork_->Overlay(), toAd ? events : kNone, drawableSize);
  scene_->MakeCurrent();
}

void GameSession::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused)
    engine::Audio::Pause();
  else if (!soundHeld_)
    engine::Audio::Resume();
  scene_->SetApplicationPaused(paused);
  // A phone tells the game when it leaves and comes back; on the desktop that is the pause.
  if (paused)
    GameAdsHelperBridge::gameIsResignActive("");
  else
    GameAdsHelperBridge::gameIsBecomeActive("");
}

}  // namespace app
