#pragma once
// A plain-text account of one run for measuring it from outside: when the window opened, when the
// first picture was shown, which screens show (with the draw calls their frames took and where a
// finger reaches each control), and every press. Nothing of it shows in the game, and it costs
// nothing unless TREADLINE_REPORT names a file to write it to.
//
// One line an event; times are milliseconds of the system's monotonic clock, so another program
// can set them against its own:
//   start 1234.5
//   window 1301.2
//   scene 1340.0
//   frame 1377.9 drawCalls 12
//   screens 1500.4 MAIN drawCalls 38
//   control playBtn 640 610
//   press 2100.0 640 610
//   end 9000.1

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class Scene;
struct InputEvent;
}  // namespace engine

namespace app {

class RunReport {
 public:
  /// The report that TREADLINE_REPORT asks for, or null when it is unset or the file cannot be made.
  static std::unique_ptr<RunReport> FromEnvironment();
  explicit RunReport(std::FILE* file) : file_(file) {}
  ~RunReport();
  RunReport(const RunReport&) = delete;
  RunReport& operator=(const RunReport&) = delete;

  /// Milliseconds on the monotonic clock.
  static double NowMs();

  void Started(double ms);
  void WindowOpened();
  /// The main scene is made (before its first picture).
  void SceneLoaded();
  /// Presses among this tick's events; positions in window pixels from the top-left.
  void Input(const std::vector<engine::InputEvent>& events, glm::vec2 drawableSize);
  /// After each presented picture: the first one, and a change of the screens that show. The
  /// reachable controls are listed when there is a scene.
  void Presented(engine::Scene* scene, const std::string& screens, int drawCalls);
  void Presented(const std::string& screens, int drawCalls) { Presented(nullptr, screens, drawCalls); }

 private:
  void Line(const std::string& text);

  std::FILE* file_;
  bool framed_ = false;
  std::string screens_;
  std::string controls_;
  int mostDrawCalls_ = 0;
  long frames_ = 0;
};

}  // namespace app
