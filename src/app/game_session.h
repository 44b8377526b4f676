#pragma once
// One running game without its window: the data folder, the settings, the assets, sound and the
// scene with its tick. The player's program draws it in a window; the driver runs it from a
// script; tests use the driver. Everything the game needs from outside is set up here, once.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/scene.h"
#include "engine/platform/input_event.h"
#include "engine/platform/input_state.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings_store.h"

namespace host {
class DesktopAnalytics;
class DesktopDevice;
class DesktopMediationNetwork;
class DesktopRemoteConfig;
class DesktopStore;
}  // namespace host

namespace app {

/// The remote configuration file that the data folder holds unless another source is given.
inline constexpr const char* kRemoteConfigFile = "remote_config.json";

struct SessionOptions {
  std::optional<std::filesystem::path> dataDir;  // the player's default folder when empty
  std::vector<std::filesystem::path> assetRoots;
  std::optional<int64_t> clockUtcMs;  // a clock that moves only with game ticks (the driver)
  std::optional<uint32_t> seed;       // the scene's generator; fresh when empty
  bool sound = true;
  /// The remote configuration: a file or an http(s) address; the data folder's
  /// remote_config.json when empty.
  std::string remoteConfig;
  /// The device's locale, as "en_US"; the environment's when empty.
  std::string locale;
};

class GameSession {
 public:
  /// Claims the data folder, opens the settings and sound, and makes the scene; null with a
  /// message for the player when the game cannot start.
  static std::unique_ptr<GameSession> Start(const SessionOptions& options, std::string& error);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Instantiates the main scene template, when there is one; false when it is missing.
  bool LoadMainScene();
  /// One 1/60 s tick: the scene, then this frame's settings in one transaction.
  void Tick();
  /// The window went to the background or came back.
  void SetPaused(bool paused);
  /// Stops the game's loop without touching the time scale: while suspended, Tick runs no frame of
  /// the game, and sound waits; the wall clock and the ads' own scene go on. A full-screen ad
  /// suspends the loop by itself while it holds the screen.
  void SetSuspended(bool suspended);
  bool Suspended() const { return suspended_ || adHolds_; }
  /// Hands this tick's input to the interface that takes it: the full-screen ad while one holds
  /// the screen, else the game. Positions are drawable pixels with y up.
  void FeedInput(const std::vector<engine::InputEvent>& events, glm::vec2 drawableSize);
  /// The scene whose interface a finger reaches now.
  engine::Scene& InputScene();
  /// The ads drawn over the game.
  host::DesktopMediationNetwork& AdNetwork() { return *adNetwork_; }
  /// The sample store, whose purchase sheet is drawn with the ads.
  host::DesktopStore& SampleStore() { return *sampleStore_; }
  /// The ads or the store's sheet holds the screen: input goes to the overlay.
  bool OverlayHolds() const;
  /// The screen's size in pixels and its dots per inch, for the game's device facts.
  void SetScreen(glm::ivec2 pixels, float dpi);

  engine::Scene& GetScene() { return *scene_; }
  engine::SettingsStore& Store() { return store_; }
  engine::InputState& Input() { return input_; }
  host::DesktopRemoteConfig& RemoteConfig() { return *remoteConfig_; }
  const engine::DataFolder& Folder() const { return folder_; }
  /// Said once when the settings had to be restored, or cannot be saved for now; empty otherwise.
  const std::string& StartNotice() const { return notice_; }
  /// Writes what is not saved yet, trying for a moment against a lock held elsewhere. Empty when
  /// everything is on disk, else the message for the player (also logged). Closing the session
  /// does it too.
  std::string SaveAtExit();

 private:
  GameSession() = default;
  void HoldSound(bool hold);

  engine::DataFolder folder_;
  engine::SettingsStore store_;
  engine::InputState input_;
  std::unique_ptr<host::DesktopRemoteConfig> remoteConfig_;
  std::unique_ptr<host::DesktopAnalytics> analytics_;
  std::unique_ptr<host::DesktopDevice> device_;
  std::unique_ptr<host::DesktopMediationNetwork> adNetwork_;
  std::unique_ptr<host::DesktopStore> sampleStore_;
  std::unique_ptr<engine::Scene> scene_;
  std::shared_ptr<engine::ManualClock> manualClock_;
  int64_t clockStart_ = 0;
  int64_t ticks_ = 0;
  std::string notice_;
  std::string exitWarning_;
  bool paused_ = false;
  bool suspended_ = false;
  bool adHolds_ = false;
  bool soundHeld_ = false;
  int memoryMb_ = 0;
};

/// The resource path of the scene that the game starts in.
inline constexpr const char* kMainScene = "Scenes/Main";

}  // namespace app
