#pragma once
// The driver: the real game without a window, run by a script of commands, as fast as it can.
// It draws only for `shot`. Each command line gets one flushed line of JSON with "ok", and "error"
// when that is false. Tests drive the game through this same class. None of it is in the
// player's program.
//
// Commands beyond the engine's own (screens, battles, the bot) are added by the game's part of
// the driver through Driver::AddCommand and Driver::AddStateField, from files in this folder.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_session.h"
#include "engine/platform/input_event.h"

namespace engine {
class Renderer;
class RendererPainter;
class Window;
}  // namespace engine

namespace drive {

using Json = nlohmann::ordered_json;

struct DriverOptions {
  std::optional<std::filesystem::path> dataDir;  // a new temporary folder, removed at the end, when empty
  std::optional<uint32_t> seed;
  std::optional<int64_t> clockUtcMs;
  int width = 1280;
  int height = 720;
  std::vector<std::filesystem::path> assetRoots;
  bool loadMainScene = true;
  std::string remoteConfig;  // a file or an http(s) address; empty for the data folder's file
};

/// Thrown by a command to answer {"ok": false, "error": what}.
struct CommandError {
  std::string message;
};

class Driver {
 public:
  /// A command gets its words after the name and fills the answer; throws CommandError to fail.
  using Command = std::function<void(Driver&, const std::vector<std::string>& args, Json& answer)>;
  using StateField = std::function<void(Driver&, Json& state)>;

  static std::unique_ptr<Driver> Start(const DriverOptions& options, std::string& error);
  ~Driver();

  /// Runs one command line; returns its answer (also for comments: null, meaning no answer).
  std::optional<Json> Execute(std::string_view line);
  /// Runs every line of `in`, writing answers to `out`; returns the exit code: non-zero when a
  /// command failed or an error was logged.
  int Run(std::istream& in, std::ostream& out);

  // For commands.
  app::GameSession& Session() { return *session_; }
  engine::Scene& GetScene() { return session_->GetScene(); }
  /// Runs `ticks` ticks, applying queued input before the first.
  void RunTicks(int64_t ticks);
  /// Runs ticks until `done` holds or `seconds` of game ticks pass; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, double seconds);
  /// Input that reaches the game at the start of the next tick.
  void QueueInput(engine::InputEvent event);
  /// Draws the present frame (the game does not change) and returns the renderer.
  engine::Renderer& DrawFrame();
  int LastDrawCalls() const { return lastDrawCalls_; }
  /// Pixels the last picture painted over the pixels of the screen.
  double LastPixelFill() const { return lastPixelFill_; }
  /// A finger that `press` or `drag` holds down: its number and where it went down (window
  /// pixels, y up).
  struct HeldFinger {
    int64_t id = 0;
    float x = 0.0f, y = 0.0f;
  };
  /// The fingers held down, by the path of the control they hold, so that several controls can be
  /// held at once as on a phone.
  std::map<std::string, HeldFinger>& HeldFingers() { return heldFingers_; }
  /// A finger that has not touched the screen yet.
  int64_t NewFinger() { return nextFinger_++; }
  int FailedCommands() const { return failed_; }
  const DriverOptions& Options() const { return options_; }

  /// Adds or replaces a command; game parts call this from AddGameCommands.
  static void AddCommand(std::string name, Command command);
  /// Adds a field to the `state` answer.
  static void AddStateField(std::string name, StateField field);
  /// Functions that contribute to the state `hash`, in the order they were added.
  static void AddHashPart(std::function<uint64_t(Driver&)> part);

 private:
  Driver() = default;
  void Answer(Json& answer, const std::string& name, const std::vector<std::string>& args);
  static std::map<std::string, Command, std::less<>>& Commands();

  DriverOptions options_;
  std::unique_ptr<app::GameSession> session_;
  std::vector<engine::InputEvent> pending_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::RendererPainter> painter_;
  std::filesystem::path temporaryFolder_;
  std::map<std::string, HeldFinger> heldFingers_;
  int64_t nextFinger_ = 1;
  int lastDrawCalls_ = 0;
  double lastPixelFill_ = 0.0;
  int failed_ = 0;
};

/// One answer as a line of JSON.
std::string DumpAnswer(const Json& answer);
/// Splits a command line into words; "double quotes" group words with spaces.
std::vector<std::string> SplitWords(std::string_view line);
double ParseNumber(const std::string& text, const char* what);
/// Seconds of game time for `wait` and `until`: a number from 0 to kLongestWait.
double ParseSeconds(const std::string& text);
/// The longest stretch of game time one command may run: a week.
inline constexpr double kLongestWait = 7.0 * 24.0 * 3600.0;

}  // namespace drive
